// The least that any Win32 program costs: one window class, one window and
// one message loop, built with the same compiler and flags as Qorvex.exe.
// The benchmark measures it beside Qorvex.exe. Built a second time with
// MINIMAL_COMMON_CONTROLS, it first starts the common controls as Qorvex's
// start-up does (app/program_win32.cpp: the two InitCommonControlsEx calls,
// with the same classes, in their order), the benchmark's second floor.
#include <windows.h>

#ifdef MINIMAL_COMMON_CONTROLS
#include <commctrl.h>
#endif

namespace {

#ifdef MINIMAL_COMMON_CONTROLS
const char* const windowTitle = "Minimal common controls";

// The classes of Qorvex's first call.
const DWORD allCommonControls = 0xFF;

void InitialiseCommonControls(DWORD classes) {
    INITCOMMONCONTROLSEX init;
    init.dwSize = sizeof(init);
    init.dwICC = classes;
    InitCommonControlsEx(&init);
}
#else
const char* const windowTitle = "Minimal";
#endif

LRESULT OnDestroy() {
    PostQuitMessage(0);
    return 0;
}

LRESULT CALLBACK MinimalWindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_DESTROY: return OnDestroy();
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int showCommand) {
#ifdef MINIMAL_COMMON_CONTROLS
    InitialiseCommonControls(allCommonControls);
    InitialiseCommonControls(ICC_BAR_CLASSES);
#endif

    WNDCLASSEXA windowClass;
    ZeroMemory(&windowClass, sizeof(windowClass));
    windowClass.cbSize = sizeof(windowClass);
    windowClass.lpfnWndProc = MinimalWindowProcedure;
    windowClass.hInstance = instance;
    windowClass.hCursor = LoadCursorA(NULL, IDC_ARROW);
    windowClass.hbrBackground = (HBRUSH)GetStockObject(WHITE_BRUSH);
    windowClass.lpszClassName = "MINIMAL";
    RegisterClassExA(&windowClass);

    HWND window = CreateWindowExA(0, "MINIMAL", windowTitle, WS_OVERLAPPEDWINDOW, CW_USEDEFAULT,
                                  CW_USEDEFAULT, 400, 300, NULL, NULL, instance, NULL);
    ShowWindow(window, showCommand);
    UpdateWindow(window);

    MSG message;
    while (GetMessageA(&message, NULL, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
    return 0;
}
