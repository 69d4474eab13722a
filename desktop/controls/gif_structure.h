#pragma once

// The block structure of a GIF file, read without decoding any picture: the
// logical screen, the global colour table and, per frame, its bytes (from
// its graphic control extension, when it has one, to the end of its image),
// place, delay and disposal method. The animated picture turns each frame
// into a small GIF of its own that Qt's reader decodes, and composes the
// frames itself, so that offsets, delays and disposal methods follow the
// file exactly.
//
// Every length is checked against the data: a block that would end beyond
// it, or a block of an unknown kind, ends the walk with the frames found
// before it.

#include <QByteArray>
#include <QRect>
#include <QSize>
#include <optional>
#include <vector>

namespace controls {

struct GifFrameBlocks {
    QByteArray bytes;          // graphic control extension (if any) through the image data
    int descriptorOffset = 0;  // where the image descriptor starts in bytes
    QRect rect;                // place on the logical screen
    int delay = -1;            // hundredths of a second; -1: no graphic control extension
    int disposal = 0;          // 0-7
};

struct GifStructure {
    QSize screen;
    QByteArray head;  // signature, logical screen descriptor, global colour table
    std::vector<GifFrameBlocks> frames;
};

// nullopt when the data does not start with "GIF" or is shorter than the
// logical screen descriptor.
std::optional<GifStructure> ParseGifStructure(const QByteArray& data);

// A GIF of the one frame alone, its logical screen the frame's size and the
// frame at (0, 0).
QByteArray StandAloneGif(const GifStructure& gif, const GifFrameBlocks& frame);

}  // namespace controls
