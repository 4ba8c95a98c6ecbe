// The stage window: the stage table with the lookup's marks, shown beside
// the main window by the Stage command.
#pragma once

#include <windows.h>

#include "panes/drawing_win32.h"
#include "staging/catalogue.h"

namespace qorvex {

class StageWindow {
public:
    // Paints the case with the resources; both outlive the window.
    StageWindow(const Staging& staging, const DrawingResources& drawing);

    // Creates the window, hidden, owned by owner (it goes and comes back
    // with it when it is minimised and restored); NULL when it cannot be made.
    HWND Create(HINSTANCE instance, const char* className, DWORD extendedStyle, DWORD style, HWND owner);
    // NULL until the window exists.
    HWND handle() const { return window; }
    // Hidden, and not brought back by the restore of its owner, even when it
    // is already hidden because its owner is minimised.
    void Hide();

    static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

private:
    StageWindow(const StageWindow&);
    StageWindow& operator=(const StageWindow&);

    LRESULT HandleMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    void OnCreate(HWND window);
    void OnPaint(HWND window);
    void OnCommand(HWND window, WPARAM wParam);
    LRESULT OnShowWindow(HWND window, WPARAM wParam, LPARAM lParam);
    LRESULT OnWindowPosChanged(HWND window, LPARAM lParam);
    void OnDpiChanged(WPARAM wParam, LPARAM lParam);
    void PlaceForDpi(int dpi);

    const Staging& staging;
    const DrawingResources& drawing;
    HWND window;
    // Shown by the program and not hidden by it since: a window that its
    // owner hid at its minimising comes back at its restore only then.
    bool onShow;
};

}  // namespace qorvex
