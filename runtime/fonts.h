#pragma once
// Fonts by the names the forms use. Where a named face is missing, a stand-in
// from the Debian font packages that ./play installs takes its place.

#include <QFont>

#include "runtime/design.h"

namespace rt {

// The Qt font for a design font, sized in pixels at 96 dots an inch so that
// every caption fits its control whatever the screen reports.
QFont qfont(const Font& f);

// The family that actually draws a named font on this machine.
QString resolvedFamily(const std::string& name);

}  // namespace rt
