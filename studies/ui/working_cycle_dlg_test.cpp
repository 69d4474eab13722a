// The working-cycle window driven through its controls over the staged
// refrigerant database: in the started program (no Calculate while it is
// active), its help, and a study built through its buttons, saved and opened
// in a second window with the same choices, selections and locks.
#include "studies/ui/working_cycle_dlg.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "appcore/command_ids.h"
#include "appcore/last_file_folder.h"
#include "components/component_test_support.h"
#include "components/four_way_valve.h"
#include "components/liquid_suction_exchanger.h"
#include "cycle/real_cycle.h"
#include "desktop/shell/calyx_app.h"
#include "desktop/shell/child_frame.h"
#include "desktop/shell/document.h"
#include "desktop/shell/main_frame.h"
#include "desktop/shell/testing/shell_fixture.h"
#include "desktop/ui/testing/child_by_id.h"
#include "desktop/ui/testing/gui_fakes.h"
#include "desktop/ui/testing/waits.h"
#include "fluids/staged_refrigerants_test_support.h"
#include "framework/context.h"
#include "framework/named_variable.h"
#include "framework/results_set.h"
#include "framework/settings_files.h"
#include "framework/testing/file_writes.h"
#include "results/testing/synthetic_results.h"
#include "studies/ui/testing/list_entry.h"
#include "studies/ui/testing/study_commands.h"
#include "studies/working_cycle_dialogs_test_support.h"
#include "studies/working_cycle_form.h"
#include "testing/temp_folder.h"

namespace studies {
namespace {

using namespace studies::working_cycle_form;

namespace cmd = appcore::cmd;
namespace fs = std::filesystem;
using testing::RecordingDialogs;
using ui::testing::ScriptedFileChooser;
using ui::testing::ScriptedPresenter;

// An ASSERT in a helper leaves only the helper: a missing button is recorded as a fatal failure,
// but the calling test goes on with its next line.
void Click(QWidget& view, int id) {
    auto* button = ui::testing::Child<QAbstractButton>(view, id);
    ASSERT_NE(button, nullptr);
    QTest::mouseClick(button, Qt::LeftButton);
}

// Entries are chosen by their text, so the tests do not depend on the order in which a list shows
// its components.
void Select(QWidget& view, int id, const char* entry) {
    auto* combo = ui::testing::Child<QComboBox>(view, id);
    ASSERT_NE(combo, nullptr);
    testing::ChooseDropped(*combo, entry);
}

// Exchangers (name and Type) and compressors added through the window's
// buttons, each dialog accepted.
void AddThroughButtons(QWidget& view, RecordingDialogs& dialogs,
                       std::initializer_list<std::pair<const char*, int>> exchangers,
                       std::initializer_list<const char*> compressors) {
    // The Type decides which list the exchanger appears in: the tests find those added with 0
    // among the condensers and those with 1 among the evaporators.
    for (const auto& [name, type] : exchangers) {
        // The callback owns a std::string copy of the name and a copy of the type, because it
        // stays installed in dialogs after this iteration, when the structured bindings no longer
        // exist.
        dialogs.defineExchanger = [name = std::string(name), type = type](components::CHeatExchanger& e) {
            e.SetName(name);
            e.FindIntegerVariable("Type")->value = type;
        };
        // The callback must be installed before the click, since the click is what opens the
        // dialog that runs it.
        Click(view, kAddExchangerButton);
    }
    for (const char* name : compressors) {
        // The callback for the last compressor is still installed when this function returns. A
        // test that opens the compressor dialog later has to replace or clear it, or the
        // compressor shown there is renamed.
        dialogs.defineCompressor = [name = std::string(name)](components::CCompressor& c, cycle::CCompressorList&) {
            c.SetName(name);
        };
        Click(view, kAddCompressorButton);
    }
}

TEST(WorkingCycleViewTest, NoCalculateWhileTheWindowIsActive) {
    RecordingDialogs dialogs;
    // The template is added first and given its view factory second, because
    // RegisterWorkingCycleView looks "Working" up in the registry.
    auto started =
        shell::testing::StartProgram(testing::StudyCommandsTable(), [&](shell::TemplateRegistry& templates) {
            shell::testing::AddTemplate(templates, 108, "Working", "Working Document");
            RegisterWorkingCycleView(templates, fluids::testing::StagedRefrigerants(), dialogs);
        });
    auto* view = shell::testing::OpenView<CWorkingCycleDlg>(*started, "Working");
    ASSERT_NE(view, nullptr);
    testing::ExpectNoCalculateCommands(*started->app->MainFrame());
    EXPECT_EQ(view->sizeHint(), view->Controls().Size());
}

// Help and F1's command open the window's own page under the program's
// title and nothing under another; the test brings its own configuration and
// help folder, whatever ran before it.
TEST(WorkingCycleViewTest, HelpOpensItsTopic) {
    // The page lives at ../help/5.htm from the program's folder.
    calyx::testing::TempFolder root("working-help");
    fs::create_directories(root.path() / "bin");
    fs::create_directories(root.path() / "help");
    std::ofstream(root.path() / "help" / "5.htm") << "<html></html>";
    // The expected page is worked out from the parent of the current folder, so bin has to be the
    // current folder before the commands run.
    root.Enter("bin");
    framework::CConfiguration configuration;
    configuration.PROGRAMTITLE = "Calyx";
    // The context takes a pointer to non-const units while the staged ones are const, hence the
    // cast. It also holds the configuration by pointer, so the title changed further down is seen
    // without a new context.
    framework::ScopedContext context{
        {.unitSystems = const_cast<framework::CUnitSystems*>(&fluids::testing::StagedSiUnits()),
         .configuration = &configuration}};
    ui::testing::RecordingHelpViewer viewer;
    RecordingDialogs dialogs;
    shell::CCalyxDoc document;
    CWorkingCycleDlg view(document, fluids::testing::StagedRefrigerants(), dialogs);
    view.execute(appcore::cmd::kToolHelp);
    view.execute(appcore::cmd::kHelp);
    const fs::path page = fs::current_path().parent_path() / "help" / "5.htm";
    // Each of the two commands opens the page once, so the same path is expected twice, in the
    // order of the calls.
    EXPECT_EQ(viewer.pages, (std::vector<fs::path>{page, page}));
    EXPECT_TRUE(viewer.missingTopics.empty());
    // Under another program title neither command shows it.
    configuration.PROGRAMTITLE = "Calyx Lite";
    view.execute(appcore::cmd::kToolHelp);
    view.execute(appcore::cmd::kHelp);
    // Still the two openings from before: the count would be 3 or 4 if either command had shown
    // the page again.
    EXPECT_EQ(viewer.pages.size(), 2u);
}

// A new study's window, "Working1", in the staged units, its boxes and file
// choosers scripted.
class ScriptedWorkingWindow : public ::testing::Test {
protected:
    // The last folder is shared by the whole process, so a folder left by an earlier test would
    // otherwise carry over into this one.
    ScriptedWorkingWindow() { appcore::LastFileFolder().clear(); }

