#pragma once

// A sample window for the gallery: a tab page control with three pages, the
// second one shown, and a framed panel around controls of that page.

#include <QWidget>
#include <memory>

namespace gallery {

std::shared_ptr<QWidget> MakeTabPagesSample();

}  // namespace gallery
