#pragma once

// The pressure-enthalpy sketch of the cycle summary: the axes, the
// saturation dome, the high- and low-pressure lines and the lines that join
// the numbered state points, drawn as vectors at 299 x 197 pixels. The
// points lie where the summary view puts its radio buttons.

#include <QPoint>
#include <QRect>
#include <QWidget>
#include <array>

class QPainterPath;

namespace results {

inline constexpr int kSketchWidth = 299;
inline constexpr int kSketchHeight = 197;

class PhSketch : public QWidget {
    Q_OBJECT
public:
    explicit PhSketch(QWidget* parent = nullptr);

    // The centres of the eleven state points in the sketch's own pixels, in
    // the order of the points (1, 1', 2, ... 10).
    void SetPoints(const std::array<QPoint, 11>& points);

    // Where the number of each point is written: beside its button, on the
    // first side that keeps it clear of the lines, the buttons and the
    // other numbers.
    std::array<QRect, 11> LabelRects() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPoint origin() const;
    QPainterPath domePath() const;
    QFont labelFont() const;

    std::array<QPoint, 11> m_points{};
};

}  // namespace results
