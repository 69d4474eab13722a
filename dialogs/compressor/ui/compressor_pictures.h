#pragma once

// The pictures of the compressor and accessory dialogs, drawn in code as the
// program's own drawings of the bitmaps their forms name.

#include <QImage>
#include <QSize>

namespace compressor {

// The drawing of the bitmap at the size in pixels, on white; an empty image
// for a bitmap these dialogs do not have. 194: the short tube soldered in its
// line, with the flow, the orifice diameter D and the length L marked.
// 167 to 171: the compressor types (hermetic and semi-hermetic
// reciprocating, rotary with its accumulator, screw, hermetic scroll).
QImage DrawCompressorBitmap(int bitmap, QSize size);

}  // namespace compressor
