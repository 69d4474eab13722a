// What an engineer types or pastes into the edit kit is stored as the number
// meant, or a box names the text: in an edit of 8 characters and one of 20,
// an edit of a whole number, a grid cell and a cell in kPa as the parametric
// grids have them. Whatever happens, what the entry stores is what it shows:
// no text is read by its leading part, no key or paste turns the number
// into another without a word.

#include <QApplication>
#include <QClipboard>
#include <QTest>
#include <QVBoxLayout>
#include <cmath>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <string_view>

#include "auxiliary/shared/unit_kinds.h"
#include "desktop/controls/edit_grid.h"
#include "desktop/controls/qt_form_window.h"
#include "desktop/controls/variable_edit.h"
#include "desktop/ui/qt_text.h"
#include "desktop/ui/testing/gui_fakes.h"
#include "desktop/ui/testing/waits.h"
#include "forms/form.h"
#include "forms/typed_numbers.h"
#include "framework/context.h"
#include "framework/named_variable.h"
#include "framework/unit_systems.h"
#include "platform/cp1252.h"

namespace controls {
namespace {

using ui::testing::ScriptedPresenter;

enum Entry { kEdit8, kEdit20, kIntegerEdit, kCell, kKpaCell, kEntries };
const char* const kEntryNames[kEntries] = {"8-character edit", "20-character edit", "whole-number edit",
                                           "grid cell", "kPa cell"};

constexpr double kInitial = 2.0;
// An entry left empty: an edit shows its default again (kInitial), a cell
// stays empty.
const double kEmpty = std::nan("");
// A box names the text.
constexpr std::optional<double> kBox = std::nullopt;

// The edits as a dialog's form builds them, so that OK over them is the
// dialogs' own (the form's limit check, then its store).
constexpr int kEdit8Id = 1;
constexpr int kEdit20Id = 2;
constexpr int kIntegerEditId = 3;
const forms::Form kEditsForm = {.width = 100,
                                .height = 52,
                                .controls = {
                                    {.id = kEdit8Id, .kind = forms::Kind::Value, .place = {4, 4, 80, 12}},
                                    {.id = kEdit20Id, .kind = forms::Kind::Value, .place = {4, 20, 80, 12}},
                                    {.id = kIntegerEditId, .kind = forms::Kind::Value, .place = {4, 36, 80, 12}},
                                }};

// The entries side by side in one window, each holding 2, in the staged
// unit systems (pressures in kPa).
class EnteredNumbersTest : public ::testing::Test {
public:
    EnteredNumbersTest() {
        units.Load(std::string(CALYX_DATA_DIR) + "/bin/conf/UnitSystem.bin");
        units.SetCurrentSystem(0);
        auto* layout = new QVBoxLayout(&window);
        fields->setMinimumSize(form.Size());
        for (QWidget* widget :
             {fields, static_cast<QWidget*>(cells), static_cast<QWidget*>(kpaCells), static_cast<QWidget*>(other)})
            layout->addWidget(widget);
        edit20->setMaximumTextLength(20);
        for (CEditGridwithVar* grid : {cells, kpaCells}) {
            grid->SetRows(2);
            grid->SetCols(2);
            grid->SetFixedRows(1);
            grid->SetFixedCols(1);
        }
        cells->AddRowBinding(&real, kBindReal);
        kpaCells->AddRowBinding(&pressure, kBindReal);
        window.resize(300, 400);
        EXPECT_TRUE(ui::testing::ShowActive(window));
    }

    // Every entry showing 2 again (an edit holding a refused text first, a
    // cell's editor kept open on one closed by Escape), the focus elsewhere.
    void Reset() {
        for (CEditGridwithVar* grid : {cells, kpaCells})
            if (!grid->editor()->isHidden())
                QTest::keyClick(grid->editor(), Qt::Key_Escape);
        real.value = kInitial;
        count.value = int(kInitial);
        form.Bind(kEdit8Id, &real);
        form.Bind(kEdit20Id, &real);
        form.Bind(kIntegerEditId, &count, forms::Binding::Integer);
        cells->SetTextMatrix(1, 1, "2");
        kpaCells->SetTextMatrix(1, 1, "2");
        other->setFocus();
    }

    CVariableEdit* Edit(int id) const { return qobject_cast<CVariableEdit*>(form.Widget(id)); }
    CVariableEdit* EditOf(Entry entry) const {
        return entry == kEdit8 ? edit8 : entry == kEdit20 ? edit20 : entry == kIntegerEdit ? integerEdit : nullptr;
    }
    CEditGridwithVar* GridOf(Entry entry) const { return entry == kCell ? cells : kpaCells; }

