/* SPDX-License-Identifier: GPL-3.0-or-later */
/* Drives a running program for bench/latency with real input and times the screen's answer.
 *
 * Reads steps from standard input, one a line, and sends each as the X server's own input
 * (XTEST), then waits until the screen has settled: every drawing on the screen is watched
 * through an X Damage object on the root window, and the answer ends with the last drawing
 * before a quiet gap. A step is
 *
 *   <row>|key <keys>         keys such as "1", "Return", "Alt+i", "Shift+Tab", "F1"
 *   <row>|type <text>        one key per character, each waited for
 *   <row>|click <client height> <x> <y> <title>
 *                            a left click at x, y in the client area (the part of the window
 *                            below its menu bar, that many pixels high) of the window with
 *                            that title; the pointer is moved there first, unmeasured, and to
 *                            the corner of the screen after
 *   <row>|wait <title>       waits until a window with that title is on the screen
 *   -|shot <file>            writes a picture of the screen (imagemagick's import)
 *
 * A step whose row is "-" is sent and waited for but not reported; any other prints
 * "<row>\t<milliseconds>" from the key press (or button press) to the last drawing of its
 * answer, or "<row>\tnone" when nothing was drawn. Rectangles at most 10 pixels wide are a
 * text cursor blinking and are not counted. */
#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xdamage.h>
#include <X11/keysym.h>
#include <poll.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>

enum { quiet_ms = 250, answer_timeout_ms = 5000, cursor_width = 10 };

static Display *display;
static Window root;
static int damage_event;
static int trace;

/* Milliseconds on a steady clock. */
static double now_ms(void)
{
    struct timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return (double)t.tv_sec * 1e3 + (double)t.tv_nsec / 1e6;
}

static int ignore_errors(Display *d, XErrorEvent *error)
{
    (void)d;
    (void)error;
    return 0;
}

/* Handles the events that came, waiting for one until the time until (in now_ms() terms) at
 * most; the time of the last drawing that counts goes to *drawn. Returns 0 once until passed
 * without any event. */
static int next_damage(double until, double *drawn)
{
    for (;;) {
        int seen = 0;
        while (XPending(display)) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type != damage_event + XDamageNotify)
                continue;
            const XDamageNotifyEvent *damage = (const XDamageNotifyEvent *)&event;
            if (trace)
                fprintf(stderr, "%.2f damage %dx%d+%d+%d\n", now_ms(), damage->area.width,
                    damage->area.height, damage->area.x, damage->area.y);
            if (damage->area.width > cursor_width)
                *drawn = now_ms();
            seen = 1;
        }
        if (seen)
            return 1;
        const double left = until - now_ms();
        if (left <= 0)
            return 0;
        struct pollfd fd = { ConnectionNumber(display), POLLIN, 0 };
        poll(&fd, 1, (int)left + 1);
    }
}

/* Waits for the first drawing (at most answer_timeout_ms), then until nothing more is drawn for
 * quiet_ms; returns the time of the last drawing, negative when nothing was drawn. With
 * first_at_once, the quiet is counted from now: the screen is only waited for to be still. */
static double settle(int first_at_once)
{
    const double start = now_ms();
    double drawn = -1;
    for (;;) {
        double until = drawn > 0 ? drawn + quiet_ms
            : first_at_once        ? start + quiet_ms
                                   : start + answer_timeout_ms;
        if (until > start + answer_timeout_ms + quiet_ms)
            until = start + answer_timeout_ms + quiet_ms;
        if (!next_damage(until, &drawn))
            return drawn;
    }
}

/* The answer to an input just sent. */
static double answer(void)
{
    return settle(0);
}

/* Until the screen is still. */
static void still(void)
{
    settle(1);
}

static void flush_input(void)
{
    XSync(display, False);
}

static KeyCode shift_code, alt_code, control_code;

