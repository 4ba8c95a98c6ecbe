// Owners of the handles the program releases outside painting: each takes
// its handle when made and releases it when it goes, so that no path out of
// a function forgets one. detach hands a handle on to whoever takes it over
// (the clipboard a block of memory, the process a mapping it keeps to its end).
// It includes nothing of the shell, so the main window and the panes share it.
#pragma once

#include <windows.h>

namespace qorvex {

// A device context of a window, or of the screen for NULL, from GetDC.
class ScopedGetDC {
public:
    explicit ScopedGetDC(HWND window) : window(window), dc(GetDC(window)) {}
    ~ScopedGetDC() {
        if (dc) ReleaseDC(window, dc);
    }
    HDC get() const { return dc; }

private:
    ScopedGetDC(const ScopedGetDC&);
    ScopedGetDC& operator=(const ScopedGetDC&);
    HWND window;
    HDC dc;
};

// A block of global memory, freed unless it was handed on.
class ScopedGlobalMemory {
public:
    explicit ScopedGlobalMemory(HGLOBAL block) : block(block) {}
    ~ScopedGlobalMemory() {
        if (block) GlobalFree(block);
    }
    HGLOBAL get() const { return block; }
    HGLOBAL detach() {
        HGLOBAL detached = block;
        block = NULL;
        return detached;
    }

private:
    ScopedGlobalMemory(const ScopedGlobalMemory&);
    ScopedGlobalMemory& operator=(const ScopedGlobalMemory&);
    HGLOBAL block;
};

// A block of global memory locked for as long as the owner lives; NULL
// when it could not be locked.
class ScopedGlobalLock {
public:
    explicit ScopedGlobalLock(HGLOBAL block) : block(block), locked(GlobalLock(block)) {}
    ~ScopedGlobalLock() {
        if (locked) GlobalUnlock(block);
    }
    void* get() const { return locked; }

private:
    ScopedGlobalLock(const ScopedGlobalLock&);
    ScopedGlobalLock& operator=(const ScopedGlobalLock&);
    HGLOBAL block;
    void* locked;
};

// A registry key that RegOpenKeyExA or RegCreateKeyExA opened: made only
// once the call succeeded, since a failed one leaves no key to close.
class ScopedRegistryKey {
public:
    explicit ScopedRegistryKey(HKEY key) : key(key) {}
    ~ScopedRegistryKey() {
        if (key) RegCloseKey(key);
    }
    HKEY get() const { return key; }

private:
    ScopedRegistryKey(const ScopedRegistryKey&);
    ScopedRegistryKey& operator=(const ScopedRegistryKey&);
    HKEY key;
};

// A kernel handle (a file, a mapping). CreateFile fails with
// INVALID_HANDLE_VALUE, CreateFileMapping with NULL: neither is closed.
class ScopedHandle {
public:
    ScopedHandle() : handle(NULL) {}
    explicit ScopedHandle(HANDLE handle) : handle(handle) {}
    ~ScopedHandle() { close(); }
    HANDLE get() const { return handle; }
    bool valid() const { return handle != NULL && handle != INVALID_HANDLE_VALUE; }
    // Closes the handle held, if any, and holds the one given.
    void reset(HANDLE other) {
        close();
        handle = other;
    }
    void close() {
        if (valid()) CloseHandle(handle);
        handle = NULL;
    }
    HANDLE detach() {
        HANDLE detached = handle;
        handle = NULL;
        return detached;
    }

private:
    ScopedHandle(const ScopedHandle&);
    ScopedHandle& operator=(const ScopedHandle&);
    HANDLE handle;
};

// A view of a file mapping, from MapViewOfFile.
class ScopedMappedView {
public:
    explicit ScopedMappedView(void* view) : view(view) {}
    ~ScopedMappedView() {
        if (view) UnmapViewOfFile(view);
    }
    void* get() const { return view; }

private:
    ScopedMappedView(const ScopedMappedView&);
    ScopedMappedView& operator=(const ScopedMappedView&);
    void* view;
};

// A font or a brush (HFONT, HBRUSH), deleted when the owner goes.
template <typename Handle>
class ScopedGdiObject {
public:
    ScopedGdiObject() : object(NULL) {}
    explicit ScopedGdiObject(Handle object) : object(object) {}
    ~ScopedGdiObject() {
        if (object) DeleteObject(object);
    }
    Handle get() const { return object; }
    // Deletes the object held, if any, and holds the one given.
    void Reset(Handle other) {
        if (object) DeleteObject(object);
        object = other;
    }

private:
    ScopedGdiObject(const ScopedGdiObject&);
    ScopedGdiObject& operator=(const ScopedGdiObject&);
    Handle object;
};

// An accelerator table, destroyed when the owner goes.
class ScopedAcceleratorTable {
public:
    explicit ScopedAcceleratorTable(HACCEL table) : table(table) {}
    ~ScopedAcceleratorTable() {
        if (table) DestroyAcceleratorTable(table);
    }
    HACCEL get() const { return table; }

private:
    ScopedAcceleratorTable(const ScopedAcceleratorTable&);
    ScopedAcceleratorTable& operator=(const ScopedAcceleratorTable&);
    HACCEL table;
};

// The clipboard, open for the window for as long as the owner lives, when
// OpenClipboard took it: it does not wait while another program holds it.
class ScopedClipboard {
public:
    explicit ScopedClipboard(HWND window) : open(OpenClipboard(window) != 0) {}
    ~ScopedClipboard() {
        if (open) CloseClipboard();
    }
    bool opened() const { return open; }

private:
    ScopedClipboard(const ScopedClipboard&);
    ScopedClipboard& operator=(const ScopedClipboard&);
    bool open;
};

}  // namespace qorvex
