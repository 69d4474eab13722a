#pragma once

// The table of a form: one row per control, in tab order, saying everything
// about it (id, kind, caption, place, variable, unit label, the options that
// enable it, what it locks while varied). The widget builds its controls from
// the rows (controls::QtFormWindow); the logic binds, shows, stores, enables
// and locks by them with the functions below, over a forms::FormWindow. Nothing
// about a control is written in a second list. A form's header, <x>_form.h,
// holds its named ids and its table (fluids/refrigerant_info_form.h is the
// shortest, studies/theoretical_cycle_form.h the one with options and locks):
//
//   namespace some_form {
//   inline constexpr int kSomeEdit = <its id>;
//   inline const forms::Form kSomeForm = {.width = ..., .height = ..., .controls = {
//       {.id = kSomeEdit, .kind = forms::Kind::Value, .place = {x, y, cx, cy},
//        .key = "<variable key>", .binding = forms::Binding::Integer,
//        .unitLabel = <id of its unit label>},
//       ...}};
//   }  // namespace some_form
//
// An id that only its own row needs (a caption, a unit label) may stay a
// number in that row; any id the logic or the checks use gets a name. The
// names live in a namespace of the form's own: two forms may give one name
// to two different controls.

#include <string>
#include <vector>

#include "forms/option_rows.h"
#include "forms/variable_text.h"

namespace framework {
class CComponent;
class CUnitSystems;
class CVariable;
}  // namespace framework

