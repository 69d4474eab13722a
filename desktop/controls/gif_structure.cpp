#include "desktop/controls/gif_structure.h"

namespace controls {

namespace {

int byteAt(const QByteArray& data, qsizetype at) { return static_cast<unsigned char>(data[at]); }

int wordAt(const QByteArray& data, qsizetype at) { return byteAt(data, at) | (byteAt(data, at + 1) << 8); }

void putWord(QByteArray& data, qsizetype at, int value) {
    data[at] = char(value & 0xFF);
    data[at + 1] = char((value >> 8) & 0xFF);
}

// The end of the chain of sub-blocks starting at `at` (after its zero
// terminator), or -1 when the chain runs past the data.
qsizetype subBlocksEnd(const QByteArray& data, qsizetype at) {
    while (at < data.size()) {
        const int length = byteAt(data, at);
        ++at;
        if (length == 0)
            return at;
        at += length;
    }
    return -1;
}

int colourTableBytes(int packed) { return (packed & 0x80) != 0 ? 3 * (1 << ((packed & 7) + 1)) : 0; }

}  // namespace

std::optional<GifStructure> ParseGifStructure(const QByteArray& data) {
    if (data.size() < 13 || !data.startsWith("GIF"))
        return std::nullopt;
    GifStructure gif;
    gif.screen = QSize(wordAt(data, 6), wordAt(data, 8));
    const qsizetype first = 13 + colourTableBytes(byteAt(data, 10));
    if (first > data.size())
        return gif;
    gif.head = data.left(first);

    qsizetype at = first;
    qsizetype frameStart = -1;  // the pending graphic control extension
    int delay = -1;
    int disposal = 0;
    while (at < data.size()) {
        const int kind = byteAt(data, at);
        qsizetype end = -1;
        if (kind == 0x21 && at + 1 < data.size()) {
            switch (byteAt(data, at + 1)) {
                case 0xF9:  // graphic control: fixed length
                    if (at + 8 <= data.size()) {
                        end = at + 8;
                        if (frameStart < 0) {
                            frameStart = at;
                            disposal = (byteAt(data, at + 3) >> 2) & 7;
                            delay = wordAt(data, at + 4);
                        }
                    }
                    break;
                case 0xFF:  // application
                    end = at + 14 <= data.size() ? subBlocksEnd(data, at + 14) : -1;
                    break;
                case 0xFE:  // comment
                    end = subBlocksEnd(data, at + 2);
                    break;
                case 0x01:  // plain text: not drawn
                    end = at + 15 <= data.size() ? subBlocksEnd(data, at + 15) : -1;
                    break;
                default:
                    break;
            }
        } else if (kind == 0x2C && at + 10 <= data.size()) {
            const qsizetype codeSize = at + 10 + colourTableBytes(byteAt(data, at + 9));
            end = codeSize < data.size() ? subBlocksEnd(data, codeSize + 1) : -1;
            if (end > 0) {
                const qsizetype start = frameStart >= 0 ? frameStart : at;
                GifFrameBlocks frame;
                frame.bytes = data.mid(start, end - start);
                frame.descriptorOffset = int(at - start);
                frame.rect =
                    QRect(wordAt(data, at + 1), wordAt(data, at + 3), wordAt(data, at + 5), wordAt(data, at + 7));
                frame.delay = frameStart >= 0 ? delay : -1;
                frame.disposal = frameStart >= 0 ? disposal : 0;
                gif.frames.push_back(std::move(frame));
                frameStart = -1;
            }
        }
        if (end < 0)  // the trailer, an unknown block, or one cut short
            break;
        at = end;
    }
    return gif;
}

QByteArray StandAloneGif(const GifStructure& gif, const GifFrameBlocks& frame) {
    QByteArray out = gif.head;
    putWord(out, 6, frame.rect.width());
    putWord(out, 8, frame.rect.height());
    QByteArray bytes = frame.bytes;
    putWord(bytes, frame.descriptorOffset + 1, 0);
    putWord(bytes, frame.descriptorOffset + 3, 0);
    out.append(bytes);
    out.append('\x3B');
    return out;
}

}  // namespace controls
