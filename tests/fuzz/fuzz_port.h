// The screen as the fuzz targets see it: it holds the ticks of the boxes that
// exist (the category boxes and those of the one pane on show), the texts of
// the size pane's edits and the texts put into the result box and on the
// clipboard. Yes/No
// questions are answered from the fuzz input. Any call that no window could
// take (a row outside its group) is a fault.
#pragma once

#include <fuzzer/FuzzedDataProvider.h>

#include <map>
#include <string>
#include <vector>

#include "staging/edition.h"
#include "support/port.h"

namespace qorvex {

// Reports a broken rule with the input's own words and aborts, so that
// libFuzzer keeps the input that led here.
[[noreturn]] void fuzzFault(const std::string& what);

// The text of code page 932 in UTF-8, for fault reports.
std::string readable(const Text& text);

// Rows of each box group: category 20, size 9, T 24, N 11, M 9.
int boxCount(const Edition& edition, BoxGroup group);

class FuzzPort : public Port {
public:
    explicit FuzzPort(FuzzedDataProvider* answers);

    // The edition whose boxes exist; the 8th until told otherwise.
    const Edition* edition;

    // Destroys the pane on show with its boxes and edits, and creates the
    // pane of the group (SizeBox, TBox, NBox or MBox) with unticked boxes
    // and empty edits.
    void openPane(BoxGroup group);

    // The user's own clicks and typing; ignored where no such control exists.
    void click(BoxGroup group, int row, bool ticked);
    void type(EditBox box, const Text& text);

    bool box(BoxGroup group, int row) const;
    Text edit(EditBox box) const;

    // Forgets what the last step recorded.
    void startStep();

    // Recorded since startStep.
    std::vector<Text> resultTexts;
    std::vector<Text> clipboardCopies;
    int messagesShown;
    int categoryBoxesUnticked;  // every refresh of a category group unticks its boxes first

    // Port: no time passes; another program's hold on the clipboard is
    // what the fuzz input says of each copy.
    void waitBeforeRetry(int) override {}

    // Port
    bool isTicked(BoxGroup group, int row) override;
    void setTick(BoxGroup group, int row, bool ticked) override;
    MessageAnswer showMessage(MessageOwner owner, const Text& caption, const Text& text,
                              MessageButtons buttons, MessageIcon icon) override;
    void setResultText(const Text& text) override;
    void setEditText(EditBox box, const Text& text) override;
    Text editText(EditBox box) override;
    bool copyToClipboard(const Text& text) override;
    // Always takes: the fuzz input decides the copies only.
    bool forgetCopiedResult() override;

    // What the clipboard holds: the text of the last copy that took, while
    // no result has been forgotten since.
    bool clipboardHoldsResult;
    Text clipboard;

    // The result files by path, as last written; a write never fails here.
    // A folder is a path that ends in a separator; it exists.
    bool writeResultFile(const Text& path, const Text& text) override;
    bool deleteResultFile(const Text& path) override;
    PathKind pathKind(const Text& path) override;
    LocalTime localTime() override;
    std::map<Text, Text> files;
    // No character beyond ASCII is shown as itself: its code point stands
    // in its place.
    Text shiftJisCharacter(const Text&) override { return Text(); }

private:
    bool exists(BoxGroup group) const { return group == CategoryBox || group == paneGroup; }
    void checkRow(const char* call, BoxGroup group, int row) const;

    FuzzedDataProvider* answers;
    int paneGroup;  // the BoxGroup of the pane on show, or -1
    bool boxes[5][25];
    Text edits[2];
};

}  // namespace qorvex
