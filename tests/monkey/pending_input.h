#pragma once
// Input that Qt finishes on a timer of real time: a button pressed by its
// access key or through accessibility is let go a tenth of a second later
// (its click comes then), and for a moment after a double click a click on
// a text box selects all of it. The random play lets such timers run out
// before its next action, so that the action meets the same game however
// fast the machine is.

namespace monkey {

// Makes the moment after a double click short, as a desktop may set it: the
// play waits for it to pass after each double click on a text box.
void shortenTheTripleClick();

// Whether a button or a text box of a window on the window system still
// has such a timer running.
bool inputStillPending();

}  // namespace monkey
