#pragma once
// Pictures drawn from our own SVG drawings (see assets/README.md).

#include <QImage>
#include <QPixmap>

#include "runtime/design.h"

namespace rt {

// The picture at its natural size: the drawing's own pixel size, or the crop.
// Rendered once and kept for the rest of the run.
QPixmap pixmapFor(const Picture& p);
QImage imageFor(const Picture& p);

// The same drawing drawn larger (for the town's video clip), not cached.
QImage imageFor(const Picture& p, double scale);

}  // namespace rt
