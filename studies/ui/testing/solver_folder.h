#pragma once

// A fresh bin/ folder of a test's own, made the current folder: links to the
// staged solver, its fluid library and fluid files, or a stand-in script in
// the solver's place. Removed (and the previous folder restored) at the end.

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "testing/temp_folder.h"

namespace studies::testing {

class SolverFolder {
public:
    SolverFolder() {
        std::filesystem::create_directory(m_bin);
        m_temp.Enter("bin");
    }
    SolverFolder(const SolverFolder&) = delete;
    SolverFolder& operator=(const SolverFolder&) = delete;

    // The staged kestrel with its library and fluid files, in bin/ or in
    // another folder.
    void LinkStagedSolver(std::filesystem::path bin = {}) const {
        namespace fs = std::filesystem;
        if (bin.empty())
            bin = m_bin;
        const fs::path staged = fs::path(CALYX_DATA_DIR) / "bin";
        ASSERT_TRUE(fs::exists(staged / "kestrel")) << "kestrel is not staged in " << staged;
        for (const char* name : {"kestrel", "libfluidcore.so"})
            fs::create_symlink(staged / name, bin / name);
        fs::create_directory_symlink(staged / "Fluids_int", bin / "Fluids_int");
    }

    // A shell script in the solver's place.
    void WriteStandIn(const std::string& body) const {
        const std::filesystem::path path = m_bin / "kestrel";
        std::ofstream(path) << "#!/bin/sh\n" << body << "\n";
        ::chmod(path.c_str(), 0755);
    }

    const std::filesystem::path& Bin() const { return m_bin; }

private:
    calyx::testing::TempFolder m_temp{"execution"};
    const std::filesystem::path m_bin = m_temp.path() / "bin";
};

}  // namespace studies::testing
