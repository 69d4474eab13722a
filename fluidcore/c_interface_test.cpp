// The C routines through libfluidcore.so, on the fluid files staged in the
// data folder (<data>/bin/Fluids_int), with the program's working directory.
#include "fluidcore/fluidcore.h"
#include "platform/vector_state_probe.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <utility>

namespace {

std::string field(const std::string& text, std::size_t length) {
    std::string f = text;
    f.resize(length, ' ');
    return f;
}

std::string trimmed(const char* text, std::size_t length) {
    std::string s(text, length);
    while (!s.empty() && s.back() == ' ')
        s.pop_back();
    return s;
}

class FluidcoreCTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(chdir(CALYX_DATA_DIR "/bin"), 0); }

    int setup(const std::string& path) {
        const std::string p = field(path, FLUIDCORE_PATH_LENGTH);
        int ierr = -1;
        ncomp = -1;
        SETUP_INT(p.data(), FLUIDCORE_PATH_LENGTH, &ncomp, &ierr, herr, FLUIDCORE_TEXT_LENGTH);
        return ierr;
    }
    std::string errorText() const { return trimmed(herr, FLUIDCORE_TEXT_LENGTH); }

    char herr[FLUIDCORE_TEXT_LENGTH];
    int ncomp = -1;
    double z[FLUIDCORE_NC] = {1.0};
    double x[FLUIDCORE_NC], y[FLUIDCORE_NC];
};

// Before any set-up every routine reports error 101; set-up of a missing
// fluid gives 100 and keeps the previous fluid current.
TEST_F(FluidcoreCTest, NoFluidAndFailedSetup) {
    double t = 300.0, p = 0, dl = 0, dv = 0;
    int kph = 1, ierr = 0;
    EXPECT_EQ(setup(".\\Fluids_int\\NoSuchFluid"), FLUIDCORE_ERR_SETUP);
    EXPECT_NE(errorText().find("NoSuchFluid"), std::string::npos);
    SATT_INT(&t, z, &kph, &p, &dl, &dv, x, y, &ierr, herr, FLUIDCORE_TEXT_LENGTH);
    EXPECT_EQ(ierr, FLUIDCORE_ERR_NO_FLUID);
    EXPECT_EQ(p, 0.0);

    ASSERT_EQ(setup(".\\Fluids_int\\R22"), 0);
    EXPECT_EQ(errorText(), "");
    EXPECT_EQ(setup(".\\Fluids_int\\NoSuchFluid"), FLUIDCORE_ERR_SETUP);
    SATT_INT(&t, z, &kph, &p, &dl, &dv, x, y, &ierr, herr, FLUIDCORE_TEXT_LENGTH);
    EXPECT_EQ(ierr, 0);
    // data/refdata/R22/saturation_T_molar.csv has no row at 300 K; the
    // pressure is checked against the engine's own saturation tests.
    EXPECT_GT(p, 1000.0);
}

// Paths are matched without regard to case, as the program writes them.
TEST_F(FluidcoreCTest, PathsIgnoreCase) {
    for (const char* path : {".\\Fluids_int\\R134a", ".\\FLUIDS_INT\\R134a", "./fluids_int/r134a",
                             ".\\Fluids_int\\R290(propane)", ".\\FLUIDS_INT\\R744(CO2)"}) {
        SCOPED_TRACE(path);
        EXPECT_EQ(setup(path), 0) << errorText();
    }
}

// INFO_INT and LIMITES_INT in kPa and mol/dm3; the limits equal the file's
// head (L4, L3, L1, L6) as the limits program reads it.
TEST_F(FluidcoreCTest, ConstantsAndLimitsMatchTheHead) {
    ASSERT_EQ(setup(".\\Fluids_int\\R134a"), 0);
    int icomp = 1;
    double v[10];
    INFO_INT(&icomp, &v[0], &v[1], &v[2], &v[3], &v[4], &v[5], &v[6], &v[7], &v[8], &v[9]);
    EXPECT_NEAR(v[0], 102.032, 1e-3);  // molar mass g/mol, data/fluids/pure/R134a.json
    EXPECT_NEAR(v[3], 374.21, 0.01);   // Tc K
    EXPECT_NEAR(v[4], 4059.28, 0.1);   // pc kPa
    EXPECT_NEAR(v[5], 5.017, 0.01);    // rhoc mol/dm3
    double pmin, pmax, tmax, tmin;
    LIMITES_INT(&pmin, &pmax, &tmax, &tmin);
    std::ifstream in("Fluids_int/R134A.idx", std::ios::binary);
    char head[146];
    ASSERT_TRUE(in.read(head, sizeof head));
    auto real = [&head](int offset) {
        double d;
        std::memcpy(&d, head + offset, sizeof d);
        return d;
    };
    EXPECT_EQ(pmin, real(48));
    EXPECT_EQ(pmax, real(39));
    EXPECT_EQ(tmax, real(21));
    EXPECT_EQ(tmin, real(66));
}

