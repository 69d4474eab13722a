#pragma once

// The locale of the environment for a test program, as a desktop program
// adopts it at start. A locale the machine lacks would leave the program in
// the C locale, and its comma-decimal run would pass without testing
// anything: the main stops instead, saying which locale is missing.

#include <clocale>
#include <cstdio>
#include <cstdlib>

namespace calyx::testing {

// Sets the C locale from the environment; false, with a message on stderr,
// when the environment names a locale that cannot be set.
inline bool AdoptEnvironmentLocale() {
    if (std::setlocale(LC_ALL, "") != nullptr)
        return true;
    const auto value = [](const char* name) {
        const char* set = std::getenv(name);
        return set != nullptr ? set : "";
    };
    std::fprintf(stderr,
                 "The locale of the environment cannot be set (LC_ALL=\"%s\", LC_NUMERIC=\"%s\", LANG=\"%s\"): "
                 "install it or run the tests without it.\n",
                 value("LC_ALL"), value("LC_NUMERIC"), value("LANG"));
    return false;
}

}  // namespace calyx::testing
