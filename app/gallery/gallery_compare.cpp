// gallery_compare <before> <after>: compares two folders of gallery pictures
// pixel by pixel and names every picture that was added, removed or changed.
// A change meant to leave every window as it was (a refactoring, a move)
// is checked by copying <build>/gallery aside, rebuilding, running
// app_gallery_test again and comparing the two folders. Exits with 0 when
// the folders hold the same pictures, 1 when they differ, 2 on bad use.

#include <QDir>
#include <QImage>
#include <QSet>
#include <QStringList>
#include <cstdio>

namespace {

QStringList Pictures(const QDir& folder) {
    return folder.entryList({QStringLiteral("*.png")}, QDir::Files, QDir::Name);
}

// The number of pixels that differ, or -1 when the sizes differ or a
// picture cannot be read. Compared as ARGB32, so that two encodings of the
// same pixels count as equal.
qint64 DifferingPixels(const QString& beforePath, const QString& afterPath) {
    const QImage before = QImage(beforePath).convertToFormat(QImage::Format_ARGB32);
    const QImage after = QImage(afterPath).convertToFormat(QImage::Format_ARGB32);
    if (before.isNull() || after.isNull() || before.size() != after.size())
        return -1;
    qint64 differing = 0;
    for (int y = 0; y < before.height(); ++y) {
        const auto* a = reinterpret_cast<const QRgb*>(before.constScanLine(y));
        const auto* b = reinterpret_cast<const QRgb*>(after.constScanLine(y));
        for (int x = 0; x < before.width(); ++x)
            differing += a[x] != b[x] ? 1 : 0;
    }
    return differing;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: gallery_compare <before folder> <after folder>\n");
        return 2;
    }
    const QDir beforeFolder(QString::fromLocal8Bit(argv[1]));
    const QDir afterFolder(QString::fromLocal8Bit(argv[2]));
    if (!beforeFolder.exists() || !afterFolder.exists()) {
        std::fprintf(stderr, "gallery_compare: %s is not a folder\n", beforeFolder.exists() ? argv[2] : argv[1]);
        return 2;
    }
    const QStringList before = Pictures(beforeFolder);
    const QStringList after = Pictures(afterFolder);
    const QSet<QString> afterNames(after.begin(), after.end());
    int differences = 0;
    for (const QString& name : before) {
        if (!afterNames.contains(name)) {
            std::printf("removed  %s\n", qPrintable(name));
            ++differences;
            continue;
        }
        const qint64 pixels = DifferingPixels(beforeFolder.filePath(name), afterFolder.filePath(name));
        if (pixels < 0)
            std::printf("resized  %s\n", qPrintable(name));
        else if (pixels > 0)
            std::printf("changed  %s (%lld pixels)\n", qPrintable(name), static_cast<long long>(pixels));
        differences += pixels != 0 ? 1 : 0;
    }
    const QSet<QString> beforeNames(before.begin(), before.end());
    for (const QString& name : after) {
        if (!beforeNames.contains(name)) {
            std::printf("added    %s\n", qPrintable(name));
            ++differences;
        }
    }
    std::printf("%lld pictures compared, %d differ\n", static_cast<long long>(before.size()), differences);
    return differences == 0 ? 0 : 1;
}