// Every routine starts by clearing the upper vector state that its caller
// may leave in use (with it in use, each SSE instruction of the engine
// waits on it). The probe reads the processor's state right after the call.
TEST_F(FluidcoreCTest, RoutinesLeaveNoUpperVectorStateInUse) {
    if (!platform::probe::canProbeUpperVectorState())
        GTEST_SKIP() << "the processor cannot say whether the upper vector state is in use";
    ASSERT_EQ(setup(".\\Fluids_int\\R134a"), 0) << errorText();
    platform::probe::dirtyUpperVectorState();
    ASSERT_TRUE(platform::probe::upperVectorStateInUse());
    int icomp = 1;
    double v[10];
    double pmin, pmax, tmax, tmin;
    double t = 280.0, p = 100.0, d, dl, dv, q, e, h, s, cv, cp, w;
    int ierr = 0;
    const std::pair<const char*, std::function<void()>> calls[] = {
        {"INFO_INT",
         [&] { INFO_INT(&icomp, &v[0], &v[1], &v[2], &v[3], &v[4], &v[5], &v[6], &v[7], &v[8], &v[9]); }},
        {"LIMITES_INT", [&] { LIMITES_INT(&pmin, &pmax, &tmax, &tmin); }},
        {"TPFLSH_INT", [&] {
             TPFLSH_INT(&t, &p, z, &d, &dl, &dv, x, y, &q, &e, &h, &s, &cv, &cp, &w, &ierr, herr,
                        FLUIDCORE_TEXT_LENGTH);
         }}};
    for (const auto& [name, call] : calls) {
        SCOPED_TRACE(name);
        platform::probe::dirtyUpperVectorState();
        call();
        EXPECT_FALSE(platform::probe::upperVectorStateInUse());
    }
}

// Every shipped fluid file loads through SETUP_INT, and LIMITES_INT gives
// the head's L4, L3, L1, L6 for each; 70 of them are pure fluids.
TEST_F(FluidcoreCTest, EveryShippedFileLoads) {
    int pureCount = 0;
    for (const auto& entry : std::filesystem::directory_iterator("Fluids_int")) {
        if (entry.path().extension() != ".idx")
            continue;
        const std::string name = entry.path().stem().string();
        SCOPED_TRACE(name);
        ASSERT_EQ(setup(".\\FLUIDS_INT\\" + name), 0) << errorText();
        if (ncomp == 1)
            ++pureCount;
        std::ifstream in(entry.path(), std::ios::binary);
        char head[146];
        ASSERT_TRUE(in.read(head, sizeof head));
        double l[6];
        for (int i = 0; i < 6; ++i)
            std::memcpy(&l[i], head + 21 + 9 * i, sizeof(double));
        double pmin, pmax, tmax, tmin;
        LIMITES_INT(&pmin, &pmax, &tmax, &tmin);
        EXPECT_EQ(pmin, l[3]);
        EXPECT_EQ(pmax, l[2]);
        EXPECT_EQ(tmax, l[0]);
        EXPECT_EQ(tmin, l[5]);
        EXPECT_LT(l[1], l[4]);  // minimum below maximum saturation temperature
    }
    EXPECT_EQ(pureCount, 70);
}

