#include <windows.h>

#include "app/settings_win32.h"

namespace qorvex {

namespace {

const char* const settingsKey = "Software\\Qorvex";
const char* const editionValue = "Edition";

}  // namespace

bool RegistryEditionSettings::readSavedEdition(uint32_t& number) {
    HKEY key;
    if (RegOpenKeyExA(HKEY_CURRENT_USER, settingsKey, 0, KEY_QUERY_VALUE, &key) != ERROR_SUCCESS)
        return false;
    DWORD type = 0;
    DWORD data = 0;
    DWORD size = sizeof(data);
    LONG status = RegQueryValueExA(key, editionValue, NULL, &type, reinterpret_cast<BYTE*>(&data), &size);
    RegCloseKey(key);
    // A value of another type or length is no saved edition.
    if (status != ERROR_SUCCESS || type != REG_DWORD || size != sizeof(data)) return false;
    number = data;
    return true;
}

void RegistryEditionSettings::saveEdition(uint32_t number) {
    HKEY key;
    if (RegCreateKeyExA(HKEY_CURRENT_USER, settingsKey, 0, NULL, REG_OPTION_NON_VOLATILE, KEY_SET_VALUE, NULL,
                        &key, NULL) != ERROR_SUCCESS)
        return;
    DWORD data = number;
    RegSetValueExA(key, editionValue, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&data), sizeof(data));
    RegCloseKey(key);
}

}  // namespace qorvex
