// The compressor definition dialog's logic over the in-memory form, a real
// compressor and a real compressor list, in the International system of the
// staged unit systems: the title check, the validation order, the model
// indicator and buttons, load, delete and the scale factor's arrows.
#include "dialogs/compressor/compressor_def_logic.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>
#include <vector>

#include "appcore/document_files.h"
#include "appcore/last_file_folder.h"
#include "components/compressor.h"
#include "components/legacy_files_test_support.h"
#include "cycle/real_cycle_lists.h"
#include "dialogs/compressor/compressor_def_form.h"
#include "dialogs/compressor/dialog_test_support.h"
#include "forms/testing/memory_form_window.h"
#include "framework/context.h"
#include "framework/named_variable.h"
#include "framework/recording_presenter.h"
#include "framework/settings_files.h"
#include "framework/testing/file_writes.h"
#include "testing/temp_folder.h"

namespace compressor {
namespace {

using namespace compressor::compressor_def_form;

namespace fs = std::filesystem;

// The model dialogs, scripted: each records its call and returns `result`.
struct ScriptedModels : CompressorModelDialogs {
    int ConstantEfficiencies(components::CCompressor& c, bool parametric) override {
        return Called("constant", c, parametric);
    }
    int SinglePoint(components::CCompressor& c, bool parametric) override { return Called("single", c, parametric); }
    int DefaultEfficiencies(components::CCompressor& c) override { return Called("default", c, false); }
    int DetailedEfficiencies(components::CCompressor& c, double displacement, double speed,
                             const std::string& refrigerant, int modify) override {
        // Kept so that a test can tell the typed display values, such as 12.5 and 2900, from the
        // converted ones stored in the compressor.
        detailed = {displacement, speed};
        detailedRefrigerant = refrigerant;
        detailedModify = modify;
        return Called("detailed", c, false);
    }
    // Reads the model while the call is running. OnModel puts the previous model back after a
    // refusal, so looking at the compressor afterwards could not show that the model had been set
    // for the dialog.
    int Called(const char* name, components::CCompressor& c, bool parametric) {
        calls.push_back(name);
        modelDuringCall = c.FindIntegerVariable("CETipoCompresor")->value;
        parametricSeen = parametric;
        return result;
    }
    // OnModel accepts 1 alone, so the default of 2 acts as a cancelled model dialog unless a test
    // sets another result.
    int result = 2;
    std::vector<std::string> calls;
    // No model has this number, so a check against a real model fails if no model dialog ran.
    int modelDuringCall = -9;
    bool parametricSeen = false;
    std::pair<double, double> detailed;
    std::string detailedRefrigerant;
    int detailedModify = -1;
};

// Answers the questions in turn, then Yes.
struct QueuedPresenter : framework::testing::RecordingPresenter {
    QueuedPresenter() : RecordingPresenter(false) {}
    // The base class records the box and its answer is dropped in favour of the queue. The
    // questions asked by message number are answered from here as well, so one queue serves both
    // delete questions in the order they appear.
    int AskYesNo(const std::string& caption, const std::string& text) override {
        RecordingPresenter::AskYesNo(caption, text);
        if (answers.empty())
            return framework::kIdYes;
        // Each answer is used up once. A test that expects a refusal has to queue its No, because
        // an empty queue agrees to everything.
        const int next = answers.front();
        answers.erase(answers.begin());
        return next;
    }
    std::vector<int> answers;
};

// Stands in for the file choosers: it returns a prepared path and notes the folder and filter it
// was given. An empty answer, the default, is a cancelled chooser.
struct ScriptedFiles : appcore::DocumentFiles {
    std::string ChooseFileToOpen(const std::string&, const std::string& folder, const std::string& filter) override {
        folders.push_back(folder);
        filters.push_back(filter);
        return answer;
    }
    std::string ChooseFileToSave(const std::string&, const std::string&, const std::string&,
                                 const std::string&) override {
        return {};
    }
    void BeginWait() override {}
    void EndWait() override {}
    std::string answer;
    std::vector<std::string> folders, filters;
};

// A list of "Alpha" and "Beta" and the dialog over a compressor: in modify
// mode a copy of "Beta", in add mode a new one without a name; in the
// International system unless another is given.
struct TestDialog {
    explicit TestDialog(int modify, int system = testing::kInternational)
        : context(Context(system)), modify(modify) {
        // Both switches are on because the form's template hides these two buttons; a test of the
        // switches changes them before Open.
        configuration.SHOWDETAILEDCOMP = 1;
        configuration.SHOWSINGLEPOINTCOMP = 1;
        // The list holds its own copies, so what the dialog stores in `compressor` does not alter
        // the member "Beta". That separation lets a test compare the list and the edited
        // compressor independently.
        list.AddCopy(components::CCompressor("Alpha"));
        list.AddCopy(components::CCompressor("Beta"));
        if (modify == 1)
            compressor.CopyFrom(*list.Find("Beta"));
    }
    // Called while `context` is being initialised. This works because configuration and presenter
    // are declared before it and already exist when their addresses are taken.
    framework::Context Context(int system) {
        return {.unitSystems = const_cast<framework::CUnitSystems*>(&testing::StagedUnits(system)),
                .configuration = &configuration,
                .presenter = &presenter};
    }
    // Kept apart from the constructor so that a test can first set the model, the varied marks,
    // the name or the switches, which OnInitDialog reads only once.
    void Open(bool parametric = false) { logic.OnInitDialog(compressor, list, parametric, "R134a", modify); }
    // Error messages and questions alike, in the order shown, without their captions.
    std::vector<std::string> Texts() const {
        std::vector<std::string> texts;
        for (const auto& box : presenter.boxes)
            texts.push_back(box.text);
        return texts;
    }

