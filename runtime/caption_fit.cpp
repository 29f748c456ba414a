#include "runtime/caption_fit.h"

#include <QFontMetrics>
#include <QHash>
#include <algorithm>
#include <cmath>

#include "runtime/fonts.h"
#include "runtime/form.h"
#include "runtime/form_access.h"

namespace rt {

FormDesign FormAccess::design(const Form& f) { return f.design(); }

namespace {

// The font at another size, made afresh: a copy of a small-caps font that
// has been measured keeps measuring (and drawing) its small letters at the
// size it had then.
QFont sizedFont(const QFont& f, int pixelSize) {
    QFont sized;
    sized.setFamilies(f.families());
    sized.setPixelSize(pixelSize);
    sized.setWeight(f.weight());
    sized.setItalic(f.italic());
    sized.setCapitalization(f.capitalization());
    sized.setUnderline(f.underline());
    sized.setStrikeOut(f.strikeOut());
    return sized;
}

// The smallest size a caption is fitted down to, but for a word too wide.
int smallestFitted(int designed) { return std::max(6, designed * 6 / 10); }

// A stand-in face may run taller or wider than the face the window names:
// then the caption is drawn a little smaller, so that it still fits its
// label whole, as it does in the named face. The largest size that fits,
// down to 60% of the design's; half the last line's descent may hang below
// the label. Where not even that fits, a word wider than the label would be
// cut off (a long amount of money), so the size goes on down until every
// word fits the label's width; a caption too long for the label's height
// stays at 60%.
int fittedPixelSize(const QFont& f, const QRect& area, const QString& caption) {
    const int designed = f.pixelSize();
    const int flags = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;
    const int smallest = smallestFitted(designed);
    struct Need {
        QRect rect;
        int descent;
        int lineHeight;
        bool fits(const QRect& area) const {
            return rect.width() <= area.width() && rect.height() - descent / 2 <= area.height();
        }
    };
    auto measure = [&](int size) {
        const QFontMetrics fm(sizedFont(f, size));
        return Need{fm.boundingRect(area, flags, caption), fm.descent(), fm.height()};
    };
    const Need atDesign = measure(designed);
    if (atDesign.fits(area)) return designed;
    if (designed > smallest) {
        // A smaller size never needs more room, so the sizes are searched by
        // halves between the largest known to fit (lo) and the smallest known
        // not to (hi). Every size costs a font of its own, so the first tries
        // go where the overshoot at the design size points, and on from there
        // a size at a time.
        int lo = smallest - 1, hi = designed;
        const double wide = double(area.width()) / std::max(1, atDesign.rect.width());
        double tall = double(area.height()) / std::max(1, atDesign.rect.height() - atDesign.descent / 2);
        // Wrapped text also takes fewer lines when smaller: its height goes
        // down about as the square of the size.
        if (2 * atDesign.rect.height() > 3 * atDesign.lineHeight) tall = std::sqrt(tall);
        int next = std::clamp(int(designed * std::min(wide, tall)), smallest, designed - 1);
        for (int tries = 0; hi - lo > 1; ++tries) {
            const int size = tries < 3 && next > lo && next < hi ? next : (lo + hi) / 2;
            if (measure(size).fits(area)) {
                lo = size;
                next = size + 1;
            } else {
                hi = size;
                next = size - 1;
            }
        }
        if (lo >= smallest) return lo;
    }
    int size = std::min(designed, smallest);
    while (size > 1 && measure(size).rect.width() > area.width()) --size;
    return size;
}

// Fitted sizes by caption, rectangle and font: a label is painted again
// for every change around it, and a window's labels again whenever the
// window opens.
int cachedFittedPixelSize(const QFont& f, const QRect& area, const QString& caption) {
    static QHash<QString, int> sizes;
    const QString key = f.key() + '|' + QString::number(area.width()) + 'x' + QString::number(area.height()) + '|' +
                        caption;
    auto it = sizes.constFind(key);
    if (it != sizes.constEnd()) return *it;
    if (sizes.size() > 4096) sizes.clear();  // the money, typed in, can take any value
    return *sizes.insert(key, fittedPixelSize(f, area, caption));
}

}  // namespace

QFont fittedFont(const QFont& f, const QString& caption, const QRect& area) {
    if (caption.isEmpty() || f.pixelSize() <= 0) return f;
    return sizedFont(f, cachedFittedPixelSize(f, area, caption));
}

std::vector<QFont> fittingSizes(const QFont& f) {
    std::vector<QFont> fonts;
    for (int size = smallestFitted(f.pixelSize()); size <= f.pixelSize(); ++size) fonts.push_back(sizedFont(f, size));
    return fonts;
}

QRect captionArea(const QRect& label, bool bordered) { return bordered ? label.adjusted(2, 2, -2, -2) : label; }

QRect captionArea(const Rect& place, bool bordered) {
    return captionArea(QRect(0, 0, px(place.width), px(place.height)), bordered);
}

namespace {

LabelFit fitOf(const FormDesign& form, const ControlDesign& c, const std::string& caption) {
    LabelFit fit;
    fit.label = c.name;
    fit.caption = caption;
    fit.font = c.font ? *c.font : form.font;
    const QFont named = qfont(fit.font);
    fit.namedSize = named.pixelSize();
    fit.drawnSize = fittedFont(named, QString::fromStdString(caption), captionArea(c.place, c.border)).pixelSize();
    return fit;
}

}  // namespace

std::vector<LabelFit> labelFits(const Form& form) {
    const FormDesign d = FormAccess::design(form);
    std::vector<LabelFit> fits;
    for (const ControlDesign& c : d.controls)
        if (c.kind == Kind::Label && !c.caption.empty()) fits.push_back(fitOf(d, c, c.caption));
    return fits;
}

LabelFit labelFit(const Form& form, const std::string& label, const std::string& caption) {
    const FormDesign d = FormAccess::design(form);
    for (const ControlDesign& c : d.controls)
        if (c.kind == Kind::Label && c.name == label) return fitOf(d, c, caption);
    return LabelFit{label, caption, d.font, 0, 0};
}

}  // namespace rt
