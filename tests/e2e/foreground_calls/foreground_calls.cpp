// A CBT hook library that the end-to-end driver sets for a hand-over, to see
// the calls that give the foreground on. Wine does not enforce the
// foreground lock, so a hand-over looks the same there whether or not the
// second copy lets the first take the foreground and the first takes it;
// Windows would leave the first copy behind the caller's window. Loaded
// into Qorvex.exe, the library stands in for the program's imports of
// AllowSetForegroundWindow and SetForegroundWindow and counts every call,
// with its argument and the calling process, in the mapping the driver
// made; then it calls the system's function.
#include <windows.h>

#include <string.h>

#include "tests/e2e/foreground_calls/foreground_calls.h"
#include "tests/e2e/import_stand_in.h"

namespace {

using e2e::IsQorvexProcess;
using e2e::StandInForImport;

typedef BOOL(WINAPI* AllowSetForeground)(DWORD);
typedef BOOL(WINAPI* SetForeground)(HWND);

AllowSetForeground systemAllowSetForegroundWindow = nullptr;
SetForeground systemSetForegroundWindow = nullptr;

// The driver's record, opened at each call: a copy started before the
// driver made it records nothing.
template <typename Record>
void Note(Record record) {
    HANDLE mapping = OpenFileMappingA(FILE_MAP_WRITE, FALSE, e2e::foregroundCallsMappingName);
    if (mapping == nullptr) return;
    void* view = MapViewOfFile(mapping, FILE_MAP_WRITE, 0, 0, sizeof(e2e::ForegroundCalls));
    if (view != nullptr) {
        record(*static_cast<e2e::ForegroundCalls*>(view));
        UnmapViewOfFile(view);
    }
    CloseHandle(mapping);
}

BOOL WINAPI AllowSetForegroundWindowSeen(DWORD process) {
    Note([&](e2e::ForegroundCalls& calls) {
        calls.allowedProcess = process;
        calls.allowingProcess = GetCurrentProcessId();
        InterlockedIncrement(&calls.allowCalls);
    });
    return systemAllowSetForegroundWindow ? systemAllowSetForegroundWindow(process) : FALSE;
}

BOOL WINAPI SetForegroundWindowSeen(HWND window) {
    Note([&](e2e::ForegroundCalls& calls) {
        calls.foregroundWindow = static_cast<unsigned long long>(reinterpret_cast<UINT_PTR>(window));
        calls.takingProcess = GetCurrentProcessId();
        InterlockedIncrement(&calls.setForegroundCalls);
    });
    return systemSetForegroundWindow ? systemSetForegroundWindow(window) : FALSE;
}

}  // namespace

extern "C" __declspec(dllexport) LRESULT CALLBACK SeeForegroundCalls(int code, WPARAM wParam, LPARAM lParam) {
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

BOOL WINAPI DllMain(HINSTANCE, DWORD reason, LPVOID) {
    if (reason != DLL_PROCESS_ATTACH || !IsQorvexProcess()) return TRUE;
    systemAllowSetForegroundWindow = reinterpret_cast<AllowSetForeground>(StandInForImport(
        "user32.dll", "AllowSetForegroundWindow", reinterpret_cast<void*>(&AllowSetForegroundWindowSeen)));
    systemSetForegroundWindow = reinterpret_cast<SetForeground>(StandInForImport(
        "user32.dll", "SetForegroundWindow", reinterpret_cast<void*>(&SetForegroundWindowSeen)));
    return TRUE;
}
