/*
 * Stacks two arrow buttons in one widget and turns each click into a signed step signal, sent only
 * after the window's focused field has been committed.
 */
#include "desktop/controls/up_down.h"

#include <QToolButton>
#include <QVBoxLayout>

#include "desktop/ui/typed_field.h"

namespace controls {
namespace {

QToolButton* ArrowButton(Qt::ArrowType arrow, const QString& name, QWidget* parent) {
    auto* button = new QToolButton(parent);
    button->setObjectName(name);
    button->setArrowType(arrow);
    // While the button is held down, Qt emits clicked again at every repeat, so each repeat
    // commits the focused field anew before it steps.
    button->setAutoRepeat(true);
    button->setFocusPolicy(Qt::NoFocus);
    // Expanding lets the layout share the height evenly: 60 pixels give 30 to each arrow.
    button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    button->setFixedWidth(18);
    return button;
}

}  // namespace

UpDown::UpDown(QWidget* parent)
    : QWidget(parent),
      m_up(ArrowButton(Qt::UpArrow, QStringLiteral("up"), this)),
      m_down(ArrowButton(Qt::DownArrow, QStringLiteral("down"), this)) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_up);
    layout->addWidget(m_down);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    // The arrows take no focus: the field that has it is judged first.
    connect(m_up, &QToolButton::clicked, this, [this] {
        if (ui::CommitFocusedField(*window()))
            emit deltaPos(-1);
    });
    connect(m_down, &QToolButton::clicked, this, [this] {
        if (ui::CommitFocusedField(*window()))
            emit deltaPos(1);
    });
}

}  // namespace controls
