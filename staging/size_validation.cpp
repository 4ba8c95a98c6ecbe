#include "staging/size_validation.h"

#include "staging/result_text.h"
#include "staging/t_category_rule.h"

namespace qorvex {

namespace {

const char* const solidCaption = "？　充実成分径　？";
const char* const wholeCaption = "？　病変全体径　？";

// The size pane owns the boxes of its confirm.
void refuse(Staging& staging, Port& port, const Text& caption) {
    port.showMessage(SizePaneOwner, caption, "入力を確認して下さい", OkButton, NoIcon);
    clearSizeRows(staging, port);
}

}  // namespace

bool isAcceptedDiameter(double diameter) {
    // Written so that NaN is refused too.
    return diameter >= smallestDiameterMm && diameter <= largestDiameterMm;
}

int wholeMillimetres(double diameter) {
    if (!isAcceptedDiameter(diameter)) return 0;
    return static_cast<int>(diameter);  // truncates toward zero
}

void confirmSizes(Staging& staging, Port& port) {
    StagingState& state = staging.state;

    state.wholeSizeText = port.editText(WholeSizeEdit);
    state.solidSizeText = port.editText(SolidSizeEdit);
    double solidDiameter = textToNumber(state.solidSizeText);
    double wholeDiameter = textToNumber(state.wholeSizeText);
    state.solidSizeMm = wholeMillimetres(solidDiameter);
    state.wholeSizeMm = wholeMillimetres(wholeDiameter);

    if (state.solidSizeText.empty()) {
        refuse(staging, port, solidCaption);
        return;
    }
    // A diameter beyond what the bands can mean would otherwise give a
    // plainly wrong T category.
    if (!isAcceptedDiameter(solidDiameter)) {
        refuse(staging, port, solidCaption);
        return;
    }
    if (!isAcceptedDiameter(wholeDiameter)) {
        refuse(staging, port, wholeCaption);
        return;
    }

    if (state.wholeSizeMm < state.solidSizeMm || state.wholeSizeMm == 0) {
        MessageAnswer answer = port.showMessage(SizePaneOwner, wholeCaption, "充実成分径 と同じにしますか？",
                                                YesNoButtons, QuestionIcon);
        if (answer == AnsweredYes) {
            state.wholeSizeMm = state.solidSizeMm;
            state.wholeSizeText = state.solidSizeText;
            port.setEditText(WholeSizeEdit, state.wholeSizeText);
        }
    }

    state.solidSizeText = numberToText(state.solidSizeMm);
    port.setEditText(SolidSizeEdit, state.solidSizeText);
    if (!state.wholeSizeText.empty()) {
        state.wholeSizeText = numberToText(state.wholeSizeMm);
        port.setEditText(WholeSizeEdit, state.wholeSizeText);
    }

    deriveSizeRows(staging, port);
    ComposeSizeLine(staging, port);
    refreshTCategoryBoxes(staging, port);
}

void clearSizeRows(Staging& staging, Port& port) {
    for (int row = 1; row <= sizeRowCount; row++) {
        port.setTick(SizeBox, row, false);
        staging.catalogue.sizeRows[row].flag = Text();
    }
}

}  // namespace qorvex
