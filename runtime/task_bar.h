#pragma once
// Keeping a window out of the desktop's task bar and pager, where the window
// system lets a program ask for that.

class QWidget;

namespace rt::detail {

// Asks the window manager to give `window` no task bar or pager entry. Call
// it before each showing, while the window is hidden: a window manager drops
// the request whenever the window is hidden. On X11 this sets _NET_WM_STATE_SKIP_TASKBAR and _SKIP_PAGER;
// elsewhere (Wayland, offscreen) there is no such request and it does nothing.
void keepOutOfTaskBar(QWidget* window);

}  // namespace rt::detail
