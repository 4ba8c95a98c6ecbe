#include "app/command_line.h"

#include "staging/size_validation.h"

namespace qorvex {

namespace {

const char* const solidSizeSwitch = "/C=";
const char* const wholeSizeSwitch = "/W=";
const char* const nSwitch = "/N=";
const char* const mSwitch = "/M=";
const char* const tSwitch = "/T=";
const char* const editionSwitch = "/E=";
const int switchLength = 3;

// Shorter than this, the work text holds no switch worth reading.
const int shortestWorkText = 5;

// The position of the first of the one-byte texts in `ends` at or after
// start, or the position after the work text when none of them follows.
int firstEnd(const Text& workText, int start, const char* ends) {
    int first = static_cast<int>(workText.size()) + 1;
    for (const char* end = ends; *end; end++) {
        int found = findText(start, workText, Text(1, *end));
        if (found >= 1 && found < first) first = found;
    }
    return first;
}

// A value runs up to the next blank. A line break ends it too: a value goes
// into the result text, whose lines a calling program must not be able to
// add to.
int valueEnd(const Text& workText, int p) {
    return firstEnd(workText, p, " \r\n");
}

// Finds the first occurrence of the switch from start on; it counts only
// with a value of at least one byte.
bool findSwitch(const Text& workText, int start, const Text& name, Text& value) {
    int p = findText(start, workText, name);
    if (p < 1) return false;
    int e = valueEnd(workText, p);
    if (e - p <= switchLength) return false;
    value = midText(workText, p + switchLength, e - p - switchLength);
    return true;
}

void setDefaultN0(Staging& staging, Port& port) {
    staging.state.n0InForce = true;
    staging.catalogue.nRows[n0Row].ticked = true;
    port.setTick(CategoryBox, staging.edition->n0CategoryRow, true);
}

void setDefaultM0(Staging& staging, Port& port) {
    staging.state.m0InForce = true;
    staging.catalogue.mRows[m0Row].ticked = true;
    port.setTick(CategoryBox, staging.edition->m0CategoryRow, true);
}

// The category row among first..last whose label equals the value, or 0.
int categoryRowOf(const Staging& staging, int first, int last, const Text& value) {
    for (int row = first; row <= last; row++)
        if (staging.categoryTable.categoryRows[row].category == value) return row;
    return 0;
}

void readDiameterSwitch(const Text& workText, int start, const Text& name, Text& sizeText, int& sizeMm) {
    sizeText = "";
    Text value;
    if (!findSwitch(workText, start, name, value)) return;
    // A value that the size confirm would refuse is ignored, as a value that
    // is no category label is: no text of the calling program but a checked
    // number reaches the size pane, the result text or the clipboard.
    Diameter diameter = readDiameter(value);
    if (diameter.reading != AcceptedDiameter) return;
    sizeText = diameter.text;
    sizeMm = diameter.mm;
}

void readNCategory(Staging& staging, Port& port, const Text& workText, int start) {
    Text value;
    if (!findSwitch(workText, start, nSwitch, value)) {
        setDefaultN0(staging, port);
        return;
    }
    StagingState& state = staging.state;
    DescriptorRow* nRows = staging.catalogue.nRows;
    const Edition& edition = *staging.edition;
    // Only the edition's own categories count: "N2" is no 9th-edition value.
    int row = categoryRowOf(staging, edition.firstNCategoryRow, edition.lastNCategoryRow, value);
    bool isNX = row == 0 && value == "NX";
    if (row != 0) port.setTick(CategoryBox, row, true);
    state.nxInForce = false;
    state.n0InForce = false;
    if (isNX) {
        nRows[nxRow].ticked = true;
        state.nxInForce = true;
        nRows[n0Row].ticked = false;
        state.n0InForce = false;
    } else if (row == edition.n0CategoryRow) {
        nRows[n0Row].ticked = true;
        state.n0InForce = true;
        state.nxInForce = false;
    } else if (row != 0) {
        nRows[n0Row].ticked = false;
        state.n0InForce = false;
        state.nxInForce = false;
    }
}

void readMCategory(Staging& staging, Port& port, const Text& workText, int start) {
    Text value;
    const Edition& edition = *staging.edition;
    if (!findSwitch(workText, start, mSwitch, value)) {
        port.setTick(CategoryBox, edition.m0CategoryRow, true);
        return;
    }
    int row = categoryRowOf(staging, edition.firstMCategoryRow, edition.lastMCategoryRow, value);
    if (row == 0) return;
    port.setTick(CategoryBox, row, true);
    StagingState& state = staging.state;
    DescriptorRow* mRows = staging.catalogue.mRows;
    if (row == edition.m0CategoryRow) {
        mRows[m0Row].ticked = true;
        state.m0InForce = true;
    } else if (row == edition.m1bCategoryRow) {
        mRows[m1bRow].ticked = true;
        mRows[m0Row].ticked = false;
        state.m0InForce = false;
    } else {
        mRows[m0Row].ticked = false;
        state.m0InForce = false;
    }
}

void readTCategory(Staging& staging, Port& port, const Text& workText, int start) {
    Text value;
    if (!findSwitch(workText, start, tSwitch, value)) return;
    for (int row = firstTCategoryRow; row <= lastTCategoryRow; row++)
        if (staging.categoryTable.categoryRows[row].category == value) port.setTick(CategoryBox, row, true);
}

}  // namespace

int positionAfterProgramName(const Text& workText) {
    if (workText.empty()) return 1;
    if (workText[0] == '"') {
        int closingQuote = findText(2, workText, "\"");
        if (closingQuote < 1) return static_cast<int>(workText.size()) + 1;
        return closingQuote + 1;
    }
    // As Windows splits a command line, a tab ends an unquoted name as a
    // blank does.
    return firstEnd(workText, 1, " \t");
}

void setPlainStartDefaults(Staging& staging, Port& port) {
    setDefaultN0(staging, port);
    setDefaultM0(staging, port);
}

const Edition* editionChosenOnCommandLine(const Text& commandLine) {
    Text workText = commandLine + " ";
    Text value;
    if (!findSwitch(workText, positionAfterProgramName(workText), editionSwitch, value)) return NULL;
    if (value == "8") return &eighthEdition;
    if (value == "9") return &ninthEdition;
    return NULL;
}

bool commandLineNamesSwitch(const Text& commandLine) {
    Text workText = commandLine + " ";
    if (static_cast<int>(workText.size()) < shortestWorkText) return false;
    int start = positionAfterProgramName(workText);
    const char* const switches[] = {solidSizeSwitch, wholeSizeSwitch, nSwitch,
                                    mSwitch,         tSwitch,         editionSwitch};
    Text value;
    for (size_t i = 0; i < sizeof(switches) / sizeof(switches[0]); i++)
        if (findSwitch(workText, start, switches[i], value)) return true;
    return false;
}

bool ReadCommandLine(Staging& staging, Port& port, const Text& commandLine) {
    // The trailing blank ends the last value.
    Text workText = commandLine + " ";
    if (static_cast<int>(workText.size()) < shortestWorkText) {
        setPlainStartDefaults(staging, port);
        return false;
    }
    // A switch inside the program's own path is no switch.
    int start = positionAfterProgramName(workText);
    StagingState& state = staging.state;
    readDiameterSwitch(workText, start, solidSizeSwitch, state.solidSizeText, state.solidSizeMm);
    readDiameterSwitch(workText, start, wholeSizeSwitch, state.wholeSizeText, state.wholeSizeMm);
    readNCategory(staging, port, workText, start);
    readMCategory(staging, port, workText, start);
    readTCategory(staging, port, workText, start);
    return true;
}

}  // namespace qorvex
