// A scripted fluid engine for the tests of the point and table routines:
// outputs are simple functions of the inputs, every call is recorded, and one
// chosen call can be made to fail with a chosen code.
#pragma once

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "thermolink/fluid_engine.h"

namespace thermolink::testing {

// The call named `failingCall` (its `failingOccurrence`-th occurrence)
// reports `failingCode`.
struct Script {
    std::vector<std::string> calls;
    std::string failingCall;
    int failingOccurrence = 1;
    int failingCode = 0;
};
inline Script script;

inline constexpr double kMolarMass = 100.0;
inline constexpr const char* kScriptedMessage = "scripted failure";

inline std::string number(double v) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%g", v);
    return buffer;
}

// Records the call; true when it is to fail (error code and text then set).
inline bool record(const std::string& name, const std::string& args, int* ierr, char* herr, int len) {
    script.calls.push_back(name + "(" + args + ")");
    if (ierr == nullptr)
        return false;
    const auto occurrences = std::count_if(script.calls.begin(), script.calls.end(),
                                           [&](const std::string& c) { return c.rfind(name + "(", 0) == 0; });
    if (name == script.failingCall && occurrences == script.failingOccurrence) {
        *ierr = script.failingCode;
        std::memset(herr, ' ', static_cast<std::size_t>(len));
        std::memcpy(herr, kScriptedMessage, std::strlen(kScriptedMessage));
        return true;
    }
    *ierr = 0;
    std::memset(herr, ' ', static_cast<std::size_t>(len));
    return false;
}

inline void info(const int* icomp, double* wmm, double*, double*, double*, double*, double*, double*, double*,
                 double*, double*) {
    record("INFO_INT", std::to_string(*icomp), nullptr, nullptr, 0);
    *wmm = kMolarMass;
}
// Limits: 1 to 10000 kPa, 150 to 500 K.
inline void limits(double* pmin, double* pmax, double* tmax, double* tmin) {
    *pmin = 1;
    *pmax = 10000;
    *tmax = 500;
    *tmin = 150;
}
// Bubble pressure 300, dew pressure 200 at 250 K, both rising 1 kPa per
// kelvin: a blend, so the two sides differ.
inline void saturationAtT(const double* t, const double*, const int* kph, double* p, double*, double*, double*,
                          double*, int* ierr, char* herr, int len) {
    if (record("SATT_INT", number(*t) + "," + std::to_string(*kph), ierr, herr, len))
        return;
    *p = (*kph == 1 ? 300.0 : 200.0) + (*t - 250.0);
}
inline void saturationAll(const double* p, double* tb, double* td, double* dl, double* dv, double* hl, double* hv,
                          double* ul, double* uv, double* sl, double* sv, double* cvl, double* cvv, double* cpl,
                          double* cpv, int* ierr, char* herr, int len) {
    if (record("SATPALL", number(*p), ierr, herr, len))
        return;
    const double P = *p;
    *tb = 250 + P / 1000;
    *td = *tb + 5;
    *dl = P / 100;
    *dv = P / 1000;
    *hl = 10 * P;
    *hv = 30 * P;
    *ul = *uv = -1;
    *sl = P;
    *sv = 2 * P;
    *cvl = 3 * P;
    *cvv = 4 * P;
    *cpl = 5 * P;
    *cpv = 6 * P;
}
inline void saturationTransport(const double* p, double* tb, double* etal, double* etav, double* tcxl, double* tcxv,
                                int* ierr, char* herr, int len) {
    if (record("SATPPHI", number(*p), ierr, herr, len))
        return;
    *tb = -1;
    *etal = *p + 1;
    *etav = *p + 2;
    *tcxl = *p + 3;
    *tcxv = *p + 4;
}
inline void saturationSoundSpeed(const double* p, double* wl, double* wv, int* ierr, char* herr, int len) {
    if (record("SATPW", number(*p), ierr, herr, len))
        return;
    *wl = *p + 5;
    *wv = *p + 6;
}
inline void flashTP(const double* t, const double* p, const double*, double* d, double*, double*, double*, double*,
                    double*, double*, double* h, double* s, double* c13, double* c14, double* w, int* ierr,
                    char* herr, int len) {
    if (record("TPFLSH_INT", number(*t) + "," + number(*p), ierr, herr, len))
        return;
    *d = 2;
    *h = 1000;
    *s = 50;
    *c13 = 30;
    *c14 = 40;
    *w = 150;
}
inline void transport(const double* t, const double* d, const double*, double* eta, double* tcx, int* ierr,
                      char* herr, int len) {
    if (record("TRNPRP_INT", number(*t) + "," + number(*d), ierr, herr, len))
        return;
    *eta = 11;
    *tcx = 0.1;
}

inline const FluidEngine kScripted{
    &info,    &limits,   &saturationAtT, &saturationAll, &saturationTransport, &saturationSoundSpeed,
    &flashTP, &transport};

}  // namespace thermolink::testing
