#pragma once

// Whether a process the test started, or one it started, has ended within
// five seconds. Killed, an orphan may stay a zombie until the system reaps
// it: a zombie has ended.

#include <sys/types.h>

#include <signal.h>

#include <chrono>
#include <fstream>
#include <string>
#include <thread>

namespace calyx::testing {

inline bool EndsSoon(pid_t pid) {
    const auto ended = [pid] {
        if (::kill(pid, 0) != 0)
            return true;
        std::ifstream status("/proc/" + std::to_string(pid) + "/stat");
        std::string number, name, state;
        status >> number >> name >> state;
        return state == "Z";
    };
    for (int tries = 0; tries < 500 && !ended(); ++tries)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    return ended();
}

}  // namespace calyx::testing
