#pragma once

// A framed panel: a plain 1-pixel rectangle on the outline of its own
// rectangle, in the palette's shadow colour, to group controls drawn over
// it. It has no caption and no border of its own, lets mouse clicks through
// to what lies under it and draws in the same colour when disabled.

#include <QColor>
#include <QRect>
#include <QWidget>

namespace controls {

class CColorFrame : public QWidget {
    Q_OBJECT
public:
    explicit CColorFrame(QWidget* parent = nullptr);

    QColor enabledColor() const { return m_enabledColor; }
    QColor disabledColor() const { return m_disabledColor; }
    // The rectangle drawn, in the panel's own coordinates (corner pixels).
    // Qt widgets carry no edge styles: it is the outline itself, its right
    // and bottom sides on the last pixel column and row.
    QRect frameRect() const { return rect().adjusted(0, 0, -1, -1); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor m_enabledColor;
    QColor m_disabledColor;
    int m_lineWidth = 1;
};

}  // namespace controls
