#include "runtime/widgets.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFontMetrics>
#include <QIcon>
#include <QKeyEvent>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionButton>
#include <QTextBoundaryFinder>
#include <QVBoxLayout>
#include <limits>

#include "runtime/blocking.h"
#include "runtime/caption_fit.h"
#include "runtime/fonts.h"
#include "runtime/pictures.h"
#include "runtime/program.h"

namespace rt::detail {

// The fallback is read at the moment of the call. The constructors store the result in their own
// palettes, so a later change of the application's palette does not reach it.
QColor color(const std::optional<Rgb>& c, QPalette::ColorRole fallback) {
    if (c) return QColor::fromRgb(QRgb(*c));
    return QApplication::palette().color(fallback);
}

namespace {

// The grey of a disabled caption whose design fixes its text colour.
const QColor kGreyText(0x80, 0x80, 0x80);

void applyCommon(QWidget* w, const ControlDesign& d) {
    if (d.font) {
        // A control's own font is drawn as named: a window's small-capital
        // stand-in must not pass its capitalization on to it.
        QFont f = qfont(*d.font);
        // The resolve mask tells whether qfont() set a capitalization itself. If it did not,
        // setting MixedCase marks the attribute as resolved, which stops Qt from filling it in
        // from the parent's font.
        if (!(f.resolveMask() & QFont::CapitalizationResolved)) f.setCapitalization(QFont::MixedCase);
        w->setFont(f);
    }
    if (d.pointer == Pointer::UpArrow) w->setCursor(Qt::UpArrowCursor);
    w->setEnabled(d.enabled);
}

}  // namespace

// Each press rewrites the flag, so pressing another button while the left one is held cancels the
// click. QWidget passes a double click on to mousePressEvent, so a quick second click arms again.
// Accepting the event keeps it from the client area beneath, which would take it as a click of its
// own.
void Clickable::pressed(QMouseEvent* e) {
    armed_ = e->button() == Qt::LeftButton;
    e->accept();
}

void Clickable::released(QWidget* self, QMouseEvent* e) {
    // Qt sends the release to the widget that took the press even when the pointer has left it, so
    // the position must be tested. In a label 100 pixels wide, a release at x = 100 is outside:
    // the last column is 99.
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
    // Disabled, the caption turns grey: the system's disabled text, or a
    // fixed grey where the design gives the text a colour of its own.
    if (d.fore) {
        // The active and inactive groups get the same colour, so the caption does not change when
        // the window loses the focus.
        pal.setColor(QPalette::Active, QPalette::WindowText, color(d.fore, QPalette::WindowText));
        pal.setColor(QPalette::Inactive, QPalette::WindowText, color(d.fore, QPalette::WindowText));
        pal.setColor(QPalette::Disabled, QPalette::WindowText, kGreyText);
    }
    setPalette(pal);
}

void LabelWidget::paintEvent(QPaintEvent*) {
    QPainter p(this);
    if (opaque_) p.fillRect(rect(), palette().color(QPalette::Window));
    if (border_) {
        p.setPen(palette().color(QPalette::WindowText));
        // A one-pixel pen draws one pixel beyond the rectangle's width and height. A 50 by 20
        // label therefore draws 49 by 19, or its right and bottom lines would be cut off.
        p.drawRect(rect().adjusted(0, 0, -1, -1));
    }
    p.setFont(drawnFont());
    p.setPen(isEnabled() ? palette().color(QPalette::WindowText)
                         : palette().color(QPalette::Disabled, QPalette::WindowText));
    p.drawText(textArea(), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, caption);
}

QRect LabelWidget::textArea() const { return captionArea(rect(), border_); }

// Fitted anew on each call, so a changed caption, size or font needs no cached value reset.
QFont LabelWidget::drawnFont() const { return fittedFont(font(), caption, textArea()); }

PictureWidget::PictureWidget(QWidget* parent, const ControlDesign& d)
    : QWidget(parent), pixmap_(pixmapFor(d.picture)), border_(d.border) {
    applyCommon(this, d);
    // Without a design colour nothing is filled, and the parent shows around the picture and
    // through its transparent parts.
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
    // The clip keeps a large picture off the border: with an inset of 1, a 40 by 30 box leaves it
    // 38 by 28. The border itself lies outside the clip, so clipping is switched off before it is
    // drawn.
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
    // A pixmap's width counts device pixels, while painting uses logical ones. At a ratio of 2, a
    // 64 pixel icon is 32 wide and starts at x = 34 in a widget of 100.
    p.drawPixmap((width() - icon_.width() / icon_.devicePixelRatio()) / 2, 0, icon_);
}

void MediaClipWidget::mouseDoubleClickEvent(QMouseEvent* e) {
    e->accept();
    if (e->button() == Qt::LeftButton && !boxOpen()) openWithDesktop(besideProgram(file_.toStdString()));
}

ButtonWidget::ButtonWidget(QWidget* parent, const ControlDesign& d) : QPushButton(parent) {
    // The caption is set only now that this is a ButtonWidget: setting it
    // tells assistive technology, which then takes the button's accessible
    // side for good, and that must be ours.
    setText(QString::fromStdString(d.caption));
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

void ButtonWidget::drawLooks(QPainter& p) const {
    QStyleOptionButton o;
    initStyleOption(&o);
    // A window's first paint comes before the window system makes it the
    // active one.
    const QStyle::State inactive = o.state & ~QStyle::State_Active;
    const QStyle::State up = inactive | QStyle::State_Active;
    const QStyle::State down = (up & ~QStyle::State_Raised) | QStyle::State_Sunken | QStyle::State_HasFocus;
    // The five looks are painted over one another in the same place; the drawing itself is what
    // counts, not the picture left behind.
    for (QStyle::State look : {inactive, up, up | QStyle::State_HasFocus, down, down | QStyle::State_MouseOver}) {
        o.state = look;
        style()->drawControl(QStyle::CE_PushButton, &o, &p, this);
    }
}

TextBoxWidget::TextBoxWidget(QWidget* parent, const ControlDesign& d) : QLineEdit(parent) {
    applyCommon(this, d);
    // This must come before setText(), which cuts the text to the limit in force, by default 32767
    // characters.
    setMaxLength(std::numeric_limits<int>::max());  // a text box takes text of any length
    setFrame(d.border);
    setText(QString::fromStdString(d.caption));
    QPalette pal = palette();
    pal.setColor(QPalette::Base, color(d.back, QPalette::Base));
    pal.setColor(QPalette::Text, color(d.fore, QPalette::Text));
    setPalette(pal);
}

QRect TextBoxWidget::characterRect(int offset) const {
    const QString t = text();
    if (offset < 0 || offset >= t.size()) return {};
    const std::vector<int>& left = characterLefts();
    // Measured from the cursor, which the box places itself.
    const QRect cursor = cursorRect();
    const int x = cursor.center().x() + left[offset] - left[cursorPosition()];
    return QRect(x, cursor.top(), left[offset + 1] - left[offset], QFontMetrics(font()).height());
}

// A screen reader may ask for every character of a long text in turn, so
// the places are measured once for each text and font, a character (or a
// letter with its marks) at a time.
const std::vector<int>& TextBoxWidget::characterLefts() const {
    const QString t = text();
    if (t == measuredText_ && font() == measuredFont_ && !measuredLefts_.empty()) return measuredLefts_;
    measuredText_ = t;
    measuredFont_ = font();
    measuredLefts_.assign(t.size() + 1, 0);
    const QFontMetrics fm(font());
    QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, t);
    int x = 0;
    for (qsizetype from = 0, to = characters.toNextBoundary(); to > from; from = to, to = characters.toNextBoundary()) {
        for (qsizetype i = from; i < to; ++i) measuredLefts_[i] = x;
        x += fm.horizontalAdvance(t.mid(from, to - from));
    }
    measuredLefts_[t.size()] = x;
    return measuredLefts_;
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
    // Return is the main key and Enter the keypad's. With no onEnter set, the base class ignores
    // the key and it travels on to the parent.
    if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && onEnter) {
        e->accept();
        onEnter();
        return;
    }
    QWidget::keyPressEvent(e);
}

FormWindow::FormWindow(const FormDesign& d) : QWidget(nullptr), controlBox_(d.controlBox) {
    setAttribute(Qt::WA_DeleteOnClose, false);
    // CustomizeWindowHint turns off the default title bar buttons, leaving those named here. The
    // minimize and maximize settings count only together with a control box.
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
    // An explicit minimum size overrides the one the layout would impose, so a sizable window can
    // shrink below its client area. Otherwise the layout holds the window to the client area's
    // fixed size plus any menu bar.
    if (d.border == Border::Sizable)
        setMinimumSize(1, 1);
    else
        layout->setSizeConstraint(QLayout::SetFixedSize);
}

void FormWindow::closeEvent(QCloseEvent* e) {
    // Code that closes the window must set this flag first, or its close is refused like the
    // player's.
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
