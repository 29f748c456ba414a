#!/bin/sh
# Runs a test program as on a desktop: on a virtual X server, with a session
# bus and the accessibility bus that screen readers talk over, its registry
# up so that a reader can listen. 77 (skipped) where the tools for that are
# missing; 1, with a message, if the registry never comes up.
for tool in xvfb-run dbus-run-session dbus-send; do
    command -v "$tool" >/dev/null 2>&1 || { echo "$tool is missing: skipped"; exit 77; }
done
# A runtime folder of the session's own: the accessibility bus makes its
# socket there, and sessions side by side would otherwise share one path
# and take each other's bus.
runtime=$(mktemp -d) || exit 1
XDG_RUNTIME_DIR="$runtime" dbus-run-session -- sh -c '
    # Qt joins the accessibility bus only once it is up, and a reader can
    # listen only once the registry on it answers: start both, and wait.
    for try in 1 2 3 4 5; do
        address=$(dbus-send --session --print-reply=literal --reply-timeout=5000 --dest=org.a11y.Bus \
                      /org/a11y/bus org.a11y.Bus.GetAddress 2>/dev/null | tr -d " ")
        if [ -n "$address" ] &&
           dbus-send --bus="$address" --print-reply --reply-timeout=5000 --dest=org.a11y.atspi.Registry \
               /org/a11y/atspi/accessible/root org.a11y.atspi.Accessible.GetChildren >/dev/null 2>&1; then
            exec xvfb-run -a "$@"
        fi
        sleep 1
    done
    echo "session.sh: the accessibility registry never came up: no screen reader could listen" >&2
    exit 1' session "$@"
status=$?
rm -rf "$runtime"
exit $status
