#pragma once
// The design of a window as one declarative table: the window's own
// properties and its controls, in twips (15 to a screen pixel). The forms
// layer builds a fresh window from it every time the form loads.

#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace rt {

constexpr int kTwipsPerPixel = 15;

// Twips to whole screen pixels, rounding to the nearest.
inline int px(int twips) { return static_cast<int>(std::lround(twips / double(kTwipsPerPixel))); }

// A fixed colour as 0xRRGGBB. Where a design leaves a colour out, the
// system's colour for that role (window background, window text) is used.
using Rgb = std::uint32_t;

struct Font {
    std::string name;
    double points = 8.25;
    bool bold = false;
    bool italic = false;
};

enum class Border { None, FixedSingle, Sizable, FixedDialog };
enum class Kind { Label, Button, TextBox, PictureBox, Image, MediaClip };
enum class Pointer { Default, UpArrow };

struct Rect {
    int left = 0, top = 0, width = 0, height = 0;  // twips
};

// A picture drawn from one SVG drawing of ours. Groups whose id starts with
// "opt-" are left out unless named in `show`; `crop` (pixels in the drawing)
// cuts a part out of it, so a cut-out made from its room's own drawing lines
// up with the room by construction.
struct Picture {
    std::string svg;                 // resource path, e.g. ":/assets/bar.svg"
    std::vector<std::string> show;   // optional layers to draw
    std::optional<Rect> crop;        // in pixels of the drawing
    bool empty() const { return svg.empty(); }
};

inline Picture svg(std::string path) { return Picture{std::move(path), {}, std::nullopt}; }
inline Picture cutOut(std::string path, int leftPx, int topPx, int widthPx, int heightPx,
                      std::vector<std::string> show = {}) {
    return Picture{std::move(path), std::move(show), Rect{leftPx, topPx, widthPx, heightPx}};
}

struct ControlDesign {
    Kind kind = Kind::Label;
    std::string name;
    std::string caption;
    Rect place;
    std::string container;  // the picture box that holds it; empty for the window
    std::optional<Font> font;
    std::optional<Rgb> back;
    std::optional<Rgb> fore;
    bool transparent = false;
    bool visible = true;
    bool enabled = true;
    bool isDefault = false;
    bool border = false;    // a thin line around a label or picture box; a text box's frame
    Pointer pointer = Pointer::Default;
    Picture picture;
    std::string clipFile;   // MediaClip: the file that a double click plays

    ControlDesign&& in(std::string box) && { container = std::move(box); return std::move(*this); }
    ControlDesign&& withFont(Font f) && { font = std::move(f); return std::move(*this); }
    ControlDesign&& backColor(Rgb c) && { back = c; return std::move(*this); }
    ControlDesign&& foreColor(Rgb c) && { fore = c; return std::move(*this); }
    ControlDesign&& clear() && { transparent = true; return std::move(*this); }
    ControlDesign&& hidden() && { visible = false; return std::move(*this); }
    ControlDesign&& disabled() && { enabled = false; return std::move(*this); }
    ControlDesign&& defaultButton() && { isDefault = true; return std::move(*this); }
    ControlDesign&& bordered() && { border = true; return std::move(*this); }
    ControlDesign&& upArrow() && { pointer = Pointer::UpArrow; return std::move(*this); }
    ControlDesign&& showing(Picture p) && { picture = std::move(p); return std::move(*this); }
    ControlDesign&& plays(std::string file) && { clipFile = std::move(file); return std::move(*this); }
};

inline ControlDesign label(std::string name, std::string caption, Rect r) {
    ControlDesign d; d.kind = Kind::Label; d.name = std::move(name); d.caption = std::move(caption); d.place = r;
    return d;
}
inline ControlDesign button(std::string name, std::string caption, Rect r) {
    ControlDesign d; d.kind = Kind::Button; d.name = std::move(name); d.caption = std::move(caption); d.place = r;
    return d;
}
inline ControlDesign textBox(std::string name, Rect r) {
    ControlDesign d; d.kind = Kind::TextBox; d.name = std::move(name); d.place = r; d.border = true;
    return d;
}
inline ControlDesign pictureBox(std::string name, Rect r, Picture p) {
    ControlDesign d; d.kind = Kind::PictureBox; d.name = std::move(name); d.place = r; d.picture = std::move(p);
    return d;
}
inline ControlDesign image(std::string name, Rect r, Picture p) {
    ControlDesign d; d.kind = Kind::Image; d.name = std::move(name); d.place = r; d.picture = std::move(p);
    return d;
}
inline ControlDesign mediaClip(std::string name, Rect r, std::string file) {
    ControlDesign d; d.kind = Kind::MediaClip; d.name = std::move(name); d.place = r; d.clipFile = std::move(file);
    return d;
}

struct MenuDesign {
    std::string name;
    std::string caption;
    std::string parent;    // empty for a menu on the bar
    std::string shortcut;  // "Ctrl+S"
};

struct FormDesign {
    std::string caption;
    Border border = Border::FixedSingle;
    bool controlBox = false;
    bool minButton = false;
    bool maxButton = false;
    Rect place;                  // the inner area on the screen
    std::optional<Rgb> back;     // system window background when empty
    Picture picture;             // drawn from the inner area's top-left corner
    Font font{"MS Sans Serif", 8.25, true};
    bool showInTaskbar = true;   // false: no task bar (or pager) entry where the desktop allows
    std::vector<ControlDesign> controls;
    std::vector<MenuDesign> menus;
};

}  // namespace rt
