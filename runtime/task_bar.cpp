#include "runtime/task_bar.h"

#include <QGuiApplication>
#include <QWidget>

#if defined(KESTRUNE_HAVE_XCB)
#include <QtGui/qguiapplication_platform.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>
#endif

namespace rt::detail {

#if defined(KESTRUNE_HAVE_XCB)
namespace {

struct Atoms {
    xcb_atom_t state, skipTaskbar, skipPager;
};

// The atoms, asked for once and all at once: every question waits a round
// trip to the X server.
const Atoms& atoms(xcb_connection_t* c) {
    static const Atoms found = [c] {
        const char* names[] = {"_NET_WM_STATE", "_NET_WM_STATE_SKIP_TASKBAR", "_NET_WM_STATE_SKIP_PAGER"};
        xcb_intern_atom_cookie_t asked[3];
        for (int i = 0; i < 3; ++i)
            asked[i] = xcb_intern_atom(c, 0, static_cast<uint16_t>(std::strlen(names[i])), names[i]);
        xcb_atom_t a[3];
        for (int i = 0; i < 3; ++i) {
            xcb_intern_atom_reply_t* r = xcb_intern_atom_reply(c, asked[i], nullptr);
            a[i] = r ? r->atom : xcb_atom_t(XCB_ATOM_NONE);
            std::free(r);
        }
        return Atoms{a[0], a[1], a[2]};
    }();
    return found;
}

}  // namespace

void keepOutOfTaskBar(QWidget* window) {
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (!x11 || !x11->connection()) return;
    xcb_connection_t* c = x11->connection();
    const auto id = static_cast<xcb_window_t>(window->winId());
    const xcb_atom_t state = atoms(c).state;
    const xcb_atom_t wanted[] = {atoms(c).skipTaskbar, atoms(c).skipPager};
    if (state == XCB_ATOM_NONE) return;

    // The initial state of a window not yet mapped is the property itself;
    // Qt reads it back and adds its own states when it maps the window.
    std::vector<xcb_atom_t> states;
    xcb_get_property_reply_t* r =
        xcb_get_property_reply(c, xcb_get_property(c, 0, id, state, XCB_ATOM_ATOM, 0, 1024), nullptr);
    if (r && r->format == 32 && r->type == XCB_ATOM_ATOM) {
        const auto* data = static_cast<const xcb_atom_t*>(xcb_get_property_value(r));
        states.assign(data, data + xcb_get_property_value_length(r) / sizeof(xcb_atom_t));
    }
    std::free(r);
    for (xcb_atom_t a : wanted)
        if (a != XCB_ATOM_NONE && std::find(states.begin(), states.end(), a) == states.end()) states.push_back(a);
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, id, state, XCB_ATOM_ATOM, 32, static_cast<uint32_t>(states.size()),
                        states.data());
    xcb_flush(c);
}

#else

void keepOutOfTaskBar(QWidget*) {}

#endif

}  // namespace rt::detail
