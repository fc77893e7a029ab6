# shellcheck shell=sh
# SPDX-License-Identifier: GPL-3.0-or-later
# For the scripts and tests that run the program on a private X server: source this file.

# start_xvfb FOLDER [SCREEN]: starts Xvfb on a display that it picks itself and writes to
# FOLDER/display, with one screen of SCREEN (1280x1024x24 by default) and no TCP, its output in
# FOLDER/xvfb.log; sets xvfb to its process id and exports DISPLAY. Returns 1, saying so, when
# the server has not started within 5 s.
# The callers read xvfb and wm.
# shellcheck disable=SC2034
start_xvfb() {
    Xvfb -displayfd 3 -screen 0 "${2:-1280x1024x24}" -nolisten tcp 3>"$1/display" \
        >"$1/xvfb.log" 2>&1 &
    xvfb=$!
    for _ in $(seq 50); do [ -s "$1/display" ] && break; sleep 0.1; done
    [ -s "$1/display" ] || { echo "Xvfb did not start" >&2; return 1; }
    DISPLAY=":$(head -1 "$1/display")"
    export DISPLAY
}

# start_openbox: starts openbox on DISPLAY and waits, 5 s at most, until it manages the screen;
# sets wm to its process id.
# shellcheck disable=SC2034
start_openbox() {
    openbox --sm-disable >/dev/null 2>&1 &
    wm=$!
    await_window_manager 5
}

# await_window_manager SECONDS: waits, SECONDS at most, until a window manager manages the screen
# of DISPLAY.
await_window_manager() {
    for _ in $(seq $(($1 * 10))); do
        xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
        sleep 0.1
    done
}
