// Windows that keep out of the way: the stage window opens beside the main
// window where the screen has room for it (on a wide and on a narrow
// screen), never off the screen; the main window's minimise button
// minimises it, and a second start restores it, topmost; the stage window
// goes and comes back with it.
#include <string>

#include "tests/e2e/qorvex_screen.h"

namespace e2e {

static std::string Describe(const RECT& rect) {
    return "(" + std::to_string(rect.left) + "," + std::to_string(rect.top) + ")-(" +
           std::to_string(rect.right) + "," + std::to_string(rect.bottom) + ")";
}

static RECT WorkAreaOf(HWND window) {
    MONITORINFO monitor = {};
    monitor.cbSize = sizeof monitor;
    GetMonitorInfoA(MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST), &monitor);
    return monitor.rcWork;
}

static int Width(const RECT& rect) {
    return rect.right - rect.left;
}

static int Height(const RECT& rect) {
    return rect.bottom - rect.top;
}

// Moves the main window as a user drags it, and waits (at most 5 s) until it
// stands there.
static void MoveMainWindow(Context& context, const Qorvex& qorvex, int x, int y) {
    SetWindowPos(qorvex.main, nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    RECT rect = {};
    bool there = WaitUntil(
        [&] {
            rect = ScreenRect(qorvex.main);
            return rect.left == x && rect.top == y;
        },
        5000);
    Require(context, there,
            "the main window stands at " + Describe(rect) + " 5 s after it was moved to " +
                std::to_string(x) + "," + std::to_string(y));
}

// Where the stage window opens now: it is hidden first if it shows, then
// the Stage command shows it.
static RECT StageWindowOpened(Context& context, const Qorvex& qorvex) {
    if (IsWindowVisible(qorvex.stage)) {
        PressExpecting(context, qorvex, StageButton, {}, "Stage　表示 to hide the stage window");
        Require(context, !IsWindowVisible(qorvex.stage), "the stage window did not hide");
    }
    PressExpecting(context, qorvex, StageButton, {}, "Stage　表示");
    Require(context, IsWindowVisible(qorvex.stage), "the stage window is not shown after Stage");
    RECT stage = ScreenRect(qorvex.stage);
    Check(context, Width(stage) == 300 && Height(stage) == 680,
          "the stage window is " + std::to_string(Width(stage)) + "x" + std::to_string(Height(stage)) +
              ", wanted 300x680");
    return stage;
}

static void CheckStageAt(Context& context, const RECT& stage, int x, int y, const std::string& where) {
    Check(context, stage.left == x && stage.top == y,
          "the stage window opened at " + Describe(stage) + ", wanted " + where + " at " + std::to_string(x) +
              "," + std::to_string(y));
}

// Beside it: it covers nothing of the main window.
static void CheckBeside(Context& context, const Qorvex& qorvex, const RECT& stage) {
    RECT main = ScreenRect(qorvex.main);
    RECT overlap;
    Check(context, !IntersectRect(&overlap, &main, &stage),
          "the stage window " + Describe(stage) + " covers the main window " + Describe(main));
}

static void CheckInside(Context& context, const RECT& stage, const RECT& workArea) {
    RECT inside;
    Check(context, IntersectRect(&inside, &stage, &workArea) && EqualRect(&inside, &stage),
          "the stage window " + Describe(stage) + " is not inside the work area " + Describe(workArea));
}

// A case whose Stage command shows the stage window at once.
static void StartStageCase(Context& context, Qorvex& qorvex) {
    Start(context, qorvex, "/C=12 /W=25 /T=T1b");
    CheckText(context, "categories of the case", "T1b N0 M0", TickedCategories(context, qorvex));
}

// The session's screen, 1280 wide: the main window (994) and the stage window
// (300) do not fit side by side.
void StageWindowNarrowScreen(Context& context) {
    RunCase(context, "no room on either side: where it opened before, inside the screen", [&] {
        Qorvex qorvex;
        StartStageCase(context, qorvex);
        RECT work = WorkAreaOf(qorvex.main);
        Note("work area " + Describe(work));
        Require(context, Width(work) == 1280, "the work area is " + Describe(work) + ", wanted 1280 wide");
        RECT main = ScreenRect(qorvex.main);
        Require(context, main.left - work.left < 300 && work.right - main.right < 300,
                "the main window " + Describe(main) + " as the program places it leaves room beside it");
        RECT stage = StageWindowOpened(context, qorvex);
        CheckStageAt(context, stage, main.left + 100, main.top, "100 right of the main window's left edge");

        // Low on the screen: raised so that its bottom stays on it.
        MoveMainWindow(context, qorvex, main.left, work.bottom - 300);
        stage = StageWindowOpened(context, qorvex);
        CheckStageAt(context, stage, main.left + 100, work.bottom - 680, "raised to the work area's bottom");
        CheckInside(context, stage, work);
        CloseAndCheckExit(context, qorvex);
    });

    RunCase(
        context, "main window partly off the screen: beside it where the rest of the screen has room", [&] {
            Qorvex qorvex;
            StartStageCase(context, qorvex);
            RECT work = WorkAreaOf(qorvex.main);
            // Its right part off the screen: room on its left (400).
            MoveMainWindow(context, qorvex, work.left + 400, work.top + 100);
            RECT stage = StageWindowOpened(context, qorvex);
            CheckStageAt(context, stage, work.left + 100, work.top + 100, "left of the main window");
            CheckBeside(context, qorvex, stage);
            CheckInside(context, stage, work);

            // Its left part off the screen: room on its right (1280 - 744).
            MoveMainWindow(context, qorvex, work.left - 250, work.top + 50);
            stage = StageWindowOpened(context, qorvex);
            CheckStageAt(context, stage, work.left - 250 + 994, work.top + 50, "right of the main window");
            CheckBeside(context, qorvex, stage);
            CheckInside(context, stage, work);
            CloseAndCheckExit(context, qorvex);
        });
}

// A desktop 1920 wide: room for the stage window beside the main window.
void StageWindowWideScreen(Context& context) {
    RunCase(context, "room on the right: right of the main window, covering none of it", [&] {
        Qorvex qorvex;
        StartStageCase(context, qorvex);
        RECT work = WorkAreaOf(qorvex.main);
        Note("work area " + Describe(work));
        Require(context, Width(work) == 1920, "the work area is " + Describe(work) + ", wanted 1920 wide");
        RECT main = ScreenRect(qorvex.main);
        Require(
            context, work.right - main.right >= 300,
            "the main window " + Describe(main) + " as the program places it leaves no room on its right");
        RECT stage = StageWindowOpened(context, qorvex);
        CheckStageAt(context, stage, main.right, main.top, "right of the main window");
        CheckBeside(context, qorvex, stage);
        CheckInside(context, stage, work);

        // At the screen's top left corner: still on the right.
        MoveMainWindow(context, qorvex, work.left, work.top);
        stage = StageWindowOpened(context, qorvex);
        CheckStageAt(context, stage, work.left + 994, work.top, "right of the main window");
        CheckBeside(context, qorvex, stage);
        CloseAndCheckExit(context, qorvex);
    });

    RunCase(context, "room on the left only: left of the main window", [&] {
        Qorvex qorvex;
        StartStageCase(context, qorvex);
        RECT work = WorkAreaOf(qorvex.main);
        // Against the right edge of the screen: 926 to spare on its left.
        MoveMainWindow(context, qorvex, work.right - 994, work.top + 50);
        RECT stage = StageWindowOpened(context, qorvex);
        CheckStageAt(context, stage, work.right - 994 - 300, work.top + 50, "left of the main window");
        CheckBeside(context, qorvex, stage);
        CheckInside(context, stage, work);
        CloseAndCheckExit(context, qorvex);
    });
}

// The point of the title bar where the window's minimise button answers
// WM_NCHITTEST, found along the middle of the caption from the right.
static bool MinimiseButtonPoint(HWND window, POINT& point) {
    RECT rect = ScreenRect(window);
    int y = rect.top + GetSystemMetrics(SM_CYFIXEDFRAME) + GetSystemMetrics(SM_CYCAPTION) / 2;
    for (int x = rect.right - 1; x > rect.left; --x) {
        DWORD_PTR hit = HTNOWHERE;
        if (SendMessageTimeoutA(window, WM_NCHITTEST, 0, MAKELPARAM(x, y), SMTO_NORMAL, 5000, &hit) &&
            hit == HTMINBUTTON) {
            point = POINT{x - 2, y};
            return true;
        }
    }
    return false;
}

// A press of the left button at the screen point, as a mouse gives it.
static void ClickAt(POINT at) {
    INPUT inputs[3] = {MouseInput(at, MOUSEEVENTF_MOVE), MouseInput(at, MOUSEEVENTF_LEFTDOWN),
                       MouseInput(at, MOUSEEVENTF_LEFTUP)};
    SendInput(3, inputs, sizeof(INPUT));
}

// Returns once the window's thread has handled what it was handling (a
// restore, say): a message sent to it waits for that.
static void WaitUntilHandled(Context& context, HWND window, const std::string& what) {
    DWORD_PTR answer = 0;
    Require(context, SendMessageTimeoutA(window, WM_NULL, 0, 0, SMTO_NORMAL, 10000, &answer) != 0,
            "the main window does not answer within 10 s after " + what);
}

static bool IsTopmost(HWND window) {
    return (GetWindowLongA(window, GWL_EXSTYLE) & WS_EX_TOPMOST) != 0;
}

void MinimiseButton(Context& context) {
    RunCase(context, "the minimise button minimises, a second start restores it topmost", [&] {
        POINT pointer = {};
        GetCursorPos(&pointer);
        Qorvex qorvex;
        Start(context, qorvex, "");
        LONG style = GetWindowLongA(qorvex.main, GWL_STYLE);
        Check(context, (style & WS_MINIMIZEBOX) != 0, "the main window has no minimise box");
        Check(context, (style & (WS_MAXIMIZEBOX | WS_THICKFRAME)) == 0,
              "the main window can be maximised or sized");
        Check(context, IsTopmost(qorvex.main), "the main window is not topmost at its start");
        RECT before = ScreenRect(qorvex.main);

        POINT button = {};
        Require(context, MinimiseButtonPoint(qorvex.main, button),
                "no point of the title bar " + Describe(before) + " answers HTMINBUTTON");
        ClickAt(button);
        WaitUntil([&] { return IsIconic(qorvex.main) != 0; }, 10000);
        SetCursorPos(pointer.x, pointer.y);
        Require(context, IsIconic(qorvex.main),
                "the main window is not minimised 10 s after its minimise button");
        Check(context, IsRunning(qorvex.process), "the program ended at the minimise button");

        RunSecondCopy(context, "");
        WaitUntil([&] { return !IsIconic(qorvex.main) && IsTopmost(qorvex.main); }, 10000);
        Check(context, !IsIconic(qorvex.main), "a second start did not restore the minimised window");
        Check(context, IsWindowVisible(qorvex.main), "the restored window is not visible");
        Check(context, IsTopmost(qorvex.main), "the restored window is not topmost");
        RECT after = ScreenRect(qorvex.main);
        Check(context, EqualRect(&before, &after) != 0,
              "the window came back at " + Describe(after) + ", not at " + Describe(before));
        CloseAndCheckExit(context, qorvex);
    });

    // Topmost, the stage window would otherwise stay over the record that
    // the user minimised the main window to see.
    RunCase(context, "the stage window goes and comes back with the main window", [&] {
        POINT pointer = {};
        GetCursorPos(&pointer);
        Qorvex qorvex;
        StartStageCase(context, qorvex);
        RECT stage = StageWindowOpened(context, qorvex);
        Check(context, IsTopmost(qorvex.stage), "the stage window is not topmost");

        POINT button = {};
        Require(context, MinimiseButtonPoint(qorvex.main, button),
                "no point of the title bar " + Describe(ScreenRect(qorvex.main)) + " answers HTMINBUTTON");
        ClickAt(button);
        WaitUntil([&] { return IsIconic(qorvex.main) && !IsWindowVisible(qorvex.stage); }, 10000);
        SetCursorPos(pointer.x, pointer.y);
        Require(context, IsIconic(qorvex.main),
                "the main window is not minimised 10 s after its minimise button");
        Check(context, !IsWindowVisible(qorvex.stage),
              "the stage window still shows 10 s after the minimise");

        // Restored as a click on its taskbar button restores it.
        PostMessageA(qorvex.main, WM_SYSCOMMAND, SC_RESTORE, 0);
        WaitUntil([&] { return !IsIconic(qorvex.main) && IsWindowVisible(qorvex.stage); }, 10000);
        Require(context, !IsIconic(qorvex.main), "the main window is not restored 10 s after SC_RESTORE");
        Check(context, IsWindowVisible(qorvex.stage),
              "the stage window does not show 10 s after the restore");
        RECT back = ScreenRect(qorvex.stage);
        Check(context, EqualRect(&stage, &back) != 0,
              "the stage window came back at " + Describe(back) + ", not at " + Describe(stage));
        Check(context, IsTopmost(qorvex.stage), "the stage window is not topmost after the restore");

        // Minimised again, by the command the minimise button gives (a
        // second click there now would make a double click), and restored
        // by a second start.
        PostMessageA(qorvex.main, WM_SYSCOMMAND, SC_MINIMIZE, 0);
        WaitUntil([&] { return IsIconic(qorvex.main) && !IsWindowVisible(qorvex.stage); }, 10000);
        Require(context, IsIconic(qorvex.main), "the main window is not minimised a second time");
        Check(context, !IsWindowVisible(qorvex.stage), "the stage window shows after the second minimise");
        RunSecondCopy(context, "");
        WaitUntil([&] { return !IsIconic(qorvex.main) && IsWindowVisible(qorvex.stage); }, 10000);
        Require(context, !IsIconic(qorvex.main), "a second start did not restore the minimised window");
        Check(context, IsWindowVisible(qorvex.stage), "the stage window does not show after a second start");

        // Closed while the main window is minimised, by the command Esc
        // gives, it stays hidden at the restore: posted after the command,
        // the restore is handled after it.
        PostMessageA(qorvex.main, WM_SYSCOMMAND, SC_MINIMIZE, 0);
        WaitUntil([&] { return IsIconic(qorvex.main) && !IsWindowVisible(qorvex.stage); }, 10000);
        Require(context, IsIconic(qorvex.main), "the main window is not minimised a third time");
        Check(context, !IsWindowVisible(qorvex.stage), "the stage window shows after the third minimise");
        const WORD acceleratorNotification = 1;
        PostMessageA(qorvex.main, WM_COMMAND, MAKEWPARAM(IDCANCEL, acceleratorNotification), 0);
        PostMessageA(qorvex.main, WM_SYSCOMMAND, SC_RESTORE, 0);
        Require(context, WaitUntil([&] { return !IsIconic(qorvex.main); }, 10000),
                "the main window is not restored 10 s after the third SC_RESTORE");
        // The owned windows that come back do so as the restore is handled.
        WaitUntilHandled(context, qorvex.main, "the third SC_RESTORE");
        Check(context, !IsWindowVisible(qorvex.stage), "the stage window closed while minimised shows again");
        // Closed by its own button, it stays hidden through a minimise and
        // a restore too.
        PressExpecting(context, qorvex, StageButton, {}, "Stage　表示 after the restore");
        Require(context, IsWindowVisible(qorvex.stage), "the stage window is not shown after Stage");
        PressResult pressed =
            Press(qorvex.process.info.dwProcessId, GetDlgItem(qorvex.stage, StageCloseButton), {});
        Check(context, pressed.returned && pressed.problem.empty(), "pressing 閉じる: " + pressed.problem);
        Require(context, !IsWindowVisible(qorvex.stage), "閉じる did not hide the stage window");
        PostMessageA(qorvex.main, WM_SYSCOMMAND, SC_MINIMIZE, 0);
        Require(context, WaitUntil([&] { return IsIconic(qorvex.main) != 0; }, 10000),
                "the main window is not minimised a fourth time");
        PostMessageA(qorvex.main, WM_SYSCOMMAND, SC_RESTORE, 0);
        Require(context, WaitUntil([&] { return !IsIconic(qorvex.main); }, 10000),
                "the main window is not restored 10 s after the fourth SC_RESTORE");
        WaitUntilHandled(context, qorvex.main, "the fourth SC_RESTORE");
        Check(context, !IsWindowVisible(qorvex.stage), "the stage window closed by 閉じる shows again");
        CloseAndCheckExit(context, qorvex);
    });
}

}  // namespace e2e
