#include "fluids/property_tables.h"

#include <dlfcn.h>

#include <algorithm>
#include <cstring>
#include <filesystem>

namespace fluids {
namespace {

constexpr std::size_t kNameLength = 80;
constexpr const char* kLibraryFile = "libthermolink.so";

using SaturadoFn = void (*)(int kind, double from, double to, double step, int* errorCode, char* text);
using MonofasicoptFn = void (*)(double pressure, double from, double to, double step, int* errorCode, char* text);

// The library of the current folder while one call runs.
class LoadedLibrary {
public:
    LoadedLibrary() {
        std::error_code error;
        const std::filesystem::path folder = std::filesystem::current_path(error);
        if (!error)
            m_handle = dlopen((folder / kLibraryFile).c_str(), RTLD_NOW | RTLD_LOCAL);
    }
    ~LoadedLibrary() {
        if (m_handle != nullptr)
            dlclose(m_handle);
    }
    LoadedLibrary(const LoadedLibrary&) = delete;
    LoadedLibrary& operator=(const LoadedLibrary&) = delete;

    // Null when the library is not loaded or lacks the export.
    template <typename Fn>
    Fn Find(const char* name) const {
        return m_handle != nullptr ? reinterpret_cast<Fn>(dlsym(m_handle, name)) : nullptr;
    }

private:
    void* m_handle = nullptr;
};

}  // namespace

NameBuffer MakeNameBuffer(const std::string& name) {
    NameBuffer buffer{};
    const std::size_t length = std::min(name.size(), kNameLength);
    std::memcpy(buffer.data(), name.data(), length);
    std::fill(buffer.begin() + static_cast<std::ptrdiff_t>(length), buffer.begin() + kNameLength, ' ');
    return buffer;
}

std::string ReturnedText(const NameBuffer& buffer) {
    const auto end = std::find(buffer.begin(), buffer.end(), '\0');
    return std::string(buffer.begin(), end);
}

std::optional<TableCallResult> ThermolinkTables::Saturado(int kind, double from, double to, double step,
                                                          const std::string& refrigerant) {
    const LoadedLibrary library;
    const auto saturado = library.Find<SaturadoFn>("saturado");
    if (saturado == nullptr)
        return std::nullopt;
    NameBuffer buffer = MakeNameBuffer(refrigerant);
    int code = 0;
    saturado(kind, from, to, step, &code, buffer.data());
    return TableCallResult{code, ReturnedText(buffer)};
}

std::optional<TableCallResult> ThermolinkTables::Monofasicopt(double pressure, double from, double to, double step,
                                                              const std::string& refrigerant) {
    const LoadedLibrary library;
    const auto monofasicopt = library.Find<MonofasicoptFn>("monofasicopt");
    if (monofasicopt == nullptr)
        return std::nullopt;
    NameBuffer buffer = MakeNameBuffer(refrigerant);
    int code = 0;
    monofasicopt(pressure, from, to, step, &code, buffer.data());
    return TableCallResult{code, ReturnedText(buffer)};
}

}  // namespace fluids
