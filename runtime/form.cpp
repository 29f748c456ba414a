/*
 * Builds the real window of a form from its design table on first need, and lets the game read and
 * change controls by name whether or not the window exists yet. Nearly every call goes through
 * load(), which does nothing while a window is up and otherwise builds one, stores it and then
 * runs onLoad(). Clicks on controls and menu items come back by name through Impl::fire,
 * background clicks go straight to Impl::run, and both are held back while a message box is open.
 * unload() drops the window but keeps the handlers, so a later load() gets a fresh window that
 * still answers to them.
 */
#include "runtime/form.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QScreen>
#include <map>

#include "runtime/blocking.h"
#include "runtime/form_access.h"
#include "runtime/task_bar.h"
#include "runtime/widgets.h"

namespace rt {

using namespace detail;

struct Form::Impl {
    QPointer<FormWindow> window;
    // These pointers become null by themselves when Qt deletes the object, so a lookup after that
    // finds nothing rather than freed memory.
    std::map<std::string, QPointer<QWidget>> widgets;
    std::map<std::string, QPointer<QAction>> actions;
    std::vector<std::string> tabOrder;   // focusable controls in design order
    std::string defaultButton;
    // Keyed by control name and not by widget, so handlers may be set before the window exists and
    // outlast an unload; load() leaves them alone when it clears the rest.
    std::map<std::string, std::function<void()>> handlers;
    std::function<void()> backgroundHandler;
    std::function<void()> closeBoxHandler;
    bool everShown = false;
    bool showInTaskbar = true;

