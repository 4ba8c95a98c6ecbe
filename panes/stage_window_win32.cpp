// The stage window: its close button and its paint, from the case.
#include <windows.h>

#include "panes/stage_window_content.h"
#include "panes/stage_window_win32.h"
#include "support/window_identifiers.h"

namespace qorvex {

namespace {

// The window's size and its close button's place at 96 DPI.
const int stageWindowWidth = 300;
const int stageWindowHeight = 680;
const ControlDefinition stageWindowControls[] = {
    {StageCloseButton, "BUTTON", "閉じる", WS_CHILD | WS_VISIBLE | WS_TABSTOP, 0, 245, 6, 44, 20},
};
const size_t stageWindowControlCount = sizeof(stageWindowControls) / sizeof(stageWindowControls[0]);

}  // namespace

StageWindow::StageWindow(const Staging& staging, const DrawingResources& drawing)
    : staging(staging), drawing(drawing), onShow(false) {}

HWND StageWindow::Create(HINSTANCE instance, const char* className, DWORD extendedStyle, DWORD style,
                         HWND owner) {
    // At its size for the DPI of the main monitor, as the main window.
    int dpi = windowDpi(NULL);
    return CreateWindowExA(extendedStyle, className, stageWindowTitle, style, CW_USEDEFAULT, CW_USEDEFAULT,
                           scaled(stageWindowWidth, dpi), scaled(stageWindowHeight, dpi), owner, NULL,
                           instance, static_cast<WindowObject*>(this));
}

// The close button at its place and in its font for the DPI.
void StageWindow::PlaceForDpi(int dpi) {
    PlaceTableControls(window, stageWindowControls, stageWindowControlCount, dpi, drawing.controlFont(dpi));
}

void StageWindow::OnCreate() {
    int dpi = windowDpi(window);
    CreateTableControls(window, stageWindowControls, stageWindowControlCount, dpi, drawing.controlFont(dpi));
    // Hidden, it takes neither the activation nor the foreground: in a
    // second copy, which ends at once, it would take the foreground from
    // the first copy, and leave none behind when the copy ends.
    SetWindowPos(window, HWND_TOP, 0, 0, 0, 0, SWP_HIDEWINDOW | SWP_NOSIZE | SWP_NOACTIVATE);
}

// Moved to a monitor of another DPI: the size Windows suggests, in which the
// window paints itself again (its class redraws on every resize).
void StageWindow::OnDpiChanged(WPARAM wParam, LPARAM lParam) {
    PlaceAtSuggestedRect(window, lParam);
    PlaceForDpi(HIWORD(wParam));
}

// The list and the marks of the last Stage command, from the case; only the
// Stage command writes the result box and the clipboard.
void StageWindow::OnPaint() {
    int dpi = windowDpi(window);
    PaintContext paint(window);
    LabelFont font(paint.dc(), drawing.labelFontDescription(), dpi);
    DrawColouredTexts(paint.dc(), dpi, stageWindowTexts(staging));
}

void StageWindow::Hide() {
    onShow = false;
    ShowWindow(window, SW_HIDE);
}

void StageWindow::OnCommand(WPARAM wParam) {
    if (LOWORD(wParam) == StageCloseButton && HIWORD(wParam) == BN_CLICKED) Hide();
}

// Windows brings back at the owner's restore every window it hid at the
// owner's minimising, although the program may have hidden this one since.
LRESULT StageWindow::OnShowWindow(WPARAM wParam, LPARAM lParam) {
    if (lParam == SW_PARENTOPENING && !onShow) return 0;
    return DefWindowProcA(window, WM_SHOWWINDOW, wParam, lParam);
}

// Shown, by ShowWindow or SetWindowPos.
LRESULT StageWindow::OnWindowPosChanged(LPARAM lParam) {
    const WINDOWPOS* place = reinterpret_cast<const WINDOWPOS*>(lParam);
    if (place && (place->flags & SWP_SHOWWINDOW)) onShow = true;
    return DefWindowProcA(window, WM_WINDOWPOSCHANGED, 0, lParam);
}

LRESULT StageWindow::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_CREATE: OnCreate(); return 0;
        case WM_PAINT: OnPaint(); return 0;
        case WM_CLOSE: Hide(); return 0;  // never destroyed while the program runs
        case WM_SHOWWINDOW: return OnShowWindow(wParam, lParam);
        case WM_WINDOWPOSCHANGED: return OnWindowPosChanged(lParam);
        case WM_COMMAND: OnCommand(wParam); return 0;
        case WM_DESTROY: return 0;
        case WM_DPICHANGED: OnDpiChanged(wParam, lParam); return 0;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

}  // namespace qorvex
