#include <QDir>
#include <QFile>
#include <QPainter>
#include <QTest>
#include <gtest/gtest.h>

#include "desktop/controls/gif_writer.h"
#include "desktop/controls/picture_list.h"

namespace controls {
namespace {

const QColor kButton(250, 220, 0);
const QColor kWindow(90, 90, 90);

void writePicture(const QString& path, QSize size, const QColor& colour) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    ASSERT_TRUE(QDir().mkpath(QFileInfo(path).path()));
    ASSERT_TRUE(image.save(path, "PNG"));
}

// A dialog with three picture places at fixed spots, in colours that tell
// the button colour (behind pictures) from the dialog's own background.
class TestDialog : public PictureDialog {
public:
    TestDialog() {
        QPalette colours = palette();
        colours.setColor(QPalette::Button, kButton);
        colours.setColor(QPalette::Window, kWindow);
        setPalette(colours);
        setAutoFillBackground(true);
        resize(200, 120);
        places[0] = MakePicturePlace(QStringLiteral("c1"), {20, 20}, this);
        places[0]->move(10, 10);
        places[1] = MakePicturePlace(QStringLiteral("c2"), {40, 40}, this);
        places[1]->move(100, 10);
        places[2] = MakePicturePlace(QStringLiteral("c3"), {30, 30}, this);
        places[2]->move(10, 70);
    }
    CPictureList& Make() { return CreatePictureList(); }
    QWidget* places[3];
};

TEST(PictureListTest, VisibilityIndexOutsideTheListIsIgnored) {
    writePicture(QStringLiteral("res/a.png"), {4, 4}, Qt::red);
    TestDialog dialog;
    CPictureList& list = dialog.Make();
    list.Add(dialog.places[0], "./res/a.png");
    list.Add(dialog.places[1], "./res/a.png");
    struct Row {
        int index;
        int flag;
        int first, second;
    };
    const Row rows[] = {{-1, 0, 1, 1}, {2, 0, 1, 1}, {1, 0, 1, 0}, {0, 5, 5, 0}, {1, 1, 5, 1}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.index);
        list.SetVisible(row.index, row.flag);
        EXPECT_EQ(list.GetVisible(0), row.first);
        EXPECT_EQ(list.GetVisible(1), row.second);
    }
}

TEST(PictureListTest, FilesAreFoundWithoutRegardToCase) {
    writePicture(QStringLiteral("res/Logo_Blanc.png"), {3, 2}, Qt::red);
    QFile junk(QStringLiteral("res/broken.gif"));
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    junk.write("GIF89a and then nothing a decoder wants");
    junk.close();
    struct Row {
        const char* path;
        int loaded;
    };
    const Row rows[] = {
        {".\\RES\\logo_blanc.PNG", 1}, {"./res/Logo_Blanc.png", 1}, {"res/logo_blanc.png", 1},
        {".\\res\\missing.gif", 0},    {"./res/broken.gif", 0},     {"", 0},
    };
    TestDialog dialog;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.path);
        CPicture picture(&dialog, dialog.places[0], row.path);
        EXPECT_EQ(picture.HasPicture(), row.loaded == 1);
        EXPECT_EQ(picture.LoadFromFile(row.path), row.loaded);
        if (row.loaded == 1) {
            EXPECT_EQ(picture.PictureSize(), QSize(3, 2));
        }
    }
}

TEST(PictureListTest, PicturesAreDrawnUnscaledOverTheButtonColour) {
    writePicture(QStringLiteral("res/big.png"), {40, 30}, Qt::red);
    writePicture(QStringLiteral("res/small.png"), {10, 10}, Qt::blue);
    // The third is a GIF of our own writer, hidden below.
    QImage green(5, 5, QImage::Format_Indexed8);
    green.setColorTable({qRgb(0, 200, 0)});
    green.fill(0);
    QFile gif(QStringLiteral("res/green.gif"));
    ASSERT_TRUE(gif.open(QIODevice::WriteOnly));
    gif.write(WriteGif({5, 5}, {qRgb(0, 200, 0)}, {GifFrame{green}}, false));
    gif.close();

    TestDialog dialog;
    CPictureList& list = dialog.Make();
    list.Add(dialog.places[0], "./res/big.png");
    list.Add(dialog.places[1], "./res/small.png");
    list.Add(dialog.places[2], "./res/green.gif");
    list.Add(dialog.places[2], "./res/none.gif");
    dialog.show();
    list.SetVisible(2, 0);
    const QImage shown = dialog.grab().toImage();
    auto at = [&](int x, int y) { return QColor(shown.pixel(x, y)); };
    // Place 1 (10,10 20x20) with a 40x30 picture: it runs over to (49, 39).
    EXPECT_EQ(at(10, 10), QColor(Qt::red));
    EXPECT_EQ(at(49, 39), QColor(Qt::red)) << "a larger picture overflows its place";
    EXPECT_EQ(at(50, 40), kWindow);
    // Place 2 (100,10 40x40) with a 10x10 picture: the rest in button colour.
    EXPECT_EQ(at(100, 10), QColor(Qt::blue));
    EXPECT_EQ(at(109, 19), QColor(Qt::blue));
    EXPECT_EQ(at(110, 20), kButton) << "a smaller picture leaves its place in the button colour";
    EXPECT_EQ(at(139, 49), kButton);
    EXPECT_EQ(at(140, 50), kWindow);
    // Place 3 holds a hidden picture and one whose file is missing: only the
    // button colour of the second shows.
    EXPECT_EQ(at(12, 72), kButton) << "a hidden picture is gone";
    EXPECT_TRUE(list.GetPicture(2).HasPicture());
    EXPECT_FALSE(list.GetPicture(3).HasPicture());
    // Hiding the last one too leaves the dialog's own background.
    list.SetVisible(3, 0);
    EXPECT_EQ(QColor(dialog.grab().toImage().pixel(12, 72)), kWindow);
}

}  // namespace
}  // namespace controls
