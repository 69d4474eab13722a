// The C routines of libfluidcore.so over the C++ engine. This layer holds the
// one current fluid of the process, converts units (kPa, mol/dm3) and turns
// every failure into an error number and text; no exception leaves it.
// Every routine first clears the upper vector state that its caller may have
// left in use (platform/vector_state.h), so that no host slows the engine.
#include "fluidcore/fluidcore.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <list>
#include <memory>
#include <new>
#include <string>
#include <string_view>
#include <utility>

#include "fluidcore/fluid_error.h"
#include "fluidcore/fluid_file.h"
#include "fluidcore/fluid_model.h"
#include "platform/vector_state.h"

using fluidcore::ErrorCode;
using fluidcore::FluidError;
using fluidcore::FluidModel;

namespace {

// Models stay loaded for a few recent paths, so that a caller switching
// between two fluids (a cycle and its compressor's rating fluid) does not
// rebuild them every time.
constexpr std::size_t kCachedModels = 8;

struct CachedModel {
    std::string path;
    std::filesystem::file_time_type modified;
    std::shared_ptr<const FluidModel> model;
};

struct Engine {
    std::shared_ptr<const FluidModel> current;
    std::list<CachedModel> cache;  // most recent first
};

Engine& engine() {
    static Engine instance;
    return instance;
}

void writeText(char* out, int length, std::string_view text) {
    if (out == nullptr || length <= 0)
        return;
    const auto n = std::min<std::size_t>(text.size(), static_cast<std::size_t>(length));
    std::memcpy(out, text.data(), n);
    std::memset(out + n, ' ', static_cast<std::size_t>(length) - n);
}

void zero(std::initializer_list<double*> outs) {
    for (double* v : outs)
        if (v != nullptr)
            *v = 0.0;
}

void writeComposition(double* out, const fluidcore::Composition& c) {
    if (out != nullptr)
        std::copy(c.begin(), c.end(), out);
}

void clearComposition(double* out) {
    if (out != nullptr)
        std::fill(out, out + FLUIDCORE_NC, 0.0);
}

double input(const double* v, const char* what) {
    if (v == nullptr)
        throw FluidError(ErrorCode::BadInput, std::string(what) + " not given");
    return *v;
}

const FluidModel& currentModel() {
    if (!engine().current)
        throw FluidError(ErrorCode::NoFluid, "no fluid has been set up");
    return *engine().current;
}

fluidcore::SaturationSide side(const int* kph) {
    if (kph == nullptr || (*kph != 1 && *kph != 2))
        throw FluidError(ErrorCode::BadInput, "phase flag must be 1 (bubble point) or 2 (dew point)");
    return *kph == 1 ? fluidcore::SaturationSide::Bubble : fluidcore::SaturationSide::Dew;
}

// Runs `body`; sets the error outputs from its outcome. Exceptions are sorted
// by type here and nowhere else.
template <typename Body>
void guarded(int* ierr, char* herr, int herrLength, Body&& body) {
    int code = 0;
    std::string text;
    try {
        body();
    } catch (const FluidError& e) {
        code = static_cast<int>(e.code());
        text = e.what();
    } catch (const std::bad_alloc&) {
        code = FLUIDCORE_ERR_INTERNAL;
        text = "out of memory";
    } catch (const std::exception& e) {
        code = FLUIDCORE_ERR_INTERNAL;
        text = std::string("internal error: ") + e.what();
    } catch (...) {
        code = FLUIDCORE_ERR_INTERNAL;
        text = "internal error";
    }
    if (ierr != nullptr)
        *ierr = code;
    writeText(herr, herrLength, text);
}

std::shared_ptr<const FluidModel> load(const char* path, int pathLength) {
    if (path == nullptr || pathLength <= 0)
        throw FluidError(ErrorCode::Setup, "no fluid path given");
    const std::filesystem::path file =
        fluidcore::resolveFluidPath(std::string_view(path, static_cast<std::size_t>(pathLength)));
    std::error_code ec;
    const auto modified = std::filesystem::last_write_time(file, ec);
    auto& cache = engine().cache;
    for (auto it = cache.begin(); it != cache.end(); ++it) {
        if (it->path == file.string() && !ec && it->modified == modified) {
            cache.splice(cache.begin(), cache, it);
            return cache.front().model;
        }
    }
    std::shared_ptr<const FluidModel> model = fluidcore::loadFluidFile(file);
    cache.push_front(CachedModel{file.string(), modified, model});
    if (cache.size() > kCachedModels)
        cache.pop_back();
    return model;
}

void setup(const char* path, int pathLength, int* ncomp, int* ierr, char* herr, int herrLength, bool nameAsText) {
    if (ncomp != nullptr)
        *ncomp = 0;
    guarded(ierr, herr, herrLength, [&] {
        // Every failure of a set-up is reported under the one set-up number.
        try {
            engine().current = load(path, pathLength);
        } catch (const std::bad_alloc&) {
            throw FluidError(ErrorCode::Setup, "out of memory while loading the fluid");
        } catch (const std::exception& e) {
            throw FluidError(ErrorCode::Setup, e.what());
        }
        if (ncomp != nullptr)
            *ncomp = engine().current->constants().componentCount;
    });
    if (nameAsText && ierr != nullptr && *ierr == 0)
        writeText(herr, herrLength, engine().current->constants().name);
}

void put(double* out, double value) {
    if (out != nullptr)
        *out = value;
}

// Where a flash routine writes its results; a routine leaves null the one of
// t, h and s that it takes as input.
struct FlashOutputs {
    double* t = nullptr;
    double* d = nullptr;
    double* dl = nullptr;
    double* dv = nullptr;
    double* x = nullptr;
    double* y = nullptr;
    double* q = nullptr;
    double* e = nullptr;
    double* h = nullptr;
    double* s = nullptr;
    double* cv = nullptr;
    double* cp = nullptr;
    double* w = nullptr;
};

// The body of every flash routine: the outputs are cleared first, then `flash`
// runs on the current model and its result is written out, densities in
// mol/dm3.
template <typename Flash>
void runFlash(const FlashOutputs& out, int* ierr, char* herr, int herrLength, Flash&& flash) {
    zero({out.t, out.d, out.dl, out.dv, out.q, out.e, out.h, out.s, out.cv, out.cp, out.w});
    clearComposition(out.x);
    clearComposition(out.y);
    guarded(ierr, herr, herrLength, [&] {
        const fluidcore::FlashResult r = flash(currentModel());
        put(out.t, r.T);
        put(out.d, r.rho / 1000.0);
        put(out.dl, r.rhoLiquid / 1000.0);
        put(out.dv, r.rhoVapor / 1000.0);
        writeComposition(out.x, r.x);
        writeComposition(out.y, r.y);
        put(out.q, r.quality);
        put(out.e, r.u);
        put(out.h, r.h);
        put(out.s, r.s);
        put(out.cv, r.cv);
        put(out.cp, r.cp);
        put(out.w, r.w);
    });
}

}  // namespace

