// The program's own file dialogs, driven offscreen as a user would: a name
// typed without its extension is found by the open chooser of a document and
// of a component, a name that exists as typed is opened as it is, and the
// save chooser's question before a file is replaced names the file the
// program then writes, a dot in the name notwithstanding. The plate dialog's
// chooser has no filter and adds nothing.
#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <system_error>
#include <vector>

#include "appcore/component_files.h"
#include "appcore/last_file_folder.h"
#include "components/heat_exchanger.h"
#include "desktop/ui/chooser_document_files.h"
#include "desktop/ui/desktop_seams.h"
#include "desktop/ui/testing/gui_fakes.h"
#include "desktop/ui/testing/type_into_file_dialog.h"
#include "framework/named_variable.h"
#include "framework/testing/file_writes.h"
#include "studies/study_documents.h"
#include "studies/theoretical_cycle.h"

namespace studies {
namespace {

namespace fs = std::filesystem;

std::string FileBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Answers the boxes a file dialog opens by itself (its question before a file
// is replaced, its "File not found") with `answer`, recording their texts.
class FileDialogBoxes {
public:
    explicit FileDialogBoxes(QMessageBox::StandardButton answer) : m_answer(answer) {
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (box == nullptr || !box->isVisible())
                return;
            texts.push_back(box->text());
            if (QAbstractButton* button = box->button(m_answer))
                button->click();
            else
                box->reject();
        });
        m_timer.start(5);
    }
    std::vector<QString> texts;

private:
    QMessageBox::StandardButton m_answer;
    QTimer m_timer;
};

using ui::testing::TypeIntoNextFileDialog;

class ProgramFileDialogsTest : public ::testing::Test {
protected:
    ProgramFileDialogsTest() { appcore::LastFileFolder() = (fs::current_path() / "chosen").string(); }
    ~ProgramFileDialogsTest() override { appcore::LastFileFolder().clear(); }