    // Keys as a user types them: into the edit with its text selected, or
    // into a cell's editor opened with the cell's text selected; then the
    // entry is left for another control.
    void Type(Entry entry, const QString& keys) {
        if (CVariableEdit* edit = EditOf(entry)) {
            edit->setFocus();
            edit->selectAll();
            QTest::keyClicks(edit, keys);
        } else {
            CEditGridwithVar* grid = GridOf(entry);
            grid->setFocus();
            grid->SetRow(1);
            grid->SetCol(1);
            grid->SimulateEnterKey();
            QTest::keyClicks(grid->editor(), keys);
        }
        other->setFocus();
    }
    // Ctrl+V over the edit's whole text, or on the cell.
    void Paste(Entry entry, const QString& text) {
        QGuiApplication::clipboard()->setText(text);
        QWidget* target = EditOf(entry);
        if (target != nullptr) {
            target->setFocus();
            EditOf(entry)->selectAll();
        } else {
            CEditGridwithVar* grid = GridOf(entry);
            grid->setFocus();
            grid->SetRow(1);
            grid->SetCol(1);
            target = grid;
            QTest::keyPress(target, Qt::Key_Control, Qt::ControlModifier);
        }
        QTest::keyClick(target, Qt::Key_V, Qt::ControlModifier);
        if (EditOf(entry) == nullptr)
            QTest::keyRelease(target, Qt::Key_Control);
        other->setFocus();
    }

    // OK over an edit (its limits checked, then stored) and the value
    // stored, in display units; a cell's number as its owner reads it.
    double Stored(Entry entry) {
        if (EditOf(entry) != nullptr) {
            const int id = entry == kEdit8 ? kEdit8Id : entry == kEdit20 ? kEdit20Id : kIntegerEditId;
            if (form.CheckLimits({id}, false))
                form.Store(id);
            return entry == kIntegerEdit ? double(count.value) : real.value;
        }
        const std::string text = GridOf(entry)->GetTextMatrix(1, 1);
        if (text.empty())
            return kEmpty;
        return forms::ReadTypedNumber(text).value.value_or(-1.0);
    }
    // The number an edit shows, as OK would store it; the initial value
    // when it shows no number its variable holds (a whole-number edit holds
    // whole numbers only).
    double Shown(Entry entry) const {
        const forms::TypedNumber typed = forms::ReadTypedNumber(ui::toCp1252(EditOf(entry)->text()));
        if (!typed.value || (entry == kIntegerEdit &&
                             (std::fabs(*typed.value) > 2147483647.0 || *typed.value != std::floor(*typed.value))))
            return kInitial;
        return *typed.value;
    }

