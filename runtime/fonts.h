#pragma once
// Fonts by the names the forms use. Where a named face is missing, a stand-in
// from the Debian font packages that ./play installs takes its place.

#include <QFont>
#include <vector>

#include "runtime/design.h"

namespace rt {

// The Qt font for a design font, sized in pixels at 96 dots an inch so that
// every caption fits its control whatever the screen reports.
QFont qfont(const Font& f);

// The family that actually draws a named font on this machine.
QString resolvedFamily(const std::string& name);

// One font of every face the forms name, bold, plain and italic: the first use of a
// face costs several times what another size of it does, so the layer makes
// these ahead of need (see application.cpp).
std::vector<QFont> facesAhead();

}  // namespace rt
