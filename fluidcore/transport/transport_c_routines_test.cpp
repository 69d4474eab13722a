// SATPPHI and TRNPRP_INT through libfluidcore.so and the staged fluid files,
// against the reference tables of data/refdata/<fluid>/ (CoolProp 8.0.1dev,
// commit ea27c63; see data/refdata/README.md). Units at this interface:
// kPa, K, mol/dm3, uPa s, W/(m K).
#include "fluidcore/csv_test_support.h"
#include "fluidcore/fluidcore.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

using fluidcore::testing::readCsv;

class TransportCRoutines : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(chdir(CALYX_DATA_DIR "/bin"), 0); }
    int setup(const std::string& name) {
        std::string path = ".\\Fluids_int\\" + name;
        path.resize(FLUIDCORE_PATH_LENGTH, ' ');
        int ncomp = 0, ierr = -1;
        SETUP_INT(path.data(), FLUIDCORE_PATH_LENGTH, &ncomp, &ierr, herr, FLUIDCORE_TEXT_LENGTH);
        return ierr;
    }
    std::string text() const {
        std::string s(herr, FLUIDCORE_TEXT_LENGTH);
        while (!s.empty() && s.back() == ' ')
            s.pop_back();
        return s;
    }
    char herr[FLUIDCORE_TEXT_LENGTH];
    double z[FLUIDCORE_NC] = {1.0};
};

// R22 and R32 are left out here: their conductivity differs from the tables
// on purpose (see LennardJonesChoice in fluid_transport.h).
// Relative agreement: 1e-6 at given (T, rho). SATPPHI solves the saturation
// at the tabulated pressure itself; its states differ slightly from the
// reference library's, so the values agree to 2e-6.
TEST_F(TransportCRoutines, MatchReferenceTables) {
    struct Case {
        const char* file;    // fluid file in Fluids_int
        const char* folder;  // data/refdata/<folder>
    };
    for (const Case& c : {Case{"R134a", "R134a"}, Case{"R717(ammonia)", "R717"}, Case{"R744(CO2)", "R744"},
                          Case{"R290(propane)", "R290"}, Case{"R1234yf", "R1234yf"}}) {
        SCOPED_TRACE(c.file);
        ASSERT_EQ(setup(c.file), 0) << text();
        const std::string dir = std::string(CALYX_REFDATA_DIR) + "/" + c.folder;
        for (const auto& r : readCsv(dir + "/single_phase_molar.csv").rows) {
            double T = r.number("T_K"), d = r.number("rho_mol_dm3"), eta = 0, tcx = 0;
            int ierr = -1;
            TRNPRP_INT(&T, &d, z, &eta, &tcx, &ierr, herr, FLUIDCORE_TEXT_LENGTH);
            SCOPED_TRACE("T = " + std::to_string(T) + " d = " + std::to_string(d));
            ASSERT_EQ(ierr, 0) << text();
            if (!std::isnan(r.number("eta_uPa_s"))) {
                EXPECT_NEAR(eta / r.number("eta_uPa_s") - 1.0, 0.0, 1e-6);
            }
            if (!std::isnan(r.number("lambda_mW_mK"))) {
                EXPECT_NEAR(tcx * 1e3 / r.number("lambda_mW_mK") - 1.0, 0.0, 1e-6);
            }
        }
        for (const auto& r : readCsv(dir + "/saturation_T_molar.csv").rows) {
            double p = r.number("p_bubble_kPa"), tbub = 0, etal = 0, etav = 0, tcxl = 0, tcxv = 0;
            int ierr = -1;
            SATPPHI(&p, &tbub, &etal, &etav, &tcxl, &tcxv, &ierr, herr, FLUIDCORE_TEXT_LENGTH);
            SCOPED_TRACE("p = " + std::to_string(p));
            ASSERT_EQ(ierr, 0) << text();
            EXPECT_NEAR(tbub, r.number("T_K"), 1e-6);
            const double tol = 2e-6;
            if (!std::isnan(r.number("etaL_uPa_s"))) {
                EXPECT_NEAR(etal / r.number("etaL_uPa_s") - 1.0, 0.0, tol);
            }
            if (!std::isnan(r.number("etaV_uPa_s"))) {
                EXPECT_NEAR(etav / r.number("etaV_uPa_s") - 1.0, 0.0, tol);
            }
            if (!std::isnan(r.number("lambdaL_mW_mK"))) {
                EXPECT_NEAR(tcxl * 1e3 / r.number("lambdaL_mW_mK") - 1.0, 0.0, tol);
            }
            if (!std::isnan(r.number("lambdaV_mW_mK"))) {
                EXPECT_NEAR(tcxv * 1e3 / r.number("lambdaV_mW_mK") - 1.0, 0.0, tol);
            }
        }
    }
}

// A fluid without transport data answers with the predictive estimate; states
// no model can take give an error number and text, and zero outputs.
TEST_F(TransportCRoutines, PredictiveValuesAndErrors) {
    ASSERT_EQ(setup("R1234ze(Z)"), 0) << text();
    double T = 300.0, d = 0.05, eta = 0, tcx = 0;
    int ierr = -1;
    TRNPRP_INT(&T, &d, z, &eta, &tcx, &ierr, herr, FLUIDCORE_TEXT_LENGTH);
    EXPECT_EQ(ierr, 0) << text();
    EXPECT_GT(eta, 5.0);
    EXPECT_LT(eta, 20.0);
    EXPECT_GT(tcx, 0.005);
    EXPECT_LT(tcx, 0.03);

    ASSERT_EQ(setup("R134a"), 0) << text();
    d = 40.0;  // beyond the close-packed density of the viscosity correlation and the fluid's limits
    TRNPRP_INT(&T, &d, z, &eta, &tcx, &ierr, herr, FLUIDCORE_TEXT_LENGTH);
    EXPECT_EQ(ierr, FLUIDCORE_ERR_OUT_OF_RANGE);
    EXPECT_NE(text().find("R134a"), std::string::npos) << text();
    EXPECT_EQ(eta, 0.0);
    EXPECT_EQ(tcx, 0.0);

    double p = 5000.0, tbub = 0, etal = 0, etav = 0, tcxl = 0, tcxv = 0;  // above the critical pressure
    SATPPHI(&p, &tbub, &etal, &etav, &tcxl, &tcxv, &ierr, herr, FLUIDCORE_TEXT_LENGTH);
    EXPECT_NE(ierr, 0);
    EXPECT_FALSE(text().empty());
    EXPECT_EQ(etal, 0.0);
}

}  // namespace
