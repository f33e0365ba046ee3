// zeph_soundgen OUTDIR   writes every clip of the recipe table as OUTDIR/<name>.wav
// zeph_soundgen --list   prints each clip's name, sample rate, length in seconds and sample count

#include "Recipes.h"
#include "WavFile.h"

#include <cstdio>
#include <filesystem>
#include <string_view>
#include <system_error>

int main(int argc, char** argv) {
    using namespace zeph::tools;
    if (argc != 2) {
        std::fprintf(stderr, "usage: zeph_soundgen OUTDIR | --list\n");
        return 2;
    }
    if (std::string_view(argv[1]) == "--list") {
        for (const Recipe& r : Recipes())
            std::printf("%s %d %.6f %lld\n", r.name.c_str(), r.rate, r.length,
                        static_cast<long long>(SampleCount(r)));
        return 0;
    }
    const std::filesystem::path out = argv[1];
    for (const Recipe& r : Recipes()) {
        const std::filesystem::path file = out / (r.name + ".wav");
        std::error_code error;
        std::filesystem::create_directories(file.parent_path(), error);
        if (error || !WriteWav(file, r.rate, Render(r))) {
            std::fprintf(stderr, "zeph_soundgen: cannot write %s\n", file.string().c_str());
            return 1;
        }
    }
    return 0;
}
