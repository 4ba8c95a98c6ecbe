// The stage window: its close button and its paint, from the case.
#include <windows.h>

#include "panes/stage_window_content.h"
#include "panes/stage_window_win32.h"
#include "support/window_identifiers.h"

namespace qorvex {

StageWindow::StageWindow(const Staging& staging, const DrawingResources& drawing)
    : staging(staging), drawing(drawing), window(NULL) {}

HWND StageWindow::Create(HINSTANCE instance, const char* className, DWORD extendedStyle, DWORD style) {
    return CreateWindowExA(extendedStyle, className, stageWindowTitle, style, CW_USEDEFAULT, CW_USEDEFAULT,
                           300, 680, NULL, NULL, instance, this);
}

void StageWindow::OnCreate(HWND created) {
    window = created;
    HWND closeButton = CreateWindowExA(
        0, "BUTTON", "閉じる", WS_CHILD | WS_VISIBLE | WS_TABSTOP, 245, 6, 44, 20, window,
        reinterpret_cast<HMENU>(static_cast<INT_PTR>(StageCloseButton)), instanceOf(window), NULL);
    SendMessageA(closeButton, WM_SETFONT, reinterpret_cast<WPARAM>(drawing.controlFont()), 0);
    SetWindowPos(window, HWND_TOP, 0, 0, 0, 0, SWP_HIDEWINDOW | SWP_NOSIZE);
}

// The list and the marks of the last Stage command, from the case; only the
// Stage command writes the result box and the clipboard.
void StageWindow::OnPaint(HWND painted) {
    PaintContext paint(painted);
    LabelFont font(paint.dc(), drawing.labelFontDescription());
    DrawColouredTexts(paint.dc(), stageWindowTexts(staging));
}

void StageWindow::OnCommand(HWND commanded, WPARAM wParam) {
    if (LOWORD(wParam) == StageCloseButton && HIWORD(wParam) == BN_CLICKED) ShowWindow(commanded, SW_HIDE);
}

LRESULT StageWindow::HandleMessage(HWND target, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_CREATE: OnCreate(target); return 0;
        case WM_PAINT: OnPaint(target); return 0;
        case WM_CLOSE: ShowWindow(target, SW_HIDE); return 0;  // never destroyed while the program runs
        case WM_COMMAND: OnCommand(target, wParam); return 0;
        case WM_DESTROY: return 0;
    }
    return DefWindowProcA(target, message, wParam, lParam);
}

LRESULT CALLBACK StageWindow::Procedure(HWND target, UINT message, WPARAM wParam, LPARAM lParam) {
    StageWindow* stageWindow = static_cast<StageWindow*>(WindowObject(target, message, lParam));
    if (!stageWindow) return DefWindowProcA(target, message, wParam, lParam);
    return stageWindow->HandleMessage(target, message, wParam, lParam);
}

}  // namespace qorvex