    framework::CUnitSystems units;
    framework::ScopedContext context{{.unitSystems = &units}};
    framework::CRealVariable real{framework::RealDefinition{
        .key = "W", .label = "Width", .init = kInitial, .flags = {.decimals = true, .negative = true}}};
    framework::CIntegerVariable count{
        framework::IntegerDefinition{.key = "N", .label = "Rows", .init = int(kInitial)}};
    framework::CRealVariable pressure{framework::RealDefinition{.key = "P",
                                                                .label = "Pressure",
                                                                .unit = auxiliary::kUnitPressure,
                                                                .init = 2000,
                                                                .flags = {.decimals = true}}};
    QWidget window;
    QWidget* fields = new QWidget(&window);
    QtFormWindow form{*fields, kEditsForm};
    CVariableEdit* edit8 = Edit(kEdit8Id);
    CVariableEdit* edit20 = Edit(kEdit20Id);
    CVariableEdit* integerEdit = Edit(kIntegerEditId);
    CEditGridwithVar* cells = new CEditGridwithVar(&window);
    CEditGridwithVar* kpaCells = new CEditGridwithVar(&window);
    QLineEdit* other = new QLineEdit(&window);
};

bool SameValue(double a, double b) { return (std::isnan(a) && std::isnan(b)) || a == b; }

// The keys of a text that a number can hold, as an entry keeps them.
std::string NumberKeys(const std::string& text) {
    std::string kept;
    for (const char c : text)
        if (std::string_view("0123456789.,-eE").find(c) != std::string_view::npos)
            kept += c == ',' ? '.' : char(std::toupper(static_cast<unsigned char>(c)));
    return kept;
}

std::string Upper(std::string text) {
    for (char& c : text)
        c = char(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

TEST_F(EnteredNumbersTest, TypedOrPastedTheNumberMeantIsStoredOrABoxNamesTheText) {
    struct Row {
        const char* text;
        bool pasted;
        std::optional<double> meant[kEntries];  // kBox: a box names the text
    };
    const std::optional<double> B = kBox;
    const Row rows[] = {
        // Ten characters: the 8-character edit cannot take them typed; pasted,
        // they show as "0.12345".
        {"1.2345e-01", false, {B, 0.12345, B, 0.12345, 0.12345}},
        {"1.2345e-01", true, {0.12345, 0.12345, B, 0.12345, 0.12345}},
        {"1e400", false, {B, B, B, B, B}},
        {"1e400", true, {B, B, B, B, B}},
        {"-1e400", false, {B, B, B, B, B}},
        {"-1e400", true, {B, B, B, B, B}},
        {"1e-400", false, {B, B, B, B, B}},
        {"1e-400", true, {B, B, B, B, B}},
        {"1E2.5", false, {B, B, B, B, B}},
        {"1E2.5", true, {B, B, B, B, B}},
        {"1E", false, {B, B, B, B, B}},
        {"1E", true, {B, B, B, B, B}},
        // A lone "-" is no number: no key is refused, leaving refuses it,
        // never a "0" nobody typed.
        {"-", false, {B, B, B, B, B}},
        // Pasted, it is read whole: no number.
        {"-", true, {B, B, B, B, B}},
        // Typed letters that no number holds go silently.
        {"abc", false, {kInitial, kInitial, kInitial, kEmpty, kEmpty}},
        {"abc", true, {B, B, B, B, B}},
        {"Temperature", false, {B, B, B, B, B}},
        {"Temperature", true, {B, B, B, B, B}},
        {"1,5", false, {1.5, 1.5, B, 1.5, 1.5}},
        {"1,5", true, {1.5, 1.5, B, 1.5, 1.5}},
        {"45 \xB0"
         "C",
         false,
         {45, 45, 45, 45, 45}},
        {"45 \xB0"
         "C",
         true,
         {B, B, B, B, B}},
        {"1.5e-12", false, {1.5e-12, 1.5e-12, B, 1.5e-12, 1.5e-12}},
        {"1.5e-12", true, {1.5e-12, 1.5e-12, B, 1.5e-12, 1.5e-12}},
        // 1E305 kPa is 1E308 Pa; 1E306 kPa is beyond a double in Pa.
        {"1E305", false, {1e305, 1e305, B, 1e305, 1e305}},
        {"1E305", true, {1e305, 1e305, B, 1e305, 1e305}},
        {"1E306", false, {1e306, 1e306, B, 1e306, B}},
        {"1E306", true, {1e306, 1e306, B, 1e306, B}},
    };
    for (const Row& row : rows) {
        const QString text = QString::fromLatin1(row.text);
        for (int e = 0; e < kEntries; ++e) {
            const auto entry = Entry(e);
            SCOPED_TRACE(std::string(row.pasted ? "pasted " : "typed ") + row.text + " into the " + kEntryNames[e]);
            Reset();
            ScriptedPresenter presenter;
            if (row.pasted)
                Paste(entry, text);
            else
                Type(entry, text);
            const double stored = Stored(entry);
            if (const std::optional<double> meant = row.meant[e]) {
                EXPECT_TRUE(presenter.boxes.empty()) << presenter.boxes.front().text;
                EXPECT_TRUE(SameValue(stored, *meant)) << stored;
                continue;
            }
            ASSERT_FALSE(presenter.boxes.empty());
            EXPECT_EQ(presenter.boxes[0].kind, ScriptedPresenter::Kind::error);
            // The box quotes what was typed or pasted (typed: up to the key),
            // as typed: in UTF-8, here compared in the rows' code page.
            EXPECT_TRUE(presenter.boxes[0].utf8);
            const std::string& message = presenter.boxes[0].text;
            const std::size_t open = message.find('"');
            const std::size_t close = message.rfind('"');
            ASSERT_LT(open, close) << message;
            const std::string quoted = platform::utf8ToCp1252(message.substr(open + 1, close - open - 1));
            EXPECT_FALSE(quoted.empty()) << message;
            // (Typed, it is what the entry shows: the keys a number can hold.)
            EXPECT_TRUE(Upper(row.text).find(Upper(quoted)) != std::string::npos ||
                        NumberKeys(row.text).find(Upper(quoted)) != std::string::npos)
                << message;
            // Whatever the boxes said, an edit stores what it shows, and a
            // cell holds nothing but a whole number or nothing.
            if (EditOf(entry) != nullptr)
                EXPECT_EQ(stored, Shown(entry)) << EditOf(entry)->text().toStdString();
            else
                EXPECT_NE(stored, -1.0) << GridOf(entry)->GetTextMatrix(1, 1);
        }
    }
}

}  // namespace
}  // namespace controls
