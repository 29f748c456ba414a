#pragma once
// Pictures drawn from our own SVG drawings (see assets/README.md).
//
// The build rasterises every drawing, once for each set of its optional
// layers, at one and at two device pixels to a drawing's pixel
// (":/pictures/NAME[+opt-a+opt-b][@2x].pixels"): plain pixels, which the
// resource compiler packs with zstd, since that unpacks several times faster
// than a PNG decodes. The game draws the SVG itself only where no raster
// fits (another device pixel ratio, a drawing outside the build).

#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QString>

#include "runtime/design.h"

namespace rt {

// The picture for the screen: its logical size is the drawing's own pixel
// size (or the crop's), drawn at the screen's device pixel ratio. Kept for
// later windows while it fits the pictures' memory budget.
QPixmap pixmapFor(const Picture& p);
// The same for a given ratio.
QPixmap pixmapFor(const Picture& p, double ratio);
// Makes the picture for the screen and keeps it for when it is needed,
// unless keeping it would push a picture kept already out of the budget.
void pixmapAhead(const Picture& p);
// The picture at one device pixel to a drawing's pixel.
QImage imageFor(const Picture& p);

// An icon from a drawing: the build's rasters, or the SVG where there are none.
QIcon iconFor(const Picture& p);

// Draws the picture from its SVG at `scale` device pixels to a drawing's
// pixel, always, not cached: what the build rasterises, and what the town's
// video clip is made from.
QImage drawSvg(const Picture& p, double scale);

// The resource name of the build's raster of a drawing with a set of
// optional layers shown, at ratio 1 or 2.
QString rasterName(const Picture& p, int ratio);

// A raster as the build stores it: "KPIX", width, height and QImage format
// (32-bit little-endian each), then the rows, 4 bytes to a pixel.
QByteArray rasterBytes(const QImage& img);
QImage rasterImage(const QByteArray& bytes);  // null where the bytes are no raster

}  // namespace rt
