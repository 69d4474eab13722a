/*
 * Opens the spline library and looks up its routines in the constructor; Free undoes both, whether
 * for a partial set, on request or at destruction.
 */
#include "numcore/spline_library.h"

#include <dlfcn.h>

#include <filesystem>
#include <system_error>

namespace numcore {

SplineLibrary::SplineLibrary() {
    std::error_code error;
    const std::filesystem::path folder = std::filesystem::current_path(error);
    if (error)
        return;
    // RTLD_NOW makes an unresolved symbol fail here instead of at a later call.
    m_handle = dlopen((folder / kSplineLibraryFile).c_str(), RTLD_NOW | RTLD_LOCAL);
    if (m_handle == nullptr)
        return;
    m_routines.fit = reinterpret_cast<numcore_csplakm_fn>(dlsym(m_handle, "csplakm"));
    m_routines.value = reinterpret_cast<numcore_csplval_fn>(dlsym(m_handle, "csplval"));
    m_routines.derivative = reinterpret_cast<numcore_csplder_fn>(dlsym(m_handle, "csplder"));
    if (m_routines.fit == nullptr || m_routines.value == nullptr || m_routines.derivative == nullptr)
        Free();
}

SplineLibrary::~SplineLibrary() { Free(); }

void SplineLibrary::Free() {
    if (m_handle != nullptr)
        dlclose(m_handle);
    // With the handle null, a repeated Free skips dlclose.
    m_handle = nullptr;
    m_routines = {};
}

}  // namespace numcore
