/*
 * Fills a tab control in a fixed order: AllocatePages provides the slots, each slot receives a new
 * dialog, and InitPages follows with one caption per slot. The dialogs are created without a
 * parent and their pointers go nowhere but into the slots.
 */
#include "app/gallery/tab_pages_sample.h"

#include <QCheckBox>
#include <QDialog>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "desktop/controls/color_frame.h"
#include "desktop/controls/page_tab_ctrl.h"

namespace gallery {
namespace {

QDialog* textPage(const QString& text) {
    auto* page = new QDialog;
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(new QLabel(text, page));
    layout->addStretch();
    return page;
}

// Controls placed inside a framed panel, as the coil dialog groups them.
QDialog* framedPage() {
    auto* page = new QDialog;
    auto* frame = new controls::CColorFrame(page);
    frame->setGeometry(12, 12, 300, 110);
    // The panel is a sibling of the frame, not its child, so both rectangles are in page
    // coordinates and must be moved together. The panel spans 20 to 304 across within the frame's
    // 12 to 312, a margin of 8 on each side.
    auto* inside = new QWidget(page);
    inside->setGeometry(20, 20, 284, 94);
    auto* form = new QFormLayout(inside);
    form->addRow(QStringLiteral("Tube length"), new QLineEdit(QStringLiteral("1.2"), inside));
    form->addRow(QStringLiteral("Tubes per row"), new QLineEdit(QStringLiteral("12"), inside));
    form->addRow(new QCheckBox(QStringLiteral("Staggered tubes"), inside));
    return page;
}

}  // namespace

std::shared_ptr<QWidget> MakeTabPagesSample() {
    auto window = std::make_shared<QWidget>();
    window->setWindowTitle(QStringLiteral("Tab pages"));
    auto* layout = new QVBoxLayout(window.get());
    auto* tabs = new controls::CPageTabCtrl(window.get());
    layout->addWidget(tabs);
    // Assigning to an element writes through to the control's storage, so the slots must be filled
    // before InitPages runs.
    const auto pages = tabs->AllocatePages(3);
    pages[0] = textPage(QStringLiteral("Inputs of the case"));
    pages[1] = framedPage();
    pages[2] = textPage(QStringLiteral("Condenser results"));
    tabs->InitPages({"Inputs", "Evaporator", "Condenser"});
    tabs->SetCurSel(1);
    return window;
}

}  // namespace gallery
