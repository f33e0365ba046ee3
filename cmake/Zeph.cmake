# Helpers for the per-folder CMakeLists.txt files.
#
#   zeph_library(NAME [DEPS ...])      a static library of every .cpp below the current folder
#   zeph_executable(NAME [DEPS ...])   a program of every .cpp below the current folder
#   zeph_test(NAME [DEPS ...])         a GoogleTest program of every .cpp below the current folder,
#                                      its tests discovered by ctest
#   zeph_bench(NAME SOURCE [DEPS ...]) a Google Benchmark program of one file
#   zeph_fuzz(NAME SOURCE [SOURCES ...] [DEPS ...])
#                                      a libFuzzer target (only with ZEPH_FUZZ under clang), with the
#                                      sources it fuzzes built in under the fuzzer's coverage

get_filename_component(ZEPH_ROOT ${CMAKE_CURRENT_LIST_DIR} DIRECTORY)

# The layers hold by construction: each target sees only the folders it may include. An engine target's
# include root holds engine/ alone; a stand-in's holds engine/ and platform/; the game, the tools, the
# tests, the benchmarks and the fuzz targets see the whole tree (and src/, for the game's own folders).
# So an engine file that includes "src/..." or "platform/...", or a stand-in that includes "src/...",
# fails to compile. The roots are folders of links in the build tree.
set(ZEPH_LAYERS ${CMAKE_BINARY_DIR}/layers)
foreach(link IN ITEMS engine/engine platform/engine platform/platform)
    get_filename_component(layer ${link} DIRECTORY)
    get_filename_component(folder ${link} NAME)
    file(MAKE_DIRECTORY ${ZEPH_LAYERS}/${layer})
    if(NOT EXISTS ${ZEPH_LAYERS}/${link})
        file(CREATE_LINK ${ZEPH_ROOT}/${folder} ${ZEPH_LAYERS}/${link} SYMBOLIC)
    endif()
endforeach()

# The include folders of the target defined in the current folder, by the layer it belongs to.
function(zeph_include_roots out)
    file(RELATIVE_PATH here ${ZEPH_ROOT} ${CMAKE_CURRENT_SOURCE_DIR})
    if(here MATCHES "^engine(/|$)")
        set(${out} ${ZEPH_LAYERS}/engine PARENT_SCOPE)
    elseif(here MATCHES "^platform(/|$)")
        set(${out} ${ZEPH_LAYERS}/platform PARENT_SCOPE)
    else()
        set(${out} ${ZEPH_ROOT} ${ZEPH_ROOT}/src PARENT_SCOPE)
    endif()
endfunction()

function(zeph_add_subdirectories top)
    file(GLOB_RECURSE lists CONFIGURE_DEPENDS ${ZEPH_ROOT}/${top}/CMakeLists.txt)
    list(SORT lists)
    foreach(file IN LISTS lists)
        get_filename_component(dir ${file} DIRECTORY)
        add_subdirectory(${dir})
    endforeach()
endfunction()

# A target of a lower layer links no target of a higher one: an engine library only engine libraries, a
# stand-in only engine libraries and stand-ins (libraries from outside the tree are not zeph_ targets).
function(zeph_check_layer name)
    file(RELATIVE_PATH here ${ZEPH_ROOT} ${CMAKE_CURRENT_SOURCE_DIR})
    foreach(dep IN LISTS ARGN)
        if(here MATCHES "^engine(/|$)" AND dep MATCHES "^zeph_" AND NOT dep MATCHES "^zeph_engine_")
            message(FATAL_ERROR "${name}: an engine library cannot link ${dep}")
        elseif(here MATCHES "^platform(/|$)" AND dep MATCHES "^zeph_" AND NOT dep MATCHES "^zeph_(engine|platform)_")
            message(FATAL_ERROR "${name}: a stand-in cannot link ${dep}")
        endif()
    endforeach()
endfunction()

function(zeph_apply_options target)
    target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wno-missing-field-initializers)
    if(ZEPH_WERROR)
        target_compile_options(${target} PRIVATE -Werror)
    endif()
    if(ZEPH_SANITIZE)
        target_compile_options(${target} PRIVATE -fsanitize=address,undefined -fno-omit-frame-pointer
                                                 -fno-sanitize-recover=undefined)
        target_link_options(${target} PRIVATE -fsanitize=address,undefined)
    endif()
    zeph_include_roots(roots)
    target_include_directories(${target} PUBLIC ${roots})
    target_compile_definitions(${target} PUBLIC ZEPH_SOURCE_DIR="${ZEPH_ROOT}")
endfunction()

function(zeph_sources out)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
    set(${out} ${sources} PARENT_SCOPE)
endfunction()

function(zeph_library name)
    cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
    zeph_check_layer(${name} ${ARG_DEPS})
    zeph_sources(sources)
    if(NOT sources)
        # A module of headers only (or one being started): nothing to compile, its users still get its deps.
        add_library(${name} INTERFACE)
        zeph_include_roots(roots)
        target_include_directories(${name} INTERFACE ${roots})
        target_link_libraries(${name} INTERFACE ${ARG_DEPS})
        return()
    endif()
    add_library(${name} STATIC ${sources})
    zeph_apply_options(${name})
    target_link_libraries(${name} PUBLIC ${ARG_DEPS})
endfunction()

function(zeph_executable name)
    cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
    zeph_sources(sources)
    add_executable(${name} ${sources})
    zeph_apply_options(${name})
    target_link_libraries(${name} PRIVATE ${ARG_DEPS})
endfunction()

function(zeph_test name)
    cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
    zeph_sources(sources)
    if(NOT sources)
        return()
    endif()
    add_executable(${name} ${sources})
    zeph_apply_options(${name})
    target_link_libraries(${name} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gmock GTest::gtest_main)
    gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60
        WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}
        PROPERTIES ENVIRONMENT "ZEPH_ASSETS=${ZEPH_ROOT}/assets")
    # Where tests may leave files for people to look at (screenshots); one value per build tree.
    target_compile_definitions(${name} PRIVATE ZEPH_BINARY_DIR="${CMAKE_BINARY_DIR}")
endfunction()

function(zeph_bench name source)
    cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
    add_executable(${name} ${source})
    zeph_apply_options(${name})
    target_link_libraries(${name} PRIVATE ${ARG_DEPS} benchmark::benchmark)
endfunction()

function(zeph_fuzz name source)
    cmake_parse_arguments(ARG "" "" "DEPS;SOURCES" ${ARGN})
    if(NOT ZEPH_FUZZ OR NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
        return()
    endif()
    # SOURCES (from the repository root) are the code the target fuzzes: compiled into it with the
    # fuzzer's coverage and the sanitizers, so the fuzzer sees inside them. The linker then takes these
    # objects instead of the libraries' uninstrumented copies.
    list(TRANSFORM ARG_SOURCES PREPEND ${ZEPH_ROOT}/)
    add_executable(${name} ${source} ${ARG_SOURCES})
    zeph_apply_options(${name})
    target_compile_options(${name} PRIVATE -fsanitize=fuzzer,address,undefined)
    target_link_options(${name} PRIVATE -fsanitize=fuzzer,address,undefined)
    target_link_libraries(${name} PRIVATE ${ARG_DEPS})
    set_property(GLOBAL APPEND PROPERTY ZEPH_FUZZ_TARGETS ${name})
endfunction()
