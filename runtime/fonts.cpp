#include "runtime/fonts.h"

#include <QFontDatabase>
#include <QStringList>
#include <cmath>
#include <map>

namespace rt {
namespace {

struct StandIn {
    QStringList families;   // first one installed wins
    bool smallCaps = false; // for faces whose lower case is drawn as small capitals
};

// Each stand-in runs about as wide as the face it stands for, or a little
// narrower (buttons do not wrap their captions), and its lines are no taller:
// the labels were drawn for that face, and a caption that wraps must fit its
// lines into the label's height.
const std::map<std::string, StandIn>& standIns() {
    static const std::map<std::string, StandIn> table{
        {"Copperplate Gothic Bold", {{"DejaVu Serif Condensed", "DejaVu Serif", "DejaVu Sans"}, true}},
        {"Rockwell Condensed Bold", {{"Liberation Sans Narrow", "DejaVu Sans Condensed", "DejaVu Sans"}}},
        {"BankGothic Md BT", {{"Switzera ADF Ext", "DejaVu Sans"}}},
        {"Brush Script MT", {{"Dancing Script", "Z003", "DejaVu Serif"}}},
        {"Harrington", {{"Berenis ADF Pro", "URW Bookman", "DejaVu Serif"}}},
        {"Arial", {{"Liberation Sans", "Nimbus Sans", "DejaVu Sans"}}},
        {"MS Sans Serif", {{"Liberation Sans", "Nimbus Sans", "DejaVu Sans"}}},
    };
    return table;
}

bool installed(const QString& family) {
    static const QStringList families = [] {
        QStringList names;
        for (QString f : QFontDatabase::families()) {
            const qsizetype foundry = f.indexOf(" [");  // "URW Gothic [urw]"
            names << (foundry < 0 ? f : f.left(foundry));
        }
        return names;
    }();
    return families.contains(family, Qt::CaseInsensitive);
}

}  // namespace

QString resolvedFamily(const std::string& name) {
    const QString wanted = QString::fromStdString(name);
    if (installed(wanted)) return wanted;
    auto it = standIns().find(name);
    if (it == standIns().end()) return wanted;
    for (const QString& f : it->second.families)
        if (installed(f)) return f;
    return it->second.families.back();
}

QFont qfont(const Font& f) {
    QFont font;
    font.setFamilies({resolvedFamily(f.name)});
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(f.points * 96.0 / 72.0))));
    font.setBold(f.bold);
    font.setItalic(f.italic);
    auto it = standIns().find(f.name);
    if (it != standIns().end() && it->second.smallCaps && !installed(QString::fromStdString(f.name)))
        font.setCapitalization(QFont::SmallCaps);
    return font;
}

}  // namespace rt
