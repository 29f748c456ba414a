#include "runtime/accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>

#include "runtime/widgets.h"

namespace rt::detail {
namespace {

class LabelAccessible : public QAccessibleWidget {
public:
    explicit LabelAccessible(LabelWidget* w) : QAccessibleWidget(w, QAccessible::StaticText) {}

    QString text(QAccessible::Text t) const override {
        // Captions are drawn literally, so "&" is no access key here.
        if (t == QAccessible::Name) return static_cast<const LabelWidget*>(widget())->caption;
        return QAccessibleWidget::text(t);
    }
};

// The clip shows as the media player's icon; it reads as the file it plays.
class ClipAccessible : public QAccessibleWidget {
public:
    explicit ClipAccessible(MediaClipWidget* w) : QAccessibleWidget(w, QAccessible::Graphic) {}

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name) return widget()->toolTip();
        return QAccessibleWidget::text(t);
    }
};

// Our widgets carry no meta-object of their own, so Qt asks about them as
// plain "QWidget"s; the factory tells them apart by their C++ type.
QAccessibleInterface* describe(const QString& className, QObject* object) {
    if (className != QLatin1String("QWidget")) return nullptr;
    if (auto* label = dynamic_cast<LabelWidget*>(object)) return new LabelAccessible(label);
    if (auto* picture = dynamic_cast<PictureWidget*>(object)) return new QAccessibleWidget(picture, QAccessible::Graphic);
    if (auto* clip = dynamic_cast<MediaClipWidget*>(object)) return new ClipAccessible(clip);
    if (auto* window = dynamic_cast<FormWindow*>(object)) return new QAccessibleWidget(window, QAccessible::Window);
    if (auto* area = dynamic_cast<ClientArea*>(object); area && area->hasPicture())
        return new QAccessibleWidget(area, QAccessible::Graphic);
    return nullptr;
}

}  // namespace

void installAccessibility() { QAccessible::installFactory(describe); }

void announceCaption(QWidget* label) {
    if (!QAccessible::isActive()) return;  // nobody listening
    QAccessibleEvent e(label, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&e);
}

}  // namespace rt::detail
