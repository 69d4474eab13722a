#pragma once

// One dialog or window with an option that shows values of its own (a list,
// radios, a type, a tab, a pass count, a grid option), as the one table test
// of every such dialog drives it over the in-memory form: option A and
// option B show different variables in the same place (or an option
// disables A's edit), and the rule is the same for all of them:
// - what is typed under A stays with A through any number of switches and is
//   stored into A's variable by Ok, B's variable unchanged;
// - a value typed under A beyond its limits, then B chosen: Ok refuses it
//   with A's message, A's option chosen again and the focus on A's field,
//   nothing stored;
// (where the options share their variables, OptionSceneRow::chosenOnly,
// those two hold with A chosen again before Ok;)
// - switches, the sub-dialogs' Oks, then Cancel: the component as it was,
//   byte for byte;
// - a sub-dialog's Cancel after a switch in its parent keeps what the
//   parent holds typed.
// Each folder that has such dialogs makes their scenes over its own test
// data (<folder>/testing/option_scenes.h); the table test lists them all.

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "forms/testing/memory_form_window.h"
#include "framework/named_variable.h"

namespace forms::testing {

class OptionScene {
public:
    virtual ~OptionScene() = default;

    // The dialog's form, opened over its data.
    virtual MemoryFormWindow& Form() = 0;
    // The field that shows option A's value (an edit, or a grid whose first
    // value cell A's value is typed in).
    virtual int FieldOfA() const = 0;
    // Types into A's field as the engineer would (A chosen).
    virtual void TypeUnderA(const std::string& text) = 0;
    // Types a value into B's field as the engineer would (B chosen).
    virtual void TypeUnderB(const std::string& text) = 0;
    // The text A's field shows (A chosen).
    virtual std::string TextOfA() = 0;
    // The option switches, as the engineer makes them (the handler runs).
    virtual void ChooseA() = 0;
    virtual void ChooseB() = 0;
    // Ok, or the command that stores and judges; true when it stored.
    virtual bool Ok() = 0;
    virtual void Cancel() = 0;
    // The values of A's and B's variables as stored, SI.
    virtual double StoredA() const = 0;
    virtual double StoredB() const = 0;
    // The component (or document) the dialog edits, as its file holds it.
    virtual std::string Record() const = 0;
    // The text of the last box shown; empty while none was.
    virtual std::string LastBox() const = 0;
    // A sub-dialog the dialog opens, run to its Ok or its Cancel after
    // changing a value of its own; false when the dialog has none.
    virtual bool RunSubDialog(bool ok) {
        static_cast<void>(ok);
        return false;
    }
};

// A dialog or window opened over its test data, as a ChoiceScene drives it.
class OpenedForm {
public:
    virtual ~OpenedForm() = default;
    virtual MemoryFormWindow& Form() = 0;
    // Ok, or the command that stores and judges; true when it stored.
    virtual bool Ok() = 0;
    // Cancel, Escape or the close box: what the form kept for Cancel put
    // back, as every dialog does.
    virtual void Cancel() { Form().Cancel(); }
    virtual std::string Record() const = 0;
    virtual std::string LastBox() const = 0;
    virtual bool RunSubDialog(bool ok) {
        static_cast<void>(ok);
        return false;
    }
};

// An option as the engineer makes it: the choices, outer ones first, that
// show the option's edit (0: an option that shows none of its own, such as
// a section's box cleared or a preset, whose variable reads 0).
struct ChoicePath {
    std::vector<Choice> choices;
    int edit = 0;
};

// A dialog whose options A and B are rows of its form's table, chosen
// through the form (FormWindow::Choose) as its widget chooses them: A's and
// B's variables are those their edits show once chosen.
class ChoiceScene : public OptionScene {
public:
    ChoiceScene(std::unique_ptr<OpenedForm> opened, ChoicePath a, ChoicePath b)
        : m_opened(std::move(opened)), m_a(std::move(a)), m_b(std::move(b)) {
        ChooseB();
        if (m_b.edit != 0)
            m_variableB = Form().BoundVariable(m_b.edit);
        ChooseA();
        m_variableA = Form().BoundVariable(m_a.edit);
    }

    MemoryFormWindow& Form() override { return m_opened->Form(); }
    int FieldOfA() const override { return m_a.edit; }
    void TypeUnderA(const std::string& text) override { Form().TypeKeepingShown(m_a.edit, text); }
    void TypeUnderB(const std::string& text) override {
        if (m_b.edit != 0)
            Form().TypeKeepingShown(m_b.edit, text);
    }
    std::string TextOfA() override { return Form().Text(m_a.edit); }
    void ChooseA() override { Choose(m_a); }
    void ChooseB() override { Choose(m_b); }
    bool Ok() override { return m_opened->Ok(); }
    void Cancel() override { m_opened->Cancel(); }
    double StoredA() const override { return Value(m_variableA); }
    double StoredB() const override { return Value(m_variableB); }
    std::string Record() const override { return m_opened->Record(); }
    std::string LastBox() const override { return m_opened->LastBox(); }
    bool RunSubDialog(bool ok) override { return m_opened->RunSubDialog(ok); }

private:
    void Choose(const ChoicePath& path) {
        for (const Choice& choice : path.choices)
            Form().Choose(choice);
    }
    static double Value(const framework::CVariable* variable);

    std::unique_ptr<OpenedForm> m_opened;
    ChoicePath m_a, m_b;
    const framework::CVariable* m_variableA = nullptr;
    const framework::CVariable* m_variableB = nullptr;
};

struct OptionSceneRow {
    // Letters, digits and underscores: the name of the row's tests.
    const char* name;
    std::function<std::unique_ptr<OptionScene>()> make;
    // A value A takes, in display units, and what Ok stores for it (SI).
    const char* typedA;
    double storedA;
    // A value B takes, typed under B before A's is judged.
    const char* typedB;
    double storedB;
    // A value beyond A's hard limit, and the message that refuses it;
    // nullptr where the command stores without a limit check (a study
    // window's Save).
    const char* beyondA;
    const char* refusalA;
    // Whether Cancel undoes (a study window has none).
    bool cancels = true;
    // The options show their values in the same variables (a pass count,
    // each with its split in the passes' edits): what is typed under each
    // stays with it, but Ok judges and stores only what the option chosen
    // shows. The tests choose A again before Ok, and `storedB` is what A's
    // Ok leaves in B's variable.
    bool chosenOnly = false;
    // Whether the scene has a sub-dialog to cancel (RunSubDialog).
    bool subDialog = false;
    // A value beyond A's soft limit only, and the question that asks about
    // it; null where A's variable has none.
    const char* softA = nullptr;
    const char* questionA = nullptr;
    // The form whose option rows the row exercises, and the choice controls
    // it makes: every option of every form needs a row (the table test's
    // census). Null for a window that is no form.
    const Form* form = nullptr;
    std::vector<int> chooses{};
};

// A row by its name, in a test's trace.
inline void PrintTo(const OptionSceneRow& row, std::ostream* out) { *out << row.name; }

// A row of a ChoiceScene: the form, how its dialog opens, A and B.
OptionSceneRow ChoiceRow(const char* name, const Form& form, std::function<std::unique_ptr<OpenedForm>()> open,
                         ChoicePath a, ChoicePath b, OptionSceneRow values);

}  // namespace forms::testing
