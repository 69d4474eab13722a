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
#include <string>

#include "forms/testing/memory_form_window.h"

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
};

}  // namespace forms::testing
