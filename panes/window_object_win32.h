// The shape of each window of the program: an object that lives at least as
// long as its window, kept with it in GWLP_USERDATA, and one procedure for
// every class, which finds the object and lets it answer.
#pragma once

#include <windows.h>

namespace qorvex {

class WindowObject {
public:
    // NULL until the window's WM_NCCREATE, and again after its WM_NCDESTROY.
    HWND handle() const { return window; }

    // The procedure of each window class of the program. A window is created
    // with its object as CreateWindowExA's last argument (lpCreateParams):
    // WM_NCCREATE keeps it with the window, and from then on every message
    // goes to its HandleMessage. The messages before go to DefWindowProcA,
    // and so do any after WM_NCDESTROY or after the object has gone.
    static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

protected:
    WindowObject() : window(NULL) {}
    // Never deleted through this class. A window that outlives its object
    // (the stage window of a copy that ends at its start) keeps no pointer
    // to it.
    ~WindowObject();

    // A switch over the messages the window answers, each handled by a
    // small named function; the others go to DefWindowProcA.
    virtual LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) = 0;

    HWND window;

private:
    WindowObject(const WindowObject&);
    WindowObject& operator=(const WindowObject&);
};

}  // namespace qorvex
