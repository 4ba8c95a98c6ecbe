#include "staging/result_text.h"

namespace qorvex {

namespace {

const char* const lineBreak = "\r\n";

// Another program may hold the clipboard open for a moment: after the
// second try, ten more, each after a short wait, about a second in all.
const int clipboardRetries = 10;
const int clipboardRetryWaitMilliseconds = 100;
const char* const copyFailedCaption = "クリップボード";
const char* const copyFailedText =
    "結果をクリップボードにコピーできませんでした。もう一度「Stage　表示」を押して下さい。";
// Follows every descriptor of the T, N and M lines.
const char* const descriptorEnd = " ,";

// The N and M lines leave out the labels' category prefixes ("N1 ", "  _  "):
// the stage line names the categories.
enum LabelPart { WholeLabel, LabelAfterLastSpace };

// A group of descriptors as its line of the result names them.
struct DescriptorGroup {
    const char* prefix;
    const DescriptorRow* rows;
    int rowCount;
    LabelPart part;
    // The group's category rows, and the category staged ("T1b"); empty
    // while no Stage command has read one.
    const CategoryRow* categoryRows;
    int firstCategoryRow;
    int lastCategoryRow;
    Text stagedCategory;
    // The rows of findings that add up; the group's other rows exclude one
    // another.
    int firstAddingRow;
    int lastAddingRow;
};

DescriptorGroup tGroup(const Staging& staging) {
    DescriptorGroup group = {"T: ",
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

DescriptorGroup nGroup(const Staging& staging) {
    const Edition& edition = *staging.edition;
    DescriptorGroup group = {"N: ",
                             staging.catalogue.nRows,
                             edition.nRowCount,
                             LabelAfterLastSpace,
                             staging.categoryTable.categoryRows,
                             edition.firstNCategoryRow,
                             edition.lastNCategoryRow,
                             staging.state.nCategory,
                             n0Row + 1,
                             edition.nRowCount};
    return group;
}

DescriptorGroup mGroup(const Staging& staging) {
    const Edition& edition = *staging.edition;
    DescriptorGroup group = {"M: ",
                             staging.catalogue.mRows,
                             edition.mRowCount,
                             LabelAfterLastSpace,
                             staging.categoryTable.categoryRows,
                             edition.firstMCategoryRow,
                             edition.lastMCategoryRow,
                             staging.state.mCategory,
                             m0Row + 1,
                             m1bRow - 1};
    return group;
}

// The lowest category row of the group that holds the descriptor; 0 for
// none (NX).
int categoryOfDescriptor(const DescriptorGroup& group, const DescriptorRow& row) {
    for (int category = group.firstCategoryRow; category <= group.lastCategoryRow; category++)
        if (belongsToCategory(row, group.categoryRows[category])) return category;
    return 0;
}

int stagedCategoryRow(const DescriptorGroup& group) {
    for (int category = group.firstCategoryRow; category <= group.lastCategoryRow; category++)
        if (textEquals(group.categoryRows[category].category, group.stagedCategory)) return category;
    return 0;
}

bool addsUp(const DescriptorGroup& group, int row) {
    return row >= group.firstAddingRow && row <= group.lastAddingRow;
}

// Whether the report may name a ticked descriptor beside the category
// staged. Findings that add up (a T2 to T4 invasion or nodule, an N1 to N3
// station, an M1a finding) agree with their category and every higher one
// of the group. The others say what the whole group is (TX, Tis, T1mi,
// T1a, NX, N0, M0, a single or multiple metastasis) and agree only with
// their own category.
bool agreesWithStagedCategory(const DescriptorGroup& group, int row) {
    int category = categoryOfDescriptor(group, group.rows[row]);
    int staged = stagedCategoryRow(group);
    if (category == 0 || staged == 0) return false;
    return addsUp(group, row) ? category <= staged : category == staged;
}

// The prefix, then every ticked row's label followed by " ,"; beside a
// staged category only the rows that agree with it.
Text descriptorLine(const DescriptorGroup& group, bool besideStagedCategory) {
    Text line = group.prefix;
    for (int row = 1; row <= group.rowCount; row++) {
        if (!isTickedRow(group.rows[row])) continue;
        if (besideStagedCategory && !agreesWithStagedCategory(group, row)) continue;
        const Text& label = group.rows[row].label;
        line += group.part == WholeLabel ? label : TextAfterLastSpace(label);
        line += descriptorEnd;
    }
    return line;
}

}  // namespace

void ComposeSizeLine(Staging& staging, Port& port) {
    StagingState& state = staging.state;
    state.sizeLine = "Size:";
    if (!textEquals(state.solidSizeText, "")) {
        state.sizeLine += "充実成分径:";
        state.sizeLine += state.solidSizeText;
        state.sizeLine += "(mm)  ,";
    }
    if (!textEquals(state.wholeSizeText, "")) {
        state.sizeLine += "全体径:";
        state.sizeLine += state.wholeSizeText;
        state.sizeLine += "(mm)";
    }
    port.setResultText(state.sizeLine);
}

void ComposeTLine(Staging& staging, Port& port) {
    staging.state.tLine = descriptorLine(tGroup(staging), false);
    port.setResultText(staging.state.tLine);
}

void ComposeNLine(Staging& staging, Port& port) {
    staging.state.nLine = descriptorLine(nGroup(staging), false);
    port.setResultText(staging.state.nLine);
}

void ComposeMLine(Staging& staging, Port& port) {
    staging.state.mLine = descriptorLine(mGroup(staging), false);
    port.setResultText(staging.state.mLine);
}

void ComposeResult(Staging& staging, Port& port) {
    StagingState& state = staging.state;
    ComposeSizeLine(staging, port);
    // Beside the categories staged, a line names only the descriptors that
    // agree with its category, so that what is pasted never contradicts
    // itself (a hand-ticked N3 beside the start's N0).
    state.tLine = descriptorLine(tGroup(staging), true);
    port.setResultText(state.tLine);
    state.nLine = descriptorLine(nGroup(staging), true);
    port.setResultText(state.nLine);
    state.mLine = descriptorLine(mGroup(staging), true);
    port.setResultText(state.mLine);

    if (state.stageFound) {
        // The lookup left the matched stage label here.
        state.stageText = "stage： " + state.stageText + " , " + state.tCategory + ", " + state.nCategory +
                          ", " + state.mCategory;
    } else {
        state.stageText = "stage: ?";
    }
    // Names the edition where it is not the 8th, whose text callers know.
    state.stageText += staging.edition->resultSuffix;

    Text text;
    text += state.stageText + lineBreak;
    text += state.sizeLine + lineBreak;
    text += state.tLine + lineBreak;
    text += state.nLine + lineBreak;
    text += state.mLine + lineBreak;
    port.setResultText(text);

    // The result box shows the text whether or not the copy takes.
    CopyResultToClipboard(port, text);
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

void CopyResultToClipboard(Port& port, const Text& text) {
    if (port.copyToClipboard(text) || port.copyToClipboard(text)) return;
    for (int retry = 1; retry <= clipboardRetries; retry++) {
        port.waitBeforeRetry(clipboardRetryWaitMilliseconds);
        if (port.copyToClipboard(text)) return;
    }
    port.showMessage(MainWindowOwner, copyFailedCaption, copyFailedText, OkButton, WarningIcon);
}

}  // namespace qorvex
