#pragma once

// The bitmaps of the exchanger dialogs, drawn in code as the program's own
// drawings, each in its own proportions scaled to the size asked for:
//   158  the 19 mm micro-channel tubes in section, with their part codes
//   195  the 27 mm micro-channel tube in section, with its part code
//   196  a micro-channel core from the front: headers, tubes, fins and the
//        core width, finned length and core length
//   204  the two core depths from the side: header, tube and fin depths
//   198  design recommendations for micro-channel exchangers
//   185  the fin-die capability chart: fin densities each coil pattern's dies
//        can make
//   228  a two-row-deep core circuited differently in each row

#include <QImage>
#include <QSize>

namespace exchangers {

// The drawing of the bitmap at the size in pixels, on white; an empty image
// for a bitmap these dialogs do not have.
QImage DrawExchangerBitmap(int bitmap, QSize size);

}  // namespace exchangers
