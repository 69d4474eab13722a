#pragma once

// The bitmaps of the exchanger dialogs, drawn in code as the program's own
// drawings, each in its own proportions scaled to the size asked for:
//   158  the 19 mm micro-channel tubes in section, with their part codes
//   195  the 27 mm micro-channel tube in section, with its part code (the
//        30 mm core's tube, which has triangular ports only)
//   196  a micro-channel core from the front: headers, tubes, fins and the
//        core width, finned length and core length
//   204  the two core depths from the side: header, tube and fin depths
//   198  design recommendations for micro-channel exchangers
//   185  the fin-die capability chart: fin densities each coil pattern's dies
//        can make, with the fin surfaces the pattern offers
//   228  a two-row-deep core circuited differently in each row

#include <QImage>
#include <QSize>
#include <string>
#include <vector>

namespace exchangers {

// A tube that a tube picture shows in section: its port design and the part
// code printed beside it.
struct TubeShown {
    bool triangular = false;
    std::string part;
    bool operator==(const TubeShown&) const = default;
};

// The tubes that the picture of bitmap 158 or 195 shows, top to bottom;
// none for another bitmap.
std::vector<TubeShown> TubesShown(int bitmap);

// A row of the capability chart: a coil pattern, the fin densities (fins
// per inch) its dies make, and the fin surfaces the pattern offers, as the
// round-tube plate-fin dialog's Surface list names them.
struct FinDieRow {
    std::string pattern;
    int fromFinsPerInch = 0;
    int toFinsPerInch = 0;
    std::vector<std::string> surfaces;
};

// The chart's rows, one per pattern of the coil-pattern catalogue.
std::vector<FinDieRow> FinDieCapabilities();

// The drawing of the bitmap at the size in pixels, on white; an empty image
// for a bitmap these dialogs do not have.
QImage DrawExchangerBitmap(int bitmap, QSize size);

}  // namespace exchangers