static int send_key(const char *keys)
{
    char name[64];
    unsigned modifiers = 0;
    const char *rest = keys;
    for (;;) {
        if (!strncmp(rest, "Alt+", 4)) {
            modifiers |= Mod1Mask;
            rest += 4;
        } else if (!strncmp(rest, "Shift+", 6)) {
            modifiers |= ShiftMask;
            rest += 6;
        } else if (!strncmp(rest, "Control+", 8)) {
            modifiers |= ControlMask;
            rest += 8;
        } else {
            break;
        }
    }
    snprintf(name, sizeof name, "%s", rest);
    KeySym sym = XStringToKeysym(name);
    if (sym == NoSymbol && strlen(name) == 1)
        sym = (KeySym)(unsigned char)name[0];
    KeyCode code = XKeysymToKeycode(display, sym);
    if (!code) {
        fprintf(stderr, "latency: no key for %s\n", keys);
        return 0;
    }
    /* A character on the shifted level, as ':' or '?' on a US keyboard. */
    if (XkbKeycodeToKeysym(display, code, 0, 0) != sym
        && XkbKeycodeToKeysym(display, code, 0, 1) == sym)
        modifiers |= ShiftMask;
    /* Modifiers down in this order, up in the other, around the key's press and release. */
    const unsigned masks[] = { ControlMask, Mod1Mask, ShiftMask };
    const KeyCode codes[] = { control_code, alt_code, shift_code };
    for (int i = 0; i < 3; ++i) {
        if (modifiers & masks[i])
            XTestFakeKeyEvent(display, codes[i], True, CurrentTime);
    }
    XTestFakeKeyEvent(display, code, True, CurrentTime);
    XTestFakeKeyEvent(display, code, False, CurrentTime);
    for (int i = 3; i-- > 0;) {
        if (modifiers & masks[i])
            XTestFakeKeyEvent(display, codes[i], False, CurrentTime);
    }
    XFlush(display);
    return 1;
}

/* The client window titled title, searched depth first under window. */
static Window find_titled(Window window, const char *title)
{
    static Atom net_wm_name, utf8;
    if (!net_wm_name) {
        net_wm_name = XInternAtom(display, "_NET_WM_NAME", False);
        utf8 = XInternAtom(display, "UTF8_STRING", False);
    }
    Atom type;
    int format;
    unsigned long items, after;
    unsigned char *value = NULL;
    if (XGetWindowProperty(display, window, net_wm_name, 0, 1024, False, utf8, &type, &format,
            &items, &after, &value)
            == Success
        && value) {
        const int same = !strcmp((const char *)value, title);
        XFree(value);
        if (same) {
            XWindowAttributes attributes;
            if (XGetWindowAttributes(display, window, &attributes)
                && attributes.map_state == IsViewable)
                return window;
        }
    }
    Window parent, *children = NULL;
    unsigned count = 0;
    Window found = 0;
    if (XQueryTree(display, window, &root, &parent, &children, &count)) {
        for (unsigned i = count; i-- > 0 && !found;)
            found = find_titled(children[i], title);
        if (children)
            XFree(children);
    }
    return found;
}

static Window wait_for_window(const char *title, double timeout_ms)
{
    const double limit = now_ms() + timeout_ms;
    while (now_ms() < limit) {
        Window window = find_titled(root, title);
        if (window)
            return window;
        struct timespec pause = { 0, 20 * 1000 * 1000 };
        nanosleep(&pause, NULL);
    }
    return 0;
}

/* Moves the pointer to x, y of the client area; returns 0 when the window is not there. */
static int point_at(const char *title, int client_height, int x, int y)
{
    Window window = find_titled(root, title);
    if (!window)
        return 0;
    XWindowAttributes attributes;
    XGetWindowAttributes(display, window, &attributes);
    int screen_x, screen_y;
    Window child;
    XTranslateCoordinates(display, window, root, x, attributes.height - client_height + y,
        &screen_x, &screen_y, &child);
    XTestFakeMotionEvent(display, -1, screen_x, screen_y, CurrentTime);
    XFlush(display);
    return 1;
}

