#include "runtime/caption_fit.h"

#include <QFontMetrics>
#include <algorithm>

#include "runtime/fonts.h"
#include "runtime/form.h"
#include "runtime/form_access.h"

namespace rt {

FormDesign FormAccess::design(const Form& f) { return f.design(); }

QFont fittedFont(QFont f, const QString& caption, const QRect& area) {
    if (caption.isEmpty() || f.pixelSize() <= 0) return f;
    const int flags = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;
    const int smallest = std::max(6, f.pixelSize() * 6 / 10);
    for (int size = f.pixelSize(); size >= smallest; --size) {
        f.setPixelSize(size);
        const QFontMetrics fm(f);
        const QRect need = fm.boundingRect(area, flags, caption);
        // Half the last line's descent may hang below the label.
        if (need.width() <= area.width() && need.height() - fm.descent() / 2 <= area.height()) return f;
    }
    return f;
}

QRect captionArea(const Rect& place, bool bordered) {
    const QRect r(0, 0, px(place.width), px(place.height));
    return bordered ? r.adjusted(2, 2, -2, -2) : r;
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
