/*
 * Keeps in memory what a user interface, a clipboard and a result-file store would hold, so that
 * code written against the port runs without any of them. Overridden port methods append a
 * readable line to the call record, apart from the path, clock and character queries, then read or
 * change that state. Test-side methods change the same state silently or queue outcomes
 * beforehand, and each queue is used up from the front. Message boxes are checked against their
 * queue when shown, and whatever is left over is reported at the latest on destruction.
 */
#include "tests/fake_port.h"

#include <gtest/gtest.h>
#include <iconv.h>

#include <sstream>

#include "tests/sjis.h"

namespace qorvex {

namespace {

const char* ownerName(MessageOwner owner) {
    return owner == MainWindowOwner ? "main window" : "size pane";
}

const char* buttonsName(MessageButtons buttons) {
    return buttons == OkButton ? "MB_OK" : "MB_YESNO";
}

const char* iconName(MessageIcon icon) {
    switch (icon) {
        case NoIcon: return "no icon";
        case WarningIcon: return "MB_ICONWARNING";
        case QuestionIcon: return "MB_ICONQUESTION";
        case InformationIcon: return "MB_ICONINFORMATION";
    }
    // Reached only by a value outside the four icons, so a bad cast still gives a printable
    // description.
    return "?";
}

// The same wording goes into the call record and into failure messages, so a test that searches
// the calls for a box must match this format. Caption and text are converted to UTF-8 for that.
std::string describe(MessageOwner owner, const Text& caption, const Text& text, MessageButtons buttons,
                     MessageIcon icon) {
    std::ostringstream out;
    out << "message box (" << ownerName(owner) << ", caption \"" << toUtf8(caption) << "\", text \""
        << toUtf8(text) << "\", " << buttonsName(buttons) << ", " << iconName(icon) << ")";
    return out.str();
}

}  // namespace

// The clock's last field is the offset from UTC in minutes: 9 * 60 = 540 for +09:00.
FakePort::FakePort() : clipboardHoldsResult(false), waitedMilliseconds(0) {
    LocalTime christmasMorning = {2026, 12, 25, 10, 15, 0, 9 * 60};
    now = christmasMorning;
}

// A test that never calls the check itself still fails here for boxes left in the queue.
FakePort::~FakePort() {
    verifyAllMessagesShown();
}

void FakePort::expectMessage(MessageOwner owner, const Text& caption, const Text& text,
                             MessageButtons buttons, MessageIcon icon, MessageAnswer answer) {
    ExpectedMessage message = {owner, caption, text, buttons, icon, answer};
    expectedMessages.push_back(message);
}

// ADD_FAILURE does not stop the test, so each leftover box gets its own report. Emptying the queue
// afterwards keeps the destructor's call from reporting them again.
void FakePort::verifyAllMessagesShown() {
    for (size_t i = 0; i < expectedMessages.size(); i++) {
        const ExpectedMessage& m = expectedMessages[i];
        ADD_FAILURE() << "expected " << describe(m.owner, m.caption, m.text, m.buttons, m.icon)
                      << " was never shown";
    }
    expectedMessages.clear();
}

void FakePort::tick(BoxGroup group, int row, bool ticked) {
    boxes[std::make_pair(group, row)] = ticked;
}

// Looks up with find, so asking about a box never set gives false and adds no entry.
bool FakePort::ticked(BoxGroup group, int row) const {
    std::map<std::pair<int, int>, bool>::const_iterator found = boxes.find(std::make_pair(group, row));
    return found != boxes.end() && found->second;
}

// The map is sorted by group and then row, which gives the row order without a sort. With row 0
// ticked, row 2 unticked and row 3 ticked, the result is 0, 3.
std::vector<int> FakePort::tickedRows(BoxGroup group) const {
    std::vector<int> rows;
    for (std::map<std::pair<int, int>, bool>::const_iterator it = boxes.begin(); it != boxes.end(); ++it)
        if (it->first.first == group && it->second) rows.push_back(it->first.second);
    return rows;
}

void FakePort::type(EditBox box, const Text& text) {
    edits[box] = text;
}

Text FakePort::edit(EditBox box) const {
    std::map<int, Text>::const_iterator found = edits.find(box);
    return found == edits.end() ? Text() : found->second;
}

void FakePort::queueCopyOutcome(bool takes) {
    copyOutcomes.push_back(takes);
}

// Dropping the flag makes a later forgetCopiedResult leave this text in place.
void FakePort::putForeignText(const Text& text) {
    clipboard = text;
    clipboardHoldsResult = false;
}

void FakePort::queueForgetOutcome(bool takes) {
    forgetOutcomes.push_back(takes);
}

// With calls "isTicked", "setTick", "setTick", the prefix "setTick" gives 1, or 2 when the last is
// wanted. An empty prefix matches any call.
int FakePort::callIndex(const std::string& prefix, bool last) const {
    int found = -1;
    for (size_t i = 0; i < calls.size(); i++) {
        if (calls[i].compare(0, prefix.size(), prefix) != 0) continue;
        found = static_cast<int>(i);
        if (!last) break;
    }
    return found;
}

// Only the history goes: ticks, edit texts, clipboard, files, expected boxes and queued outcomes
// stay, so a test can clear between two steps of one scenario.
void FakePort::clearRecords() {
    calls.clear();
    resultTexts.clear();
    clipboardCopies.clear();
    shownMessages.clear();
    waitedMilliseconds = 0;
}

bool FakePort::isTicked(BoxGroup group, int row) {
    std::ostringstream out;
    out << "isTicked " << boxGroupName(group) << " " << row;
    calls.push_back(out.str());
    return ticked(group, row);
}

void FakePort::setTick(BoxGroup group, int row, bool ticked) {
    std::ostringstream out;
    out << "setTick " << boxGroupName(group) << " " << row << " " << (ticked ? "ticked" : "unticked");
    calls.push_back(out.str());
    tick(group, row, ticked);
}

MessageAnswer FakePort::showMessage(MessageOwner owner, const Text& caption, const Text& text,
                                    MessageButtons buttons, MessageIcon icon) {
    calls.push_back("showMessage " + describe(owner, caption, text, buttons, icon));
    ExpectedMessage shown = {owner, caption, text, buttons, icon, AnsweredOk};
    // With nothing queued the code under test still needs an answer to go on: No for a yes/no box,
    // OK for others.
    if (expectedMessages.empty()) {
        ADD_FAILURE() << "unexpected " << describe(owner, caption, text, buttons, icon);
        shown.answer = buttons == YesNoButtons ? AnsweredNo : AnsweredOk;
        shownMessages.push_back(shown);
        return shown.answer;
    }
    ExpectedMessage expected = expectedMessages.front();
    expectedMessages.pop_front();
    // A box that differs still uses up the expected one and gets its answer, so one mismatch does
    // not shift the boxes that follow.
    if (expected.owner != owner || expected.caption != caption || expected.text != text ||
        expected.buttons != buttons || expected.icon != icon) {
        ADD_FAILURE() << "shown " << describe(owner, caption, text, buttons, icon) << ", expected "
                      << describe(expected.owner, expected.caption, expected.text, expected.buttons,
                                  expected.icon);
    }
    shown.answer = expected.answer;
    shownMessages.push_back(shown);
    return expected.answer;
}

void FakePort::setResultText(const Text& text) {
    calls.push_back("setResultText \"" + toUtf8(text) + "\"");
    resultTexts.push_back(text);
}

void FakePort::setEditText(EditBox box, const Text& text) {
    calls.push_back(std::string("setEditText ") + (box == SolidSizeEdit ? "solid" : "whole") + " \"" +
                    toUtf8(text) + "\"");
    edits[box] = text;
}

Text FakePort::editText(EditBox box) {
    calls.push_back(std::string("editText ") + (box == SolidSizeEdit ? "solid" : "whole"));
    return edit(box);
}

// The attempt is recorded even when it fails; a failed copy leaves the clipboard and its flag as
// they were.
bool FakePort::copyToClipboard(const Text& text) {
    calls.push_back("copyToClipboard \"" + toUtf8(text) + "\"");
    clipboardCopies.push_back(text);
    bool takes = true;
    if (!copyOutcomes.empty()) {
        takes = copyOutcomes.front();
        copyOutcomes.pop_front();
    }
    if (takes) {
        clipboard = text;
        clipboardHoldsResult = true;
    }
    return takes;
}

bool FakePort::forgetCopiedResult() {
    calls.push_back("forgetCopiedResult");
    bool takes = true;
    // The outcome is taken before the clipboard is looked at, so a queued false is used up even by
    // a try that finds no result and returns true.
    if (!forgetOutcomes.empty()) {
        takes = forgetOutcomes.front();
        forgetOutcomes.pop_front();
    }
    if (!clipboardHoldsResult) return true;
    if (!takes) return false;
    clipboard.clear();
    clipboardHoldsResult = false;
    return true;
}

void FakePort::waitBeforeRetry(int milliseconds) {
    calls.push_back("waitBeforeRetry " + std::to_string(milliseconds));
    waitedMilliseconds += milliseconds;
}

void FakePort::addFolder(const Text& folder) {
    folders.insert(folder);
}

void FakePort::queueWriteOutcome(bool takes) {
    writeOutcomes.push_back(takes);
}

void FakePort::queueDeleteOutcome(bool takes) {
    deleteOutcomes.push_back(takes);
}

void FakePort::holdFile(const Text& path, bool held) {
    if (held)
        heldFiles.insert(path);
    else
        heldFiles.erase(path);
}

namespace {

// Takes the queue by reference because it removes what it returns. With only false queued, the
// first call gives false and the next true.
bool nextOutcome(std::deque<bool>& outcomes) {
    if (outcomes.empty()) return true;
    bool takes = outcomes.front();
    outcomes.pop_front();
    return takes;
}

// The text converted by iconv, or empty when any of it does not convert.
Text iconvText(const char* to, const char* from, const Text& text) {
    iconv_t converter = iconv_open(to, from);
    if (converter == (iconv_t)-1) return Text();
    // Room for four output bytes per input byte, plus four. A three-byte character gets 16 bytes;
    // if two are written, outLeft is 14 and the resize below keeps 2.
    Text converted(4 * text.size() + 4, '\0');
    char* in = const_cast<char*>(text.data());
    size_t inLeft = text.size();
    char* out = &converted[0];
    size_t outLeft = converted.size();
    size_t done = iconv(converter, &in, &inLeft, &out, &outLeft);
    iconv_close(converter);
    if (done == (size_t)-1 || inLeft != 0) return Text();
    converted.resize(converted.size() - outLeft);
    return converted;
}

}  // namespace

// When the first conversion fails, its empty text converts back to empty, which differs from a
// non-empty character, so the result is empty too.
Text FakePort::shiftJisCharacter(const Text& character) {
    Text shiftJis = iconvText("CP932", "UTF-8", character);
    return iconvText("UTF-8", "CP932", shiftJis) == character ? shiftJis : Text();
}

bool FakePort::writeResultFile(const Text& path, const Text& text) {
    calls.push_back("writeResultFile " + toUtf8(path));
    // The held check comes first, so a write refused by a held file leaves the queued outcomes for
    // later writes.
    if (heldFiles.count(path) || !nextOutcome(writeOutcomes)) return false;
    files[path] = text;
    return true;
}

bool FakePort::deleteResultFile(const Text& path) {
    calls.push_back("deleteResultFile " + toUtf8(path));
    // Deleting a file that is not there succeeds, and uses up no queued outcome.
    if (files.count(path) == 0) return true;
    if (heldFiles.count(path) || !nextOutcome(deleteOutcomes)) return false;
    files.erase(path);
    return true;
}

// A folder stored with its final separator is found either way, one stored without it only as
// written. Folders win over a file of the same path.
PathKind FakePort::pathKind(const Text& path) {
    // A folder answers with its last separator or without it, as on Windows.
    if (folders.count(path) || folders.count(path + "\\")) return FolderAtPath;
    return files.count(path) ? FileAtPath : NothingAtPath;
}

LocalTime FakePort::localTime() {
    return now;
}

}  // namespace qorvex
