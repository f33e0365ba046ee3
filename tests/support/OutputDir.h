#pragma once
// Where tests leave files for a person to look at (screenshots): the build tree the test was built in,
// or the folder ZEPH_BINARY_DIR names when set in the environment.

#include <cstdlib>
#include <filesystem>

namespace zeph::testsupport {

inline std::filesystem::path OutputDir() {
    if (const char* dir = std::getenv("ZEPH_BINARY_DIR"); dir != nullptr && *dir != '\0') return dir;
#ifdef ZEPH_BINARY_DIR
    return ZEPH_BINARY_DIR;
#else
    return std::filesystem::temp_directory_path();
#endif
}

}  // namespace zeph::testsupport
