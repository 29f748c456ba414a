#include "runtime/application.h"

#include <QApplication>
#include <QFontMetrics>
#include <QIcon>
#include <QImageReader>
#include <QPainter>
#include <QPointer>
#include <QStyleFactory>
#include <QTimer>
#include <chrono>
#include <deque>
#include <map>
#include <memory>
#include <set>

#include "runtime/accessibility.h"
#include "runtime/announcements.h"
#include "runtime/blocking.h"
#include "runtime/caption_fit.h"
#include "runtime/form_access.h"
#include "runtime/form.h"
#include "runtime/pictures.h"
#include "runtime/widgets.h"

namespace rt {
namespace {
QApplication* app = nullptr;

using Clock = std::chrono::steady_clock;
using Step = std::function<void()>;

// Once the first window is on the screen, the idle event loop prepares, a
// small step a turn, what the first opening of each later window would
// otherwise wait for: the image format plug-ins (a menu bar's own icons go
// through them), the media player's icon, and then every window of the game
// in the order a player meets them, built off the screen from its design
// and drawn there once, one control a step. That unpacks its pictures,
// loads the faces its captions use, fits each label's caption and draws
// each glyph at its size, and has the style make its buttons' pieces. Last
// come the labels' fonts at every size that fitting a caption the game sets
// may try, each measured and drawn with every letter. All of it is kept
// (the pictures as far as they fit their budget), so the real first opening
// finds it ready. A click or a key holds the work off for a moment, so that
// what it opens is never kept waiting for more than the step under way.
// Assistive technology hears nothing of it: no one ever sees those windows.
class Ahead : public QObject {
public:
    Ahead() {
        timer_.setSingleShot(true);
        connect(&timer_, &QTimer::timeout, this, [this] { next(); });
        qApp->installEventFilter(this);
    }
    static Ahead& instance() {
        static Ahead* ahead = new Ahead;  // lives with the application
        return *ahead;
    }
    std::function<std::vector<Form*>()> windows;

    bool eventFilter(QObject*, QEvent* e) override {
        switch (e->type()) {
            case QEvent::Paint:
                if (!started_) start();
                break;
            case QEvent::MouseButtonPress:
            case QEvent::MouseButtonRelease:
            case QEvent::KeyPress:
                heldUntil_ = Clock::now() + kHoldOff;
                break;
            default:
                break;
        }
        return false;
    }

private:
    // About what the first paint of the window a click opens takes.
    static constexpr std::chrono::milliseconds kHoldOff{40};
    // Captions the game sets are in small print; the large ones are the
    // design's own, fitted when their window is drawn ahead, and every size
    // of large print costs many of small.
    static constexpr int kLargestSetPrint = 24;  // pixels

    void start() {
        started_ = true;
        steps_.push_back([] { QImageReader::supportedImageFormats(); });
        steps_.push_back([] { detail::mediaPlayerIcon(); });
        if (windows)
            for (Form* f : windows()) steps_.push_back([this, f] { prepare(*f); });
        timer_.start(0);
    }

    void next() {
        const auto wait = std::chrono::ceil<std::chrono::milliseconds>(heldUntil_ - Clock::now());
        if (wait.count() > 0) {
            timer_.start(wait);
            return;
        }
        if (steps_.empty()) {
            qApp->removeEventFilter(this);
            canvas_ = QImage();
            return;
        }
        const Step step = std::move(steps_.front());
        steps_.pop_front();
        {
            // What is built and drawn here is never seen.
            const detail::HeldBack quiet;
            step();
        }
        timer_.start(0);
    }

    // Steps that go before every other step still waiting.
    void first(std::vector<Step> steps) { steps_.insert(steps_.begin(), steps.begin(), steps.end()); }

    void prepare(Form& f) {
        if (f.loaded()) return;  // its window is built already
        const FormDesign d = FormAccess::design(f);
        std::vector<Step> steps;
        for (const Picture* p : picturesOf(d)) steps.push_back([p = *p] { pixmapAhead(p); });
        steps.push_back([this, &f] {
            if (!f.loaded()) drawAhead(FormAccess::windowAhead(f));
        });
        first(std::move(steps));
    }

    static std::vector<const Picture*> picturesOf(const FormDesign& d) {
        std::vector<const Picture*> pictures;
        if (!d.picture.empty()) pictures.push_back(&d.picture);
        for (const ControlDesign& c : d.controls)
            if (!c.picture.empty()) pictures.push_back(&c.picture);
        return pictures;
    }

