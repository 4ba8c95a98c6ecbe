// confirmSizes on any two typed texts and either answer: no crash, no hang;
// a refused confirm clears the size rows and touches nothing else; an
// accepted one writes both diameters back as plain whole millimetres and
// sets exactly the size rows (or TX) that the diameters give.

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

void checkRefused(const Staging& staging, FuzzPort& port, const std::string& input) {
    for (int row = 1; row <= sizeRowCount; row++) {
        if (!staging.catalogue.sizeRows[row].flag.empty())
            fuzzFault("a refused size confirm left size row " + std::to_string(row) + " flagged" + input);
        if (port.box(SizeBox, row))
            fuzzFault("a refused size confirm left size box " + std::to_string(row) + " ticked" + input);
    }
    if (!port.resultTexts.empty()) fuzzFault("a refused size confirm wrote the result box" + input);
    if (port.marksDrawn > 0) fuzzFault("a refused size confirm refreshed the T category boxes" + input);
}

void checkAccepted(const Staging& staging, FuzzPort& port, const std::string& input) {
    const StagingState& state = staging.state;
    if (state.solidSizeMm < smallestDiameterMm || state.solidSizeMm > largestDiameterMm ||
        state.wholeSizeMm < smallestDiameterMm || state.wholeSizeMm > largestDiameterMm)
        fuzzFault("diameters " + std::to_string(state.solidSizeMm) + " and " +
                  std::to_string(state.wholeSizeMm) + " mm outside the accepted range" + input);
    if (state.solidSizeText != numberToText(state.solidSizeMm) ||
        port.edit(SolidSizeEdit) != state.solidSizeText)
        fuzzFault("solid diameter written back as \"" + readable(state.solidSizeText) + "\", edit \"" +
                  readable(port.edit(SolidSizeEdit)) + "\"" + input);
    if (!state.wholeSizeText.empty() && (state.wholeSizeText != numberToText(state.wholeSizeMm) ||
                                         port.edit(WholeSizeEdit) != state.wholeSizeText))
        fuzzFault("whole diameter written back as \"" + readable(state.wholeSizeText) + "\", edit \"" +
                  readable(port.edit(WholeSizeEdit)) + "\"" + input);

    bool tx = state.solidSizeText == "0" && state.wholeSizeText == "0";
    if (tx != (staging.catalogue.tRows[txRow].flag == "1"))
        fuzzFault(std::string("TX ") + (tx ? "not " : "") + "flagged after sizes \"" +
                  readable(state.solidSizeText) + "\" and \"" + readable(state.wholeSizeText) + "\"" + input);
    bool rows[10];
    expectedSizeRows(state.solidSizeMm, state.wholeSizeMm, rows);
    for (int row = 1; row <= sizeRowCount; row++) {
        bool flagged = isTickedRow(staging.catalogue.sizeRows[row]);
        bool expected = !tx && rows[row];
        if (flagged != expected)
            fuzzFault("size row " + std::to_string(row) + (flagged ? " set" : " not set") + " for " +
                      std::to_string(state.solidSizeMm) + " and " + std::to_string(state.wholeSizeMm) +
                      " mm" + input);
        if (port.box(SizeBox, row) != flagged)
            fuzzFault("size box " + std::to_string(row) + " differs from its flag" + input);
    }
    if (port.resultTexts.empty() || port.resultTexts.back().compare(0, 5, "Size:") != 0)
        fuzzFault("no size line in the result box after a size confirm" + input);
    if (port.marksDrawn == 0)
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

    confirmSizes(staging, port);

    std::string words = typed(solid, whole);
    double solidNumber = textToNumber(solid);
    double wholeNumber = textToNumber(whole);
    bool refused = solid.empty() || !isAcceptedDiameter(solidNumber) || !isAcceptedDiameter(wholeNumber);
    if (refused) {
        checkRefused(staging, port, words);
    } else {
        checkAccepted(staging, port, words);
        if (staging.state.solidSizeMm != (int)solidNumber)
            fuzzFault("solid diameter " + std::to_string(staging.state.solidSizeMm) + " mm" + words);
    }
    return 0;
}