    // The order of these members matters. The context points at the configuration and presenter,
    // so they come first and outlive it; the logic holds references to form, models and files, so
    // it comes last and is destroyed first.
    framework::CConfiguration configuration;
    QueuedPresenter presenter;
    framework::ScopedContext context;
    int modify;
    forms::testing::MemoryFormWindow form{kCompressorDefForm};
    ScriptedModels models;
    ScriptedFiles files;
    cycle::CCompressorList list{"Compressors List"};
    components::CCompressor compressor{""};
    CompressorDefLogic logic{form, models, files};
};

TEST(CompressorDefLogicTest, TheTitleCheckInBothModes) {
    struct Row {
        int modify;
        const char* title;
        const char* message;  // "" passes
    };
    // "beta" passes in modify mode as the compressor's own name in another case, while "Beta"
    // fails in add mode although the compressor bears that name. " Beta" passes because the title
    // is compared as typed, with its leading space.
    const Row rows[] = {
        {0, "  \t ", "Compressor title can't be null."},
        {1, "", "Compressor title can't be null."},
        {0, "alpha", "A compressor with the same title already exists."},
        {1, "ALPHA", "A compressor with the same title already exists."},
        {1, "beta", ""},
        {0, "Beta", "A compressor with the same title already exists."},
        {0, "Gamma", ""},
        {1, " Beta", ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(::testing::Message() << row.modify << " '" << row.title << "'");
        TestDialog dialog(row.modify);
        if (row.modify == 0)
            dialog.compressor.SetName("Beta");  // as after loading a file of that title
        dialog.Open();
        dialog.form.TypeForgettingShown(kTitleEdit, row.title);
        EXPECT_EQ(dialog.logic.CheckTitle(), std::string(row.message).empty());
        // A refusal must show exactly one message and a pass none, so a second box or a silent
        // refusal fails too.
        EXPECT_EQ(dialog.Texts(), std::string(row.message).empty() ? std::vector<std::string>{}
                                                                   : std::vector<std::string>{row.message});
    }
}

TEST(CompressorDefLogicTest, AddModeHidesOkUntilALoadAndOkValidatesThenStores) {
    TestDialog add(0);
    add.Open();
    EXPECT_FALSE(add.form.IsShown(forms::kIdOk));
    EXPECT_FALSE(add.form.IsShown(kDeleteButton));
    EXPECT_TRUE(add.form.IsEnabled(kLoadCompressorButton));
    // The title is a good one, so the refusal that follows can only come from the hidden button,
    // and the name must stay empty.
    add.form.TypeForgettingShown(kTitleEdit, "Gamma");
    EXPECT_FALSE(add.logic.OnOk()) << "nothing while Ok is hidden";
    EXPECT_EQ(add.compressor.GetName(), "");

    TestDialog modify(1);
    modify.Open();
    EXPECT_TRUE(modify.form.IsShown(forms::kIdOk));
    EXPECT_TRUE(modify.form.IsShown(kDeleteButton));
    EXPECT_FALSE(modify.form.IsEnabled(kLoadCompressorButton));
    // A hard limit (displacement above its maximum) before a soft question;
    // the order is displacement, oil volume, nominal speed, ...
    modify.form.TypeForgettingShown(kTitleEdit, "Beta 2 ");
    // Two edits are wrong at once, and the focus shows which was checked first. Nominal speed
    // stands above oil volume on the form, yet oil volume is checked before it.
    modify.form.TypeForgettingShown(kOilVolumeEdit, "-1");
    modify.form.TypeForgettingShown(kNominalSpeedEdit, "-1");
    EXPECT_FALSE(modify.logic.OnOk());
    EXPECT_EQ(modify.form.focused, kOilVolumeEdit);
    // Zero oil volume is within the limits, so with the speed corrected as well nothing stands in
    // the way of Ok.
    modify.form.TypeForgettingShown(kOilVolumeEdit, "0");
    modify.form.TypeForgettingShown(kNominalSpeedEdit, "3000");
    ASSERT_TRUE(modify.logic.OnOk());
    EXPECT_EQ(modify.compressor.GetName(), "Beta 2 ") << "as typed";
    // The edit is in revolutions per minute and the variable in revolutions per second: 3000 / 60
    // = 50.
    EXPECT_NEAR(modify.compressor.FindRealVariable("CompDataNomSp")->value, 50.0, 1e-9) << "3000 rpm";
}

// A displacement no compressor sweeps (1 m3 a revolution and more) is
// refused at Ok with its message, the limit in the field's unit (1 m3 =
// 1000000 cm3 = 61023.7441 in3), nothing stored; just below it is kept.
TEST(CompressorDefLogicTest, ADisplacementOfACubicMetreIsRefusedWithItsMessage) {
    // The limit itself is refused: 1000000 cm3 is exactly 1 m3, and the message says "lower than".
    // In the last row 999999.999 cm3 times 1e-6 gives 0.999999999 m3. The byte \xB3 is the
    // superscript three in Latin-1, and the full stop after it ends the escape.
    const struct {
        int system;
        const char* typed;
        const char* message;  // none: Ok stores the displacement
        double stored = 0.0;
    } rows[] = {
        {testing::kInternational, "1000000000", "Compressor Displacement must be lower than 1000000.000 cm\xB3."},
        {testing::kInternational, "1000000", "Compressor Displacement must be lower than 1000000.000 cm\xB3."},
        {testing::kImperial, "61024", "Compressor Displacement must be lower than 61023.7441 in\xB3."},
        {testing::kInternational, "999999.999", nullptr, 0.999999999},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.typed);
        TestDialog dialog(1, row.system);
        dialog.Open();
        dialog.form.TypeForgettingShown(kDisplacementEdit, row.typed);
        // Taken after typing and before Ok, so the comparison below covers the whole compressor
        // and shows that a refused Ok stored none of the edits, not just that the displacement is
        // unchanged.
        const std::string before = testing::Record(dialog.compressor);
        EXPECT_EQ(dialog.logic.OnOk(), row.message == nullptr);
        if (row.message == nullptr) {
            // The tolerance is far below the 1e-9 that separates the stored value from the limit
            // of 1, so a value rounded up to the limit would fail.
            EXPECT_NEAR(dialog.compressor.FindRealVariable("CompDataDisp")->value, row.stored, 1e-15);
            continue;
        }
        EXPECT_EQ(dialog.Texts(), std::vector<std::string>{row.message});
        EXPECT_EQ(dialog.form.focused, kDisplacementEdit);
        EXPECT_EQ(testing::Record(dialog.compressor), before);
    }
}

TEST(CompressorDefLogicTest, TheIndicatorShowsTheModelAndAClickCannotClearIt) {
    // Runs one step past the accepted range at both ends. -1 is accepted but belongs to no box, so
    // all four are hidden; -2 and 4 make ShowModel return early.
    for (int model = -2; model <= 4; ++model) {
        SCOPED_TRACE(model);
        TestDialog dialog(1);
        dialog.compressor.FindIntegerVariable("CETipoCompresor")->value = model;
        dialog.Open();
        for (int i = 0; i < 4; ++i) {
            const int box = kModelBoxes[std::size_t(i)];
            // -2 and 4 leave the boxes as built: shown and unchecked.
            const bool known = model >= -1 && model <= 3;
            EXPECT_EQ(dialog.form.IsShown(box), known ? i == model : true) << i;
            EXPECT_EQ(dialog.form.IsChecked(box), known && i == model) << i;
        }
    }
    TestDialog dialog(1);
    dialog.compressor.FindIntegerVariable("CETipoCompresor")->value = 2;
    dialog.Open();
    // Plays the part of the click, which has already cleared the box by the time the handler is
    // called.
    dialog.form.SetChecked(kModelBoxes[2], false);
    dialog.logic.OnModelBox(kModelBoxes[2]);
    EXPECT_TRUE(dialog.form.IsChecked(kModelBoxes[2]));
}

TEST(CompressorDefLogicTest, AModelButtonStoresRunsItsDialogAndRestoresTheModelUnlessAccepted) {
    const char* names[] = {"constant", "single", "default", "detailed"};
    for (int model = 0; model < 4; ++model) {
        for (const int result : {1, 2}) {
            SCOPED_TRACE(::testing::Message() << names[model] << " -> " << result);
            TestDialog dialog(1);
            // Starting from model 2 makes the outcome visible: after a refusal the value is 2
            // again, whichever button was pressed, and after an acceptance it is the button's own
            // number.
            dialog.compressor.FindIntegerVariable("CETipoCompresor")->value = 2;
            dialog.models.result = result;
            dialog.Open();
            dialog.form.TypeForgettingShown(kDisplacementEdit, "12.5");
            dialog.form.TypeForgettingShown(kNominalSpeedEdit, "2900");
            EXPECT_EQ(dialog.logic.OnModel(model), result == 1);
            EXPECT_EQ(dialog.models.calls, std::vector<std::string>{names[model]});
            EXPECT_EQ(dialog.models.modelDuringCall, model);
            EXPECT_EQ(dialog.compressor.FindIntegerVariable("CETipoCompresor")->value, result == 1 ? model : 2);
            // Holds for both results: 12.5 cm3 is 12.5e-6 m3, and the data stored before the model
            // dialog stay even when that dialog is refused.
            EXPECT_NEAR(dialog.compressor.FindRealVariable("CompDataDisp")->value, 12.5e-6, 1e-15) << "stored";
            // OnModel does not redraw the boxes, so the box of model 2 stays checked even where
            // another model was accepted.
            EXPECT_TRUE(dialog.form.IsChecked(kModelBoxes[2])) << "the indicator unchanged";
        }
    }
    TestDialog dialog(1);
    dialog.Open();
    dialog.form.TypeForgettingShown(kDisplacementEdit, "12.5");
    dialog.form.TypeForgettingShown(kNominalSpeedEdit, "2900");
    // The result is left unchecked here; only the arguments matter. Had the stored values been
    // passed on, the displacement would be 12.5e-6 instead of 12.5.
    dialog.logic.OnModel(kDetailedModel);
    EXPECT_EQ(dialog.models.detailed, (std::pair<double, double>{12.5, 2900.0})) << "as typed";
    EXPECT_EQ(dialog.models.detailedRefrigerant, "R134a");
    EXPECT_EQ(dialog.models.detailedModify, 1);

    // A failed validation opens nothing.
    TestDialog refused(1);
    refused.Open();
    // Another member's name, so CheckTitle refuses before the model is set or any edit is stored.
    refused.form.TypeForgettingShown(kTitleEdit, "alpha");
    EXPECT_FALSE(refused.logic.OnModel(kConstantModel));
    EXPECT_TRUE(refused.models.calls.empty());
}

// Cancel puts the compressor back as the dialog found it: the data stored
// before a model dialog that was cancelled, what that dialog stored, and a
// compressor loaded from a file.
TEST(CompressorDefLogicTest, CancelPutsTheCompressorBackAsTheDialogFoundIt) {
    calyx::testing::TempFolder folder("compressor-cancel");
    components::CCompressor other("Gamma");
    // Sets the file's compressor apart from the dialog's by more than its name.
    other.FindRealVariable("CompDataDisp")->value = 3e-5;
    const std::string file = (folder.path() / "gamma.cmp").string();
    ASSERT_EQ(framework::testing::SaveFileOf(other, file), 0);
    for (const bool load : {false, true}) {
        SCOPED_TRACE(load ? "loaded" : "a model dialog cancelled");
        TestDialog dialog(1);
        // Recorded before Open, so that anything the opening itself changed would show up in the
        // final comparison as well.
        const std::string before = testing::Record(dialog.compressor);
        dialog.Open();
        if (load) {
            dialog.files.answer = file;
            dialog.logic.OnLoadCompressor();
        } else {
            dialog.form.TypeForgettingShown(kDisplacementEdit, "12.5");
            // The scripted dialog returns its default of 2, so the model goes back but the
            // displacement of 12.5 stays stored, which leaves Cancel something to undo.
            ASSERT_FALSE(dialog.logic.OnModel(kConstantModel));
        }
        // Makes sure the compressor has really changed; otherwise the comparison after Cancel
        // would pass without proving anything.
        ASSERT_NE(testing::Record(dialog.compressor), before);
        dialog.form.Cancel();
        EXPECT_EQ(testing::Record(dialog.compressor), before);
    }
}

TEST(CompressorDefLogicTest, ParametricStudiesLockVariedDataAndTheModelsBeyondConstant) {
    struct Row {
        const char* varied;
        bool scaleEnabled;
        bool othersEnabled;
    };
    // A varied scale factor locks its edit and arrows but no model button. Either efficiency does
    // the reverse: it locks three model buttons and leaves the scale factor free.
    const Row rows[] = {{"CompScaleFactor", false, true}, {"CECompEff", true, false}, {"CEVolumetEff", true, false}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.varied);
        TestDialog dialog(1);
        // The mark has to be set before the dialog opens, because the locks are worked out once in
        // OnInitDialog, and only with the parametric flag passed to Open.
        dialog.compressor.FindRealVariable(row.varied)->varied = true;
        dialog.Open(true);
        EXPECT_EQ(dialog.form.IsEnabled(kScaleFactorEdit), row.scaleEnabled);
        EXPECT_EQ(dialog.form.IsEnabled(kScaleFactorArrows), row.scaleEnabled);
        EXPECT_TRUE(dialog.form.IsEnabled(kConstantButton));
        for (const int button : {kSinglePointButton, kDefaultButton, kDetailedButton})
            EXPECT_EQ(dialog.form.IsEnabled(button), row.othersEnabled) << button;
    }
}

TEST(CompressorDefLogicTest, TheSwitchesShowTheSinglePointAndDetailedButtons) {
    for (const int shown : {0, 1}) {
        TestDialog dialog(1);
        // The two switches always hold opposite values, so a mix-up of the two buttons fails in
        // both rounds.
        dialog.configuration.SHOWDETAILEDCOMP = shown;
        dialog.configuration.SHOWSINGLEPOINTCOMP = 1 - shown;
        dialog.Open();
        EXPECT_EQ(dialog.form.IsShown(kDetailedButton), shown == 1);
        EXPECT_EQ(dialog.form.IsShown(kSinglePointButton), shown == 0);
    }
}

TEST(CompressorDefLogicTest, LoadReplacesTheCompressorOrReportsTheFileUntouched) {
    calyx::testing::TempFolder folder("compressor-load");
    components::CCompressor saved("Scroll 7");
    saved.FindRealVariable("CompDataDisp")->value = 3e-5;
    // Model 1 differs from the 0 expected of the older file, so the box checked at the end shows
    // which model was loaded.
    saved.FindIntegerVariable("CETipoCompresor")->value = 1;
    ASSERT_EQ(framework::testing::SaveFileOf(saved, (folder.path() / "scroll.cmp").string()), 0);
    // Three bytes only, too few for a compressor, so loading stops with a message about the
    // content.
    std::ofstream(folder.path() / "damaged.cmp", std::ios::binary) << "\x02Sc";
    // Files of the older format: one in constant mode, named by its file,
    // and one with bytes after its record, which that format never has.
    const components::testing::OldCompressorFile old;
    std::ofstream(folder.path() / "Reciprocating 2.cmp", std::ios::binary) << old.Bytes();
    std::ofstream(folder.path() / "refused.cmp", std::ios::binary) << old.Bytes() << "x";

    struct Row {
        const char* answer;  // in the folder; "" cancels
        std::string message;  // ends with ": " when what was wrong with the content follows
        const char* name;     // of the loaded compressor; null: nothing loaded
        int model;
    };
    // The file and the system's reason follow the load's message, or where
    // the content went wrong.
    const std::string loadFailed = "Error Loading File.\n" + folder.path().string() + "/";
    // "scroll" has no extension, yet scroll.cmp is what gets loaded and remembered. The older file
    // takes its compressor name from its file name, "Reciprocating 2".
    const Row rows[] = {
        {"scroll", "", "Scroll 7", 1},
        {"Reciprocating 2.cmp", "", "Reciprocating 2", 0},
        {"refused.cmp", "The old versions of Compressors files cannot be loaded.", nullptr, 0},
        {"damaged.cmp", loadFailed + "damaged.cmp: ", nullptr, 0},
        {"missing.cmp", loadFailed + "missing.cmp: " + std::generic_category().message(ENOENT), nullptr, 0},
        {"", "", nullptr, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.answer);
        // The last file is shared by the whole program. Without clearing it, a load in an earlier
        // row would change the folder in which the next chooser starts, expected below to be the
        // current one.
        appcore::LastFileFolder().clear();
        TestDialog dialog(0);
        dialog.Open();
        const std::string before = testing::Record(dialog.compressor);
        dialog.files.answer = *row.answer ? (folder.path() / row.answer).string() : std::string();
        dialog.logic.OnLoadCompressor();
        EXPECT_EQ(dialog.files.filters, std::vector<std::string>{"Compressor Definition (*.cmp);;All files (*)"});
        EXPECT_EQ(dialog.files.folders, std::vector<std::string>{fs::current_path().string()});
        // The text after the colon says what was wrong with the content, so only the beginning is
        // compared, together with a check that something does follow.
        if (row.message.ends_with(": ")) {
            ASSERT_EQ(dialog.Texts().size(), 1u);
            EXPECT_TRUE(dialog.Texts()[0].starts_with(row.message)) << dialog.Texts()[0];
            EXPECT_GT(dialog.Texts()[0].size(), row.message.size());
        } else {
            EXPECT_EQ(dialog.Texts(),
                      row.message.empty() ? std::vector<std::string>{} : std::vector<std::string>{row.message});
        }
        if (row.name != nullptr) {
            // What is remembered is the full path of the loaded file, not just its folder, and
            // with the extension even when the answer had none.
            EXPECT_EQ(appcore::LastFileFolder(),
                      (folder.path() / (std::string(row.name) == "Scroll 7" ? "scroll.cmp" : row.answer)).string());
            EXPECT_EQ(dialog.compressor.GetName(), row.name);
            EXPECT_EQ(dialog.form.Text(kTitleEdit), row.name);
            EXPECT_TRUE(dialog.form.IsShown(forms::kIdOk));
            EXPECT_FALSE(dialog.form.IsEnabled(kLoadCompressorButton));
            EXPECT_TRUE(dialog.form.IsChecked(kModelBoxes[std::size_t(row.model)]));
        } else {
            // Neither a failed load nor a cancelled chooser may change the compressor, and Ok has
            // to stay hidden since there is still nothing to accept.
            EXPECT_TRUE(testing::Record(dialog.compressor) == before);
            EXPECT_FALSE(dialog.form.IsShown(forms::kIdOk));
        }
    }
    // After a file of another kind: its folder, not the file.
    appcore::LastFileFolder() = (folder.path() / "studies" / "cycleA.rcf").string();
    // The scripted answer is empty, so nothing is loaded and only the starting folder counts.
    // Neither that folder nor the file is created here; the path alone decides.
    TestDialog dialog(0);
    dialog.Open();
    dialog.logic.OnLoadCompressor();
    EXPECT_EQ(dialog.files.folders, std::vector<std::string>{(folder.path() / "studies").string()});
    // Leaves the shared value empty again, so that this path does not reach the tests that run
    // later.
    appcore::LastFileFolder().clear();
}

TEST(CompressorDefLogicTest, DeleteRefusesAChangedTitleAndVariedVariablesAndAsksTwiceForTheLast) {
    struct Row {
        const char* name;
        const char* title;
        bool parametricVaried;
        bool single;  // the list holds only this compressor
        std::vector<int> answers;
        std::size_t boxes;
        bool removed;
    };
    // Rows without answers expect one box, the error message that ends the attempt before any
    // question. In the rows for the last compressor, No to the first question leaves one box,
    // because the second question is asked only after a Yes.
    const Row rows[] = {
        {"changed case", "beta", false, false, {}, 1, false},
        {"varied", "Beta", true, false, {}, 1, false},
        {"No", "Beta", false, false, {framework::kIdNo}, 1, false},
        {"Yes", "Beta", false, false, {framework::kIdYes}, 1, true},
        {"last, No to the first", "Beta", false, true, {framework::kIdNo}, 1, false},
        {"last, then No", "Beta", false, true, {framework::kIdYes, framework::kIdNo}, 2, false},
        {"last, Yes twice", "Beta", false, true, {framework::kIdYes, framework::kIdYes}, 2, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        TestDialog dialog(1);
        if (row.single)
            dialog.list.Remove("Alpha");
        if (row.parametricVaried) {
            // The varied variable is the compressor's own, and the title matches its name, so this
            // row gets past the title check and is refused for the study alone.
            auto* speed = dialog.compressor.FindRealVariable("CompDataNomSp");
            speed->parametric = speed->varied = true;
        }
        dialog.Open(row.parametricVaried);
        dialog.form.TypeForgettingShown(kTitleEdit, row.title);
        dialog.presenter.answers = row.answers;
        // Counted after "Alpha" may have been removed, so the check below holds for a list of one
        // as well as of two.
        const std::size_t count = dialog.list.GetCount();
        const bool removed = dialog.logic.OnDelete();
        EXPECT_EQ(removed, row.removed);
        EXPECT_EQ(dialog.presenter.boxes.size(), row.boxes);
        EXPECT_EQ(dialog.list.GetCount(), row.removed ? count - 1 : count);
        // Together with the count, this shows that the right compressor went, not merely that the
        // list became shorter.
        EXPECT_EQ(dialog.list.Contains("Beta"), !row.removed);
    }
}

TEST(CompressorDefLogicTest, TheScaleFactorArrowsStepWithinTheLimits) {
    struct Row {
        double value;
        int delta;
        double stepped;
    };
    // Limits of the scale factor: 0 (exclusive) to 100; delta -1 is up.
    const Row rows[] = {
        {1.0, -1, 1.01}, {1.0, 1, 0.99}, {0.01, 1, 0.01}, {100.0, -1, 100.0}, {150.0, 1, 99.99},
        {0.0, -1, 0.01}, {-5.0, -1, 0.01}, {0.02, 1, 0.01}, {1.0, -3, 1.03},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(::testing::Message() << row.value << " " << row.delta);
        // A tolerance is needed because 0.01 has no exact binary form, so sums such as 1.0 + 0.01
        // may differ in the last digits.
        EXPECT_NEAR(StepScaleFactor(row.value, 0.0, 100.0, row.delta), row.stepped, 1e-12);
    }
    TestDialog dialog(1);
    dialog.Open();
    dialog.form.TypeForgettingShown(kScaleFactorEdit, "150");
    // The same step through the edit: the typed 150 is read, limited with the variable's own
    // limits and written back with two decimals.
    dialog.logic.OnScaleFactorStep(1);
    EXPECT_EQ(dialog.form.Text(kScaleFactorEdit), "99.99");
}

}  // namespace
}  // namespace compressor
