// The user's saved settings: the registry key HKCU\Software\Qorvex.
#pragma once

#include "app/edition_switch.h"

namespace qorvex {

// The saved edition as the DWORD "Edition" of the key.
class RegistryEditionSettings : public EditionSettings {
public:
    // False when the key or the value is missing, unreadable or not a DWORD.
    bool readSavedEdition(uint32_t& number) override;
    // Creates the key when needed. A registry that refuses the value leaves
    // the choice for this run only.
    void saveEdition(uint32_t number) override;
};

}  // namespace qorvex
