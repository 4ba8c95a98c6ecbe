#include <windows.h>

#include <stdint.h>
#include <string.h>

#include <string>

#include "app/hand_over.h"
#include "app/single_instance_win32.h"

#include "panes/scoped_win32.h"

namespace qorvex {

namespace {

// Window handles are 32-bit values, stored little-endian in bytes 0-3.
const DWORD mappingSize = 8;
const SIZE_T handleBytes = 4;

// A copy that finds the mapping before the first copy has written its
// handle waits this long for it, so that copies started together do not both
// carry on as the first.
const int handleWaitSteps = 500;
const DWORD handleWaitStepMs = 10;

// Window class names are at most 256 characters long.
const int longestClassName = 256;

HWND storedWindow(const unsigned char* view) {
    int32_t stored;
    memcpy(&stored, view, handleBytes);
    // Sign-extended, as handles are widened on 64-bit Windows.
    return reinterpret_cast<HWND>(static_cast<INT_PTR>(stored));
}

void storeWindow(unsigned char* view, HWND window) {
    int32_t own = static_cast<int32_t>(reinterpret_cast<INT_PTR>(window));
    memcpy(view, &own, handleBytes);
}

HWND waitForStoredWindow(const unsigned char* view) {
    HWND stored = storedWindow(view);
    for (int step = 0; !stored && step < handleWaitSteps; step++) {
        Sleep(handleWaitStepMs);
        stored = storedWindow(view);
    }
    return stored;
}

std::string classNameOf(HWND window) {
    char name[longestClassName + 1];
    int length = GetClassNameA(window, name, sizeof name);
    return std::string(name, length > 0 ? length : 0);
}

// Any program can write the mapping: only a live main window of another copy
// (a window of this window's class) counts as the first copy.
bool isFirstCopyWindow(HWND stored, HWND own) {
    if (!stored || stored == own || !IsWindow(stored)) return false;
    std::string storedClass = classNameOf(stored);
    return !storedClass.empty() && storedClass == classNameOf(own);
}

// Shows and restores the window and puts it in front, topmost as the first
// start made it, without waiting for the window's thread to answer.
void BringToFront(HWND window) {
    // This copy, just started by the user or the calling program, may give
    // the foreground on: the first copy takes it, and shows what it was
    // handed, or its question, with the keyboard in it.
    DWORD firstCopyProcess = 0;
    GetWindowThreadProcessId(window, &firstCopyProcess);
    if (firstCopyProcess) AllowSetForegroundWindow(firstCopyProcess);
    // Each request is posted to the window's own thread: a first copy that
    // does not answer cannot hold this copy up.
    ShowWindowAsync(window, SW_SHOWNORMAL);
    SetWindowPos(window, HWND_TOPMOST, -1, -1, -1, -1,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_SHOWWINDOW | SWP_ASYNCWINDOWPOS);
}

}  // namespace

bool SingleInstanceGuard(HWND window, const char* name, ScopedHandle& mapping, HWND& firstCopyWindow) {
    firstCopyWindow = NULL;
    HANDLE created = CreateFileMappingA(INVALID_HANDLE_VALUE, NULL, PAGE_READWRITE, 0, mappingSize, name);
    // The name may be taken by another program's mutex or event: this copy
    // then runs without the guard rather than not at all.
    if (!created) return true;
    bool mappingExisted = GetLastError() == ERROR_ALREADY_EXISTS;
    mapping.reset(created);

    HWND otherWindow = NULL;
    {
        ScopedMappedView mapped(MapViewOfFile(mapping.get(), FILE_MAP_WRITE, 0, 0, 0));
        unsigned char* view = static_cast<unsigned char*>(mapped.get());
        if (view) {
            if (mappingExisted) otherWindow = waitForStoredWindow(view);
            if (!isFirstCopyWindow(otherWindow, window)) {
                // No first copy after all: this one takes its place, so that
                // later copies find it.
                otherWindow = NULL;
                storeWindow(view, window);
            }
            FlushViewOfFile(view, handleBytes);
        }
    }
    if (!otherWindow) return true;

    firstCopyWindow = otherWindow;
    BringToFront(otherWindow);
    // This copy's handle to the mapping ends with its process.
    mapping.detach();
    return false;
}

// The first copy takes a hand-over at once, even while one of its message
// boxes is open: it only keeps the text for later.
bool HandOverCommandLine(HWND firstCopyWindow, HWND window, const Text& commandLine) {
    COPYDATASTRUCT data;
    data.dwData = handOverIdentifier;
    data.cbData = static_cast<DWORD>(commandLine.size());
    data.lpData = const_cast<char*>(commandLine.data());
    DWORD_PTR taken = FALSE;
    LRESULT answered = SendMessageTimeoutA(firstCopyWindow, WM_COPYDATA, reinterpret_cast<WPARAM>(window),
                                           reinterpret_cast<LPARAM>(&data), SMTO_ABORTIFHUNG,
                                           handOverWaitMilliseconds, &taken);
    return answered != 0 && taken == TRUE;
}

}  // namespace qorvex
