// The edition button's command and the user's saved choice of edition: the
// edition chosen at start comes from the command line or that saved choice,
// read and written through a settings port of its own.
#pragma once

#include <stdint.h>

#include "staging/catalogue.h"
#include "staging/edition.h"
#include "support/port.h"

namespace qorvex {

// The user's saved choice of edition. The Windows program keeps it in
// HKCU\Software\Qorvex, DWORD "Edition"; the tests use a fake.
class EditionSettings {
public:
    virtual ~EditionSettings() {}
    // False when no value is saved or it cannot be read.
    virtual bool readSavedEdition(uint32_t& number) = 0;
    virtual void saveEdition(uint32_t number) = 0;
};

// The edition a start uses: the one the command line chose ("/E=8" or
// "/E=9", null when none), else the saved one when it is 8 or 9, else the
// 8th. Saves nothing.
const Edition& editionAtStart(EditionSettings& settings, const Edition* chosenOnCommandLine);

// The edition button's command. Asks (Yes/No, question icon, owner the main
// window) whether to switch to the other edition, clearing the case. Yes:
// starts a new case in the other edition (startNewCase), saves that edition
// and returns true; the caller then shows the new case as at a plain start.
// No: changes nothing and returns false.
bool SwitchEditionCommand(Staging& staging, Port& port, EditionSettings& settings);

}  // namespace qorvex
