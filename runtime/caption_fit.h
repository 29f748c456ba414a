#pragma once
// How large a label draws its caption. A stand-in face may run wider or
// taller than the face a window names; then the caption is drawn smaller,
// so that it fits its label whole, as it does in the named face.

#include <QFont>
#include <QRect>
#include <QString>
#include <string>
#include <vector>

#include "runtime/design.h"

namespace rt {

class Form;

// `font` as the caption is drawn in `area` (the label inside its border),
// word-wrapped from the top-left corner.
QFont fittedFont(const QFont& font, const QString& caption, const QRect& area);

// The fonts that fitting a caption of `font` may measure it in: the font at
// every size from the smallest a fit goes down to up to its own. Loading
// them ahead of need makes fitting a caption the game sets cheap.
std::vector<QFont> fittingSizes(const QFont& font);

// The area a label's caption is drawn in: inside its border, if any.
QRect captionArea(const QRect& label, bool bordered);
// The same for a label of `place`, in pixels.
QRect captionArea(const Rect& place, bool bordered);

// A label of a form as designed, with the pixel sizes of its font as named
// and as its caption is drawn.
struct LabelFit {
    std::string label;
    std::string caption;
    Font font;          // its own font, or its window's
    int namedSize = 0;  // pixels
    int drawnSize = 0;  // pixels
};

// Every label of `form` that has a caption at design.
std::vector<LabelFit> labelFits(const Form& form);
// The label named `label` of `form` holding `caption`, as the game may set it.
LabelFit labelFit(const Form& form, const std::string& label, const std::string& caption);

}  // namespace rt
