// The stage window and the toggling half of the Stage command.
#include <windows.h>

#include "app/port_win32.h"
#include "app/shell_win32.h"
#include "panes/stage_window_content.h"
#include "panes/stage_window_win32.h"
#include "staging/stage_command.h"
#include "support/window_identifiers.h"

namespace qorvex {

namespace {

// Where the stage window opens, relative to the main window's top left.
const int besideMainWindowX = 100;

void OnCreate(HWND window) {
    windowTable[StageWindowSlot].window = window;
    HWND closeButton = CreateWindowExA(0, "BUTTON", "閉じる", WS_CHILD | WS_VISIBLE, 245, 6, 44, 20, window,
                                       reinterpret_cast<HMENU>(static_cast<INT_PTR>(StageCloseButton)),
                                       moduleInstance, NULL);
    SendMessageA(closeButton, WM_SETFONT, reinterpret_cast<WPARAM>(windowTable[StageWindowSlot].controlFont),
                 0);
    SetWindowPos(window, HWND_TOP, 0, 0, 0, 0, SWP_HIDEWINDOW | SWP_NOSIZE);
}

// The list and the marks of the last Stage command, from the case; only the
// Stage command writes the result box and the clipboard.
void OnPaint(HWND window) {
    PaintContext paint(window);
    LabelFont font(paint.dc());
    DrawColouredTexts(paint.dc(), stageWindowTexts(staging));
}

void OnCommand(HWND window, WPARAM wParam) {
    if (LOWORD(wParam) == StageCloseButton && HIWORD(wParam) == BN_CLICKED) ShowWindow(window, SW_HIDE);
}

}  // namespace

LRESULT CALLBACK StageWindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_CREATE: OnCreate(window); return 0;
        case WM_PAINT: OnPaint(window); return 0;
        case WM_CLOSE: ShowWindow(window, SW_HIDE); return 0;  // never destroyed while the program runs
        case WM_COMMAND: OnCommand(window, wParam); return 0;
        case WM_DESTROY: return 0;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

void StageButtonCommand() {
    if (!StageCommand(staging, shellPort)) return;  // refused with a message
    HWND stageWindow = windowTable[StageWindowSlot].window;
    // The match is new: the window paints it when it next shows.
    InvalidateRect(stageWindow, NULL, TRUE);
    RECT mainRect;
    GetWindowRect(windowTable[MainWindowSlot].window, &mainRect);
    int x = mainRect.left + besideMainWindowX;
    int y = mainRect.top;
    if (IsWindowVisible(stageWindow)) {
        ShowWindow(stageWindow, SW_HIDE);
    } else {
        SetWindowPos(stageWindow, HWND_TOP, x, y, 0, 0, SWP_SHOWWINDOW | SWP_NOSIZE);
    }
    // Last, with the result and the window in place to be read beside it.
    TellWhyNoStage(staging, shellPort);
}

}  // namespace qorvex