    ui::DesktopFileChooser m_desktop;
    ui::testing::ScopedFileChooser m_installed{m_desktop};
    ui::ChooserDocumentFiles m_files;
    const fs::path m_folder = fs::current_path();
};

TEST_F(ProgramFileDialogsTest, AnOpenChooserFindsANameTypedWithoutItsExtension) {
    CTheoreticalCycle theoretical;
    theoretical.FindRealVariable("TheoCycCondTemp")->value = 313.15;
    ASSERT_EQ(framework::testing::SaveFileOf(theoretical, (m_folder / "plainfile.tcf").string()), 0);
    components::CHeatExchanger exchanger("Typed");
    ASSERT_EQ(framework::testing::SaveFileOf(exchanger, (m_folder / "plainfile.exc").string()), 0);
    FileDialogBoxes boxes(QMessageBox::Ok);

    // A document.
    std::string title;
    CTheoreticalCycleDocuments documents(
        TheoreticalCycleFileType(), {[] {}, [] {}, [&title](const std::string& shown) { title = shown; }}, m_files);
    {
        TypeIntoNextFileDialog typing(QStringLiteral("plainfile"));
        EXPECT_TRUE(documents.OnFileOpen());
    }
    EXPECT_EQ(title, (m_folder / "plainfile.tcf").string());
    EXPECT_EQ(documents.study().FindRealVariable("TheoCycCondTemp")->value, 313.15);

    // A component.
    TypeIntoNextFileDialog typing(QStringLiteral("plainfile"));
    const std::string chosen = ChooseComponentFileToOpen(m_files, appcore::ExchangerFileType());
    EXPECT_EQ(chosen, (m_folder / "plainfile.exc").string());
    components::CHeatExchanger loaded("Aux");
    EXPECT_TRUE(appcore::LoadComponentFile(loaded, chosen));
    EXPECT_EQ(loaded.GetName(), "Typed");
    EXPECT_TRUE(boxes.texts.empty()) << boxes.texts.front().toStdString();
}

// A name typed in an open chooser: one that exists is opened as it is (the
// plate dialog's files have no extension), else the kind's extension is
// added, a dot in the name notwithstanding.
TEST_F(ProgramFileDialogsTest, AnOpenChooserTakesAnExistingNameAsTyped) {
    const struct {
        const char* file;
        const char* typed;
    } rows[] = {
        {"plates", "plates"},
        {"Cond 3.5 kW.exc", "Cond 3.5 kW"},
        {"Verdampfer v1.2.exc", "Verdampfer v1.2.exc"},
        // Saved with the extension in capitals: found in any case.
        {"Kondensator.EXC", "Kondensator"},
    };
    FileDialogBoxes boxes(QMessageBox::Ok);
    for (const auto& row : rows) {
        SCOPED_TRACE(row.typed);
        components::CHeatExchanger exchanger(row.file);
        ASSERT_EQ(framework::testing::SaveFileOf(exchanger, (m_folder / row.file).string()), 0);
        TypeIntoNextFileDialog typing(QString::fromUtf8(row.typed));
        const std::string chosen = ChooseComponentFileToOpen(m_files, appcore::ExchangerFileType());
        EXPECT_EQ(chosen, (m_folder / row.file).string());
        components::CHeatExchanger loaded("Aux");
        EXPECT_TRUE(appcore::LoadComponentFile(loaded, chosen));
        EXPECT_EQ(loaded.GetName(), row.file);
    }
    EXPECT_TRUE(boxes.texts.empty()) << boxes.texts.front().toStdString();
}

// A name typed where a file of that very name and one with the kind's
// extension both exist: the question is about the file with the extension,
// and that file alone is written after Yes; after No nothing is written.
TEST_F(ProgramFileDialogsTest, TheSaveQuestionNamesTheFileWritten) {
    for (const std::string name : {"plainfile", "Anlage R-410A 3.5 kW"}) {
        std::ofstream(m_folder / name) << "a file of no kind";
        std::ofstream(m_folder / (name + ".exc")) << "the earlier exchanger";
        components::CHeatExchanger exchanger("Cond 1");
        exchanger.FindIntegerVariable("PlateNumberPlates")->value = 30;
        for (const QMessageBox::StandardButton answer : {QMessageBox::No, QMessageBox::Yes}) {
            SCOPED_TRACE(name + (answer == QMessageBox::Yes ? ", yes" : ", no"));
            FileDialogBoxes boxes(answer);
            TypeIntoNextFileDialog typing(QString::fromStdString(name));
            SaveComponentFile(
                exchanger, [] { return true; }, m_files, appcore::ExchangerFileType());
            ASSERT_EQ(boxes.texts.size(), 1u);
            EXPECT_EQ(boxes.texts[0].toStdString(), name + ".exc already exists.\nDo you want to replace it?");
            EXPECT_EQ(FileBytes(m_folder / name), "a file of no kind");
            components::CHeatExchanger written("");
            if (answer == QMessageBox::No) {
                EXPECT_EQ(FileBytes(m_folder / (name + ".exc")), "the earlier exchanger");
            } else {
                ASSERT_EQ(written.LoadFromFile((m_folder / (name + ".exc")).string()), 0);
                EXPECT_EQ(written.FindIntegerVariable("PlateNumberPlates")->value, 30);
            }
        }
    }
}

// Names of 256 bytes typed in the save chooser: the program, not the
// dialog, refuses them and says why; one byte less is written. Qt counts
// letters: it greys out Save at 256 of them typed and keeps the dialog open
// without a word when the extension makes 256; a name of two-byte letters
// passes its count.
TEST_F(ProgramFileDialogsTest, ANameTooLongIsRefusedWithTheReason) {
    std::string cyrillic;
    for (int i = 0; i < 126; ++i)
        cyrillic += "Ц";
    const struct {
        std::string typed;
        std::string file;
        bool written;
    } rows[] = {
        {std::string(252, 'a') + ".exc", std::string(252, 'a') + ".exc", false},
        {std::string(252, 'c'), std::string(252, 'c') + ".exc", false},
        {cyrillic, cyrillic + ".exc", false},
        {std::string(251, 'b'), std::string(251, 'b') + ".exc", true},
    };
    components::CHeatExchanger exchanger("Cond 1");
    for (const auto& row : rows) {
        SCOPED_TRACE(row.typed.size());
        const fs::path file = m_folder / row.file;
        ui::testing::ScriptedPresenter presenter;
        {
            FileDialogBoxes boxes(QMessageBox::Ok);
            TypeIntoNextFileDialog typing(QString::fromStdString(row.typed));
            SaveComponentFile(
                exchanger, [] { return true; }, m_files, appcore::ExchangerFileType());
            EXPECT_TRUE(boxes.texts.empty()) << boxes.texts.front().toStdString();
        }
        if (row.written) {
            EXPECT_TRUE(presenter.boxes.empty()) << presenter.boxes.front().text;
            EXPECT_TRUE(fs::is_regular_file(file));
            continue;
        }
        ASSERT_EQ(presenter.boxes.size(), 1u);
        EXPECT_EQ(presenter.boxes[0].text,
                  "Error Saving File.\n" + file.string() + ": " + std::generic_category().message(ENAMETOOLONG));
    }
    std::vector<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(m_folder))
        names.push_back(entry.path().filename().string());
    EXPECT_EQ(names, std::vector<std::string>{std::string(251, 'b') + ".exc"});
}

