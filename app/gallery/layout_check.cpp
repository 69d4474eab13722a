#include "app/gallery/layout_check.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QStyle>
#include <QTabBar>
#include <QTextEdit>
#include <QToolBar>

#include "desktop/controls/form_list.h"
#include "desktop/controls/up_down.h"
#include "desktop/ui/caption_fit.h"

namespace gallery {
namespace {

QString nameOf(const QWidget& widget, const QString& text) {
    if (!widget.objectName().isEmpty())
        return widget.objectName();
    return QString::fromLatin1(widget.metaObject()->className()) + QStringLiteral(" \"") + text +
           QStringLiteral("\"");
}

// Parts of a compound control, which lays them out itself.
bool insideCompound(const QWidget& widget, const QWidget& root) {
    for (const QWidget* up = widget.parentWidget(); up != nullptr && up != &root; up = up->parentWidget())
        if (qobject_cast<const QComboBox*>(up) || qobject_cast<const QAbstractSpinBox*>(up) ||
            qobject_cast<const controls::UpDown*>(up) ||
            qobject_cast<const QAbstractItemView*>(up) || qobject_cast<const QMenuBar*>(up) ||
            qobject_cast<const QToolBar*>(up) || qobject_cast<const QStatusBar*>(up) ||
            qobject_cast<const QTabBar*>(up) || qobject_cast<const QLineEdit*>(up) ||
            qobject_cast<const QTextEdit*>(up))
            return true;
    return false;
}

bool isInput(const QWidget& widget) {
    return qobject_cast<const QLineEdit*>(&widget) || qobject_cast<const QComboBox*>(&widget) ||
           qobject_cast<const QAbstractSpinBox*>(&widget) || qobject_cast<const QAbstractItemView*>(&widget) ||
           qobject_cast<const QTextEdit*>(&widget) || qobject_cast<const controls::UpDown*>(&widget);
}

// A piece of the window that must not lie on another: the area a text
// takes, or an input's whole rectangle; in the root's coordinates.
struct Area {
    const QWidget* widget;
    QString name;
    QRect rect;
};

QRect inRoot(const QWidget& widget, const QWidget& root, const QRect& local) {
    return QRect(widget.mapTo(&root, local.topLeft()), local.size());
}

// The horizontal part of the control's rectangle that a text of `needed`
// pixels takes with this alignment.
QRect alignedPart(const QRect& rect, int needed, Qt::Alignment alignment) {
    const int width = std::min(needed, rect.width());
    int left = rect.left();
    if (alignment & Qt::AlignRight)
        left = rect.right() + 1 - width;
    else if (alignment & Qt::AlignHCenter)
        left = rect.left() + (rect.width() - width) / 2;
    return QRect(left, rect.top(), width, rect.height());
}

class Checker {
public:
    explicit Checker(const QWidget& root) : m_root(root) {}

    std::vector<std::string> Run() {
        for (const QWidget* widget : m_root.findChildren<const QWidget*>()) {
            if (!widget->isVisibleTo(&m_root) || insideCompound(*widget, m_root))
                continue;
            if (const auto* label = qobject_cast<const QLabel*>(widget))
                checkLabel(*label);
            else if (const auto* box = qobject_cast<const QGroupBox*>(widget))
                checkGroupBox(*box);
            else if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
                checkButton(*button);
            else if (isInput(*widget)) {
                if (const auto* list = qobject_cast<const QComboBox*>(widget))
                    checkList(*list);
                m_areas.push_back({widget, nameOf(*widget, {}), inRoot(*widget, m_root, widget->rect())});
            }
        }
        checkOverlaps();
        checkFrames();
        return std::move(m_faults);
    }

private:
    void fault(const QString& text) { m_faults.push_back(text.toStdString()); }

    void addText(const QWidget& widget, const QString& text, const QRect& local) {
        const QRect area = inRoot(widget, m_root, local);
        m_areas.push_back({&widget, nameOf(widget, text), area});
        if (!m_root.rect().contains(area))
            fault(nameOf(widget, text) + QStringLiteral(": its text leaves the window"));
    }

    // A label's own measure of its text, as its layout would size it.
    void checkLabel(const QLabel& label) {
        const QString text = label.text();
        if (text.isEmpty() || !label.pixmap().isNull())
            return;
        if (label.wordWrap()) {
            const int needed = label.heightForWidth(label.width());
            if (needed > label.height())
                fault(nameOf(label, text) +
                      QStringLiteral(": %1 pixels high of text in %2").arg(needed).arg(label.height()));
            addText(label, text, label.rect());
            return;
        }
        const int needed = label.minimumSizeHint().width();
        if (needed > label.width())
            fault(nameOf(label, text) + QStringLiteral(": %1 pixels of text in %2").arg(needed).arg(label.width()));
        addText(label, text, alignedPart(label.rect(), needed, label.alignment()));
    }

    void checkGroupBox(const QGroupBox& box) {
        const QString text = ui::ShownCaption(box.title());
        m_frames.push_back({&box, nameOf(box, text), inRoot(box, m_root, box.rect())});
        if (text.isEmpty())
            return;
        // The caption lies on the top edge, a few pixels in from the left.
        constexpr int kCaptionInset = 10;
        const int needed = box.fontMetrics().horizontalAdvance(text) + kCaptionInset;
        if (needed > box.width())
            fault(nameOf(box, text) + QStringLiteral(": its caption takes %1 pixels of %2").arg(needed).arg(box.width()));
        addText(box, text, QRect(0, 0, std::min(needed, box.width()), box.fontMetrics().height()));
    }

