#pragma once

// The form of the pipe fittings dialog ("Pipe Accesories", CAccesoriesPDDlg,
// dialog 159): one row per kind of fitting, a check box that puts it in use,
// its count and the arrows that step the count. The template gives its
// controls no ids of their own; these are ours, each control the child
// "c<id>" of the dialog:
//   c1601..c1606 the check boxes   c1611..c1616 the counts
//   c1621..c1626 the arrows        c1 "Ok", c2 "Cancel"

#include "forms/dialog_results.h"
#include "forms/form.h"

namespace compressor::pipe_fittings_form {

// One fitting: its check box, count edit and arrows.
struct FittingRow {
    int check;
    int count;
    int arrows;
};

// In the order of the dialog: globe valve, angle valve, short-radius elbow,
// long-radius elbow, tee with line flow, tee with branch flow.
inline constexpr FittingRow kFittingRows[] = {
    {1601, 1611, 1621}, {1602, 1612, 1622}, {1603, 1613, 1623},
    {1604, 1614, 1624}, {1605, 1615, 1625}, {1606, 1616, 1626},
};

inline constexpr const char* kPipeFittingsCaption = "Pipe Accesories";
inline constexpr const char* kPipeFittingsHelpTopic = "::/5.4.1.3.htm";

namespace detail {

// The row's check box on the in-use flag, its count edit on the count; the
// box ticked enables the count and its arrows.
inline void AddFitting(forms::Form& form, const FittingRow& row, int y, const char* caption, const char* useKey,
                       const char* countKey) {
    std::vector<forms::FormControl>& rows = form.controls;
    rows.push_back({.id = row.check,
                    .kind = forms::Kind::Check,
                    .caption = caption,
                    .place = {10, y, 118, 10},
                    .key = useKey});
    rows.push_back({.id = row.count,
                    .kind = forms::Kind::Value,
                    .place = {140, y - 1, 30, 12},
                    .key = countKey,
                    .binding = forms::Binding::Integer});
    rows.push_back({.id = row.arrows, .kind = forms::Kind::UpDown, .place = {170, y - 1, 9, 12}});
    form.options.push_back({.choice = {row.check, 1}, .enables = {row.count, row.arrows}});
}

inline forms::Form PipeFittingsForm() {
    forms::Form form{.width = 206, .height = 150};
    form.controls.push_back(
        {.kind = forms::Kind::Text, .caption = "Number of Elements:", .place = {120, 8, 76, 8}});
    // The captions' "&&" is one ampersand on the screen.
    const struct {
        const char* caption;
        const char* useKey;
        const char* countKey;
    } fittings[] = {
        {"Globe Valve && Solenoid Valve", "UseGlove", "Glove"},
        {"Angle Valve", "UseAngle", "Angle"},
        {"Short Radius Elbow", "UseShort", "Short"},
        {"Long Radius Elbow", "UseLong", "Long"},
        {"Tee Line Flow && Sight Glasses", "UseTeeLine", "TeeLine"},
        {"Tee Branch Flow", "UseTeeBranch", "TeeBranch"},
    };
    for (int i = 0; i < 6; ++i)
        AddFitting(form, kFittingRows[i], 22 + 16 * i, fittings[i].caption, fittings[i].useKey,
                   fittings[i].countKey);
    form.controls.push_back(
        {.id = forms::kIdOk, .kind = forms::Kind::Button, .caption = "Ok", .place = {44, 126, 50, 14}});
    form.controls.push_back(
        {.id = forms::kIdCancel, .kind = forms::Kind::Button, .caption = "Cancel", .place = {112, 126, 50, 14}});
    return form;
}

}  // namespace detail

inline const forms::Form kPipeFittingsForm = detail::PipeFittingsForm();

}  // namespace compressor::pipe_fittings_form
