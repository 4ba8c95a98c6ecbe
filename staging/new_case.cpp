#include "staging/new_case.h"

#include "staging/earlier_result.h"

namespace qorvex {

namespace {

// Row skipped is the start's own tick; 0 skips none.
bool anyTickedRow(const DescriptorRow* rows, int count, int skipped) {
    for (int row = 1; row <= count; row++)
        if (row != skipped && rows[row].ticked) return true;
    return false;
}

bool anyTickedBox(Port& port, BoxGroup group, int count, int skipped) {
    for (int row = 1; row <= count; row++)
        if (row != skipped && port.isTicked(group, row)) return true;
    return false;
}

bool anyCategoryBeyondStart(Port& port, const Edition& edition) {
    for (int row = 1; row <= edition.categoryRowCount; row++) {
        if (row == edition.n0CategoryRow || row == edition.m0CategoryRow) continue;
        if (port.isTicked(CategoryBox, row)) return true;
    }
    return false;
}

}  // namespace

bool caseGoesBeyondPlainStart(const Staging& staging, Port& port) {
    const StagingState& state = staging.state;
    const DescriptorCatalogue& catalogue = staging.catalogue;
    const Edition& edition = *staging.edition;
    // The categories are stored only by a Stage command that went through.
    if (state.tCategory != 0) return true;
    if (state.solidSizeGiven || state.wholeSizeGiven) return true;
    if (anyTickedRow(catalogue.sizeRows, sizeRowCount, 0) || anyTickedRow(catalogue.tRows, tRowCount, 0) ||
        anyTickedRow(catalogue.nRows, edition.nRowCount, edition.n0Row) ||
        anyTickedRow(catalogue.mRows, edition.mRowCount, edition.m0Row))
        return true;
    // What the pane on show holds and is not confirmed yet is lost too.
    if (!port.editText(SolidSizeEdit).empty() || !port.editText(WholeSizeEdit).empty()) return true;
    if (anyTickedBox(port, SizeBox, sizeRowCount, 0) || anyTickedBox(port, TBox, tRowCount, 0) ||
        anyTickedBox(port, NBox, edition.nRowCount, edition.n0Row) ||
        anyTickedBox(port, MBox, edition.mRowCount, edition.m0Row))
        return true;
    return anyCategoryBeyondStart(port, edition);
}

bool mayClearCase(const Staging& staging, Port& port, MessageName question, const Text& first,
                  const Text& second) {
    if (!caseGoesBeyondPlainStart(staging, port)) return true;
    return showMessage(port, MainWindowOwner, question, first, second) == AnsweredYes;
}

void startNewCase(Staging& staging, Port& port, const Edition& edition) {
    // The old case's result file goes before the case that names it.
    forgetEarlierResult(staging, port);
    BuildCatalogue(staging, edition);
}

bool NewCaseCommand(Staging& staging, Port& port) {
    if (!mayClearCase(staging, port, NewCaseQuestion)) return false;
    startNewCase(staging, port, *staging.edition);
    return true;
}

}  // namespace qorvex
