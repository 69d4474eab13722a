#pragma once

// Pictures of printed pages for the gallery: grid report pages (one of a
// study with a very long name) and a window page, drawn through an image
// page sink at 600 dots per inch and shown scaled down.

#include <QWidget>
#include <memory>

namespace gallery {

std::shared_ptr<QWidget> MakePrintedReportPage();
// The report page of a study whose file has a 200-character name.
std::shared_ptr<QWidget> MakePrintedLongNamePage();
std::shared_ptr<QWidget> MakePrintedWindowPage();

}  // namespace gallery
