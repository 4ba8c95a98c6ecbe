// confirmSizes on any two typed texts and either answer: no crash, no hang;
// it takes or refuses the diameters as a person reads them; a refused confirm
// shows its message and changes nothing of the case; an accepted one asks
// the questions only when it should, takes the whole millimetres that the
// digits say once rounded (a half up, and above 0 at least 1), writes both
// diameters back as plain whole millimetres and sets exactly the size rows
// (or TX, once asked about) that the diameters give.

#include <stdint.h>

#include "panes/pane_content.h"
#include "staging/size_validation.h"
#include "tests/fuzz/fuzz_port.h"

using namespace qorvex;

namespace {

std::string typed(const Text& solid, const Text& whole) {
    return " (typed \"" + readable(solid) + "\" and \"" + readable(whole) + "\")";
}

// The size rows of the solid diameter s and the whole diameter w.
void expectedSizeRows(int s, int w, bool rows[10]) {
    for (int row = 0; row <= 9; row++) rows[row] = false;
    int band = s > 70 ? 9 : s > 50 ? 8 : s <= 10 ? 3 : 3 + (s - 1) / 10;
    rows[band] = true;
    rows[1] = s == 0 && w <= 30;
    rows[2] = s >= 1 && s <= 5 && w <= 30;
}

// A typed diameter as a person reads it off the screen: full-width digits,
// point and blank as their ASCII forms, blanks around the number dropped.
// The whole millimetres are the digits read exactly and rounded, a half up:
// no floating point, so "12.49999999999999999" is 12 mm, as "12.4" is; a
// number above 0 that rounds to 0 is 1 mm.
struct Reading {
    DiameterReading reading;
    int mm;
};

// A Shift-JIS character is one byte, or two when the first is a lead byte.
bool isLeadByte(unsigned char byte) {
    return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC);
}

// The ASCII form of the character at typed[i] of length bytes, or 0 for one
// that no number holds.
char numberCharacter(const Text& typed, size_t i, size_t length) {
    unsigned char first = static_cast<unsigned char>(typed[i]);
    if (length == 1) {
        if ((first >= '0' && first <= '9') || first == '.' || first == ' ' || first == '\t') return typed[i];
        return 0;
    }
    unsigned char second = static_cast<unsigned char>(typed[i + 1]);
    if (first == 0x82 && second >= 0x4F && second <= 0x58) return static_cast<char>('0' + second - 0x4F);
    if (first == 0x81 && second == 0x44) return '.';
    if (first == 0x81 && second == 0x40) return ' ';
    return 0;
}

Reading personsReading(const Text& typed) {
    Reading refused = {RefusedDiameter, 0};
    std::string number;
    for (size_t i = 0; i < typed.size();) {
        size_t length = isLeadByte(static_cast<unsigned char>(typed[i])) && i + 1 < typed.size() ? 2 : 1;
        char character = numberCharacter(typed, i, length);
        if (character == 0) return refused;
        number += character;
        i += length;
    }
    size_t first = number.find_first_not_of(" \t");
    if (first == std::string::npos) return Reading{EmptyDiameter, 0};
    number = number.substr(first, number.find_last_not_of(" \t") - first + 1);

    size_t point = number.find('.');
    std::string whole = number.substr(0, point);
    std::string fraction = point == std::string::npos ? "" : number.substr(point + 1);
    if (whole.empty() && fraction.empty()) return refused;
    if (whole.find_first_not_of("0123456789") != std::string::npos ||
        fraction.find_first_not_of("0123456789") != std::string::npos)
        return refused;  // a blank or a second point inside the number

    // 0 to 999 mm once rounded: at most three digits before the point after
    // the leading zeros, and below a half after the point of 999.
    size_t significant = whole.find_first_not_of('0');
    whole = significant == std::string::npos ? "0" : whole.substr(significant);
    if (whole.size() > 3) return refused;
    int mm = std::stoi(whole);
    if (!fraction.empty() && fraction[0] >= '5') mm++;
    if (mm == 0 && fraction.find_first_not_of('0') != std::string::npos) mm = 1;
    if (mm > largestDiameterMm) return refused;
    return Reading{AcceptedDiameter, mm};
}

