#pragma once

// What a person looking at a drawn window would call broken: a caption cut
// off by its own control, or text lying on another control. The gallery
// test runs it over every window and dialog it draws.
//
// It looks at the visible labels, push buttons, check boxes, options,
// group-box captions and drop-down lists among the root's descendants (not
// those inside lists, edits, spin boxes, arrows, grids, menus, tool bars or
// status bars, which lay out their own parts):
// - the text must fit its control: a one-line caption's width within the
//   control's room for text; a caption that wraps (a label set to wrap, an
//   option at least two lines high) its lines' height, and no word wider
//   than the room; every entry of a drop-down list within the list's room
//   for its shown entry, except in a form's list (controls::FormList),
//   which cuts a long entry with an ellipsis and must show it whole when
//   dropped down;
// - the area the text takes must not overlap another text's area, nor an
//   edit's, list's, grid's or arrows' whole rectangle, nor leave the root;
// - nothing lies across a group's frame: a text's area, an input or an
//   inner frame that reaches into a frame lies wholly inside it.
// Rectangles that share no more than one pixel in either direction do not
// count as overlapping (the rounding of dialog units).

#include <string>
#include <vector>

class QWidget;

namespace gallery {

// One line per fault, naming the controls by object name (class and text
// when they have none); empty when the window is sound.
std::vector<std::string> LayoutFaults(const QWidget& root);

}  // namespace gallery
