// The volumetric page's "&Ok" pressed by its letter while a cell's editor of
// the map is still open: the editor's text goes into its cell first and is
// stored; a text that is no number keeps the page open. Keys sent as a user
// types them.
#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "components/compressor.h"
#include "desktop/controls/edit_grid.h"
#include "desktop/ui/testing/gui_fakes.h"
#include "desktop/ui/testing/waits.h"
#include "dialogs/compressor/detailed_efficiency_form.h"
#include "dialogs/compressor/dialog_test_support.h"
#include "dialogs/compressor/ui/det_comp_eff_def_dlg.h"
#include "dialogs/compressor/ui/widget_test_support.h"
#include "fluids/staged_refrigerants_test_support.h"
#include "framework/context.h"

namespace compressor {
namespace {

using namespace compressor::detailed_efficiency_form;

using testing::Child;
using ui::testing::ScriptedDialogRunner;
using ui::testing::ScriptedPresenter;

TEST(DetailedEfficiencyKeysTest, AltOStoresWhatTheMapCellsEditorHolds) {
    struct Row {
        const char* typed;
        int result;
        const char* refusal;  // none: stored
    };
    const Row rows[] = {
        {"3600", forms::kIdOk, nullptr},
        {"36E", 0, "\"36E\" is not a number this box takes."},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.typed);
        framework::ScopedContext units{
            {.unitSystems = const_cast<framework::CUnitSystems*>(&testing::StagedUnits(testing::kInternational))}};
        components::CCompressor compressor{"C1"};
        compressor.FindIntegerVariable("DECoeff2")->value = 1;
        // 2027.34 kg/h and 3.6 kg/h/K in °C (0.29 kg/s + 0.001 kg/s/K · 273.15 K).
        compressor.VolumetricARI->values = {0.29, 1e-3, 0, 0, 0, 0, 0, 0, 0, 0};
        CDetCompEffDefDlg2 page(nullptr, fluids::testing::StagedRefrigerants());
        ScriptedPresenter presenter;
        ScriptedDialogRunner runner;
        runner.steps.push_back([&](QDialog& dialog) {
            EXPECT_TRUE(ui::testing::ShowActive(dialog));
            auto* grid = Child<controls::CEditGridwithVar>(dialog, kDetMapGrid);
            grid->setFocus();
            grid->SetRow(1);
            grid->SetCol(1);
            const QString typed = QString::fromLatin1(row.typed);
            QTest::keyClicks(grid, typed.left(1));
            QTest::keyClicks(grid->editor(), typed.mid(1));
            // The letter shows Ok down and presses it a moment later.
            EXPECT_TRUE(ui::testing::PressAltLetter(dialog, Qt::Key_O, grid->editor()));
            if (row.refusal) {
                EXPECT_TRUE(dialog.isVisible());
                EXPECT_EQ(QApplication::focusWidget(), grid->editor());
                EXPECT_EQ(grid->editor()->text(), typed);
                EXPECT_EQ(grid->GetTextMatrix(1, 1), "2027.34");
            }
            return dialog.result();
        });
        EXPECT_EQ(page.Define(&compressor, 1e-4, 50, "R22"), row.result);
        if (row.refusal) {
            ASSERT_EQ(presenter.boxes.size(), 1u);
            EXPECT_EQ(presenter.boxes[0].text, row.refusal);
            EXPECT_EQ(compressor.VolumetricARI->values[0], 0.29);
            continue;
        }
        EXPECT_TRUE(presenter.boxes.empty()) << presenter.boxes[0].text;
        // 3600 kg/h at 0 °C is 1 kg/s; the slope stays 0.001 kg/s/K.
        EXPECT_NEAR(compressor.VolumetricARI->values[0], 1.0 - 1e-3 * 273.15, 1e-12);
        EXPECT_NEAR(compressor.VolumetricARI->values[1], 1e-3, 1e-15);
    }
}

}  // namespace
}  // namespace compressor
