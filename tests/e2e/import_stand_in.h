// What the hook libraries of the end-to-end driver share: whether they are
// loaded into Qorvex.exe, and how one of them stands in for a function the
// program imports.
#pragma once

#include <windows.h>

#include <string.h>

namespace e2e {

// Whether the library is loaded into Qorvex.exe (a global hook loads it into
// other processes too, which it leaves alone).
inline bool IsQorvexProcess() {
    char path[MAX_PATH] = {};
    DWORD length = GetModuleFileNameA(nullptr, path, MAX_PATH);
    const char* const name = "Qorvex.exe";
    size_t nameLength = strlen(name);
    return length >= nameLength && lstrcmpiA(path + length - nameLength, name) == 0;
}

// Points the program's import address table entry of the library's function,
// found by its name, at the stand-in; gives the system's function, or null
// when the library does not export it.
inline void* StandInForImport(const char* libraryName, const char* functionName, void* standIn) {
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

}  // namespace e2e
