/*
 * Texts go through the code page table of platform/cp1252.h in both directions, while paths use
 * QFile's own name coding.
 */
#include "desktop/ui/qt_text.h"

#include <QFile>
#include <QList>

#include "platform/cp1252.h"

namespace ui {

QString toQString(std::string_view cp1252) {
    const std::u16string text = platform::cp1252ToUtf16(cp1252);
    // The constructor copies the units, so the result does not depend on `text`.
    return QString(reinterpret_cast<const QChar*>(text.data()), static_cast<qsizetype>(text.size()));
}

std::string toCp1252(const QString& text) {
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(text.size()));
    // Whole code points, so a surrogate pair is looked up once, not as two halves.
    for (const char32_t codePoint : text.toUcs4()) {
        const int byte = platform::cp1252ByteFor(codePoint);
        if (byte >= 0)
            bytes += static_cast<char>(byte);
    }
    return bytes;
}

QString pathToQString(const std::string& path) { return QFile::decodeName(QByteArray::fromStdString(path)); }

std::string pathFromQString(const QString& path) { return QFile::encodeName(path).toStdString(); }

}  // namespace ui
