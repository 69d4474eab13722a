/*
 * Lays out the dialog that splits the first row's tubes among passes as one constant table, with
 * the ids by which the logic reaches its controls. Edits carry the key of an integer variable, and
 * CorvexCircuitingLogic hands this table to forms::BindValues on opening to connect them to the
 * exchanger. The three pass radios share one key and differ in value, 1 to 3, and the options at
 * the end name the edits each radio reveals and keeps. The id arrays serve the table, its options
 * and the logic alike, so their order matters as much as their values.
 */
#pragma once

// The form of the first-row circuiting dialog ("1st Row Circuiting Design",
// dialog 227): its named controls and its table, in tab order. The drawing
// of the circuiting (bitmap 228) has no id in the template; it is c2052
// here. The "tubes" texts and the row-2 captions have no id.

#include "forms/dialog_results.h"
#include "forms/form.h"

namespace exchangers::corvex_circuiting_form {

// Neither mode radio has a key in the table: the logic checks one from the exchanger's "Type", 0
// for this one and any other value for the evaporator, and Ok stores neither.
inline constexpr int kCircuitingCondenserOption = 1499;
inline constexpr int kCircuitingEvaporatorOption = 1500;
// Index k means k + 1 passes: choosing 1938, at index 1, calls PassesChosen(2), and its table
// value is 2. The ids are not consecutive, so reach them through the array, never by arithmetic.
inline constexpr int kFirstRowPassOptions[] = {2047, 1938, 1939};
// Index k is the edit of pass k + 1, and a count of n uses the first n. With 19 tubes and 2 passes
// the proposal puts 13 and 6 in the first two and 0 in the hidden third. Ok sums and stores all
// three, so a leftover number in a hidden edit would count.
inline constexpr int kFirstRowPassEdits[] = {2046, 1752, 1753};
// Bound to the keys without the "Row1" ending, and left out of the list OnOk passes to
// StoreValues.
inline constexpr int kSecondRowPassEdits[] = {1754, 1755, 1756};
// CheckSplit reads the required total from this edit, while the proposal reads "CorvexNumberTubes"
// itself; keeping the edit disabled keeps the two in step. Text that is no count equals no sum, so
// Ok is refused.
inline constexpr int kRowTubesEdit = 1757;
// The limit of 3 in the first note is also written out in the logic's loops and range checks and
// in the options' "+ 3" ends.
inline constexpr int kCircuitingNotes[] = {2049, 2050, 2051};
inline constexpr int kCircuitingLogoPicture = 2048;
inline constexpr int kCircuitingDrawing = 2052;
// A bitmap number, not a control id: it fills the drawing's bitmap field, whereas the logo names
// its image file in its caption.
inline constexpr int kCircuitingBitmap = 228;

// Kept apart because the table's initializer sets size, controls and options but no title.
inline constexpr const char* kCircuitingCaption = "1st Row Circuiting Design";

// clang-format off
inline const forms::Form kCircuitingForm = {.width = 306, .height = 256, .controls = {
    {.kind = forms::Kind::Frame, .caption = "Working Mode", .place = {7, 4, 146, 28}},
    {.id = kCircuitingCondenserOption, .kind = forms::Kind::Option, .caption = "Condenser",
     .place = {14, 16, 56, 10}},
    {.id = kCircuitingEvaporatorOption, .kind = forms::Kind::Option, .caption = "Evaporator",
     .place = {80, 16, 60, 10}},
    {.id = kCircuitingDrawing, .kind = forms::Kind::Drawing, .place = {160, 6, 140, 88},
     .bitmap = kCircuitingBitmap},

    {.kind = forms::Kind::Frame, .caption = "Row 1", .place = {7, 36, 146, 64}},
    {.id = kFirstRowPassOptions[0], .kind = forms::Kind::Option, .caption = "1 Pass:", .place = {14, 49, 40, 10},
     .key = "CorvexNumberofPassesRow1", .value = 1},
    {.id = kFirstRowPassEdits[0], .kind = forms::Kind::Value, .place = {58, 48, 30, 12},
     .key = "CorvexCircuitPass1Row1", .binding = forms::Binding::Integer},
    {.kind = forms::Kind::Text, .caption = "tubes", .place = {92, 50, 24, 8}},
    {.id = kFirstRowPassOptions[1], .kind = forms::Kind::Option, .caption = "2 Pass:", .place = {14, 65, 40, 10},
     .key = "CorvexNumberofPassesRow1", .value = 2},
    {.id = kFirstRowPassEdits[1], .kind = forms::Kind::Value, .place = {58, 64, 30, 12},
     .key = "CorvexCircuitPass2Row1", .binding = forms::Binding::Integer},
    {.kind = forms::Kind::Text, .caption = "tubes", .place = {92, 66, 24, 8}},
    {.id = kFirstRowPassOptions[2], .kind = forms::Kind::Option, .caption = "3 Pass:", .place = {14, 81, 40, 10},
     .key = "CorvexNumberofPassesRow1", .value = 3},
    {.id = kFirstRowPassEdits[2], .kind = forms::Kind::Value, .place = {58, 80, 30, 12},
     .key = "CorvexCircuitPass3Row1", .binding = forms::Binding::Integer},
    {.kind = forms::Kind::Text, .caption = "tubes", .place = {92, 82, 24, 8}},

    {.kind = forms::Kind::Frame, .caption = "Row 2", .place = {7, 104, 146, 64}},
    {.kind = forms::Kind::Text, .caption = "1 Pass:", .place = {16, 118, 36, 8}},
    {.id = kSecondRowPassEdits[0], .kind = forms::Kind::Value, .place = {58, 116, 30, 12},
     .key = "CorvexCircuitPass1", .binding = forms::Binding::Integer},
    {.kind = forms::Kind::Text, .caption = "tubes", .place = {92, 118, 24, 8}},
    {.kind = forms::Kind::Text, .caption = "2 Pass:", .place = {16, 134, 36, 8}},
    {.id = kSecondRowPassEdits[1], .kind = forms::Kind::Value, .place = {58, 132, 30, 12},
     .key = "CorvexCircuitPass2", .binding = forms::Binding::Integer},
    {.kind = forms::Kind::Text, .caption = "tubes", .place = {92, 134, 24, 8}},
    {.kind = forms::Kind::Text, .caption = "3 Pass:", .place = {16, 150, 36, 8}},
    {.id = kSecondRowPassEdits[2], .kind = forms::Kind::Value, .place = {58, 148, 30, 12},
     .key = "CorvexCircuitPass3", .binding = forms::Binding::Integer},
    {.kind = forms::Kind::Text, .caption = "tubes", .place = {92, 150, 24, 8}},

    {.kind = forms::Kind::RightText, .caption = "Total # of tubes in row 1 must add to:", .place = {7, 176, 150, 8}},
    {.id = kRowTubesEdit, .kind = forms::Kind::Value, .place = {160, 174, 30, 12},
     .key = "CorvexNumberTubes", .binding = forms::Binding::Integer},
    {.kind = forms::Kind::Text, .caption = "tubes", .place = {194, 176, 24, 8}},

    {.id = kCircuitingLogoPicture, .kind = forms::Kind::Picture, .caption = ".\\res\\MicroChannel.gif",
     .place = {160, 102, 133, 44}},

    {.id = kCircuitingNotes[0], .kind = forms::Kind::Text,
     .caption = "* Maximum of 3 passes per row for 2 row deep coil.", .place = {7, 194, 292, 10}},
    {.id = kCircuitingNotes[1], .kind = forms::Kind::Text, .caption = "* Circuiting may vary by row.",
     .place = {7, 206, 292, 10}},
    {.id = kCircuitingNotes[2], .kind = forms::Kind::Text, .caption = "* Cross-Counter Flow always assumed.",
     .place = {7, 218, 292, 10}},

    {.id = forms::kIdOk, .kind = forms::Kind::DefaultButton, .caption = "Ok", .place = {193, 236, 50, 14}},
    {.id = forms::kIdCancel, .kind = forms::Kind::Button, .caption = "Cancel", .place = {249, 236, 50, 14}},
}, .options = {
    // Each pass count shows the edits of its passes, each with the split
    // typed under it: the counts share the pass edits and their variables
    // (the passes beyond the count hold no tubes).
    {.choice = {kFirstRowPassOptions[0]}, .reveals = {kFirstRowPassEdits[0]},
     .keeps = {kFirstRowPassEdits, kFirstRowPassEdits + 3}},
    {.choice = {kFirstRowPassOptions[1]}, .reveals = {kFirstRowPassEdits[0], kFirstRowPassEdits[1]},
     .keeps = {kFirstRowPassEdits, kFirstRowPassEdits + 3}},
    {.choice = {kFirstRowPassOptions[2]}, .reveals = {kFirstRowPassEdits[0], kFirstRowPassEdits[1], kFirstRowPassEdits[2]},
     .keeps = {kFirstRowPassEdits, kFirstRowPassEdits + 3}},
}};
// clang-format on

}  // namespace exchangers::corvex_circuiting_form
