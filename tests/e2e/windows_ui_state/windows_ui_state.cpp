// A CBT hook library that the end-to-end driver sets for the session, to see
// what Windows makes of the main window's keyboard cues. Wine 8 keeps no UI
// state (WM_UPDATEUISTATE changes nothing, WM_QUERYUISTATE is always 0), so
// a window that lets Windows hide its focus rectangle looks the same there
// as one that keeps it shown. Loaded into Qorvex.exe, the library stands in
// for the program's import of DefWindowProcA and, for each WM_CHANGEUISTATE
// that reaches it for a top-level window, keeps as a property of that
// window whether Windows would now hide the focus rectangle: UIS_SET hides
// it, UIS_INITIALIZE too (as after a mouse activation), UIS_CLEAR shows it.
#include <windows.h>

#include "tests/e2e/import_stand_in.h"

namespace {

typedef LRESULT(WINAPI* WindowProcedure)(HWND, UINT, WPARAM, LPARAM);

WindowProcedure systemDefWindowProc = nullptr;

// The property the driver reads: 1 hidden, 2 shown; none before any change.
const char* const focusHiddenProperty = "QorvexE2EFocusHidden";
const UINT_PTR focusHidden = 1;
const UINT_PTR focusShown = 2;

LRESULT WINAPI DefWindowProcSeen(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_CHANGEUISTATE && (GetWindowLongA(window, GWL_STYLE) & WS_CHILD) == 0 &&
        (HIWORD(wParam) & UISF_HIDEFOCUS) != 0) {
        WORD action = LOWORD(wParam);
        if (action == UIS_SET || action == UIS_INITIALIZE) {
            SetPropA(window, focusHiddenProperty, reinterpret_cast<HANDLE>(focusHidden));
        } else if (action == UIS_CLEAR) {
            SetPropA(window, focusHiddenProperty, reinterpret_cast<HANDLE>(focusShown));
        }
    }
    return systemDefWindowProc(window, message, wParam, lParam);
}

// The program's import of user32's DefWindowProcA made to point here.
void StandInForDefWindowProc() {
    systemDefWindowProc = reinterpret_cast<WindowProcedure>(
        e2e::StandInForImport("user32.dll", "DefWindowProcA", reinterpret_cast<void*>(&DefWindowProcSeen)));
}

}  // namespace

extern "C" __declspec(dllexport) LRESULT CALLBACK SeeUiState(int code, WPARAM wParam, LPARAM lParam) {
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

BOOL WINAPI DllMain(HINSTANCE, DWORD reason, LPVOID) {
    if (reason == DLL_PROCESS_ATTACH && e2e::IsQorvexProcess()) StandInForDefWindowProc();
    return TRUE;
}
