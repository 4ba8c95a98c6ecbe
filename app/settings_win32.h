// The user's saved settings: the registry key HKCU\Software\Qorvex.
#pragma once

#include <stdint.h>

namespace qorvex {

// The DWORD "Edition" of the key; false when the key or the value is
// missing, unreadable or not a DWORD.
bool ReadEditionSetting(uint32_t& value);

// Creates the key when needed and writes the DWORD "Edition"; false when
// the registry refused it.
bool WriteEditionSetting(uint32_t value);

}  // namespace qorvex
