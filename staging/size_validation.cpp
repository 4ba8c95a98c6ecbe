#include "staging/size_validation.h"

#include "staging/result_text.h"
#include "staging/t_category_rule.h"
#include "support/messages.h"

namespace qorvex {

namespace {

// What a Japanese input method gives for the characters of a diameter.
struct FullWidthForm {
    const char* fullWidth;
    char ascii;
};

const FullWidthForm fullWidthForms[] = {
    {"０", '0'}, {"１", '1'}, {"２", '2'}, {"３", '3'}, {"４", '4'}, {"５", '5'}, {"６", '6'},
    {"７", '7'}, {"８", '8'}, {"９", '9'}, {"．", '.'}, {"－", '-'}, {"　", ' '},
};

Text asciiForm(const Text& character) {
    for (size_t i = 0; i < sizeof fullWidthForms / sizeof fullWidthForms[0]; i++)
        if (character == fullWidthForms[i].fullWidth) return Text(1, fullWidthForms[i].ascii);
    return character;
}

// Walks the text character by character, so that the second byte of one
// character and the first of the next are never taken for a full-width form.
Text withAsciiForms(const Text& typed) {
    Text narrowed;
    size_t position = 0;
    while (position < typed.size()) {
        size_t length = characterLength(typed, position);
        narrowed += asciiForm(typed.substr(position, length));
        position += length;
    }
    return narrowed;
}

Text withoutSurroundingBlanks(const Text& text) {
    size_t first = 0;
    size_t end = text.size();
    while (first < end && isBlank(text[first])) first++;
    while (end > first && isBlank(text[end - 1])) end--;
    return text.substr(first, end - first);
}

// Digits with at most one decimal point: no sign, no unit, no exponent.
bool isPlainDecimal(const Text& text) {
    int digits = 0;
    int points = 0;
    for (size_t i = 0; i < text.size(); i++) {
        if (text[i] >= '0' && text[i] <= '9')
            digits++;
        else if (text[i] == '.')
            points++;
        else
            return false;
    }
    return digits > 0 && points <= 1;
}

// The whole millimetres of a plain decimal number, read from its digits as
// a person reads them: rounded to the nearest, a half up, as sizes are
// recorded for staging, and a part above 0 that rounds to 0 taken as 1, since
// a solid part that is there is not a pure ground-glass one. A sum of a long
// fraction in floating point could reach the next whole number
// (".49999999999999999" sums to 0.5), which no one reads in it. False when
// the rounded number lies above the accepted range.
bool readWholeMillimetres(const Text& number, int& mm) {
    size_t point = number.find('.');
    Text whole = number.substr(0, point);
    Text fraction = point == Text::npos ? Text() : number.substr(point + 1);
    size_t first = whole.find_first_not_of('0');
    whole = first == Text::npos ? Text() : whole.substr(first);
    if (whole.size() > 3) return false;  // 1000 and more
    mm = 0;
    for (size_t i = 0; i < whole.size(); i++) mm = mm * 10 + (whole[i] - '0');
    if (!fraction.empty() && fraction[0] >= '5') mm++;
    if (mm == 0 && fraction.find_first_not_of('0') != Text::npos) mm = 1;
    return mm <= largestDiameterMm;
}

// Diameters of 0 and 0 say that no tumour is seen: TX, unless TX already
// stands settled.
bool setsTx(const StagingState& state) {
    return state.solidSizeMm == 0 && state.wholeSizeMm == 0 && state.wholeSizeGiven && !state.txInForce;
}

// TX is asked about as the T pane asks before it sets it.
bool mayDiametersSetTx(Port& port) {
    return showMessage(port, SizePaneOwner, TxQuestion) == AnsweredYes;
}

// The size pane owns the boxes of its confirm.
void refuse(Port& port, MessageName refusal) {
    showMessage(port, SizePaneOwner, refusal);
}

// A held T above the one the rows now give is replaced only when the
// clinician says so, asked with both named: a T from chest-wall invasion
// beside a small tumour is an everyday case. The held boxes that stay are
// kept ticked beside the rows' own.
void settleHeldTCategories(Staging& staging, Port& port, HeldTCategories& held) {
    int heldRow = highestHeldTCategory(held);
    int sizeRow = highestTCategoryOfRows(staging);
    if (heldRow <= sizeRow) return;
    const Edition& edition = *staging.edition;
    MessageName question =
        heldRow == staging.state.callerTCategory ? CallerTReplacedQuestion : HandTickedTReplacedQuestion;
    Text sizeCategory =
        messagePart(SizeTCategoryPart, solidSizeText(staging.state), categoryOfRow(edition, sizeRow));
    if (showMessage(port, SizePaneOwner, question, categoryOfRow(edition, heldRow), sizeCategory) !=
        AnsweredYes)
        return;
    dropHeldTCategoriesAbove(staging, held, sizeRow);
}

}  // namespace

Diameter readDiameter(const Text& typed) {
    Diameter diameter = {RefusedDiameter, Text(), 0};
    Text number = withoutSurroundingBlanks(withAsciiForms(typed));
    if (number.empty()) {
        diameter.reading = EmptyDiameter;
        return diameter;
    }
    int mm = 0;
    if (!isPlainDecimal(number) || !readWholeMillimetres(number, mm)) return diameter;
    diameter.reading = AcceptedDiameter;
    diameter.text = numberToText(mm);
    diameter.mm = mm;
    return diameter;
}

MovedMarks confirmSizes(Staging& staging, Port& port) {
    Diameter whole = readDiameter(port.editText(WholeSizeEdit));
    Diameter solid = readDiameter(port.editText(SolidSizeEdit));

    // A refused confirm leaves the case as it was, so that nothing reports
    // or stages a diameter that was not taken; the edit boxes keep what was
    // typed, to be corrected.
    if (solid.reading != AcceptedDiameter) {
        refuse(port, SolidSizeRefused);
        return 0;
    }
    if (whole.reading == RefusedDiameter) {
        refuse(port, WholeSizeRefused);
        return 0;
    }

    // Read before the diameters change the rows that give the T boxes.
    HeldTCategories held = heldTCategories(staging, port);

    StagingState& state = staging.state;
    state.wholeSizeGiven = whole.reading == AcceptedDiameter;
    state.wholeSizeMm = whole.mm;
    state.solidSizeGiven = true;
    state.solidSizeMm = solid.mm;

    if (state.wholeSizeMm < state.solidSizeMm || state.wholeSizeMm == 0) {
        MessageAnswer answer = showMessage(port, SizePaneOwner, WholeSizeAsSolidQuestion);
        if (answer == AnsweredYes) {
            state.wholeSizeMm = state.solidSizeMm;
            state.wholeSizeGiven = true;
            port.setEditText(WholeSizeEdit, wholeSizeText(state));
        }
    }

    if (setsTx(state)) {
        if (mayDiametersSetTx(port)) {
            state.txInForce = true;
        } else {
            // Left to be typed: an empty whole diameter sets no TX.
            state.wholeSizeGiven = false;
            state.wholeSizeMm = 0;
        }
    }

    port.setEditText(SolidSizeEdit, solidSizeText(state));
    // An empty whole-lesion diameter stays empty; blanks typed alone are
    // wiped from its edit box.
    port.setEditText(WholeSizeEdit, wholeSizeText(state));

    deriveSizeRows(staging, port);
    settleHeldTCategories(staging, port, held);
    showResultText(staging, port, ComposeSizeLine(staging));
    return refreshTCategoryBoxes(staging, port, &held);
}

}  // namespace qorvex