void checkRefused(const Staging& before, const Staging& staging, FuzzPort& port, const std::string& input) {
    const StagingState& was = before.state;
    const StagingState& state = staging.state;
    if (state.solidSizeGiven != was.solidSizeGiven || state.wholeSizeGiven != was.wholeSizeGiven ||
        state.solidSizeMm != was.solidSizeMm || state.wholeSizeMm != was.wholeSizeMm)
        fuzzFault("a refused size confirm took the diameters \"" + readable(solidSizeText(state)) +
                  "\" and \"" + readable(wholeSizeText(state)) + "\"" + input);
    for (int row = 1; row <= sizeRowCount; row++)
        if (staging.catalogue.sizeRows[row].ticked != before.catalogue.sizeRows[row].ticked)
            fuzzFault("a refused size confirm changed size row " + std::to_string(row) + input);
    for (int row = 1; row <= tRowCount; row++)
        if (staging.catalogue.tRows[row].ticked != before.catalogue.tRows[row].ticked)
            fuzzFault("a refused size confirm changed T row " + std::to_string(row) + input);
    if (port.messagesShown != 1) fuzzFault("a refused size confirm showed no single message" + input);
    if (!port.resultTexts.empty()) fuzzFault("a refused size confirm wrote the result box" + input);
    if (port.categoryBoxesUnticked > 0)
        fuzzFault("a refused size confirm refreshed the T category boxes" + input);
}

