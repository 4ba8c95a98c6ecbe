// ReadCommandLine on any bytes (up to 64 KiB with -max_len=65536): no crash,
// no hang, the short case exactly for command lines of 3 bytes or fewer, no
// category box unticked, diameters only as checked numbers, and a case the
// panes can show afterwards.

#include <stdint.h>

#include "app/command_line.h"
#include "staging/size_validation.h"
#include "tests/fuzz/fuzz_port.h"

using namespace qorvex;

namespace {}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Text commandLine(reinterpret_cast<const char*>(data), size);
    FuzzedDataProvider noAnswers(NULL, 0);
    FuzzPort port(&noAnswers);
    Staging staging;
    // The edition the command line chooses, as at a start with nothing saved.
    const Edition* chosen = editionChosenOnCommandLine(commandLine);
    const Edition& edition = chosen ? *chosen : eighthEdition;
    BuildCatalogue(staging, edition);
    port.edition = &edition;

    bool fullProcedure = ReadCommandLine(staging, port, commandLine);

    if (fullProcedure != (size > 3))
        fuzzFault("ReadCommandLine returned " + std::string(fullProcedure ? "true" : "false") + " for " +
                  std::to_string(size) + " bytes");
    if (port.categoryBoxesUnticked > 0) fuzzFault("the command line unticked a category box");
    if (port.messagesShown > 0) fuzzFault("the command line showed a message");

    const StagingState& state = staging.state;
    // A diameter is empty or a short plain number that the size confirm
    // takes as it stands: no text of the caller reaches the report.
    const Text diameters[2] = {solidSizeText(state), wholeSizeText(state)};
    for (int i = 0; i < 2; i++) {
        const Text& text = diameters[i];
        if (text.empty()) continue;
        Diameter diameter = readDiameter(text);
        if (diameter.reading != AcceptedDiameter || diameter.text != text || text.size() > 20)
            fuzzFault("diameter \"" + readable(text.substr(0, 40)) + "\" after the command line");
    }
    if (state.nxInForce && state.n0InForce) fuzzFault("NX and N0 both in force after the command line");
    if (state.nxInForce != (staging.catalogue.nRows[1].ticked))
        fuzzFault("nxInForce disagrees with the NX flag after the command line");
    // An N value that is no category leaves N0 flagged but not in force.
    if (state.n0InForce && !staging.catalogue.nRows[2].ticked)
        fuzzFault("N0 in force without its flag after the command line");

    // At most one box per group: the switch names one category.
    int ticked[3] = {0, 0, 0};
    for (int row = 1; row <= edition.categoryRowCount; row++) {
        if (!port.box(CategoryBox, row)) continue;
        ticked[row <= lastTCategoryRow ? 0 : row <= edition.lastNCategoryRow ? 1 : 2]++;
    }
    if (ticked[0] > 1 || ticked[1] > 1 || ticked[2] > 1)
        fuzzFault("the command line ticked more than one category box of a group");
    return 0;
}
