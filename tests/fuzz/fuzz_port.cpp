/*
 * Plays the user, the screen, the clipboard and the disk in memory, so that staging code can run
 * without windows. A target opens a pane, clicks or types, calls startStep, runs the code under
 * test and then compares what was recorded. Ticks and edits carry over from step to step, while
 * the message count and the recorded texts start afresh. Yes/No answers and clipboard refusals
 * come from one shared stream of input, so the order of these calls decides which bytes each one
 * gets.
 */
#include "tests/fuzz/fuzz_port.h"

#include <iconv.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "tests/box_group_name.h"

namespace qorvex {

void fuzzFault(const std::string& what) {
    fprintf(stderr, "\n==== fault: %s\n", what.c_str());
    fflush(stderr);
    abort();
}

std::string readable(const Text& text) {
    iconv_t converter = iconv_open("UTF-8", "CP932");
    if (converter == (iconv_t)-1) return text;
    std::string result;
    size_t i = 0;
    while (i < text.size()) {
        // One character at a time, so that a byte that does not convert
        // shows as \xNN and the rest still reads.
        size_t length = ((unsigned char)text[i] >= 0x81 && i + 1 < text.size()) ? 2 : 1;
        char output[8];
        char* in = const_cast<char*>(text.data() + i);
        size_t inLeft = length;
        char* out = output;
        size_t outLeft = sizeof output;
        iconv(converter, NULL, NULL, NULL, NULL);
        // A control character converts without error but is escaped all the same: a typed newline
        // shows as \x0A and cannot break the report's line.
        if (iconv(converter, &in, &inLeft, &out, &outLeft) != (size_t)-1 &&
            !(length == 1 && (unsigned char)text[i] < 0x20)) {
            result.append(output, out - output);
        } else {
            char escape[8];
            snprintf(escape, sizeof escape, "\\x%02X", (unsigned char)text[i]);
            result += escape;
            // Only the first byte of a failed pair is given up: 0x81 0x20 gives \x81, and the
            // blank is then read on its own.
            length = 1;
        }
        i += length;
    }
    iconv_close(converter);
    return result;
}

int boxCount(const Edition& edition, BoxGroup group) {
    switch (group) {
        case CategoryBox: return edition.categoryRowCount;
        case SizeBox: return 9;
        case TBox: return 24;
        case NBox: return edition.nRowCount;
        case MBox: return edition.mRowCount;
    }
    // With no rows, any other group has each click ignored and each checked row reported as a
    // fault.
    return 0;
}

FuzzPort::FuzzPort(FuzzedDataProvider* answers)
    : edition(&eighthEdition),
      messagesShown(0),
      categoryBoxesUnticked(0),
      clipboardHoldsResult(false),
      answers(answers),
      paneGroup(-1) {
    memset(boxes, 0, sizeof boxes);
}

void FuzzPort::openPane(BoxGroup group) {
    // No pane is open at first, and -1 must not index boxes. Clearing the old pane here is enough:
    // ticks are stored only for groups that exist, so the group opened next is already blank.
    if (paneGroup >= 0) memset(boxes[paneGroup], 0, sizeof boxes[paneGroup]);
    edits[SolidSizeEdit].clear();
    edits[WholeSizeEdit].clear();
    paneGroup = group;
}

void FuzzPort::click(BoxGroup group, int row, bool ticked) {
    if (exists(group) && row >= 1 && row <= boxCount(*edition, group)) boxes[group][row] = ticked;
}

void FuzzPort::type(EditBox box, const Text& text) {
    if (paneGroup == SizeBox) edits[box] = text;
}

bool FuzzPort::box(BoxGroup group, int row) const {
    return exists(group) && boxes[group][row];
}

Text FuzzPort::edit(EditBox box) const {
    return edits[box];
}

void FuzzPort::startStep() {
    resultTexts.clear();
    clipboardCopies.clear();
    messagesShown = 0;
    categoryBoxesUnticked = 0;
}

void FuzzPort::checkRow(const char* call, BoxGroup group, int row) const {
    // Rows count from 1, which is why 24 T boxes need 25 places. The range is checked even for a
    // pane not on show, before setTick would drop the call.
    if (row < 1 || row > boxCount(*edition, group))
        fuzzFault(std::string(call) + " of " + boxGroupName(group) + " box " + std::to_string(row) +
                  ", which does not exist");
}

bool FuzzPort::isTicked(BoxGroup group, int row) {
    checkRow("isTicked", group, row);
    return box(group, row);
}

void FuzzPort::setTick(BoxGroup group, int row, bool ticked) {
    checkRow("setTick", group, row);
    // Counts calls, not changes: unticking a box that was already clear counts too.
    if (group == CategoryBox && !ticked) categoryBoxesUnticked++;
    // A box of a pane that is not on show has no window: the call goes
    // nowhere, as SendMessage to no window does.
    if (exists(group)) boxes[group][row] = ticked;
}

MessageAnswer FuzzPort::showMessage(MessageOwner, const Text& caption, const Text& text,
                                    MessageButtons buttons, MessageIcon) {
    messagesShown++;
    if (caption.empty() || text.empty()) fuzzFault("a message box without caption or text");
    if (buttons == OkButton) return AnsweredOk;
    // Only a question draws from the input. Once the input is used up, ConsumeBool gives false:
    // the answer is No, and copies take.
    bool yes = answers->ConsumeBool();
    if (getenv("QORVEX_FUZZ_TRACE"))
        fprintf(stderr, "  %s to \"%s\"\n", yes ? "Yes" : "No", readable(text).c_str());
    return yes ? AnsweredYes : AnsweredNo;
}

void FuzzPort::setResultText(const Text& text) {
    resultTexts.push_back(text);
}

void FuzzPort::setEditText(EditBox box, const Text& text) {
    if (paneGroup == SizeBox) edits[box] = text;
}

Text FuzzPort::editText(EditBox box) {
    // Stricter than setEditText, which drops the text when the size pane is not on show.
    if (paneGroup != SizeBox) fuzzFault("an edit of the size pane read while the pane is not on show");
    return edits[box];
}

bool FuzzPort::copyToClipboard(const Text& text) {
    // Recorded before the outcome is known, so refused copies are listed too; a refusal leaves the
    // earlier clipboard text in place.
    clipboardCopies.push_back(text);
    // Another program may hold the clipboard: some copies do not take.
    if (answers->ConsumeBool()) return false;
    clipboardHoldsResult = true;
    clipboard = text;
    return true;
}

bool FuzzPort::forgetCopiedResult() {
    clipboardHoldsResult = false;
    clipboard.clear();
    return true;
}

bool FuzzPort::writeResultFile(const Text& path, const Text& text) {
    files[path] = text;
    return true;
}

bool FuzzPort::deleteResultFile(const Text& path) {
    files.erase(path);
    return true;
}

PathKind FuzzPort::pathKind(const Text& path) {
    // The test for empty comes first because size() - 1 would wrap around.
    if (!path.empty() && (path[path.size() - 1] == '\\' || path[path.size() - 1] == '/')) return FolderAtPath;
    return files.count(path) ? FileAtPath : NothingAtPath;
}

LocalTime FuzzPort::localTime() {
    // A fixed time keeps a replayed input giving the same result.
    LocalTime time = {2026, 12, 25, 10, 15, 0, 540};
    return time;
}

}  // namespace qorvex
