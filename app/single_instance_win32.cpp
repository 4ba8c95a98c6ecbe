#include <windows.h>

#include <stdint.h>
#include <string.h>

#include "app/single_instance_win32.h"

namespace qorvex {

HANDLE guardMapping;

namespace {

// Window handles are 32-bit values, stored little-endian in bytes 0-3.
const DWORD mappingSize = 8;
const SIZE_T handleBytes = 4;

// A copy that finds the mapping before the first copy has written its
// handle waits this long for it, so that copies started together do not both
// carry on as the first.
const int handleWaitSteps = 500;
const DWORD handleWaitStepMs = 10;

HWND StoredWindow(const unsigned char* view) {
    int32_t stored;
    memcpy(&stored, view, handleBytes);
    // Sign-extended, as handles are widened on 64-bit Windows.
    return reinterpret_cast<HWND>(static_cast<INT_PTR>(stored));
}

HWND WaitForStoredWindow(const unsigned char* view) {
    HWND stored = StoredWindow(view);
    for (int step = 0; !stored && step < handleWaitSteps; step++) {
        Sleep(handleWaitStepMs);
        stored = StoredWindow(view);
    }
    return stored;
}

}  // namespace

HANDLE SingleInstanceGuard(HWND window, const char* name) {
    HANDLE mapping = CreateFileMappingA(INVALID_HANDLE_VALUE, NULL, PAGE_READWRITE, 0, mappingSize, name);
    if (!mapping) return NULL;
    bool anotherCopy = GetLastError() == ERROR_ALREADY_EXISTS;

    HWND otherWindow = NULL;
    unsigned char* view = static_cast<unsigned char*>(MapViewOfFile(mapping, FILE_MAP_WRITE, 0, 0, 0));
    if (view) {
        if (anotherCopy) {
            otherWindow = WaitForStoredWindow(view);
        } else {
            int32_t own = static_cast<int32_t>(reinterpret_cast<INT_PTR>(window));
            memcpy(view, &own, handleBytes);
        }
        FlushViewOfFile(view, handleBytes);
        UnmapViewOfFile(view);
    }

    // Still a zero handle: the first copy never wrote it, so carry on as a
    // first copy.
    if (!anotherCopy || !otherWindow) return mapping;
    BringToFront(otherWindow);
    return NULL;
}

void BringToFront(HWND window) {
    ShowWindow(window, SW_SHOWNORMAL);
    SetWindowPos(window, HWND_TOPMOST, -1, -1, -1, -1, SWP_NOMOVE | SWP_NOSIZE | SWP_SHOWWINDOW);
    SetWindowPos(window, HWND_NOTOPMOST, -1, -1, -1, -1, SWP_NOMOVE | SWP_NOSIZE | SWP_SHOWWINDOW);
}

}  // namespace qorvex
