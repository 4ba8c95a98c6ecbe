// A start-up that cannot create its main window ends at once with exit code
// 1, showing nothing, rather than running a message loop with no window.
#include "tests/e2e/qorvex_screen.h"

namespace e2e {

// Every window of class "NORMAL0" in the session is refused while it is set.
struct RefusingHook {
    HMODULE library = nullptr;
    HHOOK hook = nullptr;
    ~RefusingHook() {
        if (hook != nullptr) {
            UnhookWindowsHookEx(hook);
        }
        if (library != nullptr) {
            FreeLibrary(library);
        }
    }
};

void StartFailure(Context& context) {
    RunCase(context, "the main window cannot be created", [&] {
        RefusingHook refusing;
        std::string libraryPath = DriverFolder() + "qorvex_e2e_refuse_main_window.dll";
        refusing.library = LoadLibraryA(libraryPath.c_str());
        Require(context, refusing.library != nullptr,
                "the hook library " + libraryPath + " could not be loaded");
        HOOKPROC procedure = reinterpret_cast<HOOKPROC>(
            reinterpret_cast<void*>(GetProcAddress(refusing.library, "RefuseMainWindow")));
        Require(context, procedure != nullptr, "the hook library has no RefuseMainWindow");
        refusing.hook = SetWindowsHookExA(WH_CBT, procedure, refusing.library, 0);
        Require(context, refusing.hook != nullptr,
                "the CBT hook could not be set (error " + std::to_string(GetLastError()) + ")");

        Qorvex qorvex;
        std::string why;
        Require(
            context,
            StartProcess(qorvex.process, context.programPath, "\"" + context.programPath + "\"", false, why),
            "", why);
        bool shown = false;
        DWORD start = GetTickCount();
        // As long as a start may take on a loaded machine.
        while (IsRunning(qorvex.process) && GetTickCount() - start < 30000) {
            for (HWND window : TopLevelWindows(qorvex.process.info.dwProcessId, "")) {
                shown = shown || IsWindowVisible(window);
            }
            Pause(5);
        }
        DWORD code = 0;
        Require(context, WaitForExit(qorvex.process, 1000, code),
                "the program still runs 30 s after its main window was refused; its windows:" +
                    DescribeWindows(qorvex.process.info.dwProcessId));
        Check(context, code == 1, "exit code " + std::to_string(code) + ", wanted 1");
        Check(context, !shown, "the program showed a window");
    });

    RunCase(context, "the hook gone, the program starts again", [&] {
        Qorvex qorvex;
        Start(context, qorvex, "");
        Check(context, PaneShown(qorvex) == 'S', "the program shows no size pane");
        CloseAndCheckExit(context, qorvex);
    });
}

}  // namespace e2e
