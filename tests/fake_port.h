// A scripted stand-in for the screen: it holds the ticks of every box and the
// texts of the edit boxes, records every call, answers message boxes from a
// queue of expected boxes, and fails the test on a box it was not told to
// expect, one that differs from the expected one, or one left unanswered.
#pragma once

#include <deque>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "support/port.h"
#include "tests/box_group_name.h"

namespace qorvex {

struct ExpectedMessage {
    MessageOwner owner;
    Text caption;
    Text text;
    MessageButtons buttons;
    MessageIcon icon;
    MessageAnswer answer;
};

class FakePort : public Port {
public:
    FakePort();
    ~FakePort();

    // Queue a message box that the code under test must show next, and the
    // answer the user gives to it.
    void expectMessage(MessageOwner owner, const Text& caption, const Text& text, MessageButtons buttons,
                       MessageIcon icon, MessageAnswer answer);
    // Fails the test for every expected box not shown; clears the queue.
    void verifyAllMessagesShown();

    // Sets a box's tick as the user would, without recording a call.
    void tick(BoxGroup group, int row, bool ticked = true);
    bool ticked(BoxGroup group, int row) const;
    // The rows of the group that are ticked, in row order.
    std::vector<int> tickedRows(BoxGroup group) const;

    // Types into an edit box, without recording a call.
    void type(EditBox box, const Text& text);
    Text edit(EditBox box) const;

    // Makes the next copies fail (false) or take (true), in order; the
    // copies after the queue take.
    void queueCopyOutcome(bool takes);

    // Another program's text on the clipboard, as its copy leaves it: no
    // result of the program.
    void putForeignText(const Text& text);
    // Makes the next tries to forget a result fail (false: another program
    // holds the clipboard open) or take (true), in order; the tries after the
    // queue take.
    void queueForgetOutcome(bool takes);

    // A folder that exists, as pathKind answers, asked with its last
    // separator or without: "C:\\Records\\". A file is a path of files.
    void addFolder(const Text& folder);
    // Makes the next writes (or deletes) of a result file fail (false: a
    // read-only folder, a reader holding the file) or take (true), in order;
    // those after the queue take.
    void queueWriteOutcome(bool takes);
    void queueDeleteOutcome(bool takes);
    // A reader holds the file open without delete sharing (true) until it
    // lets it go (false): every write and delete of that path fails
    // meanwhile.
    void holdFile(const Text& path, bool held = true);

    // Index in `calls` of the first (or the last) call that starts with the
    // prefix; -1 if there is none.
    int callIndex(const std::string& prefix, bool last = false) const;

    // Forgets the recorded calls, result texts, clipboard copies and waits.
    void clearRecords();

    // Everything recorded, oldest first.
    std::vector<std::string> calls;  // one readable line per port call (UTF-8)
    std::vector<Text> resultTexts;   // every text put into the result box
    std::vector<Text> clipboardCopies;
    std::vector<ExpectedMessage> shownMessages;
    Text clipboard;             // what the clipboard holds now
    bool clipboardHoldsResult;  // it holds a copy of the program, with its private format
    int waitedMilliseconds;     // all the waits before a retry together
    // The result files by path, as written (the Shift-JIS text the port
    // turns into UTF-8).
    std::map<Text, Text> files;
    // What localTime gives: 2026-12-25 10:15:00 +09:00 unless set.
    LocalTime now;

    // Port: a wait before a retry is recorded; no time passes.
    void waitBeforeRetry(int milliseconds) override;

    // Port
    bool isTicked(BoxGroup group, int row) override;
    void setTick(BoxGroup group, int row, bool ticked) override;
    MessageAnswer showMessage(MessageOwner owner, const Text& caption, const Text& text,
                              MessageButtons buttons, MessageIcon icon) override;
    void setResultText(const Text& text) override;
    void setEditText(EditBox box, const Text& text) override;
    Text editText(EditBox box) override;
    bool copyToClipboard(const Text& text) override;
    // Empties a clipboard that holds a result, unless the queue says it is
    // held; a clipboard with anything else is left alone and gives true.
    bool forgetCopiedResult() override;
    // Code page 932 as glibc's iconv has it, the character kept only when
    // it converts back to itself.
    Text shiftJisCharacter(const Text& character) override;
    bool writeResultFile(const Text& path, const Text& text) override;
    bool deleteResultFile(const Text& path) override;
    PathKind pathKind(const Text& path) override;
    LocalTime localTime() override;

private:
    std::map<std::pair<int, int>, bool> boxes;
    std::map<int, Text> edits;
    std::deque<ExpectedMessage> expectedMessages;
    std::deque<bool> copyOutcomes;
    std::deque<bool> forgetOutcomes;
    std::deque<bool> writeOutcomes;
    std::deque<bool> deleteOutcomes;
    std::set<Text> folders;
    std::set<Text> heldFiles;
};

}  // namespace qorvex
