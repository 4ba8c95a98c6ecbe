#include "app/edition_switch.h"

#include "staging/new_case.h"

namespace qorvex {

namespace {

// The question before a switch names the edition switched to, as its button
// will read: "TNM 第9版に切り替えますか？", and says what is lost.
Text switchQuestion(const Edition& next) {
    return Text(next.buttonText) + "に切り替えますか？\n入力中の症例は消去されます。";
}

}  // namespace

const Edition& editionAtStart(EditionSettings& settings, const Edition* chosenOnCommandLine) {
    if (chosenOnCommandLine) return *chosenOnCommandLine;
    uint32_t saved = 0;
    if (settings.readSavedEdition(saved) && editionNumbered(saved)) return *editionNumbered(saved);
    return eighthEdition;
}

bool SwitchEditionCommand(Staging& staging, Port& port, EditionSettings& settings) {
    const Edition& next = otherEdition(*staging.edition);
    MessageAnswer answer =
        port.showMessage(MainWindowOwner, "TNM 版", switchQuestion(next), YesNoButtons, QuestionIcon);
    if (answer != AnsweredYes) return false;
    startNewCase(staging, port, next);
    settings.saveEdition(next.number);
    return true;
}

}  // namespace qorvex
