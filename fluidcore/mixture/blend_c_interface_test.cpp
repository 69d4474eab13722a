// The C routines of libfluidcore.so on the staged blend files
// (<data>/bin/Fluids_int/R410A.idx), from the program's working directory.
// Reference numbers: data/refdata/R410A_mix, the multi-fluid model at the
// nominal composition; tolerances as stated at each check.
#include "fluidcore/fluidcore.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <clocale>
#include <cmath>
#include <cstdio>
#include <string>

namespace {

class BlendCTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(chdir(CALYX_DATA_DIR "/bin"), 0);
        std::string p = ".\\Fluids_int\\R410A";
        p.resize(FLUIDCORE_PATH_LENGTH, ' ');
        int ncomp = -1, ierr = -1;
        SETUP_INT(p.data(), FLUIDCORE_PATH_LENGTH, &ncomp, &ierr, herr, FLUIDCORE_TEXT_LENGTH);
        ASSERT_EQ(ierr, 0) << std::string(herr, FLUIDCORE_TEXT_LENGTH);
        EXPECT_EQ(ncomp, 2);
    }
    char herr[FLUIDCORE_TEXT_LENGTH];
    double z[FLUIDCORE_NC] = {1.0};
    double x[FLUIDCORE_NC], y[FLUIDCORE_NC];
};

TEST_F(BlendCTest, ConstantsAreTheBlendsTrueCriticalPoint) {
    const int icomp = 1;
    double wmm, ttrp, tnbp, tc, pc, dc, zc, acf, dip, rgas;
    INFO_INT(&icomp, &wmm, &ttrp, &tnbp, &tc, &pc, &dc, &zc, &acf, &dip, &rgas);
    // fluids.csv of the reference data: M 72.58541424 g/mol, Tc 344.494101 K,
    // pc 4901.230806 kPa (mixture critical point).
    EXPECT_NEAR(wmm, 72.58541424, 1e-6);
    EXPECT_NEAR(tc, 344.494101, 1e-4);
    EXPECT_NEAR(pc, 4901.230806, 1e-2);
    EXPECT_GT(tnbp, 200.0);  // normal bubble point near -51.5 C
    EXPECT_LT(tnbp, 225.0);
}

TEST_F(BlendCTest, BubbleAndDewPointsWithCompositions) {
    // saturation_T_molar.csv at 273.15 K: p_bubble 798.945.., p_dew 796.49.. kPa
    // are checked to 1e-7 in the C++ tests; here the routine's units and the
    // incipient-phase compositions.
    double t = 273.15, p = 0, dl = 0, dv = 0;
    int ierr = -1;
    for (int kph : {1, 2}) {
        SCOPED_TRACE(kph);
        SATT_INT(&t, z, &kph, &p, &dl, &dv, x, y, &ierr, herr, FLUIDCORE_TEXT_LENGTH);
        ASSERT_EQ(ierr, 0) << std::string(herr, FLUIDCORE_TEXT_LENGTH);
        EXPECT_GT(p, 790.0);
        EXPECT_LT(p, 805.0);
        EXPECT_NEAR(x[0] + x[1], 1.0, 1e-12);
        EXPECT_NEAR(y[0] + y[1], 1.0, 1e-12);
        EXPECT_EQ(x[2], 0.0);
        // R32 is the more volatile component: richer in the vapour.
        EXPECT_GT(y[0], x[0]);
        double tBack = 0;
        SATP_INT(&p, z, &kph, &tBack, &dl, &dv, x, y, &ierr, herr, FLUIDCORE_TEXT_LENGTH);
        ASSERT_EQ(ierr, 0);
        EXPECT_NEAR(tBack, t, 1e-6);
    }
}

TEST_F(BlendCTest, SaturatedStatesAtPressureMatchReference) {
    // saturation_p_molar.csv of R410A_mix, the row p = 64 kPa; 1e-7 relative.
    double p = 64.0, tb, td, dl, dv, hl, hv, ul, uv, sl, sv, cvl, cvv, cpl, cpv;
    int ierr = -1;
    SATPALL(&p, &tb, &td, &dl, &dv, &hl, &hv, &ul, &uv, &sl, &sv, &cvl, &cvv, &cpl, &cpv, &ierr, herr,
            FLUIDCORE_TEXT_LENGTH);
    ASSERT_EQ(ierr, 0) << std::string(herr, FLUIDCORE_TEXT_LENGTH);
    EXPECT_NEAR(tb / 213.081918929, 1, 1e-7);
    EXPECT_NEAR(td / 213.160577685, 1, 1e-7);
    EXPECT_NEAR(dl / 18.964054523, 1, 1e-7);
    EXPECT_NEAR(dv / 0.0373451671668, 1, 1e-7);
    EXPECT_NEAR(hl / 8315.76857826, 1, 1e-7);
    EXPECT_NEAR(hv / 28651.2005481, 1, 1e-7);
    EXPECT_NEAR(sl / 47.1749943714, 1, 1e-7);
    EXPECT_NEAR(sv / 142.593509039, 1, 1e-7);
    EXPECT_NEAR(cpl / 98.6368276484, 1, 1e-6);
    EXPECT_NEAR(cpv / 55.6994456699, 1, 1e-6);
}

