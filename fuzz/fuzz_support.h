// Shared by the fuzz targets: each target defines LLVMFuzzerTestOneInput,
// linked either with libFuzzer (clang, `make fuzz`) or with replay_main.cpp
// (the normal build's ctest, which replays the seed and crash corpus).
// A target lets through only what is a fault: a crash, a sanitizer report,
// an exception of a type the reader does not document, or a broken promise
// of the reader (a failed load that changed its object, a load whose result
// cannot be saved and loaded again), which it reports with fuzzFault.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "testing/temp_folder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace fuzz {

inline std::string_view bytes(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

[[noreturn]] inline void fuzzFault(const char* what) {
    std::fprintf(stderr, "fuzz target: %s\n", what);
    std::abort();
}

// A path in the process's own scratch folder, for files a target writes. The
// folder goes when the process ends normally; a crash leaves it, with the
// files that led to it.
inline std::string scratchPath(const char* name) {
    static const calyx::testing::TempFolder folder("fuzz");
    return folder.file(name);
}

// A file holding the input, for readers that take a path; one per process.
inline std::string inputFile(std::string_view contents, const char* name) {
    const std::string path = scratchPath(name);
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(contents.data(), static_cast<std::streamsize>(contents.size()));
    return path;
}

}  // namespace fuzz
