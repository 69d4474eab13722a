#pragma once

// The shell's small dialogs and the theoretical results view, built for the
// gallery over the staged pictures and sample data.

#include <QWidget>
#include <memory>

namespace gallery {

struct PeripherySample {
    std::shared_ptr<void> keepAlive;
    QWidget* widget = nullptr;
};

PeripherySample MakeStartScreen();
PeripherySample MakeAboutCalyx();
PeripherySample MakeAboutEdition();
PeripherySample MakeLicenceViewer();
PeripherySample MakePreferences(bool showTheoretical);
PeripherySample MakeTheoreticalResults();

}  // namespace gallery