// One pass through the routines a cycle calculation makes, R134a, values of
// data/refdata/R134a/cycle_states.csv converted to molar units with
// M = 102.032 g/mol: p_evap 200.6033075 kPa at -10 C dew, h of the dew
// vapour 392.664925 kJ/kg, suction at 268.15 K 396.926844 kJ/kg; relative
// tolerance 1e-8.
TEST_F(FluidcoreCTest, CycleCallsInOrder) {
    ASSERT_EQ(setup(".\\Fluids_int\\R134a"), 0);
    const double M = 102.032;
    double t = 263.15, p, dl, dv;
    int kph = 2, ierr = -1;
    SATT_INT(&t, z, &kph, &p, &dl, &dv, x, y, &ierr, herr, FLUIDCORE_TEXT_LENGTH);
    ASSERT_EQ(ierr, 0);
    EXPECT_NEAR(p, 200.6033075, 200.6033075 * 1e-8);
    EXPECT_EQ(x[0], 1.0);
    EXPECT_EQ(y[1], 0.0);
    double o[14];
    SATPALL(&p, &o[0], &o[1], &o[2], &o[3], &o[4], &o[5], &o[6], &o[7], &o[8], &o[9], &o[10], &o[11], &o[12],
            &o[13], &ierr, herr, FLUIDCORE_TEXT_LENGTH);
    ASSERT_EQ(ierr, 0);
    EXPECT_NEAR(o[0], 263.15, 1e-7);
    EXPECT_NEAR(o[5] / M, 392.664925, 392.664925 * 1e-8);
    double wl, wv;
    SATPW(&p, &wl, &wv, &ierr, herr, FLUIDCORE_TEXT_LENGTH);
    ASSERT_EQ(ierr, 0);
    EXPECT_GT(wl, wv);
    // Superheated by 5 K, then back through PH and PS.
    double T1 = 268.15, d, q, e, h, s, cv, cp, w;
    TPFLSH_INT(&T1, &p, z, &d, &dl, &dv, x, y, &q, &e, &h, &s, &cv, &cp, &w, &ierr, herr, FLUIDCORE_TEXT_LENGTH);
    ASSERT_EQ(ierr, 0);
    EXPECT_GT(q, 1.0);
    EXPECT_NEAR(h / M, 396.926844, 396.926844 * 1e-8);
    EXPECT_EQ(dl, d);
    EXPECT_LT(cv, cp);
    double T2, s2, h2;
    PHFLSH_INT(&p, &h, z, &T2, &d, &dl, &dv, x, y, &q, &e, &s2, &cv, &cp, &w, &ierr, herr, FLUIDCORE_TEXT_LENGTH);
    ASSERT_EQ(ierr, 0);
    EXPECT_NEAR(T2, T1, 1e-7);
    PSFLSH_INT(&p, &s, z, &T2, &d, &dl, &dv, x, y, &q, &e, &h2, &cv, &cp, &w, &ierr, herr, FLUIDCORE_TEXT_LENGTH);
    ASSERT_EQ(ierr, 0);
    EXPECT_NEAR(T2, T1, 1e-7);
    // On the saturation line exactly: saturated liquid, quality 0.
    TPFLSH_INT(&t, &p, z, &d, &dl, &dv, x, y, &q, &e, &h, &s, &cv, &cp, &w, &ierr, herr, FLUIDCORE_TEXT_LENGTH);
    ASSERT_EQ(ierr, 0);
    EXPECT_EQ(q, 0.0);
}

// Out of range inputs give their error numbers, a text and zero outputs,
// never NaN.
TEST_F(FluidcoreCTest, ErrorsAreNumbersAndTexts) {
    ASSERT_EQ(setup(".\\Fluids_int\\R134a"), 0);
    struct Row {
        double T, p_kPa;
        int code;
    };
    const Row rows[] = {{100.0, 100.0, FLUIDCORE_ERR_BELOW_TMIN},
                        {900.0, 100.0, FLUIDCORE_ERR_ABOVE_TMAX},
                        {300.0, 1e9, FLUIDCORE_ERR_ABOVE_PMAX},
                        {300.0, -1.0, FLUIDCORE_ERR_BAD_INPUT},
                        {NAN, 100.0, FLUIDCORE_ERR_BAD_INPUT}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.T);
        double T = r.T, p = r.p_kPa, d = 1, dl, dv, q, e, h, s, cv, cp, w;
        int ierr = 0;
        TPFLSH_INT(&T, &p, z, &d, &dl, &dv, x, y, &q, &e, &h, &s, &cv, &cp, &w, &ierr, herr, FLUIDCORE_TEXT_LENGTH);
        EXPECT_EQ(ierr, r.code) << errorText();
        EXPECT_FALSE(errorText().empty());
        EXPECT_EQ(d, 0.0);
    }
    double t = 400.0, p, dl, dv;
    int kph = 1, ierr = 0;
    SATT_INT(&t, z, &kph, &p, &dl, &dv, x, y, &ierr, herr, FLUIDCORE_TEXT_LENGTH);
    EXPECT_EQ(ierr, FLUIDCORE_ERR_ABOVE_CRITICAL);
    kph = 3;
    t = 300.0;
    SATT_INT(&t, z, &kph, &p, &dl, &dv, x, y, &ierr, herr, FLUIDCORE_TEXT_LENGTH);
    EXPECT_EQ(ierr, FLUIDCORE_ERR_BAD_INPUT);
    double eta, tcx, dd = -1.0;
    TRNPRP_INT(&t, &dd, z, &eta, &tcx, &ierr, herr, FLUIDCORE_TEXT_LENGTH);
    EXPECT_EQ(ierr, FLUIDCORE_ERR_BAD_INPUT);
    EXPECT_EQ(eta, 0.0);
}

