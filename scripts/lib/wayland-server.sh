# shellcheck shell=sh
# SPDX-License-Identifier: GPL-3.0-or-later
# For the scripts and tests that run the program under a private headless Wayland compositor:
# source this file. mutter wants a session bus of its own: run the caller in dbus-run-session.

# start_wayland COMPOSITOR FOLDER: starts weston, mutter or sway headless on a 1280x1024 output,
# with FOLDER as XDG_RUNTIME_DIR and its output in FOLDER/compositor.log; sets server to its
# process id and exports XDG_RUNTIME_DIR, WAYLAND_DISPLAY, QT_QPA_PLATFORM=wayland (and SWAYSOCK
# under sway), with DISPLAY unset so that nothing falls back to an X server. With
# LORVANE_WAYLAND_SHOTS set, weston draws and lets weston-screenshooter read the screen. Returns
# 1, saying so, when the compositor has not started within 10 s.
# The callers read server.
# shellcheck disable=SC2034
start_wayland() {
    unset DISPLAY
    export XDG_RUNTIME_DIR="$2" WAYLAND_DISPLAY=lorvane-wayland QT_QPA_PLATFORM=wayland
    case $1 in
    weston)
        weston --backend=headless-backend.so --socket="$WAYLAND_DISPLAY" --idle-time=0 \
            --width=1280 --height=1024 ${LORVANE_WAYLAND_SHOTS:+--debug --use-pixman} \
            >"$2/compositor.log" 2>&1 &
        ;;
    sway)
        printf 'output HEADLESS-1 resolution 1280x1024\n' >"$2/sway.conf"
        # sway refuses to run as root: then as nobody, whose socket root still reaches.
        as=""
        if [ "$(id -u)" -eq 0 ]; then
            chown -R nobody "$2"
            as="runuser -u nobody --"
        fi
        $as env -u WAYLAND_DISPLAY WLR_BACKENDS=headless WLR_LIBINPUT_NO_DEVICES=1 \
            WLR_RENDERER=pixman HOME="$2" sway -c "$2/sway.conf" >"$2/compositor.log" 2>&1 &
        ;;
    mutter)
        mutter --wayland --headless --no-x11 --virtual-monitor 1280x1024 \
            --wayland-display "$WAYLAND_DISPLAY" >"$2/compositor.log" 2>&1 &
        ;;
    *)
        echo "weston, mutter or sway, not $1" >&2
        return 2
        ;;
    esac
    server=$!
    if [ "$1" = sway ]; then
        # sway names its sockets itself: the display's and the one for its commands.
        socket=""
        for _ in $(seq 100); do
            socket=$(ls "$2" | grep -m1 '^wayland-[0-9]*$' || true)
            SWAYSOCK=$(ls "$2"/sway-ipc.*.sock 2>/dev/null | head -1)
            [ -n "$socket" ] && [ -n "$SWAYSOCK" ] && break
            sleep 0.1
        done
        WAYLAND_DISPLAY=${socket:-none}
        export SWAYSOCK
    fi
    for _ in $(seq 100); do [ -S "$2/$WAYLAND_DISPLAY" ] && break; sleep 0.1; done
    if [ ! -S "$2/$WAYLAND_DISPLAY" ]; then
        echo "$1 did not start:" >&2
        cat "$2/compositor.log" >&2
        return 1
    fi
}
