// The screen interface of the rules, made of Win32 calls on the handles
// the main window keeps.
#pragma once

#include <windows.h>

#include "support/port.h"

namespace qorvex {

class MainWindow;

class Win32Port : public Port {
public:
    // Reaches the screen through the main window's handles and its case.
    explicit Win32Port(MainWindow& mainWindow);

    // A box of a pane that is not open reports unticked and takes no tick.
    // A category box is read from the case and set in the case and on the
    // screen; the main window brings the case up to the user's clicks
    // before each command.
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
    // format "Qorvex result" follows CF_LOCALE, then the registered formats
    // "CanIncludeInClipboardHistory" and "CanUploadToCloudClipboard", each a
    // DWORD 0, which keep the result out of the clipboard history and the
    // cloud clipboard.
    bool copyToClipboard(const Text& text) override;
    // WideCharToMultiByte of code page 932 with WC_NO_BEST_FIT_CHARS, and
    // the bytes converted back must give the character again.
    Text shiftJisCharacter(const Text& character) override;
    // The temporary file is "~qv" and four hexadecimal digits of the
    // process id, ".tmp", beside the result file; the paths go to the wide
    // calls as the exact UTF-16 the caller gave, the text through code page
    // 932.
    bool writeResultFile(const Text& path, const Text& text) override;
    bool deleteResultFile(const Text& path) override;
    PathKind pathKind(const Text& path) override;
    LocalTime localTime() override;

    // Looks for the private format without opening the clipboard; opens it
    // only to empty it, without waiting.
    bool forgetCopiedResult() override;
    // Handles sent, posted and paint messages meanwhile; the user's input
    // waits in the queue until the copy is done.
    void waitBeforeRetry(int milliseconds) override;

    // How many message boxes the rules have shown so far.
    int messagesShown() const { return messageCount; }

    // The kept handle of a box, or NULL for a row outside the group in the
    // edition in force or a box of a pane that is not open.
    HWND boxHandle(BoxGroup group, int row) const;

private:
    Win32Port(const Win32Port&);
    Win32Port& operator=(const Win32Port&);

    HWND editHandle(EditBox box) const;
    HWND messageOwnerWindow(MessageOwner owner) const;
    UINT clipboardResultFormat();

    MainWindow& mainWindow;
    // The private clipboard format, registered at its first use; 0 when the
    // name cannot be registered.
    UINT resultFormat;
    bool resultFormatRegistered;
    int messageCount;
};

}  // namespace qorvex
