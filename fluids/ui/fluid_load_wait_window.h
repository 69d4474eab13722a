#pragma once

// The small window of a start-up that waits while it loads the fluids: for
// another copy of the program starting on the same data folder, or for a
// slow limites. It says what is waited for, how long so far and the limit,
// after which the start-up gives up with a message.

#include <QWidget>
#include <chrono>
#include <filesystem>

#include "fluids/refrigerant_database.h"

class QLabel;
class QProgressBar;

namespace fluids {

class FluidLoadWaitWindow : public QWidget {
public:
    // binFolder: the data folder's bin/, as the file system names it.
    explicit FluidLoadWaitWindow(std::filesystem::path binFolder);

    // Shows the window with the wait as it now stands.
    void ShowWait(FluidLoadWaits::For what, std::chrono::milliseconds waited, std::chrono::milliseconds limit);

private:
    std::filesystem::path m_binFolder;
    QLabel* m_text;
    QProgressBar* m_bar;
};

}  // namespace fluids
