#pragma once

// Pictures of printed pages for the gallery: a grid report page and a
// window page, drawn through an image page sink at 600 dots per inch and
// shown scaled down.

#include <QWidget>
#include <memory>

namespace gallery {

std::shared_ptr<QWidget> MakePrintedReportPage();
std::shared_ptr<QWidget> MakePrintedWindowPage();

}  // namespace gallery
