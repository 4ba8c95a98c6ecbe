// The screen interface of the rules, made of Win32 calls on the kept
// handles of app/shell_win32.h.
#pragma once

#include "support/port.h"

namespace qorvex {

class Win32Port : public Port {
public:
    // A box of a pane that is not open reports unticked and takes no tick.
    // A category box is read from the case and set in the case and on the
    // screen; TakeCategoryTicks brings the case up to the user's clicks.
    bool isTicked(BoxGroup group, int row) override;
    void setTick(BoxGroup group, int row, bool ticked) override;

    MessageAnswer showMessage(MessageOwner owner, const Text& caption, const Text& text,
                              MessageButtons buttons, MessageIcon icon) override;

    void setResultText(const Text& text) override;
    // The size pane's edits; nothing to set or read while it is not open.
    void setEditText(EditBox box, const Text& text) override;
    Text editText(EditBox box) override;

    // Never waits for the clipboard: when another program holds it open,
    // the copy does not take. CF_TEXT keeps the Shift-JIS bytes; the
    // Unicode text is converted from code page 932, so that it does not
    // depend on the keyboard layout's locale at copy time. The private
    // format "Qorvex result" follows CF_LOCALE.
    bool copyToClipboard(const Text& text) override;
    // Looks for the private format without opening the clipboard; opens it
    // only to empty it, without waiting.
    bool forgetCopiedResult() override;
    // Handles sent, posted and paint messages meanwhile; the user's input
    // waits in the queue until the copy is done.
    void waitBeforeRetry(int milliseconds) override;
};

// The port every window procedure hands to the rules.
extern Win32Port shellPort;

// Takes the ticks of the main window's category boxes into the case, as the
// user (or another program) has left them, before a command reads the case.
void TakeCategoryTicks();

}  // namespace qorvex
