#include "runtime/widgets.h"

#include <QApplication>
#include <QCloseEvent>
#include <QHash>
#include <QIcon>
#include <QKeyEvent>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "runtime/fonts.h"
#include "runtime/pictures.h"
#include "runtime/program.h"

namespace rt::detail {

QColor color(const std::optional<Rgb>& c, QPalette::ColorRole fallback) {
    if (c) return QColor::fromRgb(QRgb(*c));
    return QApplication::palette().color(fallback);
}

namespace {

void applyCommon(QWidget* w, const ControlDesign& d) {
    if (d.font) w->setFont(qfont(*d.font));
    if (d.pointer == Pointer::UpArrow) w->setCursor(Qt::UpArrowCursor);
    w->setEnabled(d.enabled);
}

}  // namespace

void Clickable::pressed(QMouseEvent* e) {
    armed_ = e->button() == Qt::LeftButton;
    e->accept();
}

void Clickable::released(QWidget* self, QMouseEvent* e) {
    const bool fire = armed_ && e->button() == Qt::LeftButton && self->rect().contains(e->position().toPoint());
    armed_ = false;
    e->accept();
    // The handler may unload the very window this widget sits in; the widget
    // itself lives on until control is back in the event loop.
    if (fire && onClick) onClick();
}

LabelWidget::LabelWidget(QWidget* parent, const ControlDesign& d)
    : QWidget(parent), caption(QString::fromStdString(d.caption)), opaque_(!d.transparent), border_(d.border) {
    applyCommon(this, d);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, color(d.back, QPalette::Window));
    pal.setColor(QPalette::WindowText, color(d.fore, QPalette::WindowText));
    setPalette(pal);
}

void LabelWidget::paintEvent(QPaintEvent*) {
    QPainter p(this);
    if (opaque_) p.fillRect(rect(), palette().color(QPalette::Window));
    QRect area = rect();
    if (border_) {
        p.setPen(palette().color(QPalette::WindowText));
        p.drawRect(area.adjusted(0, 0, -1, -1));
        area.adjust(2, 2, -2, -2);
    }
    p.setFont(fittingFont(area));
    p.setPen(isEnabled() ? palette().color(QPalette::WindowText)
                         : palette().color(QPalette::Disabled, QPalette::WindowText));
    p.drawText(area, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, caption);
}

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
    const int smallest = std::max(6, designed * 6 / 10);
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

QFont LabelWidget::fittingFont(const QRect& area) const {
    const QFont f = font();
    if (caption.isEmpty() || f.pixelSize() <= 0) return f;
    return sizedFont(f, cachedFittedPixelSize(f, area, caption));
}

PictureWidget::PictureWidget(QWidget* parent, const ControlDesign& d)
    : QWidget(parent), pixmap_(pixmapFor(d.picture)), border_(d.border) {
    applyCommon(this, d);
    if (d.back) {
        QPalette pal = palette();
        pal.setColor(QPalette::Window, color(d.back, QPalette::Window));
        setPalette(pal);
        setAutoFillBackground(true);
    }
}

void PictureWidget::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const int in = inset();
    p.setClipRect(rect().adjusted(in, in, -in, -in));
    if (!pixmap_.isNull()) p.drawPixmap(in, in, pixmap_);
    if (border_) {
        p.setClipping(false);
        p.setPen(QColor(0x20, 0x20, 0x20));
        p.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

QPixmap mediaPlayerIcon() {
    static const QPixmap icon = [] {
        QIcon theme = QIcon::fromTheme("video-x-generic");
        if (theme.isNull()) theme = iconFor(svg(":/assets/media_player.svg"));
        return theme.pixmap(32, 32);
    }();
    return icon;
}

MediaClipWidget::MediaClipWidget(QWidget* parent, const ControlDesign& d)
    : QWidget(parent), file_(QString::fromStdString(d.clipFile)) {
    applyCommon(this, d);
    icon_ = mediaPlayerIcon();
    setToolTip("Virizaru.avi");
}

void MediaClipWidget::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.drawPixmap((width() - icon_.width() / icon_.devicePixelRatio()) / 2, 0, icon_);
}

void MediaClipWidget::mouseDoubleClickEvent(QMouseEvent* e) {
    e->accept();
    if (e->button() == Qt::LeftButton) openWithDesktop(besideProgram(file_.toStdString()));
}

ButtonWidget::ButtonWidget(QWidget* parent, const ControlDesign& d)
    : QPushButton(QString::fromStdString(d.caption), parent) {
    applyCommon(this, d);
    setDefault(d.isDefault);
    setAutoDefault(false);
    if (d.back) {
        QPalette pal = palette();
        const QColor back = color(d.back, QPalette::Button);
        pal.setColor(QPalette::Button, back);
        if (back.lightness() < 110) pal.setColor(QPalette::ButtonText, Qt::white);  // keep the caption readable
        setPalette(pal);
    }
}

TextBoxWidget::TextBoxWidget(QWidget* parent, const ControlDesign& d) : QLineEdit(parent) {
    applyCommon(this, d);
    setFrame(d.border);
    setText(QString::fromStdString(d.caption));
    QPalette pal = palette();
    pal.setColor(QPalette::Base, color(d.back, QPalette::Base));
    pal.setColor(QPalette::Text, color(d.fore, QPalette::Text));
    setPalette(pal);
}

ClientArea::ClientArea(QWidget* parent, const FormDesign& d)
    : QWidget(parent), pixmap_(pixmapFor(d.picture)) {
    QPalette pal = palette();
    pal.setColor(QPalette::Window, color(d.back, QPalette::Window));
    setPalette(pal);
    setFont(qfont(d.font));
    setFixedSize(px(d.place.width), px(d.place.height));
}

void ClientArea::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), palette().color(QPalette::Window));
    if (!pixmap_.isNull()) p.drawPixmap(0, 0, pixmap_);
}

void ClientArea::keyPressEvent(QKeyEvent* e) {
    if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && onEnter) {
        e->accept();
        onEnter();
        return;
    }
    QWidget::keyPressEvent(e);
}

FormWindow::FormWindow(const FormDesign& d) : QWidget(nullptr), controlBox_(d.controlBox) {
    setAttribute(Qt::WA_DeleteOnClose, false);
    Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (d.controlBox) {
        flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
        if (d.minButton) flags |= Qt::WindowMinimizeButtonHint;
        if (d.maxButton) flags |= Qt::WindowMaximizeButtonHint;
    }
    setWindowFlags(flags);
    setWindowTitle(QString::fromStdString(d.caption));
    setFont(qfont(d.font));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    if (!d.menus.empty()) {
        menuBar = new QMenuBar(this);
        layout->setMenuBar(menuBar);
    }
    client = new ClientArea(this, d);
    layout->addWidget(client, 0, Qt::AlignLeft | Qt::AlignTop);
    if (d.border == Border::Sizable)
        setMinimumSize(1, 1);
    else
        layout->setSizeConstraint(QLayout::SetFixedSize);
}

void FormWindow::closeEvent(QCloseEvent* e) {
    if (closingFromCode) {
        e->accept();
        return;
    }
    // The close box, where the window has one, does what the form's own way
    // out does; a window without one is left only through its buttons.
    e->ignore();
    if (controlBox_ && onCloseBox) onCloseBox();
}

}  // namespace rt::detail
