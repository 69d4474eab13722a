#pragma once

// A fresh empty folder for one test: "<temp>/calyx-<stem>-XXXXXX", unique even
// when test programs run in parallel, removed with everything in it when the
// object goes. Enter() makes it (or a folder inside it) the current folder
// until then; the previous current folder comes back first.

#include <stdlib.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>

namespace calyx::testing {

class TempFolder {
public:
    explicit TempFolder(std::string_view stem = "test") {
        std::string pattern =
            (std::filesystem::temp_directory_path() / ("calyx-" + std::string(stem) + "-XXXXXX")).string();
        if (mkdtemp(pattern.data()) == nullptr)
            throw std::runtime_error("cannot create a temporary folder from " + pattern);
        m_path = pattern;
    }
    ~TempFolder() {
        std::error_code ignored;
        if (!m_previous.empty())
            std::filesystem::current_path(m_previous, ignored);
        // A test may have taken the owner's rights away to provoke a failure.
        std::filesystem::permissions(m_path, std::filesystem::perms::owner_all, std::filesystem::perm_options::add,
                                     ignored);
        std::filesystem::remove_all(m_path, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return m_path; }
    // The path of an entry of the folder.
    std::string file(std::string_view name) const { return (m_path / name).string(); }
    // Makes the folder, or the folder `relative` inside it, current for the
    // lifetime of the object.
    void Enter(std::string_view relative = {}) {
        if (m_previous.empty())
            m_previous = std::filesystem::current_path();
        std::filesystem::current_path(m_path / relative);
    }

private:
    std::filesystem::path m_path;
    std::filesystem::path m_previous;
};

}  // namespace calyx::testing
