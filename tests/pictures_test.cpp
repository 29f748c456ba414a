// The pictures: rasterised by the build from the SVG drawings, at one and at
// two device pixels to a drawing's pixel, and cut out of their room's raster.
#include <QImage>
#include <QPixmap>

#include "runtime/pictures.h"
#include "support/driver.h"

namespace {

const rt::Picture kPictures[] = {
    rt::svg(":/assets/title.svg"),
    rt::svg(":/assets/die6.svg"),
    rt::cutOut(":/assets/bar.svg", 544, 195, 94, 111),
    rt::cutOut(":/assets/mailbox.svg", 159, 192, 63, 47, {"opt-card"}),
};

QImage rgb(const QPixmap& p) { return p.toImage().convertToFormat(QImage::Format_RGB32); }

std::string nameOf(const rt::Picture& p) { return p.svg + (p.crop ? " cut" : "") + (p.show.empty() ? "" : " +layer"); }

}  // namespace

// What the game shows is what the drawing, with its layers and its crop,
// draws now: the build's raster is of the drawing as it stands.
TEST(Pictures, TheBuildsRastersAreTheDrawingsAsTheyStand) {
    for (const rt::Picture& p : {kPictures[1], kPictures[3]}) {
        const QImage drawn = rt::drawSvg(p, 1.0).convertToFormat(QImage::Format_RGB32);
        ASSERT_FALSE(drawn.isNull()) << nameOf(p);
        EXPECT_EQ(rt::imageFor(p).convertToFormat(QImage::Format_RGB32), drawn) << nameOf(p);
    }
}

// On a screen of twice the pixel density a picture keeps its size on the
// screen and is drawn with twice the pixels each way, not enlarged from the
// plain one; a cut-out is the same part of its room at either density.
TEST(Pictures, AtTwiceThePixelDensityThePicturesAreDrawnFinerNotEnlarged) {
    for (const rt::Picture& p : kPictures) {
        SCOPED_TRACE(nameOf(p));
        const QPixmap plain = rt::pixmapFor(p, 1.0);
        const QPixmap fine = rt::pixmapFor(p, 2.0);
        ASSERT_FALSE(plain.isNull());
        EXPECT_EQ(plain.devicePixelRatio(), 1.0);
        EXPECT_EQ(fine.devicePixelRatio(), 2.0);
        EXPECT_EQ(fine.deviceIndependentSize(), plain.deviceIndependentSize());
        EXPECT_EQ(fine.size(), plain.size() * 2);

        const QImage enlarged = rgb(plain).scaled(plain.size() * 2);
        const QImage finer = rgb(fine);
        int differ = 0;
        for (int y = 0; y < finer.height(); ++y)
            for (int x = 0; x < finer.width(); ++x) differ += finer.pixel(x, y) != enlarged.pixel(x, y);
        EXPECT_GT(differ, finer.width() * finer.height() / 10) << "more than a tenth of the pixels carry finer detail";

        if (p.crop) {
            rt::Picture room = p;
            room.crop.reset();
            const QRect twice(p.crop->left * 2, p.crop->top * 2, p.crop->width * 2, p.crop->height * 2);
            EXPECT_EQ(finer, rgb(rt::pixmapFor(room, 2.0)).copy(twice));
        }
    }
}

// Between one and two device pixels the finer raster is scaled down once;
// the picture still keeps its size on the screen.
TEST(Pictures, AtOtherDensitiesThePictureKeepsItsSize) {
    const rt::Picture title = kPictures[0];
    const QPixmap between = rt::pixmapFor(title, 1.5);
    EXPECT_EQ(between.devicePixelRatio(), 1.5);
    EXPECT_EQ(between.size(), QSize(960, 600));
    EXPECT_EQ(between.deviceIndependentSize(), QSizeF(640, 400));
}
