// One copy at a time: a second start brings the running copy to the front,
// hands its switches over, shows nothing and ends with 0; after the first
// copy closes a new one starts; ten copies started at once leave one. Another program's object
// named "AppName", or whatever another program wrote into the mapping, never
// keeps the program from starting, nor makes it show another window.
#include <stdint.h>
#include <string.h>

#include <functional>
#include <vector>

#include "tests/e2e/foreground_calls/foreground_calls.h"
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

// The second copy posts its requests to the first copy's window and ends
// without waiting for them: waits, at most 10 s, until the first copy has
// handled them, its window shown, restored, in front of the cover and
// topmost again. The checks then say which of these failed.
static void WaitUntilInFront(HWND window, HWND cover) {
    DWORD start = GetTickCount();
    while (!(IsWindowVisible(window) && !IsIconic(window) && IsAbove(window, cover) &&
             (GetWindowLongA(window, GWL_EXSTYLE) & WS_EX_TOPMOST) != 0) &&
           GetTickCount() - start < 10000) {
        Pause(20);
    }
}

// While it lives, every copy started records its calls of
// AllowSetForegroundWindow and SetForegroundWindow in a mapping of the
// driver's (the hook library's stand-ins; Wine does not enforce the
// foreground lock, so only the calls show whether Windows would let the
// first copy come forward).
struct ForegroundCallsSeen {
    HANDLE mapping = nullptr;
    ForegroundCalls* calls = nullptr;
    HMODULE library = nullptr;
    HHOOK hook = nullptr;
    ForegroundCallsSeen(Context& context) {
        mapping = CreateFileMappingA(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0,
                                     sizeof(ForegroundCalls), foregroundCallsMappingName);
        Require(context, mapping != nullptr,
                "the record of the foreground calls could not be made (error " +
                    std::to_string(GetLastError()) + ")");
        calls = static_cast<ForegroundCalls*>(
            MapViewOfFile(mapping, FILE_MAP_WRITE, 0, 0, sizeof(ForegroundCalls)));
        Require(context, calls != nullptr, "the record of the foreground calls could not be mapped");
        Clear();
        std::string libraryPath = DriverFolder() + "qorvex_e2e_foreground_calls.dll";
        library = LoadLibraryA(libraryPath.c_str());
        Require(context, library != nullptr, "the hook library " + libraryPath + " could not be loaded");
        HOOKPROC procedure = reinterpret_cast<HOOKPROC>(
            reinterpret_cast<void*>(GetProcAddress(library, "SeeForegroundCalls")));
        Require(context, procedure != nullptr, "the hook library has no SeeForegroundCalls");
        hook = SetWindowsHookExA(WH_CBT, procedure, library, 0);
        Require(context, hook != nullptr,
                "the CBT hook could not be set (error " + std::to_string(GetLastError()) + ")");
    }
    ~ForegroundCallsSeen() {
        if (hook != nullptr) UnhookWindowsHookEx(hook);
        if (library != nullptr) FreeLibrary(library);
        if (calls != nullptr) UnmapViewOfFile(calls);
        if (mapping != nullptr) CloseHandle(mapping);
    }
    ForegroundCallsSeen(const ForegroundCallsSeen&) = delete;
    ForegroundCallsSeen& operator=(const ForegroundCallsSeen&) = delete;

    void Clear() { ZeroMemory(calls, sizeof(ForegroundCalls)); }

    std::string Describe() const {
        char text[200];
        snprintf(
            text, sizeof(text),
            "AllowSetForegroundWindow %ld times (last by process %lu for %lu), SetForegroundWindow %ld times "
            "(last by process %lu for window %llx)",
            calls->allowCalls, calls->allowingProcess, calls->allowedProcess, calls->setForegroundCalls,
            calls->takingProcess, calls->foregroundWindow);
        return text;
    }
};

// A hand-over under the foreground lock: the second copy, which the caller
// just started and which may set the foreground, lets the first copy's
// process take it; the first copy then brings its main window forward.
static void CheckForegroundGivenOn(Context& context, ForegroundCallsSeen& seen, const Qorvex& first,
                                   const std::string& switches) {
    seen.Clear();
    RunSecondCopy(context, switches);
    DWORD firstProcess = first.process.info.dwProcessId;
    unsigned long long firstWindow = static_cast<unsigned long long>(reinterpret_cast<UINT_PTR>(first.main));
    // The first copy takes the foreground when it handles the posted
    // hand-over: within 10 s on a loaded machine.
    bool taken = WaitUntil([&] { return seen.calls->setForegroundCalls > 0; }, 10000);
    Check(context,
          seen.calls->allowCalls > 0 && seen.calls->allowedProcess == firstProcess &&
              seen.calls->allowingProcess != firstProcess,
          "the second start (" + switches + ") did not let the first copy (process " +
              std::to_string(firstProcess) + ") take the foreground: " + seen.Describe());
    Check(context,
          taken && seen.calls->takingProcess == firstProcess && seen.calls->foregroundWindow == firstWindow,
          "the first copy did not bring its main window forward within 10 s of the hand-over (" + switches +
              "): " + seen.Describe());
}

