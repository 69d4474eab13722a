#include "fluids/limites_run.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

extern char** environ;

namespace fluids {
namespace {

// Closes the descriptor when it goes out of scope.
class Descriptor {
public:
    explicit Descriptor(int fd = -1) : m_fd(fd) {}
    ~Descriptor() { Close(); }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return m_fd; }
    void Close() {
        if (m_fd >= 0)
            ::close(m_fd);
        m_fd = -1;
    }

private:
    int m_fd;
};

// Reads to the end, keeping at most `limit` bytes: a program that writes on
// must not block on a full pipe while it is waited for.
std::string ReadAll(int fd, std::size_t limit) {
    std::string text;
    char buffer[4096];
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            return text;
        if (text.size() < limit)
            text.append(buffer, std::min(static_cast<std::size_t>(got), limit - text.size()));
    }
}

std::string TrimEnd(std::string text) {
    const std::size_t end = text.find_last_not_of(" \t\r\n");
    text.erase(end == std::string::npos ? 0 : end + 1);
    return text;
}

}  // namespace

std::string LimitesRun::Failure() const {
    if (!message.empty())
        return message;
    if (exitCode)
        return "limites ended with exit code " + std::to_string(*exitCode) + ".";
    if (signal != 0)
        return "limites was ended by signal " + std::to_string(signal) + ".";
    return "How limites ended could not be learnt.";
}

LimitesRun RunLimites(const std::filesystem::path& program) {
    LimitesRun run;
    int ends[2] = {-1, -1};
    if (::pipe2(ends, O_CLOEXEC) != 0)
        return run;
    Descriptor readEnd(ends[0]);
    Descriptor writeEnd(ends[1]);

    posix_spawn_file_actions_t actions;
    if (posix_spawn_file_actions_init(&actions) != 0)
        return run;
    // dup2 leaves the copy open in the child, without the close-on-exec flag.
    const bool redirected = posix_spawn_file_actions_adddup2(&actions, writeEnd.get(), STDERR_FILENO) == 0;
    const std::string path = program.string();
    char* const argv[] = {const_cast<char*>(path.c_str()), nullptr};
    pid_t pid = 0;
    const bool spawned = redirected && posix_spawn(&pid, path.c_str(), &actions, nullptr, argv, environ) == 0;
    posix_spawn_file_actions_destroy(&actions);
    if (!spawned)
        return run;
    run.started = true;
    // Only the child holds the write end now: the read ends when it does.
    writeEnd.Close();
    run.message = TrimEnd(ReadAll(readEnd.get(), LimitesRun::kMaxMessageBytes));

    int status = 0;
    while (::waitpid(pid, &status, 0) < 0) {
        if (errno != EINTR)
            return run;
    }
    if (WIFEXITED(status))
        run.exitCode = WEXITSTATUS(status);
    else if (WIFSIGNALED(status))
        run.signal = WTERMSIG(status);
    return run;
}

}  // namespace fluids
