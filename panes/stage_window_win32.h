// The stage window: the stage table with the lookup's marks, shown beside
// the main window by the Stage command.
#pragma once

#include <windows.h>

#include "panes/drawing_win32.h"
#include "panes/window_object_win32.h"
#include "staging/catalogue.h"

namespace qorvex {

class StageWindow : public WindowObject {
public:
    // Paints the case with the resources; both outlive the window.
    StageWindow(const Staging& staging, const DrawingResources& drawing);

    // Creates the window, hidden, owned by owner (it goes and comes back
    // with it when it is minimised and restored); NULL when it cannot be made.
    HWND Create(HINSTANCE instance, const char* className, DWORD extendedStyle, DWORD style, HWND owner);
    // Hidden, and not brought back by the restore of its owner, even when it
    // is already hidden because its owner is minimised.
    void Hide();

private:
    StageWindow(const StageWindow&);
    StageWindow& operator=(const StageWindow&);

    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    void OnCreate();
    void OnPaint();
    void OnCommand(WPARAM wParam);
    LRESULT OnShowWindow(WPARAM wParam, LPARAM lParam);
    LRESULT OnWindowPosChanged(LPARAM lParam);
    void OnDpiChanged(WPARAM wParam, LPARAM lParam);
    void PlaceForDpi(int dpi);

    const Staging& staging;
    const DrawingResources& drawing;
    // Shown by the program and not hidden by it since: a window that its
    // owner hid at its minimising comes back at its restore only then.
    bool onShow;
};

}  // namespace qorvex
