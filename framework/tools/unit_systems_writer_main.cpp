// Build tool: writes the scrambled unit-systems file from the readable table.
//   calyx_unit_systems_writer <table.txt> <UnitSystem.bin>

#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "framework/tools/unit_systems_table.h"

// The table is parsed and the file's text completed before anything is written, so an error in the
// table leaves an existing target as it was.
int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <table.txt> <UnitSystem.bin>\n", argv[0]);
        return 2;
    }
    try {
        // Binary mode hands the parser the bytes unchanged; it trims carriage returns itself.
        std::ifstream in(argv[1], std::ios::binary);
        if (!in)
            throw std::runtime_error(std::string("cannot open ") + argv[1]);
        // The extra parentheses keep this from being read as a function declaration.
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        std::string file = framework::tools::WriteUnitSystemsFile(framework::tools::ParseUnitSystemsTable(text));

        std::filesystem::path target(argv[2]);
        if (target.has_parent_path())
            std::filesystem::create_directories(target.parent_path());
        // The temporary file lies beside the target, so the rename stays within one directory and
        // the target's name never refers to a half-written file.
        std::filesystem::path temporary = target;
        temporary += ".tmp";
        {
            std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
            out.write(file.data(), static_cast<std::streamsize>(file.size()));
            // Closing before the test flushes the buffer, so a full disk shows up here and not
            // after the rename.
            out.close();
            if (!out)
                throw std::runtime_error("cannot write " + temporary.string());
        }
        std::filesystem::rename(temporary, target);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s: %s: %s\n", argv[0], argv[1], error.what());
        return 1;
    }
    return 0;
}