static void park_pointer(void)
{
    XTestFakeMotionEvent(display, -1, DisplayWidth(display, 0) - 1,
        DisplayHeight(display, 0) - 1, CurrentTime);
    XFlush(display);
}

/* With LATENCY_TRACE, the moment a step's input is sent, among the drawings it traces. */
static void trace_step(const char *step, double start)
{
    if (trace)
        fprintf(stderr, "%.2f sent %s\n", start, step);
}

static void report(const char *row, double start, double drawn)
{
    if (!strcmp(row, "-"))
        return;
    if (drawn < 0)
        printf("%s\tnone\n", row);
    else
        printf("%s\t%.2f\n", row, drawn - start);
}

int main(void)
{
    display = XOpenDisplay(NULL);
    if (!display) {
        fprintf(stderr, "latency: cannot open the display\n");
        return 1;
    }
    int damage_error, xtest_event, xtest_error, major, minor;
    if (!XDamageQueryExtension(display, &damage_event, &damage_error)
        || !XTestQueryExtension(display, &xtest_event, &xtest_error, &major, &minor)) {
        fprintf(stderr, "latency: the X server lacks Damage or XTEST\n");
        return 1;
    }
    XSetErrorHandler(ignore_errors);
    setvbuf(stdout, NULL, _IOLBF, 0);
    trace = getenv("LATENCY_TRACE") != NULL;
    root = DefaultRootWindow(display);
    shift_code = XKeysymToKeycode(display, XK_Shift_L);
    alt_code = XKeysymToKeycode(display, XK_Alt_L);
    control_code = XKeysymToKeycode(display, XK_Control_L);
    XDamageCreate(display, root, XDamageReportRawRectangles);
    XSync(display, False);

    char line[512];
    while (fgets(line, sizeof line, stdin)) {
        line[strcspn(line, "\n")] = 0;
        char *bar = strchr(line, '|');
        if (!bar || line[0] == '#')
            continue;
        *bar = 0;
        const char *row = line;
        char *step = bar + 1;
        /* Whatever the last step left drawing is not this one's. */
        still();
        flush_input();
        if (!strncmp(step, "key ", 4)) {
            const double start = now_ms();
            trace_step(step, start);
            if (!send_key(step + 4))
                return 1;
            report(row, start, answer());
        } else if (!strncmp(step, "type ", 5)) {
            for (const char *c = step + 5; *c; ++c) {
                const char one[2] = { *c, 0 };
                still();
                const double start = now_ms();
                if (!send_key(one))
                    return 1;
                const double drawn = answer();
                if (c[1] == 0)
                    report(row, start, drawn);
            }
        } else if (!strncmp(step, "click ", 6)) {
            int height, x, y, title = 0;
            if (sscanf(step + 6, "%d %d %d %n", &height, &x, &y, &title) != 3 || !title
                || !point_at(step + 6 + title, height, x, y)) {
                fprintf(stderr, "latency: cannot click: %s\n", step);
                return 1;
            }
            still();
            flush_input();
            const double start = now_ms();
            trace_step(step, start);
            XTestFakeButtonEvent(display, 1, True, CurrentTime);
            XTestFakeButtonEvent(display, 1, False, CurrentTime);
            XFlush(display);
            report(row, start, answer());
            park_pointer();
        } else if (!strncmp(step, "shot ", 5)) {
            /* A picture of the screen, to see where a walk went astray. */
            char command[600];
            snprintf(command, sizeof command, "import -window root '%s'", step + 5);
            if (system(command) != 0)
                fprintf(stderr, "latency: no picture %s\n", step + 5);
        } else if (!strncmp(step, "wait ", 5)) {
            if (!wait_for_window(step + 5, 30000)) {
                fprintf(stderr, "latency: no window \"%s\"\n", step + 5);
                return 1;
            }
        } else {
            fprintf(stderr, "latency: unknown step %s\n", step);
            return 1;
        }
    }
    XCloseDisplay(display);
    return 0;
}
