#include <QApplication>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>
#include <utility>

#include "desktop/ui/calyx_dialog.h"
#include "desktop/ui/desktop_seams.h"
#include "desktop/ui/place_window.h"
#include "desktop/ui/qt_text.h"
#include "desktop/ui/testing/gui_fakes.h"
#include "desktop/ui/testing/type_into_file_dialog.h"
#include "framework/messages.h"
#include "framework/settings_files.h"
#include "testing/scoped_value.h"

namespace ui {
namespace {

TEST(QtTextTest, CodePageCrossingBothWays) {
    struct Row {
        const char* name;
        std::string cp1252;
        QString unicode;
        std::string back;  // what the edit stores when the user types `unicode`
    };
    const Row rows[] = {
        {"plain ASCII", "Copper 1/4", QStringLiteral("Copper 1/4"), "Copper 1/4"},
        {"Latin-1 half",
         "MX\xB2 \xB0"
         "C",
         QString::fromUtf8("MX² °C"),
         "MX\xB2 \xB0"
         "C"},
        {"0x80-0x9F table", "\x80\x92\x96", QString::fromUtf8("€’–"), "\x80\x92\x96"},
        {"characters without a byte are dropped", "", QString::fromUtf8("a→b✓c"), "abc"},
        {"a surrogate pair is one character", "", QString::fromUtf8("x😀y"), "xy"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        if (!row.cp1252.empty()) {
            EXPECT_EQ(toQString(row.cp1252), row.unicode);
        }
        EXPECT_EQ(toCp1252(row.unicode), row.back);
    }
    // Every byte survives the round trip, the undefined ones included.
    std::string all;
    for (int byte = 1; byte < 256; ++byte)
        all += static_cast<char>(byte);
    EXPECT_EQ(toCp1252(toQString(all)), all);
}

TEST(PlaceWindowTest, WindowCoversTheControlInItsParentsCoordinates) {
    QWidget dialog;
    dialog.resize(400, 300);
    auto* panel = new QWidget(&dialog);
    panel->setGeometry(30, 40, 300, 200);
    auto* control = new QLabel(panel);
    control->setGeometry(15, 25, 120, 60);
    // The window belongs to the dialog, the control to a panel inside it.
    auto* picture = new QWidget(&dialog);
    picture->setGeometry(0, 0, 10, 10);
    PlaceWindowOnControl(picture, control);
    EXPECT_EQ(picture->geometry(), QRect(45, 65, 120, 60));

    auto* sibling = new QWidget(panel);
    PlaceWindowOnControl(sibling, control);
    EXPECT_EQ(sibling->geometry(), QRect(15, 25, 120, 60));
}

class TopicDialog : public CalyxDialog {
public:
    std::string helpTopic() const override { return "::/7.htm"; }
};

TEST(CalyxDialogTest, F1OpensTheDialogsTopicOnlyForTheProgramsOwnTitle) {
    namespace fs = std::filesystem;
    // The program runs in <data>/bin; the pages are in <data>/help.
    fs::create_directories("data/bin");
    fs::create_directories("data/help");
    std::ofstream("data/help/7.htm") << "<html></html>";
    const fs::path page = fs::absolute("data/help/7.htm");
    fs::current_path("data/bin");
    const calyx::testing::ScopedValue keepTitle(framework::theConfiguration.PROGRAMTITLE);
    for (const char* title : {"Calyx", "Calyx Pro"}) {
        SCOPED_TRACE(title);
        framework::theConfiguration.PROGRAMTITLE = title;
        testing::RecordingHelpViewer viewer;
        TopicDialog dialog;
        dialog.show();
        QTest::keyClick(&dialog, Qt::Key_F1);
        const bool own = std::string(title) == "Calyx";
        ASSERT_EQ(viewer.pages.size(), own ? 1u : 0u);
        if (own) {
            EXPECT_EQ(fs::weakly_canonical(viewer.pages[0]), fs::weakly_canonical(page));
        }
    }
}

// A dialog that names no cancel result keeps Qt's Rejected for Escape and
// the close box; one that names kIdCancel ends with it.
TEST(CalyxDialogTest, EscapeAndTheCloseBoxEndWithTheCancelResult) {
    class CancelDialog : public CalyxDialog {
    public:
        explicit CancelDialog(bool named) {
            if (named)
                setCancelResult(forms::kIdCancel);
        }
    };
    for (const bool named : {false, true}) {
        SCOPED_TRACE(named ? "kIdCancel" : "no cancel result");
        CancelDialog escaped(named);
        escaped.setResult(7);
        escaped.show();
        QTest::keyClick(&escaped, Qt::Key_Escape);
        EXPECT_EQ(escaped.result(), named ? forms::kIdCancel : int(QDialog::Rejected));
        EXPECT_FALSE(escaped.isVisible());
        CancelDialog closed(named);
        closed.setResult(7);
        closed.show();
        closed.close();
        EXPECT_EQ(closed.result(), named ? forms::kIdCancel : int(QDialog::Rejected));
    }
}

// Enter in a dialog: a push button with the focus takes it; elsewhere it
// presses the default button while that is shown and enabled, and nothing
// without one. The keypad's Enter as Return.
TEST(CalyxDialogTest, EnterPressesTheFocusedButtonElseTheShownEnabledDefault) {
    struct Row {
        const char* name;
        bool onButton;
        bool named;
        bool hidden;
        bool disabled;
        const char* clicked;
    };
    const Row rows[] = {
        {"on another button", true, true, false, false, "other"},
        {"in an edit", false, true, false, false, "default"},
        {"default hidden", false, true, true, false, ""},
        {"default disabled", false, true, false, true, ""},
        {"no default", false, false, false, false, ""},
    };
    const std::pair<Qt::Key, Qt::KeyboardModifiers> keys[] = {{Qt::Key_Return, Qt::NoModifier},
                                                              {Qt::Key_Enter, Qt::KeypadModifier}};
    for (const Row& row : rows) {
        for (const auto& [key, modifiers] : keys) {
            SCOPED_TRACE(std::string(row.name) + (key == Qt::Key_Enter ? ", keypad Enter" : ", Return"));
            CalyxDialog dialog;
            auto* edit = new QLineEdit(&dialog);
            QPushButton* byDefault =
                CalyxDialog::makeButton(QStringLiteral("Ok"), QStringLiteral("default"), &dialog);
            byDefault->setDefault(row.named);
            byDefault->setHidden(row.hidden);
            byDefault->setEnabled(!row.disabled);
            QPushButton* other = CalyxDialog::makeButton(QStringLiteral("Other"), QStringLiteral("other"), &dialog);
            std::string clicked;
            for (QPushButton* button : {byDefault, other})
                QObject::connect(button, &QPushButton::clicked,
                                 [&clicked, button] { clicked += button->objectName().toStdString(); });
            dialog.show();
            QWidget* focus = row.onButton ? static_cast<QWidget*>(other) : edit;
            focus->setFocus();
            QTest::keyClick(focus, key, modifiers);
            EXPECT_EQ(clicked, row.clicked);
        }
    }
}

// Return in a question presses its default button: Yes in a plain
// question, No in one whose Yes would replace another's work.
TEST(DesktopMessagePresenterTest, ReturnPressesTheQuestionsDefaultButton) {
    DesktopMessagePresenter presenter;
    const struct {
        const char* name;
        std::function<int()> ask;
        int answer;
    } rows[] = {
        {"a plain question", [&] { return presenter.AskYesNoUtf8("Calyx", "Go on?"); }, framework::kIdYes},
        {"a question before a file is replaced",
         [&] { return presenter.AskYesNoDefaultNoUtf8("Calyx", "/a/Цикл.tcf has changed.\nReplace it?"); },
         framework::kIdNo},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        bool pressed = false;
        auto* timer = new QTimer(qApp);
        QObject::connect(timer, &QTimer::timeout, timer, [timer, &pressed] {
            QWidget* box = QApplication::activeModalWidget();
            if (box == nullptr)
                return;
            QTest::keyClick(box, Qt::Key_Return);
            pressed = true;
            timer->deleteLater();
        });
        timer->start(5);
        EXPECT_EQ(row.ask(), row.answer);
        EXPECT_TRUE(pressed);
    }
}

TEST(GuiTestMainTest, ScriptedRunsAnswerAndRestoreTheFailingDefault) {
    CalyxDialog dialog;
    dialog.setObjectName(QStringLiteral("probe"));
    {
        testing::ScriptedDialogRunner runner;
        runner.steps.push_back([](QDialog& d) {
            d.done(QDialog::Accepted);
            return d.result();
        });
        EXPECT_EQ(dialog.runModal(), QDialog::Accepted);
        ASSERT_EQ(runner.ran.size(), 1u);
        EXPECT_EQ(runner.ran[0], QStringLiteral("probe"));
    }
    // Outside the script the failing runner is back: an unscripted run is a
    // failure of the test, reported without blocking.
    EXPECT_NONFATAL_FAILURE(dialog.runModal(), "unscripted modal run of \"probe\"");
}

// The save chooser starts in the folder it is given and offers the name,
// whatever file of the folder was chosen last; without a name it offers none.
TEST(DesktopFileChooserTest, SaveStartsInTheFolderOfferingTheName) {
    const QString folder = QString::fromStdString(std::filesystem::current_path().string());
    std::ofstream("scrollA.cmp") << "another kind's file";
    for (const QString& name : {QStringLiteral("Cond 1.exc"), QString()}) {
        SCOPED_TRACE(name.toStdString());
        const std::unique_ptr<QFileDialog> dialog =
            makeSaveDialog(nullptr, QStringLiteral("Save As"), folder, name,
                           QStringLiteral("Exchanger Definition (*.exc);;All files (*)"));
        dialog->setOption(QFileDialog::DontUseNativeDialog);
        EXPECT_EQ(dialog->acceptMode(), QFileDialog::AcceptSave);
        EXPECT_EQ(dialog->directory().absolutePath(), folder);
        const auto* field = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        ASSERT_NE(field, nullptr);
        EXPECT_EQ(field->text(), name);
    }
}

// The choosers correct the typed name, clear the list's choice and enable
// their button through Qt's own children, found by the names Qt gives them
// (no public interface reaches them). A Qt that renames one builds as
// before and silently loses the correction: this test names them.
TEST(DesktopFileChooserTest, QtsChildrenThatTheChoosersUseAreFound) {
    const QString folder = QString::fromStdString(std::filesystem::current_path().string());
    const QString filter = QStringLiteral("Exchanger Definition (*.exc);;All files (*)");
    const std::unique_ptr<QFileDialog> dialogs[] = {
        makeOpenDialog(nullptr, QStringLiteral("Open"), folder, filter),
        makeSaveDialog(nullptr, QStringLiteral("Save As"), folder, QString(), filter)};
    for (const std::unique_ptr<QFileDialog>& dialog : dialogs) {
        SCOPED_TRACE(dialog->windowTitle().toStdString());
        dialog->setOption(QFileDialog::DontUseNativeDialog);
        EXPECT_NE(dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")), nullptr);
        EXPECT_NE(dialog->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox")), nullptr);
        EXPECT_NE(dialog->findChild<QListView*>(QStringLiteral("listView")), nullptr);
    }
}

// The home folder of the process for the lifetime of the object.
class ScopedHome {
public:
    explicit ScopedHome(const std::filesystem::path& home) : m_previous(qgetenv("HOME")) {
        qputenv("HOME", QFile::encodeName(QString::fromStdString(home.string())));
    }
    ~ScopedHome() { qputenv("HOME", m_previous); }
    ScopedHome(const ScopedHome&) = delete;
    ScopedHome& operator=(const ScopedHome&) = delete;

private:
    QByteArray m_previous;
};

using ui::testing::TypeIntoNextFileDialog;

// A default folder that a chooser cannot show, as that of a data folder
// whose path is no UTF-8 ("K\xE4lte alt", which reaches Qt as U+FFFD): each
// chooser starts in the home folder, the first says why, and a name typed
// there comes back as a full path in that folder, never in the program's
// working folder.
TEST(DesktopFileChooserTest, AFolderThatCannotBeShownStartsInTheHomeFolder) {
    namespace fs = std::filesystem;
    const fs::path home = fs::current_path() / "home";
    fs::create_directories(home);
    std::ofstream(home / "Theoretical2.tcf") << "a study";
    const ScopedHome scopedHome(home);
    const std::string notUtf8 = (fs::current_path() / "K\xE4lte alt" / "data").string();
    fs::create_directories(notUtf8);
    const QString filter = QStringLiteral("Theoretical Cycle file (*.tcf);;All files (*)");
    const QString homeFolder = QString::fromStdString(home.string());
    testing::ScriptedPresenter presenter;
    DesktopFileChooser chooser;

    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        TypeIntoNextFileDialog typing(QStringLiteral("Theoretical1"));
        const QString answer = chooser.saveFile(nullptr, QStringLiteral("Save file as ..."), pathToQString(notUtf8),
                                                QStringLiteral("Theoretical1.tcf"), filter);
        EXPECT_EQ(typing.shown, homeFolder);
        EXPECT_EQ(answer, homeFolder + QStringLiteral("/Theoretical1.tcf"));
    }
    {
        TypeIntoNextFileDialog typing(QStringLiteral("Theoretical2"));
        EXPECT_EQ(chooser.openFile(nullptr, QStringLiteral("Open file..."), pathToQString(notUtf8), filter),
                  homeFolder + QStringLiteral("/Theoretical2.tcf"));
        EXPECT_EQ(typing.shown, homeFolder);
    }
    ASSERT_EQ(presenter.boxes.size(), 1u) << "said once";
    EXPECT_EQ(presenter.boxes[0].kind, testing::ScriptedPresenter::Kind::plain);
    EXPECT_EQ(presenter.boxes[0].text, "The folder \"" + (fs::current_path() / "K\uFFFDlte alt" / "data").string() +
                                           "\" cannot be shown: its name is not in UTF-8.\n"
                                           "The chooser starts in the home folder \"" +
                                           home.string() + "\".");

    // A default folder that is gone: the same, with its own reason.
    const fs::path gone = fs::current_path() / "Kälte neu";
    {
        TypeIntoNextFileDialog typing(QStringLiteral("Theoretical1"));
        EXPECT_EQ(chooser.saveFile(nullptr, QStringLiteral("Save file as ..."),
                                   QString::fromStdString(gone.string()), QString(), filter),
                  homeFolder + QStringLiteral("/Theoretical1.tcf"));
    }
    ASSERT_EQ(presenter.boxes.size(), 2u);
    EXPECT_EQ(presenter.boxes[1].text, "The folder \"" + gone.string() +
                                           "\" cannot be shown: it does not exist.\n"
                                           "The chooser starts in the home folder \"" +
                                           home.string() + "\".");
    EXPECT_FALSE(fs::exists(fs::current_path() / "Theoretical1.tcf"));
}

// The save chooser never answers a file that its save will refuse: the
// refusal is said before Qt asks whether to replace the file, and the
// chooser stays open for another name (here it is then cancelled). A file
// the save takes is answered, after Qt's question where it exists.
TEST(DesktopFileChooserTest, ASaveThatWillBeRefusedIsRefusedBeforeAnyQuestion) {
    const QString folder = QString::fromStdString(std::filesystem::current_path().string());
    std::ofstream("shown.tcf") << "the study another window shows";
    std::ofstream("kept.tcf") << "a study no window shows";
    testing::ScriptedPresenter presenter;
    DesktopFileChooser chooser;
    const SaveVeto refuses = [&](const QString& path) {
        if (QFileInfo(path).fileName() != QStringLiteral("shown.tcf"))
            return false;
        framework::ShowPlainMessageUtf8(path.toStdString() + ": it is open in another window");
        return true;
    };
    // Qt's own question, were it asked: counted and answered Yes.
    int asked = 0;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&asked] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            ++asked;
            box->button(QMessageBox::Yes)->click();
        }
    });
    watch.start(5);
    const struct {
        const char* typed;
        QString answer;
        int refusals;
        int asked;
    } rows[] = {
        {"shown", QString(), 1, 0},
        {"shown.tcf", QString(), 1, 0},
        {"kept", folder + QStringLiteral("/kept.tcf"), 0, 1},
        {"new", folder + QStringLiteral("/new.tcf"), 0, 0},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.typed);
        presenter.boxes.clear();
        asked = 0;
        TypeIntoNextFileDialog typing(QString::fromUtf8(row.typed));
        EXPECT_EQ(chooser.saveFile(nullptr, QStringLiteral("Save file as ..."), folder, QString(),
                                   QStringLiteral("Theoretical Cycle file (*.tcf);;All files (*)"), refuses),
                  row.answer);
        EXPECT_EQ(asked, row.asked);
        ASSERT_EQ(presenter.boxes.size(), std::size_t(row.refusals));
        if (row.refusals > 0) {
            EXPECT_EQ(presenter.boxes[0].text, folder.toStdString() + "/shown.tcf: it is open in another window");
        }
    }
}

// Where no folder is shown (the list of drives), a name typed is refused
// with a note: it would land in the root or in the working folder.
TEST(DesktopFileChooserTest, ANameTypedWhereNoFolderIsShownIsRefused) {
    testing::ScriptedPresenter presenter;
    DesktopFileChooser chooser;
    TypeIntoNextFileDialog typing(QStringLiteral("Theoretical1"),
                                  [](QFileDialog& dialog) { dialog.setDirectory(QString()); });
    EXPECT_EQ(chooser.saveFile(nullptr, QStringLiteral("Save file as ..."),
                               QString::fromStdString(std::filesystem::current_path().string()), QString(),
                               QStringLiteral("Theoretical Cycle file (*.tcf);;All files (*)")),
              QString());
    ASSERT_EQ(presenter.boxes.size(), 1u);
    EXPECT_EQ(presenter.boxes[0].text, "Choose the folder of the file first.");
}

}  // namespace
}  // namespace ui