// Dense liquids inside the fluids' limits where the viscosity correlation (or
// that of the corresponding-states reference) ends at its close-packed
// density: the conductivity, which does not depend on it there, is still
// given; the error names the viscosity and the highest density it accepts.
// States: compressed liquid near the lower temperature limit, at pressures
// below each fluid's maximum (R123: 71 MPa of 76; R12: 199 MPa of 200).
TEST_F(FluidcoreCTest, TransportGivesEachPropertyOnItsOwn) {
    struct Row {
        const char* fluid;
        double T, d;  // K, mol/dm3
    };
    const Row rows[] = {{"R123", 168.1, 11.99}, {"R12", 118.2, 16.17}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.fluid);
        ASSERT_EQ(setup(std::string(".\\Fluids_int\\") + r.fluid), 0) << errorText();
        double t = r.T, d = r.d, eta = -1, tcx = -1;
        int ierr = -1;
        TRNPRP_INT(&t, &d, z, &eta, &tcx, &ierr, herr, FLUIDCORE_TEXT_LENGTH);
        EXPECT_EQ(ierr, FLUIDCORE_ERR_OUT_OF_RANGE);
        const std::string text = errorText();
        EXPECT_EQ(text.rfind("viscosity: ", 0), 0u) << text;
        EXPECT_EQ(text.find("conductivity"), std::string::npos) << text;
        EXPECT_EQ(eta, 0.0);
        // The limit in the text lies below the state, and below it both
        // properties are given; the conductivity continues smoothly beyond.
        const std::size_t open = text.rfind('(');
        ASSERT_NE(open, std::string::npos) << text;
        double limit =
            std::strtod(text.c_str() + open + 1 + (text.compare(open + 1, 6, "about ") == 0 ? 6 : 0), nullptr) /
            1000.0;
        ASSERT_GT(limit, 0.9 * r.d);
        ASSERT_LT(limit, r.d);
        double below[2];
        for (int k = 0; k < 2; ++k) {
            double dk = limit * (k == 0 ? 0.98 : 0.99), e = 0, c = 0;
            TRNPRP_INT(&t, &dk, z, &e, &c, &ierr, herr, FLUIDCORE_TEXT_LENGTH);
            ASSERT_EQ(ierr, 0) << errorText();
            EXPECT_GT(e, 0.0);
            below[k] = c;
        }
        const double slope = (below[1] - below[0]) / (0.01 * limit);
        EXPECT_NEAR(tcx, below[1] + slope * (r.d - 0.99 * limit), 0.02 * tcx);
    }
}

// A state where both correlations refuse (R12 liquid denser than the close
// packing of its corresponding state in R134a, where its conductivity turns
// negative): the text names the state once and both reasons in brief, and
// the whole of it fits the 255-character field.
TEST_F(FluidcoreCTest, BothRefusalsFitTheErrorText) {
    ASSERT_EQ(setup(".\\Fluids_int\\R12"), 0) << errorText();
    double t = 143.0011, d = 15.27024025, eta = -1, tcx = -1;
    int ierr = -1;
    TRNPRP_INT(&t, &d, z, &eta, &tcx, &ierr, herr, FLUIDCORE_TEXT_LENGTH);
    EXPECT_EQ(ierr, FLUIDCORE_ERR_OUT_OF_RANGE);
    const std::string text = errorText();
    EXPECT_LT(text.size(), std::size_t{FLUIDCORE_TEXT_LENGTH});
    EXPECT_EQ(
        text.rfind("fluid R12 at T = 143.0011 K, rho = 15270.24025 mol/m3: viscosity: R134a corresponding state "
                   "beyond close packing (about ",
                   0),
        0u)
        << text;
    EXPECT_TRUE(text.ends_with(" mol/m3); thermal conductivity: no valid value")) << text;
    EXPECT_EQ(eta, 0.0);
    EXPECT_EQ(tcx, 0.0);
}

}  // namespace
