/* Starts a program (under Wine) and measures, on the X display, the time
 * from the start to the mapping of its window with the given title; then,
 * after the program has settled, the working set of the process that owns
 * the window (its resident set, which is what Wine reports as the working
 * set); then closes the window as its close box would and waits for the
 * program to end.
 *
 *   window_timing TITLE SETTLE_MS PROGRAM [ARGUMENT...]
 *
 * Prints one line: "shown_ms=... working_set_kib=...". Exits 1 when the
 * window does not appear within 60 seconds or the program does not end
 * within 20 seconds of the close. */
#define _POSIX_C_SOURCE 200809L

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <errno.h>
#include <poll.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

static const double windowTimeoutMs = 60000;
static const double endTimeoutMs = 20000;

static double nowMs(void) {
    struct timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    return now.tv_sec * 1000.0 + now.tv_nsec / 1e6;
}

static void sleepMs(long ms) {
    struct timespec pause = {ms / 1000, (ms % 1000) * 1000000L};
    while (nanosleep(&pause, &pause) == -1 && errno == EINTR) {
    }
}

/* The window's title from _NET_WM_NAME or WM_NAME, or NULL; free with XFree. */
static char* windowTitle(Display* display, Window window) {
    Atom netWmName = XInternAtom(display, "_NET_WM_NAME", False);
    Atom utf8 = XInternAtom(display, "UTF8_STRING", False);
    Atom type;
    int format;
    unsigned long count, after;
    unsigned char* value = NULL;
    if (XGetWindowProperty(display, window, netWmName, 0, 1024, False, utf8, &type, &format, &count, &after,
                           &value) == Success &&
        value != NULL && count > 0)
        return (char*)value;
    if (value) XFree(value);
    char* name = NULL;
    if (XFetchName(display, window, &name) && name) return name;
    return NULL;
}

static int hasTitle(Display* display, Window window, const char* title) {
    char* actual = windowTitle(display, window);
    int same = actual != NULL && strcmp(actual, title) == 0;
    if (actual) XFree(actual);
    return same;
}

static pid_t windowProcess(Display* display, Window window) {
    Atom netWmPid = XInternAtom(display, "_NET_WM_PID", False);
    Atom type;
    int format;
    unsigned long count, after;
    unsigned char* value = NULL;
    pid_t pid = 0;
    if (XGetWindowProperty(display, window, netWmPid, 0, 1, False, XA_CARDINAL, &type, &format, &count,
                           &after, &value) == Success &&
        value != NULL && count == 1 && format == 32)
        pid = (pid_t)(*(unsigned long*)value);
    if (value) XFree(value);
    return pid;
}

static long residentKib(pid_t pid) {
    char path[64];
    snprintf(path, sizeof path, "/proc/%d/status", (int)pid);
    FILE* status = fopen(path, "r");
    if (!status) return -1;
    char line[256];
    long kib = -1;
    while (fgets(line, sizeof line, status))
        if (sscanf(line, "VmRSS: %ld kB", &kib) == 1) break;
    fclose(status);
    return kib;
}

/* The close box: WM_DELETE_WINDOW, which Wine turns into WM_CLOSE. */
static void closeWindow(Display* display, Window window) {
    XEvent event;
    memset(&event, 0, sizeof event);
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = (long)XInternAtom(display, "WM_DELETE_WINDOW", False);
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(display, window, False, NoEventMask, &event);
    XFlush(display);
}

static int waitForEnd(pid_t child, double timeoutMs) {
    double deadline = nowMs() + timeoutMs;
    while (nowMs() < deadline) {
        int status;
        pid_t ended = waitpid(child, &status, WNOHANG);
        if (ended == child) return 1;
        sleepMs(20);
    }
    return 0;
}

/* Waits for a mapped window with the title; 0 after the timeout. */
static Window waitForWindow(Display* display, const char* title, double deadline) {
    Window root = DefaultRootWindow(display);
    while (nowMs() < deadline) {
        while (XPending(display)) {
            XEvent event;
            XNextEvent(display, &event);
            Window window = 0;
            if (event.type == MapNotify && event.xmap.event == root) {
                window = event.xmap.window;
                /* A title set after the mapping arrives as a property change. */
                XSelectInput(display, window, PropertyChangeMask);
            } else if (event.type == PropertyNotify) {
                XWindowAttributes attributes;
                if (XGetWindowAttributes(display, event.xproperty.window, &attributes) &&
                    attributes.map_state == IsViewable)
                    window = event.xproperty.window;
            }
            if (window && hasTitle(display, window, title)) return window;
        }
        struct pollfd connection = {ConnectionNumber(display), POLLIN, 0};
        poll(&connection, 1, 10);
    }
    return 0;
}

int main(int argc, char** argv) {
    if (argc < 4) {
        fprintf(stderr, "usage: window_timing TITLE SETTLE_MS PROGRAM [ARGUMENT...]\n");
        return 2;
    }
    const char* title = argv[1];
    long settleMs = atol(argv[2]);
    Display* display = XOpenDisplay(NULL);
    if (!display) {
        fprintf(stderr, "window_timing: no X display\n");
        return 1;
    }
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    XSync(display, False);

    double start = nowMs();
    pid_t child = fork();
    if (child == 0) {
        execvp(argv[3], argv + 3);
        perror(argv[3]);
        _exit(127);
    }
    Window window = waitForWindow(display, title, start + windowTimeoutMs);
    double shownMs = nowMs() - start;
    if (!window) {
        fprintf(stderr, "window_timing: no window \"%s\" within %.0f ms\n", title, windowTimeoutMs);
        kill(child, SIGTERM);
        waitForEnd(child, endTimeoutMs);
        return 1;
    }

    sleepMs(settleMs);
    pid_t owner = windowProcess(display, window);
    long workingSet = residentKib(owner ? owner : child);

    closeWindow(display, window);
    if (!waitForEnd(child, endTimeoutMs)) {
        fprintf(stderr, "window_timing: the program did not end after its window was closed\n");
        kill(child, SIGTERM);
        waitForEnd(child, endTimeoutMs);
        return 1;
    }
    printf("shown_ms=%.1f working_set_kib=%ld\n", shownMs, workingSet);
    XCloseDisplay(display);
    return 0;
}
