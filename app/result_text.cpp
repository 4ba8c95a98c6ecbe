#include "app/result_text.h"

namespace qorvex {

namespace {

const char* const lineBreak = "\r\n";
// Follows every descriptor of the T, N and M lines.
const char* const descriptorEnd = " ,";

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
    const DescriptorRow* rows = staging.catalogue.tRows;
    state.tLine = "T: ";
    for (int row = 1; row <= tRowCount; row++) {
        if (!isTickedRow(rows[row])) continue;
        state.tLine += rows[row].label;
        state.tLine += descriptorEnd;
    }
    port.setResultText(state.tLine);
}

void ComposeNLine(Staging& staging, Port& port) {
    StagingState& state = staging.state;
    const DescriptorRow* rows = staging.catalogue.nRows;
    // The labels' category prefixes are left out; the report names the
    // category in the stage line.
    state.nLine = "N: ";
    for (int row = 1; row <= nRowCount; row++) {
        if (!isTickedRow(rows[row])) continue;
        state.nLine += TextAfterLastSpace(rows[row].label);
        state.nLine += descriptorEnd;
    }
    port.setResultText(state.nLine);
}

void ComposeMLine(Staging& staging, Port& port) {
    StagingState& state = staging.state;
    const DescriptorRow* rows = staging.catalogue.mRows;
    state.mLine = "M: ";
    for (int row = 1; row <= mRowCount; row++) {
        if (!isTickedRow(rows[row])) continue;
        state.mLine += TextAfterLastSpace(rows[row].label);
        state.mLine += descriptorEnd;
    }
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

    Text text;
    text += state.stageText + lineBreak;
    text += state.sizeLine + lineBreak;
    text += state.tLine + lineBreak;
    text += state.nLine + lineBreak;
    text += state.mLine + lineBreak;
    port.setResultText(text);

    // Another program may hold the clipboard for a moment; one more try is
    // enough, and the result box shows the text either way.
    if (!CopyToClipboard(port, text)) CopyToClipboard(port, text);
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

bool CopyToClipboard(Port& port, const Text& text) {
    return port.copyToClipboard(text);
}

}  // namespace qorvex