    // The members are built in this order and destroyed in reverse. The context, the scripted
    // boxes, the dialogs and the document therefore exist before the view is constructed and
    // outlive it; keep view last.
    framework::ScopedContext context{
        {.unitSystems = const_cast<framework::CUnitSystems*>(&fluids::testing::StagedSiUnits())}};
    ScriptedPresenter presenter;
    ScriptedFileChooser chooser;
    RecordingDialogs dialogs;
    // The title is set in a constructor so that it is in place before view, the next member, is
    // built over the document.
    struct NewDocument : shell::CCalyxDoc {
        NewDocument() { SetTitle("Working1"); }
    } document;
    CWorkingCycleDlg view{document, fluids::testing::StagedRefrigerants(), dialogs};
};

TEST_F(ScriptedWorkingWindow, SavedStudyOpensWithTheSameChoices) {
    // Two condensers, an evaporator and a compressor through the buttons.
    AddThroughButtons(view, dialogs, {{"Cond A", 0}, {"Cond B", 0}, {"Evap", 1}}, {"Scroll"});
    // Cond B is the second condenser added, so finding it selected after reopening shows that the
    // choice itself was stored and not just the first entry taken.
    Select(view, kCondenserList, "Cond B");
    Select(view, kEvaporatorList, "Evap");
    Select(view, kCompressorList, "Scroll");
    Select(view, kCondenserOutletList, "Liquid Receiver");
    Select(view, kWorkingRefrigerantList, "R410A");
    EXPECT_TRUE(view.IsModified());
    Click(view, kWorkingParametricBox);
    // Fatal, because the locks and the parametric command checked after reopening depend on the
    // box being on.
    ASSERT_TRUE(view.Form().IsChecked(kWorkingParametricBox));
    // The parametric study is set up directly in the cycle instead of through its dialog: the
    // volume is marked as varied, and the case count of 2 matches the two values given. The form
    // learns nothing of this by itself, so the locks are updated by hand at the end.
    framework::CRealVariable* receiver = view.Cycle().FindRealVariable("RealCycLiqReceiver");
    receiver->varied = true;
    view.Cycle().SetCaseCount(2);
    receiver->caseValues = {0.004, 0.006};
    view.Logic().UpdateParametricLocks();

    // The answer has no extension, yet the file expected is plant.rcf: saving adds the extension,
    // and the title takes the full path with it.
    const std::string path = (fs::current_path() / "plant").string();
    chooser.answers = {QString::fromStdString(path)};
    view.execute(appcore::cmd::kSave);
    ASSERT_TRUE(fs::exists(path + ".rcf"));
    EXPECT_FALSE(view.IsModified());
    EXPECT_EQ(document.GetTitle(), path + ".rcf");

    // A document and a window of their own, so whatever the second window shows must have come
    // from the file and not from the first window's cycle.
    shell::CCalyxDoc second;
    CWorkingCycleDlg reopened(second, fluids::testing::StagedRefrigerants(), dialogs);
    chooser.answers = {QString::fromStdString(path + ".rcf")};
    reopened.execute(appcore::cmd::kOpen);
    forms::FormWindow& form = reopened.Form();
    EXPECT_EQ(second.GetTitle(), path + ".rcf");
    EXPECT_EQ(form.Text(kCondenserList), "Cond B");
    EXPECT_EQ(form.Text(kEvaporatorList), "Evap");
    EXPECT_EQ(form.Text(kCompressorList), "Scroll");
    EXPECT_EQ(form.Text(kCondenserOutletList), "Liquid Receiver");
    EXPECT_EQ(form.Text(kWorkingRefrigerantList), "R410A");
    EXPECT_TRUE(form.IsChecked(kWorkingParametricBox));
    // The box itself stays usable while the option under it is locked.
    EXPECT_TRUE(form.IsEnabled(kWorkingParametricBox));
    EXPECT_FALSE(form.IsEnabled(kCondenserOutletList)) << "the varied receiver locks its option";
    EXPECT_FALSE(form.IsEnabled(kCondenserOutletEdit));
    EXPECT_TRUE(reopened.isEnabled(appcore::cmd::kParametricStudies));
    // Compared exactly, without a tolerance: the case values have to come back from the file bit
    // for bit.
    EXPECT_EQ(reopened.Cycle().FindRealVariable("RealCycLiqReceiver")->caseValues,
              (std::vector<double>{0.004, 0.006}));
    EXPECT_FALSE(reopened.IsModified());
    // Neither saving nor opening had anything to ask or report.
    EXPECT_TRUE(presenter.boxes.empty());
}

// A subcooling typed by keys stays with its option: the receiver chosen
// shows its own volume, the subcooling chosen again shows the text typed,
// and Save with the receiver chosen writes both into the file, which a
// second window opens.
TEST_F(ScriptedWorkingWindow, AnOutletLeftKeepsTheValueTypedAndSaveWritesIt) {
    // Keyboard focus is given only within an active window, so the window is shown and activated
    // before the edit asks for it.
    ASSERT_TRUE(ui::testing::ShowActive(view));
    auto* edit = ui::testing::Child<QLineEdit>(view, kCondenserOutletEdit);
    edit->setFocus();
    // With the old text selected, the typed 25 replaces it instead of being added to it.
    edit->selectAll();
    QTest::keyClicks(edit, "25");
    EXPECT_TRUE(view.IsModified());
    Select(view, kCondenserOutletList, "Liquid Receiver");
    // The cycle holds the volume as 0.005 and the form shows it in litres: 0.005 times 1000 is
    // 5.000.
    EXPECT_EQ(edit->text(), "5.000") << "5 litres";
    Select(view, kCondenserOutletList, "Subcooling");
    EXPECT_EQ(edit->text(), "25");
    Select(view, kCondenserOutletList, "Liquid Receiver");
    // At this point 25 is only text in the form. The cycle still has its default of 5.0 and
    // receives the typed value when the study is saved.
    EXPECT_EQ(view.Cycle().FindRealVariable("RealCycSubcooling")->value, 5.0) << "a switch stores nothing";
    EXPECT_TRUE(view.IsModified());

    const std::string path = (fs::current_path() / "outlet").string();
    chooser.answers = {QString::fromStdString(path)};
    view.execute(appcore::cmd::kSave);
    ASSERT_TRUE(fs::exists(path + ".rcf"));
    EXPECT_FALSE(view.IsModified());
    shell::CCalyxDoc second;
    CWorkingCycleDlg reopened(second, fluids::testing::StagedRefrigerants(), dialogs);
    chooser.answers = {QString::fromStdString(path + ".rcf")};
    reopened.execute(appcore::cmd::kOpen);
    const cycle::CRealCycle& saved = reopened.Cycle();
    // The choice is stored as the name of the variable it selects, not as the text "Liquid
    // Receiver" that the list shows.
    EXPECT_EQ(saved.FindStringVariable("RealCycleCondenserOutlet")->value, "RealCycLiqReceiver");
    // The values have passed through text and, for the volume, a unit conversion, so they are
    // compared with the few rounding steps EXPECT_DOUBLE_EQ allows.
    EXPECT_DOUBLE_EQ(saved.FindRealVariable("RealCycSubcooling")->value, 25.0);
    EXPECT_DOUBLE_EQ(saved.FindRealVariable("RealCycLiqReceiver")->value, 0.005);
    EXPECT_TRUE(presenter.boxes.empty());
}

TEST_F(ScriptedWorkingWindow, FailedOpenAndSaveChangeNothing) {
    // A file that cannot be opened, then a folder that does not exist.
    const fs::path missing = fs::current_path() / "missing";
    // The answers are used in order, the first by Open and the second by Save As. The folder named
    // here is not created, so both paths fail with ENOENT.
    chooser.answers = {QString::fromStdString((missing / "gone.rcf").string()),
                       QString::fromStdString((missing / "x.rcf").string())};
    view.execute(appcore::cmd::kOpen);
    view.execute(appcore::cmd::kSaveAs);
    // Fatal, because the lines below index both boxes.
    ASSERT_EQ(presenter.boxes.size(), 2u);
    // The reason is taken from generic_category, so the expected text follows the wording of the
    // standard library in use.
    EXPECT_EQ(presenter.boxes[0].text, "Error Opening File.\n" + (missing / "gone.rcf").string() + ": " +
                                           std::generic_category().message(ENOENT));
    EXPECT_EQ(presenter.boxes[1].text, "Error Saving File.\n" + (missing / "x.rcf").string() + ": " +
                                           std::generic_category().message(ENOENT));
    EXPECT_EQ(document.GetTitle(), "Working1");
    // The cycle keeps a file name of its own beside the document's title, and a failed command
    // must leave both as they were.
    EXPECT_EQ(view.Cycle().FindStringVariable("LoadFileName")->value, "");
}

// Binary mode keeps the bytes as they are on disk. Text mode could translate line ends on some
// platforms and spoil the searches and cuts made below.
std::string ReadDocumentBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

void WriteDocumentBytes(const fs::path& path, const std::string& bytes) {
    // The stream is a temporary, so the file is flushed and closed at the end of this statement
    // and can be opened at once.
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// Open of documents as they come: with results, damaged after the results
// flag, with damaged results. The title follows only a taken file.
TEST(WorkingCycleViewTest, OpenOfDocuments) {
    framework::ScopedContext context{
        {.unitSystems = const_cast<framework::CUnitSystems*>(&fluids::testing::StagedSiUnits())}};
    const fs::path folder = fs::current_path();
    cycle::CRealCycle stored;
    // 7.5 differs from the 5.0 of a new cycle, so the table below can tell a file that was taken
    // from one that was refused.
    stored.FindRealVariable("RealCycSubcooling")->value = 7.5;
    stored.SetResults(results::testing::MakeCycleResults());
    ASSERT_EQ(framework::testing::SaveFileOf(stored, (folder / "with_results.rcf").string()), 0);
    cycle::CRealCycle bare;
    bare.FindRealVariable("RealCycSubcooling")->value = 7.5;
    // Set only in this cycle. A row that expects 12.0 shows that the accessories were read, and a
    // row that expects 0.0 shows the default.
    bare.GetLiquidSuction()->FindRealVariable("UA")->value = 12.0;
    ASSERT_EQ(framework::testing::SaveFileOf(bare, (folder / "bare.rcf").string()), 0);
    // The same study as "3.01" wrote it: the accessories came with "3.03".
    {
        std::string bytes = ReadDocumentBytes(folder / "bare.rcf");
        // The accessories' own saved bytes are searched for in the file, so no offset has to be
        // known. A match also proves that the two are stored next to each other, in this order.
        const std::string accessories = components::testing::Saved(*bare.GetLiquidSuction()) +
                                        components::testing::Saved(*bare.GetFourWayValve());
        const std::size_t at = bytes.find(accessories);
        ASSERT_NE(at, std::string::npos);
        bytes.erase(at, accessories.size());
        // Both version texts have four characters, so replacing one with the other moves nothing
        // behind it. Only the first occurrence is changed.
        const std::size_t version = bytes.find("3.03");
        ASSERT_NE(version, std::string::npos);
        bytes.replace(version, 4, "3.01");
        WriteDocumentBytes(folder / "version_301.rcf", bytes);
    }
    // A single stray byte after a complete study is enough: the row for this file expects the
    // whole file to be refused.
    WriteDocumentBytes(folder / "corrupted.rcf", ReadDocumentBytes(folder / "bare.rcf") + std::string(1, '\x07'));
    // The results flag, then a results set cut short.
    const std::string bareBytes = ReadDocumentBytes(folder / "bare.rcf");
    // The last 4 bytes of the bare file are its results flag. They are replaced by a flag of 1,
    // low byte first, and 3 more bytes. The length of 7 has to be given, because the literal
    // contains zero bytes and would otherwise end after its first character.
    WriteDocumentBytes(folder / "damaged_results.rcf",
                       bareBytes.substr(0, bareBytes.size() - 4) + std::string("\x01\0\0\0\x03RC", 7));

    struct Row {
        const char* file;
        const char* message;  // null: none
        bool taken;
        bool results;
        double ua = 0.0;  // the liquid-suction exchanger's: the default unless the file holds it
    };
    // A message does not by itself mean a refusal. The corrupted file is reported and not taken,
    // while the one with damaged results is reported, taken with its UA of 12, and loses only the
    // results.
    const Row rows[] = {
        {"with_results.rcf", nullptr, true, true},
        {"bare.rcf", nullptr, true, false, 12.0},
        {"version_301.rcf", nullptr, true, false},
        {"corrupted.rcf", "This Cycle file is corrupted. The data shown may be incorrect.", false, false},
        {"damaged_results.rcf",
         "An error has occurred while loading the results saved with the file. The program will discard those "
         "results.",
         true, false, 12.0},
    };
    // Each row gets its own presenter, chooser, document and window, so a box or a title from one
    // file cannot satisfy the checks of the next.
    for (const Row& row : rows) {
        SCOPED_TRACE(row.file);
        ScriptedPresenter presenter;
        ScriptedFileChooser chooser;
        RecordingDialogs dialogs;
        shell::CCalyxDoc document;
        document.SetTitle("Working1");
        CWorkingCycleDlg view(document, fluids::testing::StagedRefrigerants(), dialogs);
        chooser.answers = {QString::fromStdString((folder / row.file).string())};
        view.execute(appcore::cmd::kOpen);
        // Exactly one box or none, and fatal, since the text of the first box is read next.
        ASSERT_EQ(presenter.boxes.size(), row.message == nullptr ? 0u : 1u);
        if (row.message != nullptr) {
            EXPECT_EQ(presenter.boxes[0].text, row.message);
        }
        EXPECT_EQ(document.GetTitle(), row.taken ? (folder / row.file).string() : "Working1");
        EXPECT_EQ(view.Cycle().FindRealVariable("RealCycSubcooling")->value, row.taken ? 7.5 : 5.0);
        EXPECT_EQ(view.Cycle().GetResults() != nullptr, row.results);
        EXPECT_EQ(view.Cycle().GetLiquidSuction()->FindRealVariable("UA")->value, row.ua);
        // The command for the last results has to follow the cycle: it is enabled only for the
        // file whose results could be loaded.
        EXPECT_EQ(view.isEnabled(appcore::cmd::kLastResults), row.results);
        EXPECT_FALSE(view.IsModified());
    }
}

// A parametric cycle whose current compressor, "Scroll", varies a
// parameter its settings do not use: showing it asks the drop question.
void SaveCycleVaryingAnUnusedParameter(const fs::path& path) {
    cycle::CRealCycle stored;
    components::CCompressor compressor("Scroll");
    // The active variables are those the compressor uses with its settings as constructed. The
    // loop below takes the first parametric variable of the index that is not among them.
    std::vector<framework::VariableEntry> active;
    compressor.GetActiveVariables(active);
    framework::CVariable* unused = nullptr;
    for (const framework::VariableEntry& entry : compressor.GetIndex())
        if (unused == nullptr && entry.variable->parametric &&
            std::none_of(active.begin(), active.end(), [&](const auto& a) { return a.variable == entry.variable; }))
            unused = entry.variable;
    // Stops this helper only. The caller continues and would then fail to open the file that was
    // not written.
    ASSERT_NE(unused, nullptr);
    // Marked before AddCopy, because the list stores a copy and a later change to this object
    // would not reach the saved cycle.
    unused->varied = true;
    stored.GetCompressors()->AddCopy(compressor);
    stored.FindStringVariable("CurrentCompressor")->value = "Scroll";
    stored.FindIntegerVariable("RealCycleParametric")->value = 1;
    ASSERT_EQ(framework::testing::SaveFileOf(stored, path.string()), 0);
}

// The question before the window closes: asked after each selection, after
// pipes defined with OK and the accessories then cancelled, after a
// compressor deleted from its dialog (which ends as Cancel), after Open
// answered Yes at the question that drops a varied parameter; not after a
// dialog cancelled without a change, nor after Open. Each row from a saved
// study with two of each component, the first of each chosen.
TEST(WorkingCycleViewTest, CloseQuestionFollowsWhatChangedTheStudy) {
    framework::ScopedContext context{
        {.unitSystems = const_cast<framework::CUnitSystems*>(&fluids::testing::StagedSiUnits())}};
    // The rows' lambdas capture these two paths by reference, so both are declared before the
    // table and live as long as it does.
    const std::string saved = (fs::current_path() / "plant.rcf").string();
    const fs::path varied = fs::current_path() / "varied.rcf";
    SaveCycleVaryingAnUnusedParameter(varied);
    struct Row {
        const char* name;
        // A std::function rather than a plain function pointer, because two of the rows capture a
        // path.
        std::function<void(CWorkingCycleDlg&, RecordingDialogs&, ScriptedFileChooser&)> act;
        bool asks;
        std::deque<int> answers = {};  // to the questions the act asks
    };
    const Row rows[] = {
        {"a condenser chosen",
         [](CWorkingCycleDlg& view, RecordingDialogs&, ScriptedFileChooser&) {
             Select(view, kCondenserList, "Cond B");
         },
         true},
        {"an evaporator chosen",
         [](CWorkingCycleDlg& view, RecordingDialogs&, ScriptedFileChooser&) {
             Select(view, kEvaporatorList, "Evap B");
         },
         true},
        {"a compressor chosen",
         [](CWorkingCycleDlg& view, RecordingDialogs&, ScriptedFileChooser&) {
             Select(view, kCompressorList, "Scroll B");
         },
         true},
        {"pipes defined with OK, then the accessories cancelled",
         [](CWorkingCycleDlg& view, RecordingDialogs& dialogs, ScriptedFileChooser&) {
             // The dialog as a whole ends as Cancel, but the callback has already changed the
             // cycle by then, and that change has to count.
             dialogs.result = forms::kIdCancel;
             dialogs.defineAccessories = [](cycle::CRealCycle& cycle) {
                 // The length is raised relative to its present value, so it changes whatever the
                 // stored length is.
                 cycle.GetDischargePipe()->FindRealVariable("Length")->value += 2.0;
             };
             Click(view, kDefineAccessoriesButton);
         },
         true},
        {"a compressor deleted from its dialog",
         [](CWorkingCycleDlg& view, RecordingDialogs& dialogs, ScriptedFileChooser&) {
             dialogs.result = forms::kIdCancel;
             dialogs.defineCompressor = [](components::CCompressor& c, cycle::CCompressorList& list) {
                 list.Remove(c.GetName());
             };
             Click(view, kViewModifyCompressorButton);
         },
         true},
        {"the accessories cancelled without a change",
         [](CWorkingCycleDlg& view, RecordingDialogs& dialogs, ScriptedFileChooser&) {
             dialogs.result = forms::kIdCancel;
             Click(view, kDefineAccessoriesButton);
         },
         false},
        {"Open",
         [&saved](CWorkingCycleDlg& view, RecordingDialogs&, ScriptedFileChooser& chooser) {
             // This is the file the row's own setup has just written, so opening it replaces the
             // study with an equal one.
             chooser.answers = {QString::fromStdString(saved)};
             view.execute(appcore::cmd::kOpen);
         },
         false},
        {"Open, Yes to dropping a varied parameter",
         [&varied](CWorkingCycleDlg& view, RecordingDialogs&, ScriptedFileChooser& chooser) {
             chooser.answers = {QString::fromStdString(varied.string())};
             view.execute(appcore::cmd::kOpen);
             // After Yes the compressor is still the current one. The last test in this file shows
             // the other answer, where the name is emptied.
             EXPECT_EQ(view.Cycle().FindStringVariable("CurrentCompressor")->value, "Scroll");
         },
         true,
         {framework::kIdYes}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ScriptedPresenter presenter;
        ScriptedFileChooser chooser;
        RecordingDialogs dialogs;
        shell::CCalyxDoc document;
        document.SetTitle("Working1");
        CWorkingCycleDlg view(document, fluids::testing::StagedRefrigerants(), dialogs);
        AddThroughButtons(view, dialogs, {{"Cond A", 0}, {"Cond B", 0}, {"Evap A", 1}, {"Evap B", 1}},
                          {"Scroll A", "Scroll B"});
        Select(view, kCondenserList, "Cond A");
        Select(view, kEvaporatorList, "Evap A");
        Select(view, kCompressorList, "Scroll A");
        // Each row saves over the same plant.rcf, and the document takes that path as its title.
        chooser.answers = {QString::fromStdString(saved)};
        view.execute(appcore::cmd::kSaveAs);
        // The starting point for the row: nothing is unsaved, so a question at closing can come
        // only from the act.
        ASSERT_FALSE(view.IsModified());
        // AddThroughButtons left a callback that names the compressor "Scroll B". It is cleared so
        // that it cannot run during the act.
        dialogs.defineCompressor = {};

        presenter.answers = row.answers;
        row.act(view, dialogs, chooser);
        // An answer left over would mean that a question the row expects was not asked.
        EXPECT_TRUE(presenter.answers.empty());
        // No lets the document close without writing, so SaveModified is true whether or not it
        // asks. If it does not ask, this answer simply stays unused.
        presenter.answers = {framework::kIdNo};
        EXPECT_TRUE(document.SaveModified());
        // Built after the act, because opening another file changes the title that the question
        // names.
        const std::string question = "Save changes to " + document.GetTitle() + "?";
        // All the boxes are searched, since the act may have shown one of its own, such as the
        // question about a varied parameter.
        const bool asked =
            std::any_of(presenter.boxes.begin(), presenter.boxes.end(), [&question](const auto& box) {
                return box.kind == ScriptedPresenter::Kind::questionWithCancel && box.text == question;
            });
        EXPECT_EQ(asked, row.asks);
    }
}

// A document whose parametric cases use a compressor parameter that its
// current compressor does not: No to the question on Open empties the
// compressor's name.
TEST(WorkingCycleViewTest, OpenAskingToDropAParameter) {
    framework::ScopedContext context{
        {.unitSystems = const_cast<framework::CUnitSystems*>(&fluids::testing::StagedSiUnits())}};
    const fs::path path = fs::current_path() / "varied.rcf";
    SaveCycleVaryingAnUnusedParameter(path);
    ScriptedPresenter presenter;
    presenter.answers = {framework::kIdNo};
    ScriptedFileChooser chooser;
    chooser.answers = {QString::fromStdString(path.string())};
    RecordingDialogs dialogs;
    shell::CCalyxDoc document;
    CWorkingCycleDlg view(document, fluids::testing::StagedRefrigerants(), dialogs);
    view.execute(appcore::cmd::kOpen);
    // The only box is the question itself: the file is otherwise read without a complaint.
    ASSERT_EQ(presenter.boxes.size(), 1u);
    // -1 means that no entry is selected, which agrees with the emptied name in the cycle.
    EXPECT_EQ(view.Form().ListIndex(kCompressorList), -1);
    EXPECT_EQ(view.Cycle().FindStringVariable("CurrentCompressor")->value, "");
    // The answer affects the compressor only, and the study stays parametric.
    EXPECT_TRUE(view.Form().IsChecked(kWorkingParametricBox));
}

}  // namespace
}  // namespace studies
