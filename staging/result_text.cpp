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

// The prefix, then every ticked row's label followed by " ,".
Text descriptorLine(const char* prefix, const DescriptorRow* rows, int count, LabelPart part) {
    Text line = prefix;
    for (int row = 1; row <= count; row++) {
        if (!isTickedRow(rows[row])) continue;
        line += part == WholeLabel ? rows[row].label : TextAfterLastSpace(rows[row].label);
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
    StagingState& state = staging.state;
    state.tLine = descriptorLine("T: ", staging.catalogue.tRows, tRowCount, WholeLabel);
    port.setResultText(state.tLine);
}

void ComposeNLine(Staging& staging, Port& port) {
    StagingState& state = staging.state;
    state.nLine =
        descriptorLine("N: ", staging.catalogue.nRows, staging.edition->nRowCount, LabelAfterLastSpace);
    port.setResultText(state.nLine);
}

void ComposeMLine(Staging& staging, Port& port) {
    StagingState& state = staging.state;
    state.mLine =
        descriptorLine("M: ", staging.catalogue.mRows, staging.edition->mRowCount, LabelAfterLastSpace);
    port.setResultText(state.mLine);
}

void ComposeResult(Staging& staging, Port& port) {
    ComposeSizeLine(staging, port);
    ComposeTLine(staging, port);
    ComposeNLine(staging, port);
    ComposeMLine(staging, port);

    StagingState& state = staging.state;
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
