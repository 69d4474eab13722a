#include "app/shell/stand_in_fluid_loader.h"

#include <algorithm>
#include <cerrno>
#include <dlfcn.h>
#include <fstream>
#include <spawn.h>
#include <sys/wait.h>

#include "framework/calyx_exception.h"

extern char** environ;

namespace shell {

namespace fs = std::filesystem;

namespace {

bool endsWithIdx(const std::string& name) {
    if (name.size() < 4)
        return false;
    std::string tail = name.substr(name.size() - 4);
    std::transform(tail.begin(), tail.end(), tail.begin(), [](unsigned char c) { return std::tolower(c); });
    return tail == ".idx";
}

[[noreturn]] void fail(const char* text) { throw framework::CCalyxException(text, framework::kCodeStartupError); }

}  // namespace

int StandInFluidLoader::LoadFluids(const fs::path& binFolder) {
    std::vector<std::string> names;
    std::error_code error;
    for (fs::directory_iterator it(binFolder / "Fluids_int", error), end; !error && it != end;
         it.increment(error)) {
        const std::string name = it->path().filename().string();
        if (endsWithIdx(name))
            names.push_back(name);
    }
    if (names.empty())
        return -1;
    std::sort(names.begin(), names.end());

    {
        std::ofstream list(binFolder / "Refrigerantes.txt", std::ios::binary | std::ios::trunc);
        list << names.size() << "\r\n";
        for (const std::string& name : names)
            list << name << "\r\n";
        list.close();
        if (!list)
            fail("An error occurred creating the refrigerants file.");
    }

    // An earlier run's limits must not pass for this run's.
    fs::remove(binFolder / "Limites.txt", error);
    const std::string program = (binFolder / "limites").string();
    char* arguments[] = {const_cast<char*>(program.c_str()), nullptr};
    pid_t child = 0;
    if (::access(program.c_str(), X_OK) != 0 ||
        ::posix_spawn(&child, program.c_str(), nullptr, nullptr, arguments, environ) != 0)
        fail("Failed to create Limites.exe process.");
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }

    std::ifstream limits(binFolder / "Limites.txt", std::ios::binary);
    if (!limits)
        fail("An error ocurred creating the limits file.");

    const std::string library = (binFolder / "libthermolink.so").string();
    void* handle = ::dlopen(library.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr)
        fail("Can't find dynamic link library Thermolink.dll.");
    ::dlclose(handle);
    return 0;
}

}  // namespace shell
