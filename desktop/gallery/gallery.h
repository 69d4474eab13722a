#pragma once

// The registry of the gallery test (app_gallery_test), which draws every
// window and dialog to <build>/gallery/<name>.png for people to look at. Each
// folder registers the entries of its own windows in its gallery_entries.cpp:
//
//   const gallery::Registration kEntries({
//       {"theoretical_cycle", {520, 588}, [] { return TheoreticalCycle(false); }},
//   });
//
// and adds that file to the test in its CMakeLists.txt with
// calyx_add_gallery_entries(SOURCES gallery_entries.cpp LIBS <its libraries>),
// so that a new window edits no shared file.
//
// Each entry is made and drawn while the staged unit systems are the
// program's (framework::CurrentUnitSystems()), with the system of the run
// current (the International System); an entry that shows a fixed system
// makes its own.

#include <QSize>
#include <QWidget>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace gallery {

// What an entry built: the widget to draw, and whatever it needs to live
// while it is drawn.
struct Shown {
    std::shared_ptr<void> keepAlive;
    QWidget* widget = nullptr;
};

struct Entry {
    std::string name;  // the picture's file name, unique in the gallery
    QSize size;        // the picture's size in pixels
    std::function<Shown()> make;
};

// Adds its entries to the gallery when the test program starts.
class Registration {
public:
    explicit Registration(std::vector<Entry> entries);
};

// Every registered entry: "main_window" first, the others by name.
std::vector<Entry> Entries();

// Copies the staged pictures of <data>/bin/res that are named into res/ of
// the current folder, where the dialogs read ".\res\..." from.
void StagePictures(const std::vector<std::string>& names);

}  // namespace gallery