    // Draws each widget of the window on its own, a step each, onto a canvas
    // of the screen's pixel ratio, and lets the window go after the last.
    void drawAhead(std::unique_ptr<QWidget> built) {
        std::shared_ptr<QWidget> window(std::move(built));
        std::vector<Step> steps;
        for (QWidget* w : window->findChildren<QWidget*>())
            steps.push_back([this, window, w = QPointer<QWidget>(w)] {
                if (w) draw(*w, w->mapTo(window.get(), QPoint(0, 0)));
            });
        steps.push_back([window]() mutable { window.reset(); });
        first(std::move(steps));
        // Its labels' fonts at the sizes a caption the game sets may be
        // fitted to come after every window.
        for (const auto* label : window->findChildren<detail::LabelWidget*>()) {
            const QFont font = label->font();
            if (font.pixelSize() > kLargestSetPrint || !sampled_.insert(font.key()).second) continue;
            for (const QFont& sized : fittingSizes(font)) steps_.push_back([this, sized] { drawSample(sized); });
        }
    }

    // Every letter, figure and sign at one size, measured and drawn.
    void drawSample(const QFont& font) {
        static const QString sample =
            "ABCDEFGHIJKLM NOPQRSTUVWXYZ abcdefghijklm nopqrstuvwxyz 0123456789 .,:;!?'\"-()[]{}<> $&%+*/\\=@#_~^|`";
        const QRect page(0, 0, 200, 400);
        QFontMetrics(font).boundingRect(page, Qt::TextWordWrap, sample);
        QPainter p(&canvas(page.size()));
        p.setFont(font);
        p.drawText(page, Qt::TextWordWrap, sample);
        keep(font);
    }

    // The canvas, at least `size` (in pixels of the drawings) and at the
    // screen's pixel ratio: glyphs that would fall off it are not drawn.
    QImage& canvas(const QSize& size) {
        const double ratio = qApp->devicePixelRatio();
        const QSize need = (QSizeF(size) * ratio).toSize();
        if (canvas_.width() < need.width() || canvas_.height() < need.height() || canvas_.devicePixelRatio() != ratio) {
            canvas_ = QImage(need.expandedTo(canvas_.size()), QImage::Format_ARGB32_Premultiplied);
            canvas_.setDevicePixelRatio(ratio);
        }
        return canvas_;
    }

    void draw(QWidget& w, const QPoint& at) {
        QImage& page = canvas(w.window()->size());
        if (const auto* button = dynamic_cast<const detail::ButtonWidget*>(&w)) {
            QPainter p(&page);
            p.translate(at);
            button->drawLooks(p);
        } else {
            w.render(&page, at, QRegion(), QWidget::DrawWindowBackground);
        }
        if (const auto* label = dynamic_cast<const detail::LabelWidget*>(&w))
            keep(label->drawnFont());
        else if (dynamic_cast<const QAbstractButton*>(&w) || dynamic_cast<const QLineEdit*>(&w))
            keep(w.font());
    }

    // Qt lets a font's engine go (and the glyphs drawn with it) once no
    // font in use holds it and enough others have been made; the fonts
    // drawn ahead are kept in use, so that a window the player opens long
    // after the start still finds them.
    void keep(const QFont& font) {
        auto [at, fresh] = kept_.try_emplace(font.key(), font);
        if (fresh) QFontMetrics(at->second).horizontalAdvance("Aa");  // loads it, small capitals too
    }

    bool started_ = false;
    std::deque<Step> steps_;
    QTimer timer_;
    Clock::time_point heldUntil_;
    QImage canvas_;                  // the off-screen page everything is drawn on
    std::set<QString> sampled_;      // label fonts whose fitting sizes are drawn
    std::map<QString, QFont> kept_;  // by key
};
}  // namespace

void prepareAheadOnceShown(std::function<std::vector<Form*>()> windows) {
    Ahead::instance().windows = std::move(windows);
}

void setUpApplication(int& argc, char** argv) {
    if (app) return;
    app = new QApplication(argc, argv);
    QApplication::setApplicationName("Kestrune");
    QApplication::setStyle(QStyleFactory::create("Fusion"));
    QApplication::setWindowIcon(iconFor(svg(":/assets/icon.svg")));
    QApplication::setQuitOnLastWindowClosed(false);
    detail::installAccessibility();
    detail::installBlocking();
}

int runApplication(int argc, char** argv, const std::function<void()>& start,
                   std::function<std::vector<Form*>()> windows) {
    setUpApplication(argc, argv);
    prepareAheadOnceShown(std::move(windows));
    start();
    const int code = QApplication::exec();
    for (Form* f : Form::all()) f->unload();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return code;
}

}  // namespace rt
