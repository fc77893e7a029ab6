/* SPDX-License-Identifier: GPL-3.0-or-later */
/* Watches the X display for bench/startup and prints, one line each, as the server reports them:
 *
 *   map <window> <seconds since the epoch>     a top-level window was mapped
 *   paint <window> <seconds since the epoch>   it was drawn into for the first time
 *
 * Top-level means a child of the root window that is not override-redirect (no menus, no
 * tooltips). The first drawing comes from the X Damage extension: a damage object is made on
 * each such window as soon as it is created, long before its program can draw into it, and
 * destroyed after its first report. Toolkits that leave the window's background to the program
 * (Qt, GTK) are drawn only by the program, so "paint" is the program's own first frame. */
#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>
#include <stdio.h>
#include <stdlib.h>
#include <time.h>

enum { max_windows = 4096 };

static struct watched {
    Window window;
    Damage damage;
} watched[max_windows];
static int count;

static double now(void)
{
    struct timespec t;
    clock_gettime(CLOCK_REALTIME, &t);
    return (double)t.tv_sec + (double)t.tv_nsec / 1e9;
}

/* A window may be gone before our request about it arrives; that is not a failure. */
static int ignore_errors(Display *display, XErrorEvent *error)
{
    (void)display;
    (void)error;
    return 0;
}

int main(void)
{
    Display *display = XOpenDisplay(NULL);
    int damage_event, damage_error;
    if (!display) {
        fprintf(stderr, "first_paint: cannot open the display\n");
        return 1;
    }
    if (!XDamageQueryExtension(display, &damage_event, &damage_error)) {
        fprintf(stderr, "first_paint: the X server has no Damage extension\n");
        return 1;
    }
    XSetErrorHandler(ignore_errors);
    setvbuf(stdout, NULL, _IOLBF, 0);
    Window root = DefaultRootWindow(display);
    XSelectInput(display, root, SubstructureNotifyMask);
    printf("ready 0 %.6f\n", now());

    for (;;) {
        XEvent event;
        XNextEvent(display, &event);
        double stamp = now();
        if (event.type == CreateNotify) {
            XCreateWindowEvent *create = &event.xcreatewindow;
            if (create->parent != root || create->override_redirect || count == max_windows)
                continue;
            watched[count].window = create->window;
            watched[count].damage = XDamageCreate(display, create->window, XDamageReportNonEmpty);
            ++count;
            XFlush(display);
        } else if (event.type == MapNotify) {
            XMapEvent *map = &event.xmap;
            if (map->event == root && !map->override_redirect)
                printf("map 0x%lx %.6f\n", map->window, stamp);
        } else if (event.type == damage_event + XDamageNotify) {
            XDamageNotifyEvent *damage = (XDamageNotifyEvent *)&event;
            for (int i = 0; i < count; ++i) {
                if (watched[i].damage != damage->damage)
                    continue;
                printf("paint 0x%lx %.6f\n", watched[i].window, stamp);
                XDamageDestroy(display, watched[i].damage);
                watched[i] = watched[--count];
                XFlush(display);
                break;
            }
        } else if (event.type == DestroyNotify) {
            for (int i = 0; i < count; ++i) {
                if (watched[i].window != event.xdestroywindow.window)
                    continue;
                watched[i] = watched[--count];
                break;
            }
        }
    }
}
