#include "auxiliary/shared/fluid_setup.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "auxiliary/shared/test_support.h"
#include "platform/path_case.h"

namespace auxiliary {
namespace {

// Runs the test body with the process's current directory set to `dir`.
class CurrentDirectory {
public:
    explicit CurrentDirectory(const std::filesystem::path& dir) : m_saved(std::filesystem::current_path()) {
        std::filesystem::current_path(dir);
    }
    ~CurrentDirectory() { std::filesystem::current_path(m_saved); }

private:
    std::filesystem::path m_saved;
};

TEST(FluidSetupTest, PathRules) {
    struct Row {
        std::string name;
        std::string path;  // before padding to 80
    };
    const std::string seventy = std::string(60, 'a') + "bcdefghijk";
    const Row rows[] = {
        {"R22" + std::string(77, ' '), "./Fluids_int/R22"},
        {"R410A.mix", "./Fluids_int/R410A.mix"},
        {seventy, "./Fluids_int/" + seventy.substr(0, 67)},
        {"  lead  ", "./Fluids_int/  lead"},
        {"", "./Fluids_int/"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const FixedText<80> path = FluidSetup::FluidPath(row.name);
        EXPECT_EQ(view(path), row.path + std::string(80 - row.path.size(), ' '));
    }
}

// A fluid the library cannot load: its error number and text go back to the
// caller unchanged, and the composition is reset all the same.
TEST(FluidSetupTest, MissingFluidReturnsTheLibrarysError) {
    testing::TempDir dir;
    CurrentDirectory here(dir.path());
    FluidSetup setup;
    for (int attempt = 0; attempt < 2; ++attempt) {
        const FluidSetup::Result result = setup.SetupRefrigerant("NoSuchFluid");
        EXPECT_FALSE(result.ok());
        EXPECT_EQ(result.errorNumber, 100) << "the library's set-up failure";
        EXPECT_NE(trimRight(view(result.errorText)), "");
        EXPECT_EQ(setup.Composition()[0], 1.0);
        EXPECT_EQ(setup.Composition()[19], 0.0);
        EXPECT_EQ(setup.MolarMass_gPerMol(), 0.0);
    }
}

// Over the staged fluid folder, once the engine ships fluid files.
// Molar mass of R22: 86.468 g/mol (refdata/fluids.csv, M_kg_kmol).
TEST(FluidSetupTest, StagedFluidBecomesCurrent) {
    const std::filesystem::path bin = std::filesystem::path(CALYX_DATA_DIR) / "bin";
    if (!platform::resolvePathIgnoringCase(bin, "Fluids_int/R22.idx")) {
        FAIL() << "no R22 fluid file staged in " << bin;
    }
    CurrentDirectory here(bin);
    FluidSetup setup;
    const FluidSetup::Result result = setup.SetupRefrigerant("R22");
    ASSERT_TRUE(result.ok()) << trimRight(view(result.errorText));
    EXPECT_NEAR(setup.MolarMass_gPerMol(), 86.468, 1e-3);
    EXPECT_EQ(trimRight(view(result.errorText)), "");
}

}  // namespace
}  // namespace auxiliary
