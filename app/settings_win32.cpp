/*
 * Keeps one number between runs as a REG_DWORD value under the current user's registry key. The
 * reader gives it back only when type and length both fit, and the writer returns quietly when the
 * key cannot be opened.
 */
#include <windows.h>

#include "app/settings_win32.h"

#include "panes/scoped_win32.h"

namespace qorvex {

namespace {

const char* const settingsKey = "Software\\Qorvex";
const char* const editionValue = "Edition";

}  // namespace

bool RegistryEditionSettings::readSavedEdition(uint32_t& number) {
    HKEY opened;
    if (RegOpenKeyExA(HKEY_CURRENT_USER, settingsKey, 0, KEY_QUERY_VALUE, &opened) != ERROR_SUCCESS)
        return false;
    ScopedRegistryKey key(opened);
    DWORD type = 0;
    DWORD data = 0;
    DWORD size = sizeof(data);
    LONG status =
        RegQueryValueExA(key.get(), editionValue, NULL, &type, reinterpret_cast<BYTE*>(&data), &size);
    // A value of another type or length is no saved edition.
    if (status != ERROR_SUCCESS || type != REG_DWORD || size != sizeof(data)) return false;
    // Written only after every check has passed, so the caller's number stays as it was on a false
    // return.
    number = data;
    return true;
}

void RegistryEditionSettings::saveEdition(uint32_t number) {
    HKEY opened;
    // Opens the key when it already exists, so a first save and a later one take the same path.
    if (RegCreateKeyExA(HKEY_CURRENT_USER, settingsKey, 0, NULL, REG_OPTION_NON_VOLATILE, KEY_SET_VALUE, NULL,
                        &opened, NULL) != ERROR_SUCCESS)
        return;
    ScopedRegistryKey key(opened);
    DWORD data = number;
    RegSetValueExA(key.get(), editionValue, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&data), sizeof(data));
}

}  // namespace qorvex
