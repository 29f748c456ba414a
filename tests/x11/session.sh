#!/bin/sh
# Runs a test program as on a desktop: on a virtual X server, with a session
# bus and the accessibility bus that screen readers talk over. 77 (skipped)
# where the tools for that are missing.
for tool in xvfb-run dbus-run-session dbus-send; do
    command -v "$tool" >/dev/null 2>&1 || { echo "$tool is missing: skipped"; exit 77; }
done
exec dbus-run-session -- sh -c '
    # Qt joins the accessibility bus only once it is up; start it now.
    dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress >/dev/null 2>&1
    exec xvfb-run -a "$@"' session "$@"
