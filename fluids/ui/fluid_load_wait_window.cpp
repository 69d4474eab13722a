/*
 * Builds and refreshes the parentless window that reports a wait during the fluid load. The
 * constructor lays out a label and a bar; each ShowWait call then rewrites both, and the caller
 * must run the events for them to be painted.
 */
#include "fluids/ui/fluid_load_wait_window.h"

#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>

#include "desktop/ui/qt_text.h"
#include "framework/context.h"
#include "framework/settings_files.h"

namespace fluids {

FluidLoadWaitWindow::FluidLoadWaitWindow(std::filesystem::path binFolder)
    : QWidget(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      m_binFolder(std::move(binFolder)),
      m_text(new QLabel(this)),
      m_bar(new QProgressBar(this)) {
    setObjectName(QStringLiteral("fluidLoadWait"));
    setWindowTitle(ui::toQString(framework::CurrentConfiguration().PROGRAMTITLE));
    m_text->setObjectName(QStringLiteral("waitText"));
    m_bar->setObjectName(QStringLiteral("waitBar"));
    m_bar->setFormat(QStringLiteral("%v s of at most %m s"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_text);
    layout->addWidget(m_bar);
}

void FluidLoadWaitWindow::ShowWait(FluidLoadWaits::For what, std::chrono::milliseconds waited,
                                   std::chrono::milliseconds limit) {
    const QString program = ui::toQString(framework::CurrentConfiguration().PROGRAMTITLE);
    // The two-argument arg() replaces both markers in one pass, so a %1 inside the title or path
    // stays as it is.
    if (what == FluidLoadWaits::For::OtherCopy)
        m_text->setText(QStringLiteral("Another copy of %1 is starting in the data folder\n%2\nThis one waits "
                                       "until that copy is done with the list of fluids.")
                            .arg(program, ui::pathToQString(m_binFolder.string())));
    else
        m_text->setText(QStringLiteral("Waiting for limites to write the limits of the fluids."));
    // The limit rounds up and the time waited down: 1500 ms of 1500 ms reads 1 s of at most 2 s.
    // The range comes first because the bar ignores a value outside it.
    m_bar->setRange(0, static_cast<int>((limit.count() + 999) / 1000));
    m_bar->setValue(static_cast<int>(waited.count() / 1000));
    if (isHidden())
        show();
}

}  // namespace fluids