TEST_F(BlendCTest, TwoPhaseFlashRoundTrip) {
    double t = 280.0, p = 0, dl, dv;
    int kph = 1, ierr = -1;
    SATT_INT(&t, z, &kph, &p, &dl, &dv, x, y, &ierr, herr, FLUIDCORE_TEXT_LENGTH);
    ASSERT_EQ(ierr, 0);
    double pIn = p * 0.9995, d, q, e, h, s, cv, cp, w;
    TPFLSH_INT(&t, &pIn, z, &d, &dl, &dv, x, y, &q, &e, &h, &s, &cv, &cp, &w, &ierr, herr, FLUIDCORE_TEXT_LENGTH);
    ASSERT_EQ(ierr, 0) << std::string(herr, FLUIDCORE_TEXT_LENGTH);
    EXPECT_GT(q, 0.0);
    EXPECT_LT(q, 1.0);
    double tBack, q2, s2;
    PHFLSH_INT(&pIn, &h, z, &tBack, &d, &dl, &dv, x, y, &q2, &e, &s2, &cv, &cp, &w, &ierr, herr,
               FLUIDCORE_TEXT_LENGTH);
    ASSERT_EQ(ierr, 0);
    EXPECT_NEAR(tBack, t, 1e-6);
    EXPECT_NEAR(q2, q, 1e-8);
}

TEST_F(BlendCTest, Transport) {
    double eta, tcx, t, rho;
    int ierr = -1;
    // Against the blend's own correlations, through the pseudo-pure tables
    // (data/refdata/R410A_pseudo, single_phase_molar.csv). The
    // corresponding-states mixture model is an estimate: viscosity within
    // 10 %, conductivity within 10 % in the gas and 20 % in the liquid, its
    // stated uncertainty.
    struct Row {
        double T, rho, eta_uPas, lambda_mWmK, tolEta, tolLambda;
    };
    const Row rows[] = {{212.14, 19.0033028799, 339.512810239, 139.530958655, 0.10, 0.20},
                        {373.52, 0.0258318661678, 16.2027664964, 18.8728510711, 0.10, 0.10}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.T);
        t = r.T;
        rho = r.rho;
        TRNPRP_INT(&t, &rho, z, &eta, &tcx, &ierr, herr, FLUIDCORE_TEXT_LENGTH);
        ASSERT_EQ(ierr, 0) << std::string(herr, FLUIDCORE_TEXT_LENGTH);
        EXPECT_NEAR(eta / r.eta_uPas, 1.0, r.tolEta);
        EXPECT_NEAR(tcx * 1000 / r.lambda_mWmK, 1.0, r.tolLambda);
    }
}

// Error texts reach users through the solver's log and the property
// library's messages: their numbers keep the decimal point under a
// comma-decimal locale, for a blend and for a pure fluid.
TEST_F(BlendCTest, ErrorTextsKeepTheDecimalPointUnderACommaLocale) {
    struct NumericLocale {
        std::string previous = std::setlocale(LC_NUMERIC, nullptr);
        ~NumericLocale() { std::setlocale(LC_NUMERIC, previous.c_str()); }
    } restore;
    if (std::setlocale(LC_NUMERIC, "de_DE.UTF-8") == nullptr)
        GTEST_SKIP() << "no de_DE.UTF-8 locale";
    char probe[16];
    std::snprintf(probe, sizeof probe, "%g", 0.5);
    ASSERT_STREQ(probe, "0,5");

    struct Row {
        const char* fluid;
        const char* criticalTemperature;
    };
    const Row rows[] = {{"R410A", "344.49"}, {"R134A", "374.2"}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.fluid);
        std::string path = std::string(".\\Fluids_int\\") + r.fluid;
        path.resize(FLUIDCORE_PATH_LENGTH, ' ');
        int ncomp = -1, ierr = -1;
        SETUP_INT(path.data(), FLUIDCORE_PATH_LENGTH, &ncomp, &ierr, herr, FLUIDCORE_TEXT_LENGTH);
        ASSERT_EQ(ierr, 0) << std::string(herr, FLUIDCORE_TEXT_LENGTH);
        double t = 400.25, p = 0, dl = 0, dv = 0;
        int kph = 1;
        SATT_INT(&t, z, &kph, &p, &dl, &dv, x, y, &ierr, herr, FLUIDCORE_TEXT_LENGTH);
        EXPECT_NE(ierr, 0);
        const std::string text(herr, FLUIDCORE_TEXT_LENGTH);
        EXPECT_NE(text.find("400.25"), std::string::npos) << text;
        EXPECT_NE(text.find(r.criticalTemperature), std::string::npos) << text;
        EXPECT_EQ(text.find(','), std::string::npos) << text;
    }
}

}  // namespace
