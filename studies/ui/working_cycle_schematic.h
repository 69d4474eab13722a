#pragma once

// The drawings of the working-cycle window: the refrigerant icon (136) and
// the pieces of the cycle's schematic (181 and 207 to 217), each drawn in
// code for the rectangle of its placeholder on form 120. The pieces tile the
// schematic's frame, so that the shown ones join into one picture of the
// cycle: condenser above, compressor on the right, evaporator below, the
// expansion valve at the lower left and the pipes around.

#include <QPixmap>
#include <QSize>

namespace studies {

// The drawing of the bitmap at that size in pixels; an unknown bitmap
// gives an empty (transparent) picture.
QPixmap DrawWorkingCycleBitmap(int bitmap, QSize size);

}  // namespace studies
