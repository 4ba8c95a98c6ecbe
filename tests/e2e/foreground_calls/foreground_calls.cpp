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

namespace {

// Whether the library is loaded into Qorvex.exe (a global hook loads it into
// other processes too, which it leaves alone).
bool IsQorvexProcess() {
    char path[MAX_PATH] = {};
    DWORD length = GetModuleFileNameA(nullptr, path, MAX_PATH);
    const char* const name = "Qorvex.exe";
    size_t nameLength = strlen(name);
    return length >= nameLength && lstrcmpiA(path + length - nameLength, name) == 0;
}

// Points the program's import address table entry of the library's function,
// found by its name, at the stand-in; gives the system's function, or null
// when the library does not export it.
void* StandInForImport(const char* libraryName, const char* functionName, void* standIn) {
    HMODULE system = GetModuleHandleA(libraryName);
    void* original = system ? reinterpret_cast<void*>(GetProcAddress(system, functionName)) : nullptr;
    if (original == nullptr) return nullptr;
    BYTE* base = reinterpret_cast<BYTE*>(GetModuleHandleA(nullptr));
    IMAGE_DOS_HEADER* dos = reinterpret_cast<IMAGE_DOS_HEADER*>(base);
    IMAGE_NT_HEADERS* headers = reinterpret_cast<IMAGE_NT_HEADERS*>(base + dos->e_lfanew);
    const IMAGE_DATA_DIRECTORY& imports = headers->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT];
    if (imports.VirtualAddress == 0) return original;
    IMAGE_IMPORT_DESCRIPTOR* library =
        reinterpret_cast<IMAGE_IMPORT_DESCRIPTOR*>(base + imports.VirtualAddress);
    for (; library->Name != 0; ++library) {
        if (lstrcmpiA(reinterpret_cast<char*>(base + library->Name), libraryName) != 0 ||
            library->OriginalFirstThunk == 0) {
            continue;
        }
        IMAGE_THUNK_DATA* names = reinterpret_cast<IMAGE_THUNK_DATA*>(base + library->OriginalFirstThunk);
        IMAGE_THUNK_DATA* addresses = reinterpret_cast<IMAGE_THUNK_DATA*>(base + library->FirstThunk);
        for (; names->u1.AddressOfData != 0; ++names, ++addresses) {
            if (IMAGE_SNAP_BY_ORDINAL(names->u1.Ordinal)) continue;
            IMAGE_IMPORT_BY_NAME* imported =
                reinterpret_cast<IMAGE_IMPORT_BY_NAME*>(base + names->u1.AddressOfData);
            if (strcmp(reinterpret_cast<char*>(imported->Name), functionName) != 0) continue;
            DWORD protection = 0;
            VirtualProtect(&addresses->u1.Function, sizeof(addresses->u1.Function), PAGE_READWRITE,
                           &protection);
            addresses->u1.Function = reinterpret_cast<ULONG_PTR>(standIn);
            VirtualProtect(&addresses->u1.Function, sizeof(addresses->u1.Function), protection, &protection);
        }
    }
    return original;
}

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
