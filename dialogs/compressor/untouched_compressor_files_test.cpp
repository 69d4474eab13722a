// A compressor file opened in a model's dialog and saved with nothing typed
// keeps every byte, in the International and the Imperial system, with
// constant values and with catalogue data: its values carry more digits
// than the edits show, and a text left as shown stands for the exact value
// it was shown from.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "appcore/document_files.h"
#include "cycle/real_cycle_lists.h"
#include "dialogs/compressor/catalogue_dialog_test_support.h"
#include "dialogs/compressor/compressor_def_form.h"
#include "dialogs/compressor/compressor_def_logic.h"
#include "dialogs/compressor/det_comp_eff_def_logic.h"
#include "dialogs/compressor/detailed_efficiency_form.h"
#include "fluids/staged_refrigerants_test_support.h"
#include "forms/testing/memory_form_window.h"
#include "framework/list_variable.h"
#include "framework/named_variable.h"
#include "framework/settings_files.h"
#include "framework/testing/file_writes.h"
#include "testing/temp_folder.h"

namespace compressor {
namespace {

using testing::CatalogueDialog;
using testing::kImperial;
using testing::kInternational;

std::string FileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Every model of the compressor's dialog (one box each) is opened by a test
// of this file but the default efficiencies', whose dialog shows no number:
// it stores a type's key from its list (comp_def_def_effic_logic_test.cpp).
TEST(UntouchedCompressorFilesTest, EveryModelOfTheCompressorsDialogIsHere) {
    std::set<int> covered = {kDefaultModel, kDetailedModel};
    for (const testing::CatalogueDialogKind* kind : testing::kCatalogueDialogs)
        covered.insert(kind->model);
    std::set<int> models;
    for (std::size_t model = 0; model < compressor_def_form::kModelBoxes.size(); ++model)
        models.insert(static_cast<int>(model));
    EXPECT_EQ(covered, models);
}

TEST(UntouchedCompressorFilesTest, OpenAndOkWithNothingTypedKeepsEveryByte) {
    calyx::testing::TempFolder folder{"compressor_files"};
    folder.Enter();
    for (const testing::CatalogueDialogKind* kind : testing::kCatalogueDialogs) {
        for (const bool catalogue : {false, true}) {
            for (const int system : {kInternational, kImperial}) {
                SCOPED_TRACE(std::string(kind->name) + (catalogue ? ", catalogue data" : ", constant values") +
                             (system == kInternational ? ", SI" : ", Imperial"));
                CatalogueDialog dialog(*kind, system);
                for (framework::CRealVariable* variable : dialog.compressor.realVariables)
                    variable->value -= variable->value * 1.234567e-7;
                dialog.Integer(kind->mode) = catalogue ? 1 : 0;
                // The rating point of the file's own, not a named condition's.
                dialog.Text(kind->condition) = kUserDefinedCondition;
                ASSERT_EQ(framework::testing::SaveFileOf(dialog.compressor, "C1.cmp"), 0);
                const std::string written = FileBytes("C1.cmp");
                std::map<std::string, double> values;
                for (const framework::CRealVariable* variable : dialog.compressor.realVariables)
                    values[variable->key] = variable->value;
                dialog.Open(catalogue);
                ASSERT_TRUE(dialog.Ok()) << ::testing::PrintToString(dialog.presenter.boxes.size());
                for (const framework::CRealVariable* variable : dialog.compressor.realVariables)
                    EXPECT_EQ(variable->value, values[variable->key]) << variable->key;
                ASSERT_EQ(framework::testing::SaveFileOf(dialog.compressor, "C1.cmp"), 0);
                EXPECT_TRUE(FileBytes("C1.cmp") == written) << "the saved file differs";
            }
        }
    }
}

// Runs the volumetric page as the dialog does, with nothing typed, and
// presses its OK.
struct VolumetricPageOk : DetailedEfficiencyHost {
    void PrepareChart(const charts::GraphPlot&) override {}
    void ShowChart(const charts::GraphPlot&) override {}
    int RunVolumetricPage(components::CCompressor& compressor, double, double,
                          const std::string& refrigerant) override {
        forms::testing::MemoryFormWindow form{detailed_efficiency_form::kVolumetricPageForm};
        DetCompEffDefLogic2 page(form, fluids::testing::StagedRefrigerants(), *this);
        page.OnInitDialog(compressor, refrigerant);
        return page.OnOk() ? forms::kIdOk : forms::kIdCancel;
    }
};

// The detailed model's dialog: the isentropic page, "->>", the volumetric
// page's OK; the other models are not chosen.
struct DetailedModelPages : CompressorModelDialogs {
    int ConstantEfficiencies(components::CCompressor&, bool) override { return forms::kIdCancel; }
    int SinglePoint(components::CCompressor&, bool) override { return forms::kIdCancel; }
    int DefaultEfficiencies(components::CCompressor&) override { return forms::kIdCancel; }
    int DetailedEfficiencies(components::CCompressor& compressor, double displacement, double nominalSpeed,
                             const std::string& refrigerant, int modify) override {
        forms::testing::MemoryFormWindow form{detailed_efficiency_form::kIsentropicPageForm};
        VolumetricPageOk host;
        DetCompEffDefLogic1 page(form, fluids::testing::StagedRefrigerants(), host);
        page.OnInitDialog(compressor, displacement, nominalSpeed, refrigerant, modify);
        return page.OnNext() ? forms::kIdOk : forms::kIdCancel;
    }
};

struct NoFiles : appcore::DocumentFiles {
    std::string ChooseFileToOpen(const std::string&, const std::string&, const std::string&) override { return {}; }
    std::string ChooseFileToSave(const std::string&, const std::string&, const std::string&,
                                 const std::string&) override {
        return {};
    }
    void BeginWait() override {}
    void EndWait() override {}
};

std::vector<std::vector<double>> DetailedLists(const components::CCompressor& c) {
    return {c.CompPressureRatio1->values, c.CompPressureRatio2->values, c.VolPressureRatio1->values,
            c.VolPressureRatio2->values,  c.CompressorPoly->values,     c.VolumetricPoly->values,
            c.CompressorARI->values,      c.VolumetricARI->values};
}

// A file written by the pages with a correlation holds no maps: the pages
// empty them.
void EmptyMaps(components::CCompressor& c) {
    c.CompressorARI->values.clear();
    c.VolumetricARI->values.clear();
}

// The detailed model's file, both pages by points, by polynomial or by
// EN 12900 map, opened in the compressor's dialog: Detailed, both pages
// ("->>", then OK), and the dialog's OK, with nothing typed.
TEST(UntouchedCompressorFilesTest, TheDetailedModelsPagesWithNothingTypedKeepEveryByte) {
    using Lists = std::function<void(components::CCompressor&)>;
    const std::vector<double> map = {1044.1, 25.5, -3.2, 0.45, -0.12, 0.035, -0.0021, 0.0013, -0.00044, 2.5E-5};
    struct Row {
        const char* name;
        int representation;  // DECoeff: 0 a correlation, 1 a map
        int polynomial;      // DEPointsCorr: 0 points, 1 a polynomial
        Lists lists;
    };
    const Row rows[] = {
        {"points", 0, 0,
         [](components::CCompressor& c) {
             c.CompPressureRatio1->values = {2.123456, 4.234567, 6.345678};
             c.CompPressureRatio2->values = {0.601234, 0.702345, 0.653456};
             c.VolPressureRatio1->values = {1.23456, 3.00001, 6.5};
             c.VolPressureRatio2->values = {0.801234, 0.756789, 0.6};
             EmptyMaps(c);
         }},
        {"polynomial", 0, 1,
         [](components::CCompressor& c) {
             c.CompressorPoly->values = {0.71234567, -0.0123456, 0.000789};
             c.VolumetricPoly->values = {0.98, -0.0014, 0.0007};
             EmptyMaps(c);
         }},
        {"map", 1, 0,
         [&map](components::CCompressor& c) {
             c.CompressorARI->values = map;
             c.VolumetricARI->values = map;
         }},
    };
    calyx::testing::TempFolder folder{"detailed_files"};
    folder.Enter();
    for (const Row& row : rows) {
        for (const int system : {kInternational, kImperial}) {
            SCOPED_TRACE(std::string(row.name) + (system == kInternational ? ", SI" : ", Imperial"));
            framework::testing::RecordingPresenter presenter{false};
            framework::CConfiguration configuration;
            configuration.SHOWDETAILEDCOMP = 1;
            framework::ScopedContext context(
                {.unitSystems = const_cast<framework::CUnitSystems*>(&testing::StagedUnits(system)),
                 .configuration = &configuration,
                 .presenter = &presenter});
            components::CCompressor compressor{"C1"};
            compressor.FindIntegerVariable("CETipoCompresor")->value = kDetailedModel;
            for (const char* page : {"1", "2"}) {
                compressor.FindIntegerVariable(std::string("DECoeff") + page)->value = row.representation;
                compressor.FindIntegerVariable(std::string("DEPointsCorr") + page)->value = row.polynomial;
                compressor.FindIntegerVariable(std::string("DEPolyDegree") + page)->value = 2;
            }
            row.lists(compressor);
            for (framework::CRealVariable* variable : compressor.realVariables)
                variable->value -= variable->value * 1.234567e-7;
            for (framework::CRealArrayVariable* list : std::vector<framework::CRealArrayVariable*>{
                     compressor.CompPressureRatio1.get(), compressor.CompPressureRatio2.get(),
                     compressor.VolPressureRatio1.get(), compressor.VolPressureRatio2.get(),
                     compressor.CompressorPoly.get(), compressor.VolumetricPoly.get(),
                     compressor.CompressorARI.get(), compressor.VolumetricARI.get()})
                for (double& value : list->values)
                    value -= value * 1.234567e-7;
            ASSERT_EQ(framework::testing::SaveFileOf(compressor, "C1.cmp"), 0);
            const std::string written = FileBytes("C1.cmp");

            components::CCompressor opened{"C1"};
            ASSERT_EQ(opened.LoadFromFile("C1.cmp"), 0);
            components::CCompressor loaded{"C1"};
            loaded.CopyFrom(opened);
            cycle::CCompressorList list{"Compressors List"};
            list.AddCopy(opened);
            forms::testing::MemoryFormWindow form{compressor_def_form::kCompressorDefForm};
            DetailedModelPages models;
            NoFiles files;
            CompressorDefLogic dialog(form, models, files);
            dialog.OnInitDialog(opened, list, false, "R22", 1);
            const bool detailed = dialog.OnModel(kDetailedModel);
            const bool ok = detailed && dialog.OnOk();
            std::vector<std::string> boxes;
            for (const auto& box : presenter.boxes)
                boxes.push_back(box.text);
            ASSERT_TRUE(ok) << detailed << ::testing::PrintToString(boxes);
            for (const framework::CRealVariable* variable : opened.realVariables)
                EXPECT_EQ(variable->value, loaded.FindRealVariable(variable->key)->value) << variable->key;
            for (const framework::CIntegerVariable* variable : opened.integerVariables)
                EXPECT_EQ(variable->value, loaded.FindIntegerVariable(variable->key)->value) << variable->key;
            EXPECT_EQ(DetailedLists(opened), DetailedLists(loaded));
            ASSERT_EQ(framework::testing::SaveFileOf(opened, "C1.cmp"), 0);
            EXPECT_TRUE(FileBytes("C1.cmp") == written) << "the saved file differs";
        }
    }
}

}  // namespace
}  // namespace compressor