void checkAccepted(const Staging& staging, FuzzPort& port, const std::string& input) {
    const StagingState& state = staging.state;
    if (state.solidSizeMm < smallestDiameterMm || state.solidSizeMm > largestDiameterMm ||
        state.wholeSizeMm < smallestDiameterMm || state.wholeSizeMm > largestDiameterMm)
        fuzzFault("diameters " + std::to_string(state.solidSizeMm) + " and " +
                  std::to_string(state.wholeSizeMm) + " mm outside the accepted range" + input);
    if (!state.solidSizeGiven || port.edit(SolidSizeEdit) != numberToText(state.solidSizeMm))
        fuzzFault("solid diameter written back as \"" + readable(solidSizeText(state)) + "\", edit \"" +
                  readable(port.edit(SolidSizeEdit)) + "\"" + input);
    if (state.wholeSizeGiven && port.edit(WholeSizeEdit) != numberToText(state.wholeSizeMm))
        fuzzFault("whole diameter written back as \"" + readable(wholeSizeText(state)) + "\", edit \"" +
                  readable(port.edit(WholeSizeEdit)) + "\"" + input);

    bool tx =
        state.solidSizeGiven && state.wholeSizeGiven && state.solidSizeMm == 0 && state.wholeSizeMm == 0;
    if (tx != (staging.catalogue.tRows[txRow].ticked))
        fuzzFault(std::string("TX ") + (tx ? "not " : "") + "flagged after sizes \"" +
                  readable(solidSizeText(state)) + "\" and \"" + readable(wholeSizeText(state)) + "\"" +
                  input);
    bool rows[10];
    expectedSizeRows(state.solidSizeMm, state.wholeSizeMm, rows);
    for (int row = 1; row <= sizeRowCount; row++) {
        bool flagged = staging.catalogue.sizeRows[row].ticked;
        bool expected = !tx && rows[row];
        if (flagged != expected)
            fuzzFault("size row " + std::to_string(row) + (flagged ? " set" : " not set") + " for " +
                      std::to_string(state.solidSizeMm) + " and " + std::to_string(state.wholeSizeMm) +
                      " mm" + input);
        if (port.box(SizeBox, row) != flagged)
            fuzzFault("size box " + std::to_string(row) + " differs from its flag" + input);
    }
    // In a new case no T descriptor is ticked: a solid part of 1 cm or less
    // is T1a when the diameters fit neither Tis nor T1mi, and T1 undivided
    // when they fit one of them.
    const int t1CategoryBox = 3;
    const int t1aCategoryBox = 5;
    bool t1 = !tx && state.solidSizeMm <= 30;
    bool t1a = !tx && state.solidSizeMm <= 10 && !rows[1] && !rows[2];
    if (port.box(CategoryBox, t1CategoryBox) != t1 || port.box(CategoryBox, t1aCategoryBox) != t1a)
        fuzzFault("T1 box " + std::string(port.box(CategoryBox, t1CategoryBox) ? "ticked" : "unticked") +
                  ", T1a box " + (port.box(CategoryBox, t1aCategoryBox) ? "ticked" : "unticked") + " for " +
                  std::to_string(state.solidSizeMm) + " and " + std::to_string(state.wholeSizeMm) + " mm" +
                  input);
    if (port.resultTexts.empty() || port.resultTexts.back().compare(0, 5, "Size:") != 0)
        fuzzFault("no size line in the result box after a size confirm" + input);
    if (port.categoryBoxesUnticked == 0)
        fuzzFault("the T category boxes were not refreshed after a size confirm" + input);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzedDataProvider input(data, size);
    Text solid = input.ConsumeRandomLengthString(64);
    Text whole = input.ConsumeRandomLengthString(64);
    FuzzPort port(&input);  // the rest of the input answers the question
    Staging staging;
    BuildCatalogue(staging, eighthEdition);
    port.openPane(SizeBox);
    buildSizePane(staging, port);
    port.type(SolidSizeEdit, solid);
    port.type(WholeSizeEdit, whole);
    port.startStep();

    const Staging before = staging;

    confirmSizes(staging, port);

    std::string words = typed(solid, whole);
    Reading solidRead = personsReading(solid);
    Reading wholeRead = personsReading(whole);
    bool refused = solidRead.reading != AcceptedDiameter || wholeRead.reading == RefusedDiameter;
    if (refused != port.resultTexts.empty())
        fuzzFault(std::string("a size confirm ") + (refused ? "took" : "refused") + " the diameters" + words);
    if (refused) {
        checkRefused(before, staging, port, words);
        return 0;
    }
    checkAccepted(staging, port, words);
    if (staging.state.solidSizeMm != solidRead.mm)
        fuzzFault("solid diameter " + std::to_string(staging.state.solidSizeMm) + " mm, not " +
                  std::to_string(solidRead.mm) + words);
    // The question comes for a whole diameter below the solid one or of 0
    // mm; Yes takes the solid diameter, No keeps what was typed.
    bool asked = wholeRead.mm < solidRead.mm || wholeRead.mm == 0;
    // TX, set only by diameters of 0 and 0, is asked about first; its No
    // leaves the whole diameter empty.
    bool txAsked = port.messagesShown == (asked ? 2 : 1);
    bool tx = staging.catalogue.tRows[txRow].ticked;
    if (port.messagesShown != (asked ? 1 : 0) && !(txAsked && solidRead.mm == 0))
        fuzzFault(std::to_string(port.messagesShown) + " messages for diameters " +
                  std::to_string(solidRead.mm) + " and " + std::to_string(wholeRead.mm) + " mm" + words);
    if (tx && !txAsked) fuzzFault("TX set by the diameters without its question" + words);
    if (txAsked && !tx && staging.state.wholeSizeGiven)
        fuzzFault("TX refused but the whole diameter kept" + words);
    int wholeMm = staging.state.wholeSizeMm;
    if (wholeMm != wholeRead.mm && !(asked && wholeMm == solidRead.mm) && !(txAsked && !tx))
        fuzzFault("whole diameter " + std::to_string(wholeMm) + " mm, not " + std::to_string(wholeRead.mm) +
                  words);
    return 0;
}
