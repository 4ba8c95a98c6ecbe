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

#include <string.h>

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

bool IsQorvex() {
    char path[MAX_PATH] = {};
    DWORD length = GetModuleFileNameA(nullptr, path, MAX_PATH);
    const char* const name = "Qorvex.exe";
    size_t nameLength = strlen(name);
    return length >= nameLength && lstrcmpiA(path + length - nameLength, name) == 0;
}

// The program's import address table entry of user32's DefWindowProcA,
// found by its name, made to point here.
void StandInForDefWindowProc() {
    BYTE* base = reinterpret_cast<BYTE*>(GetModuleHandleA(nullptr));
    IMAGE_DOS_HEADER* dos = reinterpret_cast<IMAGE_DOS_HEADER*>(base);
    IMAGE_NT_HEADERS* headers = reinterpret_cast<IMAGE_NT_HEADERS*>(base + dos->e_lfanew);
    const IMAGE_DATA_DIRECTORY& imports = headers->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT];
    if (imports.VirtualAddress == 0) return;
    systemDefWindowProc = reinterpret_cast<WindowProcedure>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleA("user32.dll"), "DefWindowProcA")));
    if (systemDefWindowProc == nullptr) return;
    IMAGE_IMPORT_DESCRIPTOR* library =
        reinterpret_cast<IMAGE_IMPORT_DESCRIPTOR*>(base + imports.VirtualAddress);
    for (; library->Name != 0; ++library) {
        if (lstrcmpiA(reinterpret_cast<char*>(base + library->Name), "user32.dll") != 0 ||
            library->OriginalFirstThunk == 0) {
            continue;
        }
        IMAGE_THUNK_DATA* names = reinterpret_cast<IMAGE_THUNK_DATA*>(base + library->OriginalFirstThunk);
        IMAGE_THUNK_DATA* addresses = reinterpret_cast<IMAGE_THUNK_DATA*>(base + library->FirstThunk);
        for (; names->u1.AddressOfData != 0; ++names, ++addresses) {
            if (IMAGE_SNAP_BY_ORDINAL(names->u1.Ordinal)) continue;
            IMAGE_IMPORT_BY_NAME* imported =
                reinterpret_cast<IMAGE_IMPORT_BY_NAME*>(base + names->u1.AddressOfData);
            if (strcmp(reinterpret_cast<char*>(imported->Name), "DefWindowProcA") != 0) continue;
            DWORD protection = 0;
            VirtualProtect(&addresses->u1.Function, sizeof(addresses->u1.Function), PAGE_READWRITE,
                           &protection);
            addresses->u1.Function = reinterpret_cast<ULONG_PTR>(&DefWindowProcSeen);
            VirtualProtect(&addresses->u1.Function, sizeof(addresses->u1.Function), protection, &protection);
        }
    }
}

}  // namespace

extern "C" __declspec(dllexport) LRESULT CALLBACK SeeUiState(int code, WPARAM wParam, LPARAM lParam) {
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

BOOL WINAPI DllMain(HINSTANCE, DWORD reason, LPVOID) {
    if (reason == DLL_PROCESS_ATTACH && IsQorvex()) StandInForDefWindowProc();
    return TRUE;
}
