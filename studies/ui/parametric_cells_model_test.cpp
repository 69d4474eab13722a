// A model test of the parametric grid's cells as a user meets them: seeded
// random sequences of keys typed on the grid and in its editor, caret moves
// and selections, F2, Enter and Escape, pastes (with minus signs U+2212,
// blanks, tabs, line ends and empty pieces) and commits (OK's checks and
// write-back), each commit compared with a small reference model of the rule:
// a stored case is the value before, or exactly the number the reference
// reads from the text the cell showed, or, for a text still the one it was
// shown with, exactly the value it was shown from; never anything else.
#include <QApplication>
#include <QClipboard>
#include <QTest>
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <iostream>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "desktop/controls/edit_grid.h"
#include "desktop/ui/qt_text.h"
#include "desktop/ui/testing/gui_fakes.h"
#include "desktop/ui/testing/waits.h"
#include "fluids/staged_refrigerants_test_support.h"
#include "framework/context.h"
#include "framework/unit_systems.h"
#include "studies/parametric_study.h"
#include "studies/theoretical_cycle.h"
#include "studies/ui/generic_parametrics_dialog.h"

namespace studies {
namespace {

using ui::testing::ScriptedPresenter;

constexpr int kCases = 3;
constexpr int kFirstCase = ParametricStudyEditor::kFirstCaseColumn;
constexpr int kCondensationTemperature = 3;

// The reference reading of a number text: blanks around it, an optional
// sign ("-", "+" or U+2212), digits with one optional decimal point ("." or
// ","), an optional exponent "E"/"e" with its own sign and digits; the whole
// text, and a finite double. Written from the rule, not from the program.
std::optional<double> ReferenceNumber(const QString& typed) {
    QString text = typed.trimmed();
    std::string plain;
    int i = 0;
    const auto at = [&](int k) { return k < text.size() ? text[k] : QChar(); };
    if (at(i) == QChar(0x2212) || at(i) == QLatin1Char('-')) {
        plain += '-';
        ++i;
    } else if (at(i) == QLatin1Char('+')) {
        ++i;
    }
    int digits = 0;
    bool point = false;
    for (; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) {
            plain += char(c.unicode());
            ++digits;
        } else if ((c == QLatin1Char('.') || c == QLatin1Char(',')) && !point) {
            plain += '.';
            point = true;
        } else {
            break;
        }
    }
    if (digits == 0)
        return std::nullopt;
    if (at(i) == QLatin1Char('E') || at(i) == QLatin1Char('e')) {
        plain += 'e';
        ++i;
        if (at(i) == QChar(0x2212) || at(i) == QLatin1Char('-')) {
            plain += '-';
            ++i;
        } else if (at(i) == QLatin1Char('+')) {
            ++i;
        }
        int exponentDigits = 0;
        for (; i < text.size() && at(i) >= QLatin1Char('0') && at(i) <= QLatin1Char('9'); ++i, ++exponentDigits)
            plain += char(at(i).unicode());
        if (exponentDigits == 0)
            return std::nullopt;
    }
    if (i != text.size())
        return std::nullopt;
    // from_chars: the C locale's reading whatever locale the test runs in.
    double value = 0.0;
    const auto [end, error] = std::from_chars(plain.data(), plain.data() + plain.size(), value);
    if (error != std::errc() || end != plain.data() + plain.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

// The reference of a paste: the pieces from the text as pasted; tabs and
// line ends that end it are no pieces; an empty piece, a piece past the
// last row or case, or one that is no number refuses it whole.
struct ReferencePiece {
    int row, col;
    double value;
};
std::optional<std::vector<ReferencePiece>> ReferencePaste(QString text, int row, int col, int rows, int cols) {
    while (!text.isEmpty() && (text.back() == QLatin1Char('\t') || text.back() == QLatin1Char('\r') ||
                               text.back() == QLatin1Char('\n')))
        text.chop(1);
    std::vector<ReferencePiece> pieces;
    if (text.isEmpty())
        return pieces;
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (int r = 0; r < lines.size(); ++r) {
        const QStringList cells = lines[r].split(QLatin1Char('\t'));
        for (int c = 0; c < cells.size(); ++c) {
            const std::optional<double> value = ReferenceNumber(cells[c]);
            if (row + r >= rows || col + c >= cols || !value)
                return std::nullopt;
            pieces.push_back({row + r, col + c, *value});
        }
    }
    return pieces;
}

class ParametricCellsModel {
public:
    explicit ParametricCellsModel(std::uint32_t seed)
        : m_random(seed),
          m_context({.unitSystems = const_cast<framework::CUnitSystems*>(&fluids::testing::StagedSiUnits())}),
          m_dialog(fluids::testing::StagedRefrigerants(), fluids::testing::StagedSiUnits()) {
        m_study = std::make_unique<CTheoreticalCycle>();
        m_study->FindIntegerVariable("TheoCycParametrics")->value = 1;
        m_study->SetCaseCount(kCases);
        m_condensation = m_study->FindRealVariable("TheoCycCondTemp");
        m_condensation->varied = true;
        // More digits than a cell shows.
        for (int k = 0; k < kCases; ++k)
            m_condensation->caseValues[std::size_t(k)] = 273.15 + 30.0 + 10.0 * Uniform() + 1e-7 * k;
        m_shownFrom = m_condensation->caseValues;
        m_record.SetTheoreticalCycle(*m_study);
        m_dialog.Open(m_record);
        EXPECT_TRUE(ui::testing::ShowActive(m_dialog));
        m_grid = m_dialog.Grid();
        for (int k = 0; k < kCases; ++k)
            m_shownTexts.push_back(Cell(kFirstCase + k));
    }

    void Run(int steps) {
        for (int step = 0; step < steps && !::testing::Test::HasFailure(); ++step) {
            switch (Pick(10)) {
                case 0:
                    Choose();
                    break;
                case 1:
                case 2:
                    TypeOnGrid();
                    break;
                case 3:
                case 4:
                    EditorKeys();
                    break;
                case 5:
                    Paste();
                    break;
                case 6:
                    OpenEditor();
                    break;
                case 7:
                    CloseEditor();
                    break;
                default:
                    Commit();
                    break;
            }
        }
        CloseEditor();
        Commit();
    }

private:
    int Pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(m_random); }
    double Uniform() { return std::uniform_real_distribution<double>(0.0, 1.0)(m_random); }
    std::string Cell(int col) const { return m_grid->GetTextMatrix(1, col); }
    bool EditorOpen() const { return !m_grid->editor()->isHidden(); }
    controls::CGridInPlaceEdit* Editor() const { return m_grid->editor(); }

    void Choose() {
        if (EditorOpen())
            return;
        m_grid->setFocus();
        m_grid->SetRow(1);
        m_grid->SetCol(kFirstCase + Pick(kCases));
    }

    QChar RandomKey() {
        static const QString keys = QStringLiteral("0123456789.,-EeE x+");
        return keys[Pick(int(keys.size()))];
    }

    // A key typed on the chosen cell replaces its text: what the editor then
    // shows is the key (or the point a "," stands for) or nothing (a key the
    // cell never takes), never the old text with the key after it.
    void TypeOnGrid() {
        if (EditorOpen())
            return;
        Choose();
        const QChar key = RandomKey();
        const std::string before = Cell(m_grid->GetCol());
        QTest::keyClick(m_grid, key.toLatin1());
        if (!EditorOpen())
            return;
        const QString shown = Editor()->text();
        EXPECT_LE(shown.size(), 1) << "typing '" << key.toLatin1() << "' over \"" << before << "\" showed \""
                                   << shown.toStdString() << "\"";
    }

    void EditorKeys() {
        if (!EditorOpen())
            return;
        switch (Pick(7)) {
            case 0:
                QTest::keyClick(Editor(), Qt::Key_Backspace);
                break;
            case 1:
                QTest::keyClick(Editor(), Pick(2) == 0 ? Qt::Key_Home : Qt::Key_End);
                break;
            case 2:
                QTest::keyClick(Editor(), Qt::Key_Left, Pick(2) == 0 ? Qt::ShiftModifier : Qt::NoModifier);
                break;
            case 3:
                Editor()->selectAll();
                break;
            default:
                QTest::keyClick(Editor(), RandomKey().toLatin1());
                break;
        }
    }

    void OpenEditor() {
        if (EditorOpen())
            return;
        Choose();
        const std::string before = Cell(m_grid->GetCol());
        QTest::keyClick(m_grid, Pick(2) == 0 ? Qt::Key_F2 : Qt::Key_Return);
        ASSERT_TRUE(EditorOpen());
        EXPECT_EQ(ui::toCp1252(Editor()->text()), before);
    }

    // Enter, Escape, a move to another cell or Ok by its letter with the
    // editor still open; a refused text stays in the editor (Enter, Ok) or
    // in no cell, with one box.
    void CloseEditor() {
        if (!EditorOpen())
            return;
        if (Pick(4) == 0) {
            OkWithTheEditorOpen();
            return;
        }
        const int col = m_grid->GetCol();
        const std::string before = Cell(col);
        const QString typed = Editor()->text();
        ScriptedPresenter presenter;
        const int how = Pick(3);
        if (how == 0) {
            QTest::keyClick(Editor(), Qt::Key_Escape);
            EXPECT_EQ(Cell(col), before);
        } else {
            if (how == 1)
                QTest::keyClick(Editor(), Qt::Key_Return);
            else
                m_grid->SetCol(kFirstCase + (col - kFirstCase + 1) % kCases);
            const bool taken = typed.trimmed().isEmpty() || ReferenceNumber(typed).has_value();
            EXPECT_EQ(Cell(col), taken ? ui::toCp1252(typed) : before)
                << "editor \"" << typed.toStdString() << "\"";
            EXPECT_EQ(presenter.boxes.size(), taken ? 0u : 1u) << "editor \"" << typed.toStdString() << "\"";
        }
        if (EditorOpen())
            QTest::keyClick(Editor(), Qt::Key_Escape);
    }

    QString RandomPiece() {
        switch (Pick(8)) {
            case 0:
                return QString();  // an empty spreadsheet cell
            case 1:
                return QStringLiteral(" ");
            case 2:
                return QString(QChar(0x2212)) + QString::number(Pick(90) + 10) + QStringLiteral(".5");
            case 3:
                return QStringLiteral("1.5E") + QChar(0x2212) + QStringLiteral("3");
            case 4:
                return QStringLiteral("45,125");
            case 5:
                return QStringLiteral("5") + QChar(0x2009) + QStringLiteral("000");  // a thin space
            default:
                return QStringLiteral(" ") + QString::number(20 + Pick(40)) + QStringLiteral(".12345 ");
        }
    }

    void Paste() {
        if (EditorOpen())
            return;
        Choose();
        QString text;
        const int pieces = 1 + Pick(3);
        for (int p = 0; p < pieces; ++p) {
            text += RandomPiece();
            if (p + 1 < pieces)
                text += Pick(4) == 0 ? QStringLiteral("\r\n") : QStringLiteral("\t");
        }
        switch (Pick(4)) {
            case 0:
                text += QStringLiteral("\r\n");
                break;
            case 1:
                text += QStringLiteral("\t");
                break;
            default:
                break;
        }
        const int col = m_grid->GetCol();
        std::vector<std::string> before;
        for (int k = 0; k < kCases; ++k)
            before.push_back(Cell(kFirstCase + k));
        const auto reference = ReferencePaste(text, 1, col, m_grid->GetRows(), m_grid->GetCols());
        QGuiApplication::clipboard()->setText(text);
        ScriptedPresenter presenter;
        QTest::keyPress(m_grid, Qt::Key_Control, Qt::ControlModifier);
        QTest::keyClick(m_grid, Qt::Key_V, Qt::ControlModifier);
        QTest::keyRelease(m_grid, Qt::Key_Control);
        const std::string shown = text.toStdString();
        if (!reference) {
            for (int k = 0; k < kCases; ++k)
                EXPECT_EQ(Cell(kFirstCase + k), before[std::size_t(k)]) << "a refused paste of \"" << shown << "\"";
            EXPECT_EQ(presenter.boxes.size(), 1u) << "a refused paste of \"" << shown << "\"";
            return;
        }
        EXPECT_TRUE(presenter.boxes.empty()) << "paste of \"" << shown << "\"";
        for (const ReferencePiece& piece : *reference) {
            const std::optional<double> cell = ReferenceNumber(ui::toQString(Cell(piece.col)));
            ASSERT_TRUE(cell.has_value()) << "paste of \"" << shown << "\"";
            EXPECT_NEAR(*cell, piece.value, 1e-11 * std::fabs(piece.value)) << "paste of \"" << shown << "\"";
        }
    }

    // The letter shows Ok down and presses it a moment later.
    void AltO() { ASSERT_TRUE(ui::testing::PressAltLetter(m_dialog, Qt::Key_O, Editor())); }

    // Alt+O while the editor is open: a text the cell takes goes into it
    // and Ok's checks and write-back follow (the dialog, once accepted, is
    // shown again for the next steps); a refused one stops Ok with one box,
    // the editor open on the text, selected, nothing stored.
    void OkWithTheEditorOpen() {
        const int col = m_grid->GetCol();
        const std::string before = Cell(col);
        const QString typed = Editor()->text();
        const bool taken = typed.trimmed().isEmpty() || ReferenceNumber(typed).has_value();
        if (!taken) {
            const std::vector<double> values = m_condensation->caseValues;
            ScriptedPresenter presenter;
            AltO();
            if (::testing::Test::HasFatalFailure())
                return;
            EXPECT_EQ(presenter.boxes.size(), 1u) << "Ok on \"" << typed.toStdString() << "\"";
            EXPECT_TRUE(m_dialog.isVisible());
            EXPECT_TRUE(EditorOpen());
            EXPECT_EQ(Editor()->selectedText(), typed);
            EXPECT_EQ(Cell(col), before);
            EXPECT_EQ(m_condensation->caseValues, values);
            QTest::keyClick(Editor(), Qt::Key_Escape);
            return;
        }
        Commit([&] {
            AltO();
            if (::testing::Test::HasFatalFailure())
                return false;
            EXPECT_FALSE(EditorOpen());
            EXPECT_EQ(Cell(col), ui::toCp1252(typed)) << "Ok on \"" << typed.toStdString() << "\"";
            const bool accepted = m_dialog.result() == QDialog::Accepted;
            EXPECT_EQ(accepted, !m_dialog.isVisible());
            if (accepted) {
                m_dialog.setResult(0);
                m_dialog.show();
                QApplication::setActiveWindow(&m_dialog);
            }
            return accepted;
        });
    }

    // OK's checks and write-back: taken whole with the rule's values, or
    // refused with everything as it was. `ok` runs them (the editor's
    // Accept when none).
    void Commit(const std::function<bool()>& ok = {}) {
        if (EditorOpen() && !ok)
            return;
        const std::vector<double> before = m_condensation->caseValues;
        std::vector<std::string> texts;
        for (int k = 0; k < kCases; ++k)
            texts.push_back(Cell(kFirstCase + k));
        // What the open editor holds is the cell's text at Ok.
        if (EditorOpen() && m_grid->GetCol() >= kFirstCase)
            texts[std::size_t(m_grid->GetCol() - kFirstCase)] = ui::toCp1252(Editor()->text());
        ScriptedPresenter presenter;
        presenter.answers.assign(8, framework::kIdYes);
        const bool accepted = ok ? ok() : m_dialog.Editor()->Accept();
        if (::testing::Test::HasFatalFailure())
            return;
        ++commits;
        taken += accepted ? 1 : 0;
        const auto& stored = m_condensation->caseValues;
        ASSERT_EQ(stored.size(), std::size_t(kCases));
        for (int k = 0; k < kCases; ++k) {
            SCOPED_TRACE("case " + std::to_string(k + 1) + " \"" + texts[std::size_t(k)] + "\"");
            const double now = stored[std::size_t(k)];
            if (!accepted) {
                EXPECT_EQ(now, before[std::size_t(k)]);
                continue;
            }
            if (texts[std::size_t(k)] == m_shownTexts[std::size_t(k)]) {
                EXPECT_EQ(now, m_shownFrom[std::size_t(k)]);
                continue;
            }
            const std::optional<double> read = ReferenceNumber(ui::toQString(texts[std::size_t(k)]));
            ASSERT_TRUE(read.has_value()) << "a text that is no number was taken";
            EXPECT_EQ(now, m_units().FromDisplay(*read, m_condensation->unitKind));
        }
        if (!accepted) {
            EXPECT_FALSE(presenter.boxes.empty()) << "refused without a word";
        }
    }

public:
    // Over every model: the commits made and those taken.
    static inline int commits = 0;
    static inline int taken = 0;

private:
    static const framework::CUnitSystems& m_units() { return fluids::testing::StagedSiUnits(); }

    std::mt19937 m_random;
    // What typing shows on its way (the key filter's own messages) is not
    // the rule's business here.
    ScriptedPresenter m_typing;
    framework::ScopedContext m_context;
    CGenericParametricsDlg m_dialog;
    std::unique_ptr<CTheoreticalCycle> m_study;
    CParametricStudy m_record;
    framework::CRealVariable* m_condensation = nullptr;
    controls::CEditGridwithVar* m_grid = nullptr;
    std::vector<double> m_shownFrom;
    std::vector<std::string> m_shownTexts;
};

TEST(ParametricCellsModelTest, RandomSequencesKeepTheRule) {
    // CALYX_MODEL_SEED replays a run.
    const char* given = std::getenv("CALYX_MODEL_SEED");
    const std::uint32_t first =
        given != nullptr ? std::uint32_t(std::strtoul(given, nullptr, 10)) : std::random_device{}();
    std::cout << "parametric cells model: first seed " << first << " (CALYX_MODEL_SEED)\n";
    for (std::uint32_t n = 0; n < 100 && !::testing::Test::HasFailure(); ++n) {
        const std::uint32_t seed = first + n;
        SCOPED_TRACE("seed " + std::to_string(seed));
        ParametricCellsModel model(seed);
        model.Run(60);
    }
    std::cout << "parametric cells model: " << ParametricCellsModel::taken << " of "
              << ParametricCellsModel::commits << " commits taken\n";
}

}  // namespace
}  // namespace studies
