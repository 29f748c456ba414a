#pragma once
// Keeps the offscreen platform's notes ("This plugin does not support
// raise()", said whenever a window comes forward) out of the test output;
// every other message goes through as before.

namespace drive {

void quietOffscreenNotes();

}  // namespace drive
