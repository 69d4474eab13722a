#pragma once

// Other users' files for one scope of a test, as the trust rule of a data
// folder's links sees them (trusted_links.h): what lchown would make of
// them, which only the superuser may do. A file is known by its device and
// inode, as the rule looks at it: a link is told from the file it leads to.
// The owners are played only where played() is handed to the rule (the
// saves of the data folder's files take it as their last argument).

#include <sys/stat.h>
#include <sys/types.h>

#include <filesystem>
#include <map>
#include <optional>
#include <stdexcept>
#include <utility>

#include "platform/trusted_links.h"

namespace platform::testing {

class ScopedOwners {
public:
    ScopedOwners() = default;
    ScopedOwners(const ScopedOwners&) = delete;
    ScopedOwners& operator=(const ScopedOwners&) = delete;

    // Plays the file at `path` itself (a link, not what it leads to) as
    // made by `user`.
    void give(const std::filesystem::path& path, uid_t user) {
        struct stat status {};
        if (::lstat(path.c_str(), &status) != 0)
            throw std::runtime_error("cannot give away " + path.string() + ": it cannot be looked at");
        m_users[{status.st_dev, status.st_ino}] = user;
    }

    // The owners given so far and from now on, for the rule; valid while
    // this object lives.
    PlayedOwners played() const {
        return [this](dev_t device, ino_t inode) -> std::optional<uid_t> {
            const auto given = m_users.find({device, inode});
            if (given == m_users.end())
                return std::nullopt;
            return given->second;
        };
    }

private:
    std::map<std::pair<dev_t, ino_t>, uid_t> m_users;
};

}  // namespace platform::testing
