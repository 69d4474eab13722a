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
// threads, but the handler keeps one group, for the program's one started
// program at a time (limites at start-up): the first guard to watch holds
// the place until its end, and another meanwhile watches nothing.
class TiedGroupStop {
public:
    TiedGroupStop();
    ~TiedGroupStop();
    TiedGroupStop(const TiedGroupStop&) = delete;
    TiedGroupStop& operator=(const TiedGroupStop&) = delete;

    // The group killed on those signals from now on; 0 for none (before the
    // group's leader is reaped, whose id may then serve another process).
    // False when another guard holds the place: the group is then not
    // stopped by a signal.
    bool watch(pid_t group);

private:
    friend pid_t startTiedProcess(const std::string& program, int stderrFd, TiedGroupStop& stop);

    // Takes the place for this guard, if it is free or already its own.
    bool holdPlace();

    bool m_holdsPlace = false;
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
// however large this program is. The pid, errno as the caller left it; or
// -1 with errno set when it could not be started (the program's exec
// failed, the system refused a process, or EBUSY: `stop` cannot watch, as
// another guard holds the place; nothing runs then).
pid_t startTiedProcess(const std::string& program, int stderrFd, TiedGroupStop& stop);

// Why `program` was not started, as startTiedProcess's errno
// `errorNumber` tells it, for a message that names the program: the
// system's text (strerror's, in the language of the process locale), but
// for a script whose "#!" line names an interpreter that is not there,
// where the system says only ENOENT, "its interpreter /no/such/sh is
// missing"; for EBUSY, that another program is tied to this one. A program
// whose own loader is missing (an ELF file's) gets the system's text.
std::string whyNotStarted(const std::string& program, int errorNumber);

}  // namespace platform