    // Every handler of the window runs through here; while a message box
    // waits for its answer, none does.
    static void run(std::function<void()> handler) {  // a copy: the handler may unload this form
        if (handler && !boxOpen()) handler();
    }
    // Looks the handler up at the moment of the click, so one that is set or replaced after the
    // window was built takes effect. A control without a handler ignores the click.
    void fire(const std::string& control) {
        auto it = handlers.find(control);
        if (it != handlers.end()) run(it->second);
    }
};

namespace {

// Made on first use, so a form that is itself a static object can register whatever the order of
// initialisation. The list is complete before that form's constructor ends, and so is destroyed
// after the form.
std::vector<Form*>& registry() {
    static std::vector<Form*> forms;
    return forms;
}

// Controls lie in layers: images at the bottom, then labels, picture boxes,
// clips, text boxes and buttons; within a layer a later control lies in front.
int layerOf(Kind k) {
    switch (k) {
        case Kind::Image: return 0;
        case Kind::Label: return 1;
        case Kind::PictureBox: return 2;
        case Kind::MediaClip: return 3;
        case Kind::TextBox: return 4;
        case Kind::Button: return 5;
    }
    return 0;
}

// The click callback holds `impl` by reference and the name by copy: `impl` must outlive every
// click of the widget, while the design may go as soon as the window is built.
QWidget* makeWidget(QWidget* parent, const ControlDesign& c, Form::Impl& impl, const std::string& name) {
    QWidget* w = nullptr;
    auto fire = [&impl, name] { impl.fire(name); };
    switch (c.kind) {
        case Kind::Label: {
            auto* l = new LabelWidget(parent, c);
            l->onClick = fire;
            w = l;
            break;
        }
        case Kind::PictureBox:
        case Kind::Image: {
            auto* p = new PictureWidget(parent, c);
            p->onClick = fire;
            w = p;
            break;
        }
        case Kind::MediaClip: w = new MediaClipWidget(parent, c); break;
        case Kind::Button: {
            auto* b = new ButtonWidget(parent, c);
            QObject::connect(b, &QPushButton::clicked, b, fire);
            w = b;
            break;
        }
        case Kind::TextBox: w = new TextBoxWidget(parent, c); break;
    }
    // A control in a picture box is placed from inside the box's border. With an inset of 2, a
    // left of 150 twips lands at 10 + 2 = 12 pixels.
    int inset = 0;
    if (auto* box = dynamic_cast<PictureWidget*>(parent)) inset = box->inset();
    w->setGeometry(px(c.place.left) + inset, px(c.place.top) + inset, px(c.place.width), px(c.place.height));
    w->setObjectName(QString::fromStdString(name));
    // Qt shows children along with their window unless they were hidden explicitly, so this has to
    // happen before the window is shown.
    if (!c.visible) w->hide();
    return w;
}

}  // namespace

Form::Form(std::string name) : name_(std::move(name)), impl_(std::make_unique<Impl>()) {
    registry().push_back(this);
}

// Forms live until the process ends; by then the windowing system may be gone,
// so a window still open is left to the end of the process.
Form::~Form() {
    auto& r = registry();
    r.erase(std::remove(r.begin(), r.end(), this), r.end());
}

// The live list, not a copy: making or destroying a form while walking it invalidates the
// iterators.
const std::vector<Form*>& Form::all() { return registry(); }

bool Form::loaded() const { return !impl_->window.isNull(); }

namespace {

// The window of a design with its controls and menus, not yet shown; its
// widgets and menu items go into `impl`.
FormWindow* buildWindow(const FormDesign& d, const std::string& name, Form::Impl& impl) {
    auto* window = new FormWindow(d);
    window->setObjectName(QString::fromStdString(name));
    ClientArea* client = window->client;

    // Windowed controls first, then those held by a picture box, each pass
    // in layer order so that stacking follows the design.
    for (int pass = 0; pass < 2; ++pass) {
        for (int layer = 0; layer <= 5; ++layer) {
            for (const ControlDesign& c : d.controls) {
                if (layerOf(c.kind) != layer || c.container.empty() != (pass == 0)) continue;
                QWidget* parent = client;
                // Boxes lying on the window itself were made in the first pass. at() throws if the
                // named container has not been built yet.
                if (!c.container.empty()) parent = impl.widgets.at(c.container);
                impl.widgets[c.name] = makeWidget(parent, c, impl, c.name);
            }
        }
    }
    // A loop of its own, because the tab order follows the design while the widgets above were
    // made layer by layer. If several buttons are marked default, the last one wins.
    for (const ControlDesign& c : d.controls) {
        if (c.kind == Kind::Button || c.kind == Kind::TextBox) impl.tabOrder.push_back(c.name);
        if (c.kind == Kind::Button && c.isDefault) impl.defaultButton = c.name;
    }
    for (size_t i = 1; i < impl.tabOrder.size(); ++i)
        QWidget::setTabOrder(impl.widgets[impl.tabOrder[i - 1]], impl.widgets[impl.tabOrder[i]]);

    if (window->menuBar) {
        // Holds only the menus on the bar, so an item's parent must be one of these and come
        // before it in the design; otherwise at() throws.
        std::map<std::string, QMenu*> menus;
        for (const MenuDesign& m : d.menus) {
            const QString caption = QString::fromStdString(m.caption);
            if (m.parent.empty()) {
                QMenu* menu = window->menuBar->addMenu(caption);
                menus[m.name] = menu;
                // With the menu's own action stored, a Control can change the caption of a menu on
                // the bar, or hide or disable it, just like a single item.
                impl.actions[m.name] = menu->menuAction();
            } else {
                QAction* a = menus.at(m.parent)->addAction(caption);
                if (!m.shortcut.empty()) a->setShortcut(QKeySequence(QString::fromStdString(m.shortcut)));
                const std::string name = m.name;
                QObject::connect(a, &QAction::triggered, a, [&impl, name] { impl.fire(name); });
                impl.actions[m.name] = a;
            }
        }
    }

    // The design places the inner area; a menu bar sits above it.
    window->ensurePolished();
    // With a top of 1500 twips (100 pixels) and a menu bar 22 pixels high, the window starts at 78
    // and is 22 taller, which leaves the inner area at 100.
    const int menuHeight = window->menuBar ? window->menuBar->sizeHint().height() : 0;
    window->setGeometry(px(d.place.left), px(d.place.top) - menuHeight, px(d.place.width),
                        px(d.place.height) + menuHeight);
    return window;
}

}  // namespace

void Form::load() {
    if (loaded()) return;
    const FormDesign d = design();
    Impl& impl = *impl_;
    impl.widgets.clear();
    impl.actions.clear();
    impl.tabOrder.clear();
    impl.defaultButton.clear();
    impl.everShown = false;
    impl.showInTaskbar = d.showInTaskbar;
    FormWindow* window = buildWindow(d, name_, impl);
    // Must be set before onLoad() runs: the controls used there call load() again, which returns
    // at once only because the window is already known.
    impl.window = window;

    window->client->onClick = [&impl] { Impl::run(impl.backgroundHandler); };
    // Enter presses a button, whose click runs through fire.
    window->client->onEnter = [this] { FormAccess::pressEnter(*this); };
    window->onCloseBox = [this] {
        if (!boxOpen()) unload();
    };

    onLoad();
}

void Form::show() {
    load();
    if (!loaded()) return;  // its own OnLoad unloaded it
    FormWindow* w = impl_->window;
    const bool wasHidden = !w->isVisible();
    if (wasHidden && !impl_->showInTaskbar) keepOutOfTaskBar(w);
    w->show();
    w->raise();
    w->activateWindow();
    // The first focusable control gets the focus only the first time a loaded window is shown.
    // Hiding and showing it again leaves the focus alone; unloading and loading starts over.
    if (wasHidden && !impl_->everShown) {
        impl_->everShown = true;
        for (const std::string& name : impl_->tabOrder) {
            QWidget* c = impl_->widgets[name];
            if (c && c->isVisibleTo(w) && c->isEnabled()) {
                c->setFocus(Qt::OtherFocusReason);
                break;
            }
        }
    }
}

void Form::unload() {
    if (!loaded()) return;
    FormWindow* w = impl_->window;
    // The form counts as unloaded from here on, before the old window is gone, so a load() from
    // the handler still running builds a new window beside the one awaiting deletion.
    impl_->window = nullptr;
    impl_->widgets.clear();
    impl_->actions.clear();
    w->closingFromCode = true;
    w->hide();
    // Freed once the running handler has returned to the event loop.
    w->deleteLater();
}

// Asking is enough to load the form, onLoad() included; the window may be missing afterwards if
// onLoad() unloaded it.
bool Form::visible() {
    load();
    return impl_->window && impl_->window->isVisible();
}

void Form::setVisible(bool on) {
    if (on) {
        show();
        return;
    }
    load();
    if (impl_->window) impl_->window->hide();
}

std::string Form::caption() {
    load();
    return impl_->window ? impl_->window->windowTitle().toStdString() : std::string();
}

void Form::setCaption(const std::string& text) {
    load();
    if (impl_->window) impl_->window->setWindowTitle(QString::fromStdString(text));
}

void Form::onBackgroundClick(std::function<void()> handler) { impl_->backgroundHandler = std::move(handler); }

// ---- controls ----

Control::Control(Form* form, std::string name) : form_(form), name_(std::move(name)) {}

namespace {

// Null if the name belongs to no widget, as with a menu item, or if onLoad() unloaded the form
// again. The callers below then try the menu actions.
QWidget* widgetOf(Form& form, const std::string& name) {
    form.load();
    return FormAccess::widget(form, name);
}

QAction* actionOf(Form& form, const std::string& name) {
    form.load();
    return FormAccess::action(form, name);
}

}  // namespace

std::string Control::caption() const {
    QWidget* w = widgetOf(*form_, name_);
    if (auto* l = dynamic_cast<LabelWidget*>(w)) return l->caption.toStdString();
    if (auto* b = dynamic_cast<QPushButton*>(w)) return b->text().toStdString();
    if (auto* t = dynamic_cast<QLineEdit*>(w)) return t->text().toStdString();
    if (QAction* a = actionOf(*form_, name_)) return a->text().toStdString();
    return {};
}

void Control::setCaption(const std::string& text) {
    const QString t = QString::fromStdString(text);
    QWidget* w = widgetOf(*form_, name_);
    if (auto* l = dynamic_cast<LabelWidget*>(w)) l->setCaption(t);
    else if (auto* b = dynamic_cast<QPushButton*>(w)) b->setText(t);
    else if (auto* e = dynamic_cast<QLineEdit*>(w)) e->setText(t);
    else if (QAction* a = actionOf(*form_, name_)) a->setText(t);
}

bool Control::visible() const {
    // Tells whether the control itself was hidden, so a control counts as visible even while its
    // window is not on the screen. isEnabled() below differs: it is also false when a parent is
    // disabled.
    if (QWidget* w = widgetOf(*form_, name_)) return !w->isHidden();
    if (QAction* a = actionOf(*form_, name_)) return a->isVisible();
    return false;
}

void Control::setVisible(bool on) {
    if (QWidget* w = widgetOf(*form_, name_)) w->setVisible(on);
    else if (QAction* a = actionOf(*form_, name_)) a->setVisible(on);
}

bool Control::enabled() const {
    if (QWidget* w = widgetOf(*form_, name_)) return w->isEnabled();
    if (QAction* a = actionOf(*form_, name_)) return a->isEnabled();
    return false;
}

void Control::setEnabled(bool on) {
    if (QWidget* w = widgetOf(*form_, name_)) w->setEnabled(on);
    else if (QAction* a = actionOf(*form_, name_)) a->setEnabled(on);
}

// Does not load the form. A second call replaces the first handler, and an empty function removes
// it in effect, since run() skips it.
void Control::onClick(std::function<void()> handler) { form_->impl_->handlers[name_] = std::move(handler); }

// ---- access for the layer itself and for tests ----

QWidget* FormAccess::window(Form& f) { return f.impl_->window; }

// Builds a window without touching the form's own state: the form stays as loaded or unloaded as
// it was, onLoad() does not run, and the caller owns the result.
std::unique_ptr<QWidget> FormAccess::windowAhead(const Form& f) {
    // The window's controls and menu items report to an Impl of its own,
    // which goes with it; never shown, it has no clicks to report.
    auto* own = new Form::Impl;
    FormWindow* window = buildWindow(f.design(), f.name(), *own);
    QObject::connect(window, &QObject::destroyed, [own] { delete own; });
    return std::unique_ptr<QWidget>(window);
}

QWidget* FormAccess::client(Form& f) { return f.impl_->window ? f.impl_->window->client : nullptr; }

QWidget* FormAccess::widget(Form& f, const std::string& name) {
    // find() rather than [], so that asking for an unknown name adds no empty entry to the map.
    auto it = f.impl_->widgets.find(name);
    return it == f.impl_->widgets.end() ? nullptr : it->second.data();
}

QAction* FormAccess::action(Form& f, const std::string& name) {
    auto it = f.impl_->actions.find(name);
    return it == f.impl_->actions.end() ? nullptr : it->second.data();
}

void FormAccess::pressEnter(Form& f) {
    Form::Impl& impl = *f.impl_;
    if (!impl.window) return;
    // A focused button takes Enter ahead of the default button. Nothing may use the window after
    // the click, as its handler may have unloaded the form.
    if (auto* focused = dynamic_cast<QPushButton*>(impl.window->focusWidget());
        focused && focused->isVisible() && focused->isEnabled()) {
        focused->click();
        return;
    }
    if (impl.defaultButton.empty()) return;
    if (auto* b = dynamic_cast<QPushButton*>(widget(f, impl.defaultButton)); b && b->isVisibleTo(impl.window) && b->isEnabled())
        b->click();
}

}  // namespace rt