TEST_F(ProgramFileDialogsTest, ThePlateChooserAddsNoExtension) {
    std::ofstream(m_folder / "plainfile") << "a file of no kind";
    components::CHeatExchanger exchanger("Plates 1");
    FileDialogBoxes boxes(QMessageBox::Yes);
    TypeIntoNextFileDialog typing(QStringLiteral("plainfile"));
    appcore::SaveComponentFile(exchanger, [] { return true; }, m_files, {});
    ASSERT_EQ(boxes.texts.size(), 1u);
    EXPECT_EQ(boxes.texts[0].toStdString(), "plainfile already exists.\nDo you want to replace it?");
    components::CHeatExchanger written("");
    EXPECT_EQ(written.LoadFromFile((m_folder / "plainfile").string()), 0);
    EXPECT_FALSE(fs::exists(m_folder / "plainfile.exc"));
}

// Folders whose names the code page cannot all hold, through the real
// dialogs: a study and an exchanger saved there under such names are on the
// file system under exactly those names, and the open dialog takes them back.
TEST_F(ProgramFileDialogsTest, SavesAndOpensInFoldersNamedOutsideTheCodePage) {
    for (const char* folderName : {"Kälte Projekt", "Проекты"}) {
        SCOPED_TRACE(folderName);
        const fs::path folder = m_folder / fs::u8path(folderName);
        fs::create_directories(folder);
        // A file chosen there before: the dialogs start in its folder.
        appcore::LastFileFolder() = (folder / "earlier.tcf").string();
        FileDialogBoxes boxes(QMessageBox::Yes);

        CTheoreticalCycleDocuments saving(TheoreticalCycleFileType(), {[] {}, [] {}, [](const std::string&) {}},
                                          m_files);
        saving.study().FindRealVariable("TheoCycCondTemp")->value = 318.15;
        {
            TypeIntoNextFileDialog typing(QString::fromUtf8("Цикл Wärme"));
            ASSERT_TRUE(saving.OnFileSaveAs());
        }
        components::CHeatExchanger exchanger("\xC9vap 1");
        {
            TypeIntoNextFileDialog typing(QString::fromUtf8("Évap 1"));
            SaveComponentFile(
                exchanger, [] { return true; }, m_files, appcore::ExchangerFileType());
        }
        EXPECT_TRUE(fs::exists(folder / fs::u8path("Цикл Wärme.tcf")));
        EXPECT_TRUE(fs::exists(folder / fs::u8path("Évap 1.exc")));

        CTheoreticalCycleDocuments opening(TheoreticalCycleFileType(), {[] {}, [] {}, [](const std::string&) {}},
                                           m_files);
        {
            TypeIntoNextFileDialog typing(QString::fromUtf8("Цикл Wärme.tcf"));
            ASSERT_TRUE(opening.OnFileOpen());
        }
        EXPECT_EQ(opening.study().FindRealVariable("TheoCycCondTemp")->value, 318.15);
        TypeIntoNextFileDialog typing(QString::fromUtf8("Évap 1"));
        const std::string chosen = ChooseComponentFileToOpen(m_files, appcore::ExchangerFileType());
        EXPECT_EQ(fs::path(chosen), folder / fs::u8path("Évap 1.exc"));
        components::CHeatExchanger loaded("Aux");
        EXPECT_TRUE(appcore::LoadComponentFile(loaded, chosen));
        EXPECT_EQ(loaded.GetName(), "\xC9vap 1");
        EXPECT_TRUE(boxes.texts.empty()) << boxes.texts.front().toStdString();
    }
}

}  // namespace
}  // namespace studies
