// One copy at a time: a second start brings the running copy to the front,
// shows nothing and ends with 0; after the first copy closes a new one
// starts; ten copies started at once leave one.
#include <vector>

#include "tests/e2e/qorvex_screen.h"

namespace e2e {

// Whether window a stands above window b in the z-order of the desktop.
static bool IsAbove(HWND a, HWND b) {
    for (HWND window = GetTopWindow(nullptr); window != nullptr; window = GetWindow(window, GW_HWNDNEXT)) {
        if (window == a) {
            return true;
        }
        if (window == b) {
            return false;
        }
    }
    return false;
}

// A plain window of the driver laid over the main window, the way another
// program's window would cover it.
static HWND CoverWindow(const RECT& rect) {
    static bool registered = false;
    if (!registered) {
        WNDCLASSA windowClass = {};
        windowClass.lpfnWndProc = DefWindowProcA;
        windowClass.hInstance = GetModuleHandleA(nullptr);
        windowClass.hbrBackground = static_cast<HBRUSH>(GetStockObject(GRAY_BRUSH));
        windowClass.lpszClassName = "QorvexEndToEndCover";
        RegisterClassA(&windowClass);
        registered = true;
    }
    return CreateWindowExA(0, "QorvexEndToEndCover", "cover", WS_POPUP | WS_VISIBLE, rect.left, rect.top,
                           rect.right - rect.left, rect.bottom - rect.top, nullptr, nullptr,
                           GetModuleHandleA(nullptr), nullptr);
}

// Runs a second copy to its end; false when it showed a window or did not end.
static void RunSecondCopy(Context& context, const std::string& switches) {
    Qorvex copy;
    Process& second = copy.process;
    std::string why;
    Require(
        context,
        StartProcess(second, context.programPath, "\"" + context.programPath + "\" " + switches, false, why),
        "", why);
    bool shown = false;
    std::string seen;
    DWORD start = GetTickCount();
    while (IsRunning(second) && GetTickCount() - start < 20000) {
        for (HWND window : TopLevelWindows(second.info.dwProcessId, "")) {
            if (IsWindowVisible(window) && !shown) {
                shown = true;
                seen = DescribeWindows(second.info.dwProcessId);
            }
        }
        Pause(2);
    }
    DWORD code = 0;
    bool ended = WaitForExit(second, 1000, code);
    Require(context, ended,
            "the second copy still runs after 20 s; its windows:" + DescribeWindows(second.info.dwProcessId));
    Check(context, !shown, "the second copy showed a window:" + seen);
    Check(context, code == 0, "the second copy ended with " + std::to_string(code) + ", wanted 0");
}

void SecondStart(Context& context) {
    RunCase(context, "second start brings the first to the front", [&] {
        Qorvex first;
        Start(context, first, "");
        // Another window over the first copy, which is then no longer topmost.
        SetWindowPos(first.main, HWND_NOTOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        HWND cover = CoverWindow(ScreenRect(first.main));
        // Under load Wine may take a while to restack; ask again until it has, within 5 s.
        DWORD coverStart = GetTickCount();
        do {
            SetWindowPos(cover, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
            Pause(100);
        } while (!IsAbove(cover, first.main) && GetTickCount() - coverStart < 5000);
        Require(context, IsAbove(cover, first.main),
                "the driver's window could not be laid over the main window within 5 s");

        RunSecondCopy(context, "/T=T4 /C=33");
        Check(context, IsAbove(first.main, cover), "the first copy's window did not come to the front");
        Check(context, IsWindowVisible(first.main), "the first copy's window is not visible");
        Check(context, (GetWindowLongA(first.main, GWL_EXSTYLE) & WS_EX_TOPMOST) == 0,
              "the first copy's window is still topmost");
        Check(context, IsRunning(first.process), "the first copy ended");
        CheckText(context, "the second copy's switches reach nobody", "N0 M0",
                  TickedCategories(context, first));
        CheckText(context, "solid edit of the first copy", "", EditText(context, first, solidSizeEditId));

        // Minimised and covered.
        SetWindowPos(cover, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
        ShowWindow(first.main, SW_MINIMIZE);
        DWORD start = GetTickCount();
        while (!IsIconic(first.main) && GetTickCount() - start < 5000) {
            Pause(20);
        }
        Require(context, IsIconic(first.main), "the first copy's window could not be minimised");
        RunSecondCopy(context, "");
        Check(context, !IsIconic(first.main), "the minimised first copy was not restored");
        Check(context, IsWindowVisible(first.main), "the restored first copy is not visible");
        Check(context, IsAbove(first.main, cover), "the restored first copy is not in front");
        RECT rect = ScreenRect(first.main);
        Check(context, rect.right - rect.left == 994 && rect.bottom - rect.top == 560,
              "the restored window is " + std::to_string(rect.right - rect.left) + "x" +
                  std::to_string(rect.bottom - rect.top));
        DestroyWindow(cover);
        Check(context, PaneShown(first) == 'S', "the first copy lost its size pane");
        CloseAndCheckExit(context, first);

        // The guard is given back at the close: a new copy starts normally.
        Qorvex next;
        Start(context, next, "/C=12");
        Check(context, PaneShown(next) == 'S', "the new copy shows no size pane");
        CheckText(context, "solid edit of the new copy", "12", EditText(context, next, solidSizeEditId));
        CheckText(context, "categories of the new copy", "N0 M0", TickedCategories(context, next));
        CloseAndCheckExit(context, next);
    });
}

void TenCopies(Context& context) {
    for (int round = 1; round <= 3; ++round) {
        RunCase(context, "ten copies at once, round " + std::to_string(round), [&] {
            std::vector<Qorvex> copies(10);
            std::string why;
            for (Qorvex& copy : copies) {
                Require(context,
                        StartProcess(copy.process, context.programPath, "\"" + context.programPath + "\"",
                                     true, why),
                        "", why);
            }
            for (Qorvex& copy : copies) {
                ResumeProcess(copy.process);
            }
            DWORD start = GetTickCount();
            int running = 10;
            while (GetTickCount() - start < 60000) {
                running = 0;
                for (Qorvex& copy : copies) {
                    running += IsRunning(copy.process) ? 1 : 0;
                }
                if (running <= 1) {
                    break;
                }
                Pause(50);
            }
            std::string mains;
            int mainWindows = 0;
            Qorvex* survivor = nullptr;
            for (Qorvex& copy : copies) {
                for (HWND window : TopLevelWindows(copy.process.info.dwProcessId, "NORMAL0")) {
                    if (IsWindowVisible(window)) {
                        ++mainWindows;
                        mains += " " + std::to_string(copy.process.info.dwProcessId);
                    }
                }
                if (IsRunning(copy.process)) {
                    survivor = &copy;
                    continue;
                }
                DWORD code = 0;
                GetExitCodeProcess(copy.process.info.hProcess, &code);
                Check(context, code == 0, "a copy that gave way ended with " + std::to_string(code));
            }
            Check(context, running == 1, std::to_string(running) + " copies still run after 60 s, wanted 1");
            Check(context, mainWindows == 1,
                  std::to_string(mainWindows) + " main windows are shown (processes" + mains + "), wanted 1");
            Require(context, survivor != nullptr, "no copy survived");
            Require(context, WaitForMainWindow(*survivor, 10000, why), "", why);
            Check(context, PaneShown(*survivor) == 'S', "the surviving copy shows no size pane");
            CloseAndCheckExit(context, *survivor);
        });
    }
}

}  // namespace e2e
