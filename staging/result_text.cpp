#include "staging/result_text.h"

#include "staging/retries.h"
#include "support/messages.h"

namespace qorvex {

namespace {

const char* const lineBreak = "\r\n";

// Follows every descriptor of the T, N and M lines.
const char* const descriptorEnd = " ,";

// The N and M lines leave out the labels' category prefixes ("N1 ", "  _  "):
// the stage line names the categories.
enum LabelPart { WholeLabel, LabelAfterLastSpace };

// A group of descriptors as its line of the result names them.
struct LineGroup {
    const char* prefix;
    const DescriptorRow* rows;
    int rowCount;
    LabelPart part;
    // The group's category rows, and the category row staged; 0 while no
    // Stage command has read one.
    const CategoryRow* categoryRows;
    int firstCategoryRow;
    int lastCategoryRow;
    int stagedCategory;
    // The rows of findings that add up; the group's other rows exclude one
    // another.
    int firstAddingRow;
    int lastAddingRow;
};

LineGroup tGroup(const Staging& staging) {
    LineGroup group = {"T: ",
                       staging.catalogue.tRows,
                       tRowCount,
                       WholeLabel,
                       staging.categoryTable.categoryRows,
                       firstTCategoryRow,
                       lastTCategoryRow,
                       staging.state.tCategory,
                       t1aRow + 1,
                       tRowCount};
    return group;
}

LineGroup nGroup(const Staging& staging) {
    const Edition& edition = *staging.edition;
    LineGroup group = {"N: ",
                       staging.catalogue.nRows,
                       edition.nRowCount,
                       LabelAfterLastSpace,
                       staging.categoryTable.categoryRows,
                       edition.firstNCategoryRow,
                       edition.lastNCategoryRow,
                       staging.state.nCategory,
                       edition.n0Row + 1,
                       edition.nRowCount};
    return group;
}

LineGroup mGroup(const Staging& staging) {
    const Edition& edition = *staging.edition;
    LineGroup group = {"M: ",
                       staging.catalogue.mRows,
                       edition.mRowCount,
                       LabelAfterLastSpace,
                       staging.categoryTable.categoryRows,
                       edition.firstMCategoryRow,
                       edition.lastMCategoryRow,
                       staging.state.mCategory,
                       edition.m0Row + 1,
                       edition.m1bRow - 1};
    return group;
}

// The lowest category row of the group that holds the descriptor; 0 for
// none (NX).
int categoryOfDescriptor(const LineGroup& group, const DescriptorRow& row) {
    for (int category = group.firstCategoryRow; category <= group.lastCategoryRow; category++)
        if (belongsToCategory(row, group.categoryRows[category])) return category;
    return 0;
}

bool addsUp(const LineGroup& group, int row) {
    return row >= group.firstAddingRow && row <= group.lastAddingRow;
}

// Whether the report may name a ticked descriptor beside the category
// staged. Findings that add up (a T2 to T4 invasion or nodule, an N1 to N3
// station, an M1a finding) agree with their category and every higher one
// of the group. The others say what the whole group is (TX, Tis, T1mi,
// T1a, NX, N0, M0, a single or multiple metastasis) and agree only with
// their own category.
bool agreesWithStagedCategory(const LineGroup& group, int row) {
    int category = categoryOfDescriptor(group, group.rows[row]);
    int staged = group.stagedCategory;
    if (category == 0 || staged == 0) return false;
    return addsUp(group, row) ? category <= staged : category == staged;
}

// Every ticked row's label as the line names it; beside a staged category
// only the rows that agree with it.
std::vector<Text> namedDescriptors(const LineGroup& group, bool besideStagedCategory) {
    std::vector<Text> named;
    for (int row = 1; row <= group.rowCount; row++) {
        if (!group.rows[row].ticked) continue;
        if (besideStagedCategory && !agreesWithStagedCategory(group, row)) continue;
        const Text& label = group.rows[row].label;
        named.push_back(group.part == WholeLabel ? label : TextAfterLastSpace(label));
    }
    return named;
}

// The prefix, then every descriptor named followed by " ,".
Text descriptorLine(const LineGroup& group, bool besideStagedCategory) {
    Text line = group.prefix;
    std::vector<Text> named = namedDescriptors(group, besideStagedCategory);
    for (size_t i = 0; i < named.size(); i++) line += named[i] + descriptorEnd;
    return line;
}

// "stage： " with the stage label and the categories staged, or "stage: ?"
// when no group fits; the edition named where it is not the 8th, whose text
// callers know.
Text stageLine(const Staging& staging) {
    const StagingState& state = staging.state;
    Text line = "stage: ?";
    if (stageFound(state)) {
        const Edition& edition = *staging.edition;
        line = "stage： " + StageLabel(staging) + " , " + categoryOfRow(edition, state.tCategory) + ", " +
               categoryOfRow(edition, state.nCategory) + ", " + categoryOfRow(edition, state.mCategory);
    }
    return line + staging.edition->resultSuffix;
}

// Copies the text, once more at once if the first copy did not take, then
// again after short waits for about a second; tells the user when the copy
// never took, so that no earlier result is pasted unknowingly.
void copyResultToClipboard(Port& port, const Text& text) {
    if (copyToClipboardRetrying(port, text)) return;
    showMessage(port, MainWindowOwner, CopyFailedWarning);
}

}  // namespace

Text ComposeSizeLine(const Staging& staging) {
    const StagingState& state = staging.state;
    Text line = "Size:";
    if (state.solidSizeGiven) line += "充実成分径:" + solidSizeText(state) + "(mm)  ,";
    if (state.wholeSizeGiven) line += "全体径:" + wholeSizeText(state) + "(mm)";
    return line;
}

Text ComposeTLine(const Staging& staging) {
    return descriptorLine(tGroup(staging), false);
}

Text ComposeNLine(const Staging& staging) {
    return descriptorLine(nGroup(staging), false);
}

Text ComposeMLine(const Staging& staging) {
    return descriptorLine(mGroup(staging), false);
}

std::vector<Text> StagedDescriptors(const Staging& staging, DescriptorGroupName name) {
    LineGroup group = name == TDescriptors   ? tGroup(staging)
                      : name == NDescriptors ? nGroup(staging)
                                             : mGroup(staging);
    return namedDescriptors(group, true);
}

Text StageLabel(const Staging& staging) {
    if (!stageFound(staging.state)) return Text();
    return staging.stageTable.stageRows[staging.state.stageMatch.foundRow].stage;
}

Text ComposeResult(const Staging& staging) {
    // Beside the categories staged, a line names only the descriptors that
    // agree with its category, so that what is pasted never contradicts
    // itself (a hand-ticked N3 beside the start's N0).
    Text text;
    text += stageLine(staging) + lineBreak;
    text += ComposeSizeLine(staging) + lineBreak;
    text += descriptorLine(tGroup(staging), true) + lineBreak;
    text += descriptorLine(nGroup(staging), true) + lineBreak;
    text += descriptorLine(mGroup(staging), true) + lineBreak;
    return text;
}

void showResultText(Staging& staging, Port& port, const Text& text) {
    staging.state.resultText = text;
    port.setResultText(text);
}

void showAndCopyResult(Staging& staging, Port& port) {
    Text result = ComposeResult(staging);
    // The result box shows the text whether or not the copy takes.
    showResultText(staging, port, result);
    copyResultToClipboard(port, result);
    staging.state.copiedResult = result;
}

Text TextAfterLastSpace(const Text& text) {
    // A space byte never occurs inside a two-byte Shift-JIS character, so a
    // byte scan finds only real spaces.
    Text after;
    int length = static_cast<int>(text.size());
    for (int position = 1; position <= length; position++) {
        if (text[position - 1] == ' ') after = midText(text, position + 1, 0);
    }
    return after;
}

}  // namespace qorvex