extern "C" {

void SETUP_INT(const char* path, int pathLength, int* ncomp, int* ierr, char* herr, int herrLength) {
    platform::clearUpperVectorState();
    setup(path, pathLength, ncomp, ierr, herr, herrLength, false);
}

void LEEINFO_INT(const char* path, int pathLength, int* ncomp, int* ierr, char* text, int textLength) {
    platform::clearUpperVectorState();
    setup(path, pathLength, ncomp, ierr, text, textLength, true);
}

void INFO_INT(const int*, double* wmm, double* ttrp, double* tnbpt, double* tc, double* pc, double* dc, double* zc,
              double* acf, double* dip, double* rgas) {
    platform::clearUpperVectorState();
    zero({wmm, ttrp, tnbpt, tc, pc, dc, zc, acf, dip, rgas});
    if (!engine().current)
        return;
    const fluidcore::FluidConstants& c = engine().current->constants();
    if (wmm)
        *wmm = c.molarMass_kg_mol * 1000.0;
    if (ttrp)
        *ttrp = c.Ttriple;
    if (tnbpt)
        *tnbpt = c.Tnbp;
    if (tc)
        *tc = c.Tcrit;
    if (pc)
        *pc = c.pcrit / 1000.0;
    if (dc)
        *dc = c.rhoCrit / 1000.0;
    if (zc)
        *zc = c.Zcrit;
    if (acf)
        *acf = c.acentricFactor;
    if (dip)
        *dip = c.dipoleMoment_D;
    if (rgas)
        *rgas = c.gasConstant;
}

void LIMITES_INT(double* pmin, double* pmax, double* tmax, double* tmin) {
    platform::clearUpperVectorState();
    zero({pmin, pmax, tmax, tmin});
    if (!engine().current)
        return;
    const fluidcore::FluidLimits& l = engine().current->limits();
    if (pmin)
        *pmin = l.pmin / 1000.0;
    if (pmax)
        *pmax = l.pmax / 1000.0;
    if (tmax)
        *tmax = l.Tmax;
    if (tmin)
        *tmin = l.Tmin;
}

void SATT_INT(const double* t, const double*, const int* kph, double* p, double* dl, double* dv, double* x,
              double* y, int* ierr, char* herr, int herrLength) {
    platform::clearUpperVectorState();
    zero({p, dl, dv});
    clearComposition(x);
    clearComposition(y);
    guarded(ierr, herr, herrLength, [&] {
        const auto s = currentModel().saturationAtT(input(t, "temperature"), side(kph));
        if (p)
            *p = s.p / 1000.0;
        if (dl)
            *dl = s.rhoLiquid / 1000.0;
        if (dv)
            *dv = s.rhoVapor / 1000.0;
        writeComposition(x, s.x);
        writeComposition(y, s.y);
    });
}

void SATP_INT(const double* p, const double*, const int* kph, double* t, double* dl, double* dv, double* x,
              double* y, int* ierr, char* herr, int herrLength) {
    platform::clearUpperVectorState();
    zero({t, dl, dv});
    clearComposition(x);
    clearComposition(y);
    guarded(ierr, herr, herrLength, [&] {
        const auto s = currentModel().saturationAtP(input(p, "pressure") * 1000.0, side(kph));
        if (t)
            *t = s.T;
        if (dl)
            *dl = s.rhoLiquid / 1000.0;
        if (dv)
            *dv = s.rhoVapor / 1000.0;
        writeComposition(x, s.x);
        writeComposition(y, s.y);
    });
}

void SATPALL(const double* p, double* tbub, double* tdew, double* dl, double* dv, double* hl, double* hv,
             double* ul, double* uv, double* sl, double* sv, double* cvl, double* cvv, double* cpl, double* cpv,
             int* ierr, char* herr, int herrLength) {
    platform::clearUpperVectorState();
    zero({tbub, tdew, dl, dv, hl, hv, ul, uv, sl, sv, cvl, cvv, cpl, cpv});
    guarded(ierr, herr, herrLength, [&] {
        const FluidModel& m = currentModel();
        const double pa = input(p, "pressure") * 1000.0;
        const auto bub = m.saturationAtP(pa, fluidcore::SaturationSide::Bubble);
        const auto dew = m.saturationAtP(pa, fluidcore::SaturationSide::Dew);
        const auto L = m.phaseAt(bub.T, bub.rhoLiquid);
        const auto V = m.phaseAt(dew.T, dew.rhoVapor);
        const double values[] = {bub.T, dew.T, L.rho / 1000.0, V.rho / 1000.0, L.h,  V.h, L.u, V.u,
                                 L.s,   V.s,   L.cv,           V.cv,           L.cp, V.cp};
        double* outs[] = {tbub, tdew, dl, dv, hl, hv, ul, uv, sl, sv, cvl, cvv, cpl, cpv};
        for (std::size_t i = 0; i < std::size(outs); ++i)
            if (outs[i])
                *outs[i] = values[i];
    });
}

void SATPPHI(const double* p, double* tbub, double* etal, double* etav, double* tcxl, double* tcxv, int* ierr,
             char* herr, int herrLength) {
    platform::clearUpperVectorState();
    zero({tbub, etal, etav, tcxl, tcxv});
    guarded(ierr, herr, herrLength, [&] {
        const FluidModel& m = currentModel();
        const double pa = input(p, "pressure") * 1000.0;
        const auto bub = m.saturationAtP(pa, fluidcore::SaturationSide::Bubble);
        const auto dew = m.saturationAtP(pa, fluidcore::SaturationSide::Dew);
        const auto L = m.transportAt(bub.T, bub.rhoLiquid);
        const auto V = m.transportAt(dew.T, dew.rhoVapor);
        for (const auto* side : {&L, &V})
            if (!side->refused.empty())
                throw FluidError(ErrorCode::OutOfRange, side->refused);
        if (tbub)
            *tbub = bub.T;
        if (etal)
            *etal = L.viscosity * 1e6;
        if (etav)
            *etav = V.viscosity * 1e6;
        if (tcxl)
            *tcxl = L.conductivity;
        if (tcxv)
            *tcxv = V.conductivity;
    });
}

void SATPW(const double* p, double* wl, double* wv, int* ierr, char* herr, int herrLength) {
    platform::clearUpperVectorState();
    zero({wl, wv});
    guarded(ierr, herr, herrLength, [&] {
        const FluidModel& m = currentModel();
        const double pa = input(p, "pressure") * 1000.0;
        const auto bub = m.saturationAtP(pa, fluidcore::SaturationSide::Bubble);
        const auto dew = m.saturationAtP(pa, fluidcore::SaturationSide::Dew);
        if (wl)
            *wl = m.phaseAt(bub.T, bub.rhoLiquid).w;
        if (wv)
            *wv = m.phaseAt(dew.T, dew.rhoVapor).w;
    });
}

void TPFLSH_INT(const double* t, const double* p, const double*, double* d, double* dl, double* dv, double* x,
                double* y, double* q, double* e, double* h, double* s, double* cv, double* cp, double* w, int* ierr,
                char* herr, int herrLength) {
    platform::clearUpperVectorState();
    const FlashOutputs out{
        .d = d, .dl = dl, .dv = dv, .x = x, .y = y, .q = q, .e = e, .h = h, .s = s, .cv = cv, .cp = cp, .w = w};
    runFlash(out, ierr, herr, herrLength, [&](const FluidModel& m) {
        return m.flashTP(input(t, "temperature"), input(p, "pressure") * 1000.0);
    });
}

void PSFLSH_INT(const double* p, const double* s, const double*, double* t, double* d, double* dl, double* dv,
                double* x, double* y, double* q, double* e, double* h, double* cv, double* cp, double* w, int* ierr,
                char* herr, int herrLength) {
    platform::clearUpperVectorState();
    const FlashOutputs out{
        .t = t, .d = d, .dl = dl, .dv = dv, .x = x, .y = y, .q = q, .e = e, .h = h, .cv = cv, .cp = cp, .w = w};
    runFlash(out, ierr, herr, herrLength,
             [&](const FluidModel& m) { return m.flashPS(input(p, "pressure") * 1000.0, input(s, "entropy")); });
}

void PHFLSH_INT(const double* p, const double* h, const double*, double* t, double* d, double* dl, double* dv,
                double* x, double* y, double* q, double* e, double* s, double* cv, double* cp, double* w, int* ierr,
                char* herr, int herrLength) {
    platform::clearUpperVectorState();
    const FlashOutputs out{
        .t = t, .d = d, .dl = dl, .dv = dv, .x = x, .y = y, .q = q, .e = e, .s = s, .cv = cv, .cp = cp, .w = w};
    runFlash(out, ierr, herr, herrLength,
             [&](const FluidModel& m) { return m.flashPH(input(p, "pressure") * 1000.0, input(h, "enthalpy")); });
}

void TRNPRP_INT(const double* t, const double* d, const double*, double* eta, double* tcx, int* ierr, char* herr,
                int herrLength) {
    platform::clearUpperVectorState();
    zero({eta, tcx});
    guarded(ierr, herr, herrLength, [&] {
        const FluidModel& m = currentModel();
        const double T = input(t, "temperature"), rho = input(d, "density") * 1000.0;
        const auto r = m.transportAt(T, rho);
        if (!r.refused.empty()) {
            // Each property on its own inside the fluid's limits: the one
            // given is written, the other stays 0 and the error names it and
            // its range. Outside them neither is given.
            const auto& l = m.limits();
            const double p = m.phaseAt(T, rho).p;
            const bool inside = T >= l.Tmin && T <= l.Tmax && p <= l.pmax;
            if (inside && eta && std::isfinite(r.viscosity))
                *eta = r.viscosity * 1e6;
            if (inside && tcx && std::isfinite(r.conductivity))
                *tcx = r.conductivity;
            throw FluidError(ErrorCode::OutOfRange, r.refused);
        }
        if (eta)
            *eta = r.viscosity * 1e6;
        if (tcx)
            *tcx = r.conductivity;
    });
}

void ERRMSG_INT(const int*, char*, int) { platform::clearUpperVectorState(); }

}  // extern "C"
