#pragma once

// How limites is started and kept from outliving the program: in a process
// group of its own, which is stopped when the program ends during the wait
// on SIGTERM, SIGINT or SIGHUP (a logout, Ctrl+C, a closed terminal), and
// with the system told to kill limites itself when the program dies of
// anything else (SIGKILL included). What limites started then stays: no
// handler runs on SIGKILL, and the system's notice reaches only limites.

#include <sys/types.h>

#include <string>

namespace fluids {

// While one lives, SIGTERM, SIGINT and SIGHUP first kill (SIGKILL) the
// process group it watches, then take the program's own disposition back
// and are raised again: the program ends as it would have, or its own
// handler runs. A signal the program ignores stays ignored (a program
// started with nohup keeps its limites on SIGHUP). Its end gives the
// program's dispositions back. Guards may be nested or live on several
// threads; each watches one group.
class LimitesGroupStop {
public:
    LimitesGroupStop();
    ~LimitesGroupStop();
    LimitesGroupStop(const LimitesGroupStop&) = delete;
    LimitesGroupStop& operator=(const LimitesGroupStop&) = delete;

    // The group killed on those signals from now on; 0 for none. False
    // when no place was free to watch it (more guards at once than the
    // handler keeps): the group is then not stopped by a signal.
    bool Watch(pid_t group);

private:
    int m_slot = -1;
};

// Starts `program` by its path, without arguments, with the inherited
// environment and current directory, its stderr on `stderrFd` (which it
// keeps open without the close-on-exec flag), leading a process group of
// its own that `stop` watches from before the program runs. In the child,
// before the program runs, the system is asked to kill it (SIGKILL) when
// the thread that started it ends, and it ends at once if the program had
// ended before (its parent is then another process). The pid, or -1 with
// errno set when it could not be started (fork or exec failed: nothing
// runs then).
pid_t StartLimitesProcess(const std::string& program, int stderrFd, LimitesGroupStop& stop);

}  // namespace fluids