namespace forms {

class FormWindow;

// What a row is, and what the widget builds for it.
enum class Kind {
    Frame,      // a group box with its caption, drawn beneath the controls
    Text,       // a static text, left-aligned; with a key, its variable's caption
    RightText,  // a static text, right-aligned (a caption before its control)
    Value,      // an edit bound to the row's variable, its unit label to its right
    Shown,      // a static text showing the value of the row's variable, read only:
                // a number (a row with a unit label) right-aligned, a text left
    List,       // a drop-down list without typing; stores its selected entry's text
    Check,      // a check box; stores 1 when checked, else 0
    Option,     // an option button; the options of one variable are a group
    Button,     // a push button
    // The push button that Enter clicks, only where the form names one.
    DefaultButton,
    // A drop-down list with an edit field. What the user types replaces the
    // selection (none is selected then) and never becomes an entry; its
    // Text is the field's text. Stores as a List does.
    EditList,
    // Two arrow buttons beside an edit that report steps, not a value
    // (controls::UpDown: the up arrow -1, the down arrow +1).
    UpDown,
    // The place of a picture: an empty, hidden control at whose top-left
    // corner the dialog paints the GIF file the caption names
    // (".\\res\\evaporador.gif", desktop/controls/picture_list.h), at the
    // picture's own size. IsShown and SetShown are the picture's; every
    // picture starts shown.
    Picture,
    // A drawing of the window's own (its bitmap, made in code), without text.
    Drawing,
    // A list box of single selection, its entries in view at the row's
    // height. Stores as a List does.
    ListBox,
    // A grid of cells that the user edits in place (controls::CEditGridwithVar).
    // The logic lays it out and reads and writes its cells (FormWindow's
    // grid calls); nothing stores it by itself. Its Text is the current
    // cell's.
    Grid,
};

// Where a control sits, in dialog units (desktop/ui/dialog_units.h). A list's
// height is its dropped-down height; closed it is 14 high.
struct Place {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

struct FormControl {
    int id = 0;  // 0: a text or frame that nothing reaches
    Kind kind = Kind::Text;
    const char* caption = "";  // as the form shows it, Windows-1252
    Place place{};
    // The variable of the form's data the control shows and stores.
    const char* key = nullptr;
    // Value: which of the data's variables the key names and how the edit
    // shows, checks and stores it (a real, a whole number, a text).
    Binding binding = Binding::Real;
    // Value, Shown, List: the id of the label that shows the variable's unit,
    // and its width in dialog units (0: room for a short unit such as "kPa").
    int unitLabel = 0;
    int unitWidth = 0;
    // Option: the value it stores in its group's integer variable, and
    // whether it is also the one shown for a stored value that no option of
    // the group has.
    int value = 0;
    bool otherValues = false;
    // Option: the radios of one key are one group, unless they name
    // different groups here (two components' variables of one name).
    int group = 0;
    // While parametric studies are on, a value edit or list whose variable
    // is parametric and varied is disabled, and with it these controls (the
    // options that would leave the variable unused).
    std::vector<int> alsoLocks{};
    // EditList: its field holds a number (a size): a text that would read
    // as a number out of range is refused at entry, as in a value edit.
    bool numberField = false;
    // Value: a count whose commit lays out part of the form (a grid's
    // points or degree, the passes of a tube count). Emptied, it stays
    // empty when left, never its default: a commit lays out only a count
    // the engineer typed, and the default is what a new dialog shows.
    // Every other way to act refuses it, as any emptied field.
    bool laysOut = false;
    // Built hidden: a placeholder whose rectangle a drawing takes.
    bool hidden = false;
    // Drawing: the bitmap it shows, and the hidden control whose rectangle
    // it is moved onto once the form is built (0: it keeps its place).
    int bitmap = 0;
    int placeholder = 0;
    // Drawing: the bitmap's own size in pixels, at which it is shown from
    // the top-left corner of its place, clipped there and never scaled (0:
    // the bitmap is drawn at the size of its place).
    int realWidth = 0;
    int realHeight = 0;
};

struct Form {
    int width = 0;  // dialog units
    int height = 0;
    std::vector<FormControl> controls{};
    // What each option shows (forms/option_rows.h), outer choices first.
    std::vector<OptionRow> options{};
};

// The row of the id, or null (unit labels have no row).
const FormControl* FindControl(const Form& form, int id);
// The radios of the radio's group, in tab order (empty for an id that is no
// radio).
std::vector<int> RadioGroup(const Form& form, int radio);
// Whether an option row shows a variable in the edit: the options bind it
// (FormWindow::OpenOptions), never the logic.
bool ShownByOptions(const Form& form, int edit);
// The ids of the rows of a kind, in tab order.
std::vector<int> ControlsOf(const Form& form, Kind kind);
// The variable of a key among the data's reals, integers and texts ("name":
// the data's name), or null.
framework::CVariable* FindVariable(const framework::CComponent& data, const char* key);

// The variable a value edit's row names, of the row's binding's type (a
// Text row may name the data's name), or null.
framework::CVariable* RowVariable(const framework::CComponent& data, const FormControl& control);
// The value edits that name a variable, in tab order: the order of the limit
// checks and the stores unless a form says otherwise.
std::vector<int> BoundValues(const Form& form);

// Binds every value edit that names a variable to it, by the row's binding,
// and shows its unit name in its unit label, in the current unit system.
void BindValues(FormWindow& window, const Form& form, framework::CComponent& data);
// Binds the one value edit `id` as BindValues does, again where the logic
// shows its variable anew; its unit label is left as it is.
void BindValue(FormWindow& window, const Form& form, int id, framework::CComponent& data);
// Every text with a key shows its variable's caption ("<label>:"), every
// Shown row its variable's value in the unit system with the unit kind's
// decimals (a text as it is), and its unit label the unit. A key the data
// lack leaves its rows as they are.
void ShowVariables(FormWindow& window, const Form& form, const framework::CComponent& data,
                   const framework::CUnitSystems& units);
// Check boxes and option groups into their variables. A group without a
// checked option stores the value of its last option.
void StoreOptions(FormWindow& window, const Form& form, framework::CComponent& data);
// StoreOptions; then every list with a selection stores its text (one
// without keeps the stored text) and every value edit its value, disabled
// controls too.
void StoreForm(FormWindow& window, const Form& form, framework::CComponent& data);

// The option of each group, in tab order, that shows the stored value of the
// group's variable (the group's otherValues option for a value no option
// has, else its first).
std::vector<int> StoredOptions(const Form& form, const framework::CComponent& data);
// The checked option of each group, in tab order (the group's last when none
// is checked).
std::vector<int> CheckedOptions(const FormWindow& window, const Form& form);
// Enables every value edit, list and option, as before the rules and locks
// are applied again.
void EnableInputs(FormWindow& window, const Form& form);
// Disables the value edits (their variables by the rows' bindings) and lists
// whose variables are parametric and varied, and their alsoLocks (call it
// only while parametric studies are on).
void LockVariedInputs(FormWindow& window, const Form& form, const framework::CComponent& data);

}  // namespace forms
