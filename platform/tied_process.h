#pragma once

// Starting a program that ends with this one: in a process group of its
// own, which is stopped when this program ends on SIGTERM, SIGINT or SIGHUP
// (a logout, Ctrl+C, a closed terminal) while the group is watched, and
// with the system told to kill the started program itself when this one
// dies of anything else (SIGKILL included). What the started program
// started then stays: no handler runs on SIGKILL, and the system's notice
// reaches only the program started here.

#include <sys/types.h>

#include <string>

namespace platform {

// While one lives, SIGTERM, SIGINT and SIGHUP first kill (SIGKILL) the
// process group it watches, then take the program's own disposition back
// and are raised again: the program ends as it would have, or its own
// handler runs. A signal the program ignores stays ignored (a program
// started with nohup keeps what it started on SIGHUP). Its end gives the
// program's dispositions back. Guards may be nested or live on several
// threads; each watches one group.
class TiedGroupStop {
public:
    TiedGroupStop();
    ~TiedGroupStop();
    TiedGroupStop(const TiedGroupStop&) = delete;
    TiedGroupStop& operator=(const TiedGroupStop&) = delete;

    // The group killed on those signals from now on; 0 for none (before the
    // group's leader is reaped, whose id may then serve another process).
    // False when no place was free to watch it (more guards at once than
    // the handler keeps): the group is then not stopped by a signal.
    bool watch(pid_t group);

private:
    int m_slot = -1;
};

// Starts `program` by its path, without arguments, with the inherited
// environment, current directory and signal mask, its stderr on `stderrFd`
// (which it keeps open without the close-on-exec flag), leading a process
// group of its own that `stop` watches from before the program runs.
// Signals the program catches are at their default in it, those it ignores
// stay ignored (as across exec). Before the program runs, the system is
// asked to kill it (SIGKILL) when the thread that started it ends, and it
// ends at once if this program had ended before (its parent is then another
// process). The caller's memory is not copied: the start costs the same
// however large this program is. The pid, or -1 with errno set when it
// could not be started (the program's exec failed, or the system refused a
// process: nothing runs then).
pid_t startTiedProcess(const std::string& program, int stderrFd, TiedGroupStop& stop);

}  // namespace platform
