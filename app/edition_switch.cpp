#include "app/edition_switch.h"

#include "staging/new_case.h"
#include "support/messages.h"

namespace qorvex {

const Edition& editionAtStart(EditionSettings& settings, const Edition* chosenOnCommandLine) {
    if (chosenOnCommandLine) return *chosenOnCommandLine;
    uint32_t saved = 0;
    if (settings.readSavedEdition(saved) && editionNumbered(saved)) return *editionNumbered(saved);
    return eighthEdition;
}

bool SwitchEditionCommand(Staging& staging, Port& port, EditionSettings& settings) {
    const Edition& next = otherEdition(*staging.edition);
    // The question names the edition switched to, as its button will read:
    // "TNM 第9版に切り替えますか？", and says what is lost.
    MessageAnswer answer = showMessage(port, MainWindowOwner, EditionSwitchQuestion, next.buttonText);
    if (answer != AnsweredYes) return false;
    startNewCase(staging, port, next);
    settings.saveEdition(next.number);
    return true;
}

}  // namespace qorvex
