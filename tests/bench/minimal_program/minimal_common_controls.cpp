// The least that a Win32 program costs that starts the common controls as
// Qorvex.exe does: the minimal window of minimal_window.cpp, after the two
// InitCommonControlsEx calls of Qorvex's start-up (app/program_win32.cpp),
// with the same classes. Built with the same compiler and flags; the
// benchmark measures it beside Qorvex.exe as a second floor.
#include <windows.h>

#include <commctrl.h>

namespace {

// The classes of Qorvex's two calls, in their order.
const DWORD allCommonControls = 0xFF;

void InitialiseCommonControls(DWORD classes) {
    INITCOMMONCONTROLSEX init;
    init.dwSize = sizeof(init);
    init.dwICC = classes;
    InitCommonControlsEx(&init);
}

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
    InitialiseCommonControls(allCommonControls);
    InitialiseCommonControls(ICC_BAR_CLASSES);

    WNDCLASSEXA windowClass;
    ZeroMemory(&windowClass, sizeof(windowClass));
    windowClass.cbSize = sizeof(windowClass);
    windowClass.lpfnWndProc = MinimalWindowProcedure;
    windowClass.hInstance = instance;
    windowClass.hCursor = LoadCursorA(NULL, IDC_ARROW);
    windowClass.hbrBackground = (HBRUSH)GetStockObject(WHITE_BRUSH);
    windowClass.lpszClassName = "MINIMAL";
    RegisterClassExA(&windowClass);

    HWND window = CreateWindowExA(0, "MINIMAL", "Minimal common controls", WS_OVERLAPPEDWINDOW, CW_USEDEFAULT,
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