    void checkButton(const QAbstractButton& button) {
        const QString text = ui::ShownCaption(button.text());
        if (text.isEmpty())
            return;
        const QStyle& style = *button.style();
        int indent = 0;
        if (qobject_cast<const QCheckBox*>(&button))
            indent = style.pixelMetric(QStyle::PM_IndicatorWidth, nullptr, &button) +
                     style.pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, &button);
        else if (qobject_cast<const QRadioButton*>(&button))
            indent = style.pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, &button) +
                     style.pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, &button);
        else
            indent = style.pixelMetric(QStyle::PM_ButtonMargin, nullptr, &button) +
                     2 * style.pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, &button);
        const QFontMetrics metrics = button.fontMetrics();
        const int room = button.width() - indent;
        const bool wraps = !qobject_cast<const QPushButton*>(&button) && button.height() >= 2 * metrics.lineSpacing();
        if (wraps) {
            const QRect block = metrics.boundingRect(0, 0, room, 100000, Qt::TextWordWrap, text);
            if (block.width() > room || block.height() > button.height())
                fault(nameOf(button, text) + QStringLiteral(": %1 x %2 pixels of text in %3 x %4")
                                                 .arg(block.width())
                                                 .arg(block.height())
                                                 .arg(room)
                                                 .arg(button.height()));
            addText(button, text, QRect(0, 0, std::min(button.width(), indent + block.width()), button.height()));
            return;
        }
        const int needed = metrics.horizontalAdvance(text);
        if (needed > room)
            fault(nameOf(button, text) + QStringLiteral(": %1 pixels of text in %2").arg(needed).arg(room));
        const QRect whole = button.rect();
        if (qobject_cast<const QPushButton*>(&button))
            addText(button, text, whole);
        else
            addText(button, text, QRect(0, 0, std::min(whole.width(), indent + needed), whole.height()));
    }

    // The closed list shows the chosen entry in its field and cuts what does
    // not fit; any entry may be the chosen one. A form's list cuts it with
    // an ellipsis, so that only its dropped-down list must show it whole.
    void checkList(const QComboBox& list) {
        if (qobject_cast<const controls::FormList*>(&list)) {
            const int widest = ui::WidestListEntry(list);
            if (list.view()->minimumWidth() < widest)
                fault(nameOf(list, {}) + QStringLiteral(": its dropped-down list is %1 pixels wide for %2 of text")
                                             .arg(list.view()->minimumWidth())
                                             .arg(widest));
            return;
        }
        const int room = ui::ListEntryRoom(list);
        const QFontMetrics metrics = list.fontMetrics();
        for (int i = 0; i < list.count(); ++i) {
            const int needed = metrics.horizontalAdvance(list.itemText(i));
            if (needed > room) {
                fault(nameOf(list, {}) + QStringLiteral(": its entry \"%1\" takes %2 pixels of %3")
                                             .arg(list.itemText(i))
                                             .arg(needed)
                                             .arg(room));
                return;
            }
        }
    }

    // A frame is drawn on the box's edges, inside its rectangle; what reaches
    // into it must stay within those edges. A control on the frame's top
    // line between its sides is the frame's caption (an option or a check
    // box that titles its group).
    void checkFrames() {
        const auto crosses = [](const Area& area, const Area& frame) {
            if (area.widget == frame.widget || area.widget->isAncestorOf(frame.widget))
                return false;
            const QRect inside = frame.rect.adjusted(1, 0, -1, -1);
            const QRect shared = area.rect.intersected(inside);
            if (shared.width() <= 1 || shared.height() <= 1)
                return false;
            // One pixel onto the frame's line is the rounding of dialog units.
            const QRect tolerated = inside.adjusted(-1, -1, 1, 1);
            const bool caption = area.rect.top() <= inside.top() + area.widget->fontMetrics().height() / 2 &&
                                 area.rect.left() >= tolerated.left() && area.rect.right() <= tolerated.right();
            return !caption && !tolerated.contains(area.rect);
        };
        for (std::size_t i = 0; i < m_frames.size(); ++i) {
            const Area& frame = m_frames[i];
            for (const Area& area : m_areas)
                if (crosses(area, frame))
                    fault(area.name + QStringLiteral(" lies across the frame of ") + frame.name);
            // Frames may nest; two that cross each other are one fault.
            for (std::size_t j = i + 1; j < m_frames.size(); ++j)
                if (crosses(m_frames[j], frame) && crosses(frame, m_frames[j]))
                    fault(m_frames[j].name + QStringLiteral(" lies across the frame of ") + frame.name);
        }
    }

    void checkOverlaps() {
        for (std::size_t i = 0; i < m_areas.size(); ++i)
            for (std::size_t j = i + 1; j < m_areas.size(); ++j) {
                const Area& a = m_areas[i];
                const Area& b = m_areas[j];
                // A group box's caption and the controls it frames are
                // apart by design only above its frame; a box never counts
                // against its own children.
                if (a.widget->isAncestorOf(b.widget) || b.widget->isAncestorOf(a.widget))
                    continue;
                const QRect shared = a.rect.intersected(b.rect);
                if (shared.width() > 1 && shared.height() > 1)
                    fault(a.name + QStringLiteral(" overlaps ") + b.name);
            }
    }

    const QWidget& m_root;
    std::vector<Area> m_areas;
    std::vector<Area> m_frames;  // each group box's whole rectangle
    std::vector<std::string> m_faults;
};

}  // namespace

std::vector<std::string> LayoutFaults(const QWidget& root) { return Checker(root).Run(); }

}  // namespace gallery
