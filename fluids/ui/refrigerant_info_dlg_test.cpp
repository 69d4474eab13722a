/*
 * Drives the dialog over a database loaded with R22 and reads its labels back by object name, in
 * two unit systems. The imperial pass goes through ShowRefrigerant with a scripted runner in place
 * of a user; the second calls Fill alone, so it needs no runner.
 */
#include "fluids/ui/refrigerant_info_dlg.h"

#include <QLabel>
#include <gtest/gtest.h>

#include <filesystem>

#include "desktop/ui/testing/gui_fakes.h"
#include "fluids/refrigerant_database.h"
#include "framework/unit_systems.h"

namespace fluids {
namespace {

namespace fs = std::filesystem;

framework::CUnitSystems StagedUnits(int system) {
    framework::CUnitSystems units;
    units.Load(std::string(CALYX_DATA_DIR) + "/bin/conf/UnitSystem.bin");
    units.SetCurrentSystem(system);
    return units;
}

// A label that is not found gives a marker text, so the comparison fails readably instead of
// dereferencing null.
QString Text(const QDialog& dialog, const char* name) {
    const auto* label = dialog.findChild<QLabel*>(QString::fromLatin1(name));
    return label != nullptr ? label->text() : QStringLiteral("<missing>");
}

// The test's current folder as a bin/ with R22 and the real limits program
// and property library, loaded into a database.
void LoadR22(CRefrigerantDatabase& database) {
    const fs::path staged = fs::path(CALYX_DATA_DIR) / "bin";
    // The link names are relative and land in the current folder. create_symlink throws when the
    // name already exists, so each run needs a fresh folder.
    for (const char* name : {"limites", "libthermolink.so", "libfluidcore.so"})
        fs::create_symlink(staged / name, name);
    fs::create_directory("Fluids_int");
    fs::copy_file(staged / "Fluids_int" / "R22.idx", "Fluids_int/R22.idx");
    // ASSERT_EQ returns from the function on failure and so compiles only where the return type is
    // void; the database is therefore filled through a reference.
    ASSERT_EQ(database.LoadFluids(), 0);
}

TEST(RefrigerantInfoDialogTest, ShowsTheRefrigerantInTheCurrentUnitsAndNothingForAnUnknownName) {
    CRefrigerantDatabase database;
    LoadR22(database);
    const framework::CUnitSystems imperial = StagedUnits(1);
    CRefrigerantInfoDlg dialog(database, imperial);
    // Differs from the loaded name only in case, so this also pins down that the lookup is
    // case-sensitive.
    EXPECT_EQ(dialog.ShowRefrigerant("r22"), QDialog::Rejected) << "not in the database: nothing is run";

    ui::testing::ScriptedDialogRunner runner;
    // ShowRefrigerant fills the labels before it runs the dialog, so the step already sees the
    // final texts.
    runner.steps.push_back([](QDialog& shown) {
        EXPECT_EQ(shown.windowTitle(), QStringLiteral("Refrigerant Info"));
        EXPECT_EQ(Text(shown, "c1836"), QStringLiteral("Refrigerant:"));
        EXPECT_EQ(Text(shown, "c1838"), QStringLiteral("R22"));
        EXPECT_EQ(Text(shown, "c1114"), QStringLiteral("R22 (100%)"));
        EXPECT_EQ(Text(shown, "c1098"), QStringLiteral("Temperature:"));
        EXPECT_EQ(Text(shown, "c1100"), QString::fromUtf8("\u00B0F"));
        EXPECT_EQ(Text(shown, "c1104"), QStringLiteral("psi"));
        EXPECT_EQ(Text(shown, "c1107"), QString::fromUtf8("lb/ft\u00B3"));
        // isHidden asks about the label's own state, so the answer does not depend on the dialog
        // being on screen.
        EXPECT_TRUE(shown.findChild<QLabel*>(QStringLiteral("c1109"))->isHidden());
        EXPECT_TRUE(shown.findChild<QLabel*>(QStringLiteral("c1108"))->isHidden());
        EXPECT_FALSE(shown.findChild<QLabel*>(QStringLiteral("c1099"))->isHidden());
        return int(QDialog::Accepted);
    });
    EXPECT_EQ(dialog.ShowRefrigerant("R22"), QDialog::Accepted);
    EXPECT_EQ(runner.ran, (std::vector<QString>{QStringLiteral("CRefrigerantInfoDlg")}));

    // The same refrigerant in the International System: the critical
    // temperature in degrees Celsius with two decimals.
    const framework::CUnitSystems si = StagedUnits(0);
    CRefrigerantInfoDlg metric(database, si);
    metric.Fill(**database.FindOrdered("R22"));
    // The expected text comes from the record itself: a critical temperature of 369.30 K, for
    // example, would have to show as 96.15.
    const double criticalK = database.Find("R22")->GetReal("TempCritica");
    EXPECT_EQ(Text(metric, "c1099"), QString::number(criticalK - 273.15, 'f', 2));
    EXPECT_EQ(Text(metric, "c1100"), QString::fromUtf8("\u00B0C"));
}

}  // namespace
}  // namespace fluids
