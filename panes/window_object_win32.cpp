/*
 * Routes window messages to the object whose pointer the window keeps, until WM_NCDESTROY or the
 * object's destructor clears that pointer.
 */
#include "panes/window_object_win32.h"

namespace qorvex {

LRESULT CALLBACK WindowObject::Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    WindowObject* object = NULL;
    if (message == WM_NCCREATE) {
        // The pointer arrives as void*, so the creator must convert its object to WindowObject*
        // first, as StageWindow::Create does.
        object = static_cast<WindowObject*>(reinterpret_cast<CREATESTRUCTA*>(lParam)->lpCreateParams);
        SetWindowLongPtrA(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(object));
        if (object) object->window = window;
    } else {
        object = reinterpret_cast<WindowObject*>(GetWindowLongPtrA(window, GWLP_USERDATA));
    }
    if (!object) return DefWindowProcA(window, message, wParam, lParam);
    LRESULT result = object->HandleMessage(message, wParam, lParam);
    // Cleared only after HandleMessage has answered, since the handler may still use window.
    if (message == WM_NCDESTROY) {
        SetWindowLongPtrA(window, GWLP_USERDATA, 0);
        object->window = NULL;
    }
    return result;
}

WindowObject::~WindowObject() {
    if (window) SetWindowLongPtrA(window, GWLP_USERDATA, 0);
}

}  // namespace qorvex
