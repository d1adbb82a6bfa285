#include "toolkit/Graphics.h"
#include "toolkit/StylePictures.h"
#include "toolkit/controls/TLbSpeedButton.h"

#include "support/TempFolder.h"

#include <QImage>
#include <QPixmap>
#include <QPixmapCache>
#include <gtest/gtest.h>

namespace {

// A picture with a diagonal edge, whose detail shows how finely it was drawn.
const QByteArray kTriangle =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="32" height="32" viewBox="0 0 32 32">)"
    R"(<path d="M0 0 L32 32 L0 32 Z" fill="#ff0000"/></svg>)";

class Picture : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_folder.IsValid());
        WriteBytes(Path(), kTriangle);
    }
    QString Path() const { return m_folder.FilePath(QStringLiteral("triangle.svg")); }

private:
    TTempFolder m_folder;
};

// At any pixel ratio the picture takes 32 x 32 logical pixels and has a pixel of its own for
// every physical one, so a scaled screen shows it sharp.
TEST_F(Picture, IsDrawnWithEveryPhysicalPixelOfTheScreen) {
    for (const qreal ratio : {1.0, 1.5, 2.0}) {
        SCOPED_TRACE(ratio);
        const QPixmap picture = RenderSvgPicture(Path(), QSize(32, 32), ratio);
        EXPECT_EQ(picture.deviceIndependentSize(), QSizeF(32, 32));
        EXPECT_EQ(picture.devicePixelRatio(), ratio);
        EXPECT_EQ(picture.size(), QSize(32, 32) * ratio);
        const QImage image = picture.toImage();
        // Inside the triangle, outside it, and transparent outside.
        EXPECT_EQ(image.pixelColor(2, image.height() - 3), QColor(Qt::red));
        EXPECT_EQ(image.pixelColor(image.width() - 3, 2).alpha(), 0);
    }
}

// A bitmap drawn in advance beside the SVG stands in for it at exactly its own pixel size and
// nowhere else: at ratio 2 the 64 x 64 bitmap is shown, still sharp (a pixel of its own for
// every physical one); at 1 and 1.5 the SVG is drawn. The bitmap is green where the SVG is
// red, so the picture shows which one was taken.
TEST_F(Picture, BitmapDrawnInAdvanceIsTakenOnlyAtItsOwnSize) {
    QImage green(64, 64, QImage::Format_ARGB32_Premultiplied);
    green.fill(Qt::green);
    const QString bitmap = PrerenderedPicturePath(Path(), QSize(64, 64));
    EXPECT_TRUE(bitmap.endsWith(QStringLiteral("/triangle-64x64.png")));
    ASSERT_TRUE(green.save(bitmap, "PNG"));
    const struct {
        qreal ratio;
        QColor inside;
    } cases[] = {{2.0, Qt::green}, {1.0, Qt::red}, {1.5, Qt::red}};
    for (const auto& [ratio, inside] : cases) {
        SCOPED_TRACE(ratio);
        const QPixmap picture = RenderSvgPicture(Path(), QSize(32, 32), ratio);
        EXPECT_EQ(picture.deviceIndependentSize(), QSizeF(32, 32));
        EXPECT_EQ(picture.size(), QSize(32, 32) * ratio);
        EXPECT_EQ(picture.toImage().pixelColor(2, picture.height() - 3), inside);
    }
}

// A bitmap of the wrong size under the name would be drawn blurred or cut: no picture
// rather than a wrong one.
TEST_F(Picture, BitmapOfAnotherSizeGivesNoPicture) {
    QImage small(16, 16, QImage::Format_ARGB32_Premultiplied);
    small.fill(Qt::green);
    ASSERT_TRUE(small.save(PrerenderedPicturePath(Path(), QSize(32, 32)), "PNG"));
    EXPECT_TRUE(RenderSvgPicture(Path(), QSize(32, 32), 1).isNull());
}

TEST_F(Picture, MissingFileGivesNoPicture) {
    EXPECT_TRUE(RenderSvgPicture(Path() + "x", QSize(32, 32), 1).isNull());
}

TEST_F(Picture, ButtonDrawsItsPictureForItsOwnScreen) {
    TLbSpeedButton button(nullptr);
    button.SetGlyphPicture(Path(), QSize(32, 32));
    const qreal ratio = button.Widget()->devicePixelRatioF();
    EXPECT_EQ(button.Glyph().devicePixelRatio(), ratio);
    EXPECT_EQ(button.Glyph().deviceIndependentSize(), QSizeF(32, 32));
    EXPECT_EQ(button.Glyph().toImage(), RenderSvgPicture(Path(), QSize(32, 32), ratio).toImage());
}

} // namespace

// Our bitmaps are read as PNG by their content alone, without asking the image plugins: a PNG
// under another name still reads, anything else gives the null image.
TEST(ReadPngTest, ReadsPngContentOnly) {
    const TTempFolder folder;
    ASSERT_TRUE(folder.IsValid());
    QImage square(5, 3, QImage::Format_ARGB32);
    square.fill(Qt::blue);
    ASSERT_TRUE(square.save(folder.FilePath(QStringLiteral("square.gif")), "PNG"));
    WriteBytes(folder.FilePath(QStringLiteral("text.png")), "not a picture");
    WriteBytes(folder.FilePath(QStringLiteral("triangle.svg")), kTriangle);
    const struct {
        const char* name;
        QSize size;
    } cases[] = {{"square.gif", {5, 3}},
                 {"text.png", {0, 0}},
                 {"triangle.svg", {0, 0}},
                 {"missing.png", {0, 0}}};
    for (const auto& [name, size] : cases) {
        SCOPED_TRACE(name);
        const QImage image = ReadPng(folder.FilePath(QString::fromLatin1(name)));
        EXPECT_EQ(image.size(), size);
        EXPECT_EQ(image.isNull(), size.isEmpty());
    }
}

// The preloaded pictures are found by Qt's own pixmap loader, so the style's first paint reads
// no file: an entry put under the key for a file is what QPixmap(file) gives (red, where the
// file holds green), and after the preload the style's pictures come from the cache.
TEST(StylePicturesTest, PixmapLoaderFindsTheEntriesPutForIt) {
    const TTempFolder folder;
    ASSERT_TRUE(folder.IsValid());
    const QString path = folder.FilePath(QStringLiteral("frame.png"));
    QImage green(4, 4, QImage::Format_ARGB32);
    green.fill(Qt::green);
    ASSERT_TRUE(green.save(path, "PNG"));
    QImage red(4, 4, QImage::Format_ARGB32);
    red.fill(Qt::red);
    QPixmapCache::insert(PixmapLoaderCacheKey(path), QPixmap::fromImage(red));
    EXPECT_EQ(QPixmap(path).toImage().pixelColor(1, 1), QColor(Qt::red));

    PreloadStylePictures();
    ASSERT_FALSE(StylePicturePaths().isEmpty());
    for (const QString& stylePicture : StylePicturePaths()) {
        SCOPED_TRACE(stylePicture.toStdString());
        QPixmap cached;
        ASSERT_TRUE(QPixmapCache::find(PixmapLoaderCacheKey(stylePicture), &cached));
        EXPECT_FALSE(cached.isNull());
        EXPECT_EQ(QPixmap(stylePicture).cacheKey(), cached.cacheKey());
    }
}
