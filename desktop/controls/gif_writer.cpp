#include "desktop/controls/gif_writer.h"

#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <unordered_map>

namespace controls {
namespace {

void putWord(QByteArray& out, int value) {
    out.append(char(value & 0xFF));
    out.append(char((value >> 8) & 0xFF));
}

// Codes of variable width packed from the lowest bit up, as GIF stores them.
class BitWriter {
public:
    void put(int code, int width) {
        m_buffer |= std::uint32_t(code) << m_bits;
        m_bits += width;
        while (m_bits >= 8) {
            m_bytes.append(char(m_buffer & 0xFF));
            m_buffer >>= 8;
            m_bits -= 8;
        }
    }
    QByteArray finish() {
        if (m_bits > 0)
            m_bytes.append(char(m_buffer & 0xFF));
        m_buffer = 0;
        m_bits = 0;
        return m_bytes;
    }

private:
    QByteArray m_bytes;
    std::uint32_t m_buffer = 0;
    int m_bits = 0;
};

// Variable-width LZW of the pixel indices. The dictionary is cleared (and a
// clear code written) before it would pass 4095 entries, so the 12-bit
// limit of the format is never reached.
QByteArray compress(const std::vector<std::uint8_t>& pixels, int minCodeSize) {
    const int clearCode = 1 << minCodeSize;
    const int endCode = clearCode + 1;
    int nextCode = endCode + 1;
    int codeSize = minCodeSize + 1;
    std::unordered_map<std::uint32_t, int> dictionary;
    BitWriter bits;
    bits.put(clearCode, codeSize);
    if (pixels.empty()) {
        bits.put(endCode, codeSize);
        return bits.finish();
    }
    int prefix = pixels[0];
    for (std::size_t i = 1; i < pixels.size(); ++i) {
        const std::uint32_t key = (std::uint32_t(prefix) << 8) | pixels[i];
        const auto found = dictionary.find(key);
        if (found != dictionary.end()) {
            prefix = found->second;
            continue;
        }
        bits.put(prefix, codeSize);
        if (nextCode < 4095) {
            dictionary.emplace(key, nextCode++);
            // The reader widens its codes one entry later than the writer
            // adds them.
            if (nextCode > (1 << codeSize) && codeSize < 12)
                ++codeSize;
        } else {
            bits.put(clearCode, codeSize);
            dictionary.clear();
            nextCode = endCode + 1;
            codeSize = minCodeSize + 1;
        }
        prefix = pixels[i];
    }
    bits.put(prefix, codeSize);
    bits.put(endCode, codeSize);
    return bits.finish();
}

void putSubBlocks(QByteArray& out, const QByteArray& data) {
    for (qsizetype at = 0; at < data.size(); at += 255) {
        const qsizetype length = std::min<qsizetype>(255, data.size() - at);
        out.append(char(length));
        out.append(data.mid(at, length));
    }
    out.append('\0');
}

}  // namespace

QByteArray WriteGif(QSize screen, const QList<QRgb>& palette, const std::vector<GifFrame>& frames, bool loop) {
    if (palette.isEmpty() || palette.size() > 256)
        throw std::invalid_argument("a GIF palette has 1 to 256 colours");
    int tableBits = 1;
    while ((1 << tableBits) < palette.size())
        ++tableBits;
    QByteArray out("GIF89a");
    putWord(out, screen.width());
    putWord(out, screen.height());
    out.append(char(0x80 | ((tableBits - 1) << 4) | (tableBits - 1)));  // global table, its size
    out.append('\0');                                                   // background colour index
    out.append('\0');                                                   // no aspect ratio
    for (int i = 0; i < (1 << tableBits); ++i) {
        const QRgb colour = i < palette.size() ? palette[i] : qRgb(0, 0, 0);
        out.append(char(qRed(colour)));
        out.append(char(qGreen(colour)));
        out.append(char(qBlue(colour)));
    }
    if (loop) {
        out.append("\x21\xFF\x0BNETSCAPE2.0\x03\x01", 16);
        putWord(out, 0);  // repeat for ever
        out.append('\0');
    }
    const int minCodeSize = std::max(2, tableBits);
    for (const GifFrame& frame : frames) {
        if (frame.image.format() != QImage::Format_Indexed8)
            throw std::invalid_argument("GIF frames are indexed images");
        if (frame.delay >= 0 || frame.transparentIndex >= 0 || frame.disposal != 0) {
            out.append("\x21\xF9\x04", 3);
            out.append(char(((frame.disposal & 7) << 2) | (frame.transparentIndex >= 0 ? 1 : 0)));
            putWord(out, std::max(0, frame.delay));
            out.append(char(std::max(0, frame.transparentIndex)));
            out.append('\0');
        }
        out.append('\x2C');
        putWord(out, frame.left);
        putWord(out, frame.top);
        putWord(out, frame.image.width());
        putWord(out, frame.image.height());
        out.append('\0');  // no local colour table, not interlaced
        std::vector<std::uint8_t> pixels;
        pixels.reserve(std::size_t(frame.image.width()) * frame.image.height());
        for (int y = 0; y < frame.image.height(); ++y) {
            const uchar* line = frame.image.constScanLine(y);
            for (int x = 0; x < frame.image.width(); ++x)
                pixels.push_back(std::min<std::uint8_t>(line[x], std::uint8_t((1 << tableBits) - 1)));
        }
        out.append(char(minCodeSize));
        putSubBlocks(out, compress(pixels, minCodeSize));
    }
    out.append('\x3B');
    return out;
}

QImage ToPaletteImage(const QImage& image, const QList<QRgb>& palette) {
    return image.convertToFormat(QImage::Format_ARGB32)
        .convertToFormat(QImage::Format_Indexed8, palette, Qt::ThresholdDither | Qt::AvoidDither);
}

}  // namespace controls
