// The narrow interface through which the staging rules reach the controls,
// the message boxes and the clipboard. They never draw: every window paints
// itself from the case. The Windows program implements it with Win32 calls;
// the tests implement it with a scripted fake.
#pragma once

#include <stdint.h>

#include "support/text.h"

namespace qorvex {

// Check boxes are named by group and row: size 1-9, T 1-24, and the edition's
// category, N and M rows (the 8th: category 1-20, N 1-11, M 1-9; the 9th:
// category 1-22, N 1-12, M 1-9).
enum BoxGroup { CategoryBox, SizeBox, TBox, NBox, MBox };

// The two diameter fields of the size pane.
enum EditBox { SolidSizeEdit, WholeSizeEdit };

// Owner of a modal message box.
enum MessageOwner { MainWindowOwner, SizePaneOwner };

enum MessageButtons { OkButton, YesNoButtons };
enum MessageIcon { NoIcon, WarningIcon, QuestionIcon, InformationIcon };
enum MessageAnswer { AnsweredOk, AnsweredYes, AnsweredNo };

// The local time of a result, and its offset from UTC in minutes (east
// positive): Japan is +540.
struct LocalTime {
    int year;
    int month;
    int day;
    int hour;
    int minute;
    int second;
    int offsetMinutes;
};

// What a path names on the file system.
enum PathKind { NothingAtPath, FileAtPath, FolderAtPath };

// A COLORREF: 0x00BBGGRR.
typedef uint32_t TextColour;
const TextColour black = 0x00000000;
const TextColour red = 0x000000FF;
const TextColour magenta = 0x00FF00FF;

// A text a window paints at a point of its client area, on opaque white in
// the label font.
struct ColouredText {
    int x;
    int y;
    Text text;
    TextColour colour;
};

class Port {
public:
    virtual ~Port() {}

    // BM_GETCHECK: true for BST_CHECKED. The Windows program answers for a
    // category box from the case, which follows the boxes.
    virtual bool isTicked(BoxGroup group, int row) = 0;
    // BM_SETCHECK with BST_CHECKED or BST_UNCHECKED; for a category box the
    // case's tick too.
    virtual void setTick(BoxGroup group, int row, bool ticked) = 0;

    // MessageBoxA; waits for the answer.
    virtual MessageAnswer showMessage(MessageOwner owner, const Text& caption, const Text& text,
                                      MessageButtons buttons, MessageIcon icon) = 0;

    // SetWindowTextA on the result box.
    virtual void setResultText(const Text& text) = 0;
    // WM_SETTEXT on an edit box of the size pane.
    virtual void setEditText(EditBox box, const Text& text) = 0;
    // GetWindowTextLengthA and GetWindowTextA of an edit box of the size pane.
    virtual Text editText(EditBox box) = 0;

    // Puts the text on the clipboard as CF_TEXT, with its Unicode form and
    // the Japanese locale beside it; false when the copy did not take.
    virtual bool copyToClipboard(const Text& text) = 0;

    // Every copy above carries a private format of the program beside the
    // texts. When the clipboard holds one, from this copy of the program or
    // an earlier one, it is emptied; anything else is left as it is. False
    // when a result stays on it (another program holds it open).
    virtual bool forgetCopiedResult() = 0;

    // The Shift-JIS bytes of one character of a caller's text (UTF-8), as
    // code page 932 has that very character; empty when it has none. No
    // look-alike ("best fit"): "ü" is not "u", "¥" not a backslash, "〜" not "～".
    virtual Text shiftJisCharacter(const Text& character) = 0;

    // The result file a calling program asked for, its path as the caller
    // gave it (UTF-8, support/caller_text.h). Writes the text, given in
    // Shift-JIS, as UTF-8: first into a temporary file in the same folder,
    // flushed, then moved over the file, so that a reader sees the old file
    // or the new one, never a part. False when the file is not the new one.
    virtual bool writeResultFile(const Text& path, const Text& text) = 0;
    // Deletes the file; true when no file is left at the path (also when
    // there was none).
    virtual bool deleteResultFile(const Text& path) = 0;
    // What the path names now.
    virtual PathKind pathKind(const Text& path) = 0;
    // The clock, for the time a result file gives.
    virtual LocalTime localTime() = 0;

    // Lets about this many milliseconds pass while the windows go on
    // painting and answering other programs, before a copy is tried again.
    virtual void waitBeforeRetry(int milliseconds) = 0;
};

}  // namespace qorvex
