// The spline library as the desktop program binds it at run time:
// libnumcore.so of the current folder, loaded by absolute path, its three
// routines looked up by name. No Qt, so the dialogs' logic and the plots'
// pure code share it.
#pragma once

#include "numcore/numcore.h"

namespace numcore {

inline constexpr const char* kSplineLibraryFile = "libnumcore.so";

struct SplineRoutines {
    numcore_csplakm_fn fit = nullptr;
    numcore_csplval_fn value = nullptr;
    numcore_csplder_fn derivative = nullptr;
};

// Holds the library from construction to Free() or destruction. A library
// that lacks any of the three routines counts as not loaded and is released
// at once: a caller never gets a partial set to call through.
class SplineLibrary {
public:
    SplineLibrary();
    ~SplineLibrary();
    SplineLibrary(const SplineLibrary&) = delete;
    SplineLibrary& operator=(const SplineLibrary&) = delete;

    bool IsLoaded() const { return m_handle != nullptr; }
    // All three set while loaded, all null otherwise.
    const SplineRoutines& routines() const { return m_routines; }
    // Releases the library; the routines become null. Idempotent.
    void Free();

private:
    void* m_handle = nullptr;
    SplineRoutines m_routines;
};

}  // namespace numcore
