#include "auxiliary/kestrel/fluidcore_library.h"

#include <algorithm>

#include "fluidcore/fluidcore.h"

namespace auxiliary {

namespace {

constexpr int kTextLength = FLUIDCORE_TEXT_LENGTH;

// The error text of the engine is a blank-padded field; keep it without its
// trailing blanks.
FluidLibrary::Status makeStatus(int error, const char* text) {
    std::string message(text, kTextLength);
    const auto end = message.find_last_not_of(' ');
    message.erase(end == std::string::npos ? 0 : end + 1);
    return {error, message};
}

// The outputs of a flash routine that the solver does not use, and its error.
struct FlashScratch {
    FluidLibrary::Composition x{}, y{};
    double e = 0, cv = 0, cp = 0, w = 0;
    int error = 0;
    char text[kTextLength];
};

// Runs one flash routine with fresh scratch outputs and returns its outcome.
template <typename Call>
FluidLibrary::Status runFlash(Call&& call) {
    FlashScratch scratch;
    call(scratch);
    return makeStatus(scratch.error, scratch.text);
}

}  // namespace

FluidLibrary::Status FluidcoreLibrary::setupRefrigerant(const std::string& name80) {
    const FluidSetup::Result result = m_setup.SetupRefrigerant(name80);
    return makeStatus(result.errorNumber, result.errorText.data());
}

double FluidcoreLibrary::molarMass_gmol() {
    const int component = 1;
    double wmm = 0, ttrp = 0, tnbp = 0, tc = 0, pc = 0, dc = 0, zc = 0, acf = 0, dip = 0, rgas = 0;
    INFO_INT(&component, &wmm, &ttrp, &tnbp, &tc, &pc, &dc, &zc, &acf, &dip, &rgas);
    return wmm;
}

FluidLibrary::Status FluidcoreLibrary::saturationAtTemperature(double temperature_K, int phase,
                                                               SaturationState& out) {
    Composition x{}, y{};
    int error = 0;
    char text[kTextLength];
    out.temperature_K = temperature_K;
    SATT_INT(&temperature_K, m_setup.Composition().data(), &phase, &out.pressure_kPa, &out.liquidDensity_molL,
             &out.vapourDensity_molL, x.data(), y.data(), &error, text, kTextLength);
    return makeStatus(error, text);
}

FluidLibrary::Status FluidcoreLibrary::saturationAtPressure(double pressure_kPa, int phase, SaturationState& out) {
    Composition x{}, y{};
    int error = 0;
    char text[kTextLength];
    out.pressure_kPa = pressure_kPa;
    SATP_INT(&pressure_kPa, m_setup.Composition().data(), &phase, &out.temperature_K, &out.liquidDensity_molL,
             &out.vapourDensity_molL, x.data(), y.data(), &error, text, kTextLength);
    return makeStatus(error, text);
}

FluidLibrary::Status FluidcoreLibrary::saturationProperties(double pressure_kPa, SaturationAtPressure& out) {
    double tbub = 0, tdew = 0, dl = 0, dv = 0, ul = 0, uv = 0, cvl = 0, cvv = 0, cpl = 0, cpv = 0;
    int error = 0;
    char text[kTextLength];
    SATPALL(&pressure_kPa, &tbub, &tdew, &dl, &dv, &out.liquidEnthalpy_Jmol, &out.vapourEnthalpy_Jmol, &ul, &uv,
            &out.liquidEntropy_JmolK, &out.vapourEntropy_JmolK, &cvl, &cvv, &cpl, &cpv, &error, text, kTextLength);
    return makeStatus(error, text);
}

FluidLibrary::Status FluidcoreLibrary::flashTP(double temperature_K, double pressure_kPa, FlashState& out) {
    out.temperature_K = temperature_K;
    return runFlash([&](FlashScratch& k) {
        TPFLSH_INT(&temperature_K, &pressure_kPa, m_setup.Composition().data(), &out.density_molL,
                   &out.liquidDensity_molL, &out.vapourDensity_molL, k.x.data(), k.y.data(), &out.quality, &k.e,
                   &out.enthalpy_Jmol, &out.entropy_JmolK, &k.cv, &k.cp, &k.w, &k.error, k.text, kTextLength);
    });
}

FluidLibrary::Status FluidcoreLibrary::flashPS(double pressure_kPa, double entropy_JmolK, FlashState& out) {
    out.entropy_JmolK = entropy_JmolK;
    return runFlash([&](FlashScratch& k) {
        PSFLSH_INT(&pressure_kPa, &entropy_JmolK, m_setup.Composition().data(), &out.temperature_K,
                   &out.density_molL, &out.liquidDensity_molL, &out.vapourDensity_molL, k.x.data(), k.y.data(),
                   &out.quality, &k.e, &out.enthalpy_Jmol, &k.cv, &k.cp, &k.w, &k.error, k.text, kTextLength);
    });
}

FluidLibrary::Status FluidcoreLibrary::flashPH(double pressure_kPa, double enthalpy_Jmol, FlashState& out) {
    out.enthalpy_Jmol = enthalpy_Jmol;
    return runFlash([&](FlashScratch& k) {
        PHFLSH_INT(&pressure_kPa, &enthalpy_Jmol, m_setup.Composition().data(), &out.temperature_K,
                   &out.density_molL, &out.liquidDensity_molL, &out.vapourDensity_molL, k.x.data(), k.y.data(),
                   &out.quality, &k.e, &out.entropy_JmolK, &k.cv, &k.cp, &k.w, &k.error, k.text, kTextLength);
    });
}

void FluidcoreLibrary::reportError(const Status& status) {
    int error = status.error;
    std::string text = status.errorText.substr(0, kTextLength);
    text.resize(kTextLength, ' ');
    ERRMSG_INT(&error, text.data(), kTextLength);
}

}  // namespace auxiliary