void SecondStart(Context& context) {
    RunCase(context, "a hand-over gives the foreground on, under the foreground lock of Windows", [&] {
        ForegroundCallsSeen seen(context);
        Qorvex first;
        Start(context, first, "");
        CheckForegroundGivenOn(context, seen, first, "/C=21 /T=T2a");
        Require(context, WaitForSizes(first, "21", "", 5000),
                "the first copy does not show the second copy's /C=21 within 5 s");
        CloseAndCheckExit(context, first);
    });

    RunCase(context, "second start brings the first to the front", [&] {
        Qorvex first;
        Start(context, first, "");
        // Another window over the first copy, which is then no longer topmost.
        SetWindowPos(first.main, HWND_NOTOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        HWND cover = CoverWindow(ScreenRect(first.main));
        // Under load Wine may take a while to restack; ask again until it has, within 10 s.
        DWORD coverStart = GetTickCount();
        do {
            SetWindowPos(cover, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
            Pause(100);
        } while (!IsAbove(cover, first.main) && GetTickCount() - coverStart < 10000);
        Require(context, IsAbove(cover, first.main),
                "the driver's window could not be laid over the main window within 10 s");

        RunSecondCopy(context, "/T=T4 /C=33");
        WaitUntilInFront(first.main, cover);
        Check(context, IsAbove(first.main, cover), "the first copy's window did not come to the front");
        Check(context, IsWindowVisible(first.main), "the first copy's window is not visible");
        // Topmost as at its first start, although another window had taken
        // that from it.
        Check(context, (GetWindowLongA(first.main, GWL_EXSTYLE) & WS_EX_TOPMOST) != 0,
              "the first copy's window is not topmost after the second start");
        Check(context, IsRunning(first.process), "the first copy ended");
        // The first copy had nothing to lose: it shows the second copy's
        // case without asking.
        Require(context, WaitForSizes(first, "33", "", 5000),
                "the first copy does not show the second copy's /C=33 within 5 s");
        CheckText(context, "the second copy's switches in the first copy", "T4 N0 M0",
                  TickedCategories(context, first));

        // Minimised and covered.
        SetWindowPos(cover, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
        ShowWindow(first.main, SW_MINIMIZE);
        DWORD start = GetTickCount();
        while (!IsIconic(first.main) && GetTickCount() - start < 10000) {
            Pause(20);
        }
        Require(context, IsIconic(first.main), "the first copy's window could not be minimised within 10 s");
        RunSecondCopy(context, "");
        WaitUntilInFront(first.main, cover);
        Check(context, !IsIconic(first.main), "the minimised first copy was not restored");
        Check(context, IsWindowVisible(first.main), "the restored first copy is not visible");
        Check(context, IsAbove(first.main, cover), "the restored first copy is not in front");
        Check(context, (GetWindowLongA(first.main, GWL_EXSTYLE) & WS_EX_TOPMOST) != 0,
              "the restored first copy is not topmost");
        CheckClientAreaOfLayout(context, first.main, first.edition, "the restored window");
        DestroyWindow(cover);
        Check(context, PaneShown(first) == 'S', "the first copy lost its size pane");
        CloseAndCheckExit(context, first);

        // The guard is given back at the close: a new copy starts normally.
        Qorvex next;
        Start(context, next, "/C=12");
        Check(context, PaneShown(next) == 'S', "the new copy shows no size pane");
        CheckText(context, "solid edit of the new copy", "12", EditText(context, next, SolidSizeEditControl));
        CheckText(context, "categories of the new copy", "N0 M0", TickedCategories(context, next));
        CloseAndCheckExit(context, next);
    });

    // The hand-over carries the caller's text as sent: the path is written
    // under its very name, the case ID outside its letters is refused and
    // named, not mapped to "Muller".
    RunCase(context, "a second start sent as Unicode hands its case over unchanged", [&] {
        const std::wstring parent = Wide(context.outputFolder, CP_ACP) + L"\\second_start_unicode";
        const std::wstring folder = parent + L"\\" + Wide(u8"Müller", CP_UTF8);
        const std::wstring path = folder + L"\\y.json";
        const std::wstring lookAlike = parent + L"\\Muller\\y.json";
        CreateDirectoryW(parent.c_str(), nullptr);
        CreateDirectoryW(folder.c_str(), nullptr);
        // Nothing an earlier run left stands in for this run's file.
        DeleteFileW(path.c_str());
        Require(context,
                GetFileAttributesW(folder.c_str()) != INVALID_FILE_ATTRIBUTES &&
                    GetFileAttributesW(path.c_str()) == INVALID_FILE_ATTRIBUTES,
                "the driver could not make the folder M<U+00FC>ller afresh");
        int size = WideCharToMultiByte(CP_UTF8, 0, path.data(), static_cast<int>(path.size()), nullptr, 0,
                                       nullptr, nullptr);
        std::string utf8Path(size, '\0');
        WideCharToMultiByte(CP_UTF8, 0, path.data(), static_cast<int>(path.size()), &utf8Path[0], size,
                            nullptr, nullptr);

        Qorvex first;
        Start(context, first, "");
        RunSecondCopyUnicode(context, u8"/ID=Müller /O=\"" + utf8Path + "\" /C=31 /W=35 /N=N0 /M=M0");
        AnswerSwitchesNotTaken(context, first,
                               "\n・/ID=M<U+00FC>ller　：　英数字と . _ - の 1 から 64 文字ではありません");
        Require(context, WaitForSizes(first, "31", "35", 5000),
                "the case handed over is not shown within 5 s");
        PressExpecting(context, first, ConfirmButton, {}, "confirming 31 and 35");
        PressExpecting(context, first, StageButton, {}, "Stage　表示 of the case handed over");
        Check(context,
              WaitUntil([&] { return GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES; }, 10000),
              "no result file in the folder M<U+00FC>ller within 10 s of the Stage");
        Check(context, GetFileAttributesW(lookAlike.c_str()) == INVALID_FILE_ATTRIBUTES,
              "a result file stands in the folder Muller");
        CheckText(context, "the stage window's caption", "stageWnd", CaptionOf(first.stage));
        CloseAndCheckExit(context, first);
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
            Qorvex* survivor = nullptr;
            for (Qorvex& copy : copies) {
                if (IsRunning(copy.process)) {
                    survivor = &copy;
                    continue;
                }
                DWORD code = 0;
                GetExitCodeProcess(copy.process.info.hProcess, &code);
                Check(context, code == 0, "a copy that gave way ended with " + std::to_string(code));
            }
            Check(context, running == 1, std::to_string(running) + " copies still run after 60 s, wanted 1");
            Require(context, survivor != nullptr, "no copy survived");
            // The others may give way before the survivor has shown its window.
            Require(context, WaitForMainWindow(*survivor, 30000, why), "", why);
            std::string mains;
            int mainWindows = 0;
            for (Qorvex& copy : copies) {
                for (HWND window : TopLevelWindows(copy.process.info.dwProcessId, mainWindowClassName)) {
                    if (IsWindowVisible(window)) {
                        ++mainWindows;
                        mains += " " + std::to_string(copy.process.info.dwProcessId);
                    }
                }
            }
            Check(context, mainWindows == 1,
                  std::to_string(mainWindows) + " main windows are shown (processes" + mains + "), wanted 1");
            Check(context, PaneShown(*survivor) == 'S', "the surviving copy shows no size pane");
            CloseAndCheckExit(context, *survivor);
        });
    }
}

// The mapping "AppName" as the driver holds it: made before Qorvex starts,
// or opened from a copy that made it; the driver reads and writes its value.
struct ForeignMapping {
    HANDLE handle = nullptr;
    unsigned char* view = nullptr;
    ForeignMapping() = default;
    ForeignMapping(const ForeignMapping&) = delete;
    ForeignMapping& operator=(const ForeignMapping&) = delete;
    ~ForeignMapping() { Close(); }
    void Close() {
        if (view != nullptr) {
            UnmapViewOfFile(view);
            view = nullptr;
        }
        if (handle != nullptr) {
            CloseHandle(handle);
            handle = nullptr;
        }
    }
    uint32_t Stored() const {
        uint32_t stored = 0;
        memcpy(&stored, view, sizeof stored);
        return stored;
    }
    void Store(uint32_t value) { memcpy(view, &value, sizeof value); }
};

static void MakeMapping(Context& context, ForeignMapping& mapping, uint32_t value) {
    mapping.handle =
        CreateFileMappingA(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0, 8, singleInstanceMappingName);
    DWORD error = GetLastError();
    Require(context, mapping.handle != nullptr && error != ERROR_ALREADY_EXISTS,
            "the driver could not make a fresh mapping \"AppName\" (error " + std::to_string(error) + ")");
    mapping.view = static_cast<unsigned char*>(MapViewOfFile(mapping.handle, FILE_MAP_WRITE, 0, 0, 0));
    Require(context, mapping.view != nullptr, "the driver could not map \"AppName\"");
    mapping.Store(value);
}

// The mapping "AppName" that a running copy made, opened by the driver.
static void OpenCopysMapping(Context& context, ForeignMapping& mapping) {
    mapping.handle = OpenFileMappingA(FILE_MAP_ALL_ACCESS, FALSE, singleInstanceMappingName);
    Require(
        context, mapping.handle != nullptr,
        "the driver could not open the mapping \"AppName\" (error " + std::to_string(GetLastError()) + ")");
    mapping.view = static_cast<unsigned char*>(MapViewOfFile(mapping.handle, FILE_MAP_WRITE, 0, 0, 0));
    Require(context, mapping.view != nullptr, "the driver could not map \"AppName\"");
}

static uint32_t HandleValue(HWND window) {
    return static_cast<uint32_t>(reinterpret_cast<UINT_PTR>(window));
}

// The copy shows exactly one main window, with its size pane.
static void CheckOneMainWindow(Context& context, const Qorvex& qorvex) {
    int shown = 0;
    for (HWND window : TopLevelWindows(qorvex.process.info.dwProcessId, mainWindowClassName)) {
        shown += IsWindowVisible(window) ? 1 : 0;
    }
    Check(context, shown == 1, std::to_string(shown) + " main windows shown, wanted 1");
    Check(context, PaneShown(qorvex) == 'S', "the copy shows no size pane");
}

// The copy took the mapping over: its own handle is there, and a later copy
// finds it even when the driver has let go of the mapping.
static void CheckGuardTakenOver(Context& context, Qorvex& qorvex, ForeignMapping& mapping) {
    Check(context, mapping.Stored() == HandleValue(qorvex.main),
          "the mapping holds " + std::to_string(mapping.Stored()) + ", not the main window " +
              std::to_string(HandleValue(qorvex.main)));
    mapping.Close();
    RunSecondCopy(context, "");
    CheckOneMainWindow(context, qorvex);
}

// A window of the main window's class "NORMAL0" whose thread does not
// answer until told to, and then answers until the driver lets go of it.
struct UnansweringWindow {
    HANDLE created = CreateEventA(nullptr, TRUE, FALSE, nullptr);
    HANDLE answer = CreateEventA(nullptr, TRUE, FALSE, nullptr);
    HANDLE finished = CreateEventA(nullptr, TRUE, FALSE, nullptr);
    HANDLE thread = nullptr;
    HWND window = nullptr;
    ~UnansweringWindow() {
        SetEvent(answer);
        SetEvent(finished);
        if (thread != nullptr) {
            WaitForSingleObject(thread, 10000);
            CloseHandle(thread);
        }
        CloseHandle(created);
        CloseHandle(answer);
        CloseHandle(finished);
    }
};

static DWORD WINAPI UnansweringThread(LPVOID parameter) {
    UnansweringWindow& unanswering = *static_cast<UnansweringWindow*>(parameter);
    WNDCLASSA windowClass = {};
    windowClass.lpfnWndProc = DefWindowProcA;
    windowClass.hInstance = GetModuleHandleA(nullptr);
    windowClass.lpszClassName = mainWindowClassName;
    RegisterClassA(&windowClass);
    unanswering.window = CreateWindowExA(0, mainWindowClassName, "not answering", WS_POPUP | WS_CAPTION, 0, 0,
                                         200, 100, nullptr, nullptr, windowClass.hInstance, nullptr);
    SetEvent(unanswering.created);
    // Not a message is handled until the driver says so; from then on,
    // every one until the driver has seen what it wanted.
    WaitForSingleObject(unanswering.answer, 60000);
    for (;;) {
        MSG message;
        while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
            DispatchMessageA(&message);
        }
        if (MsgWaitForMultipleObjects(1, &unanswering.finished, FALSE, 60000, QS_ALLINPUT) !=
            WAIT_OBJECT_0 + 1) {
            break;
        }
    }
    DestroyWindow(unanswering.window);
    UnregisterClassA(mainWindowClassName, windowClass.hInstance);
    return 0;
}

void ForeignGuard(Context& context) {
    RunCase(context, "an event named AppName made by another program", [&] {
        HANDLE event = CreateEventA(nullptr, TRUE, FALSE, singleInstanceMappingName);
        Require(context, event != nullptr && GetLastError() != ERROR_ALREADY_EXISTS,
                "the driver could not make a fresh event \"AppName\"");
        Qorvex qorvex;
        Start(context, qorvex, "");
        CheckOneMainWindow(context, qorvex);
        CloseAndCheckExit(context, qorvex);
        CloseHandle(event);
    });

    // Zero: the copy waits for a first copy's handle, then carries on as the
    // first. A value that is no window: it carries on at once.
    struct Held {
        const char* what;
        uint32_t value;
    };
    const Held helds[] = {{"zero", 0}, {"a value that is no window", 0x12345678}};
    for (const Held& held : helds) {
        RunCase(context, std::string("a mapping holding ") + held.what, [&] {
            ForeignMapping mapping;
            MakeMapping(context, mapping, held.value);
            Qorvex qorvex;
            Start(context, qorvex, "");
            CheckOneMainWindow(context, qorvex);
            CheckGuardTakenOver(context, qorvex, mapping);
            CloseAndCheckExit(context, qorvex);
        });
    }

    // A first copy that has made the mapping and not yet written its handle:
    // the second copy waits for it, and gives way to it. The handle comes
    // 0.3 s after the second copy has made its main window, so that it comes
    // while that copy is in its guard, however slowly Wine starts it.
    RunCase(context, "a first copy still starting: its window 0.3 s after the second start", [&] {
        Qorvex first;
        Start(context, first, "");
        ForeignMapping mapping;
        OpenCopysMapping(context, mapping);
        Require(context, mapping.Stored() == HandleValue(first.main),
                "the first copy's mapping holds " + std::to_string(mapping.Stored()) +
                    ", not its main window " + std::to_string(HandleValue(first.main)));
        mapping.Store(0);
        bool secondWindowSeen = false;
        DWORD secondWindowAt = 0;
        bool written = false;
        RunSecondCopy(context, "", 0, [&](const Process& second) {
            if (written) {
                return;
            }
            if (!secondWindowSeen) {
                secondWindowSeen = !TopLevelWindows(second.info.dwProcessId, mainWindowClassName).empty();
                secondWindowAt = GetTickCount();
            } else if (GetTickCount() - secondWindowAt >= 300) {
                mapping.Store(HandleValue(first.main));
                written = true;
            }
        });
        Check(context, written, "the second copy ended before the first copy's handle was written");
        Check(context, mapping.Stored() == HandleValue(first.main),
              "after the second copy the mapping holds " + std::to_string(mapping.Stored()) +
                  ", not the first copy's main window " + std::to_string(HandleValue(first.main)));
        CheckOneMainWindow(context, first);
        mapping.Close();
        CloseAndCheckExit(context, first);
    });

    RunCase(context, "a mapping holding the driver's own hidden window", [&] {
        HWND driverWindow = DriverWindow();
        Require(context, !IsWindowVisible(driverWindow), "the driver's window is visible already");
        ForeignMapping mapping;
        MakeMapping(context, mapping, HandleValue(driverWindow));
        Qorvex qorvex;
        Start(context, qorvex, "");
        CheckOneMainWindow(context, qorvex);
        Pause(300);  // time for a request to show it, had one been made
        Check(context, !IsWindowVisible(driverWindow), "the driver's hidden window was made visible");
        CheckGuardTakenOver(context, qorvex, mapping);
        CloseAndCheckExit(context, qorvex);
    });

    RunCase(context, "a first copy whose window does not answer", [&] {
        UnansweringWindow unanswering;
        unanswering.thread = CreateThread(nullptr, 0, UnansweringThread, &unanswering, 0, nullptr);
        Require(context,
                WaitForSingleObject(unanswering.created, 5000) == WAIT_OBJECT_0 && unanswering.window,
                "the driver's window of class NORMAL0 was not made");
        ForeignMapping mapping;
        MakeMapping(context, mapping, HandleValue(unanswering.window));
        // It counts as the first copy: the new copy asks it forward and ends
        // at once, without waiting for an answer.
        RunSecondCopy(context, "");
        // A case to hand over waits a few seconds at most for the answer
        // that never comes; the exit code tells the calling program.
        DWORD start = GetTickCount();
        RunSecondCopy(context, "/C=40 /W=45", 2);
        Check(context, GetTickCount() - start < 15000,
              "the second copy with switches took " + std::to_string(GetTickCount() - start) + " ms to end");
        SetEvent(unanswering.answer);
        start = GetTickCount();
        while (!IsWindowVisible(unanswering.window) && GetTickCount() - start < 10000) {
            Pause(20);
        }
        Check(context, IsWindowVisible(unanswering.window),
              "the request to show the first copy's window did not arrive within 10 s of its answering");
    });
}

}  // namespace e2e
