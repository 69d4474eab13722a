#pragma once

// A sample dialog of the shared input controls for the gallery: an edit per
// number mode bound to a variable, a result grid and an editable grid with
// its editor open.

#include <QWidget>
#include <memory>

namespace gallery {

// The dialog keeps its variables and unit systems alive itself.
std::shared_ptr<QWidget> MakeControlsSample();

}  // namespace gallery
