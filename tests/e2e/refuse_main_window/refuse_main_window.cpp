// A CBT hook that the end-to-end driver sets for every process of the
// session: it refuses the creation of any window of class "NORMAL0", so that
// Qorvex meets a main window that cannot be created.
#include <windows.h>

#include <string.h>

#include "support/window_identifiers.h"

extern "C" __declspec(dllexport) LRESULT CALLBACK RefuseMainWindow(int code, WPARAM wParam, LPARAM lParam) {
    if (code == HCBT_CREATEWND) {
        // Class names are at most 256 characters long.
        char name[257] = {};
        GetClassNameA(reinterpret_cast<HWND>(wParam), name, sizeof name);
        if (strcmp(name, qorvex::mainWindowClassName) == 0) {
            return 1;
        }
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}
