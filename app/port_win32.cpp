/*
 * Carries out what the rules ask of the screen, the clipboard, the result file and the clock, with
 * Win32 calls on the handles and the case held by the main window. Each box call goes through one
 * lookup that turns a group and row into a handle, or NULL when there is none. A clipboard copy
 * prepares its memory blocks before it opens the clipboard, and marks the result with a private
 * format by which a later call finds it and takes it off. Text is Shift-JIS inside the program and
 * becomes UTF-16 or UTF-8 only on its way out.
 */
#include <windows.h>

#include <string.h>

#include <algorithm>
#include <vector>

#include "app/port_win32.h"

#include "app/caller_text_win32.h"
#include "app/main_window_win32.h"
#include "app/result_file.h"
#include "panes/scoped_win32.h"

namespace qorvex {

namespace {

// CF_LOCALE of the result text: Japanese (Japan).
const LCID japaneseLocale = 0x0411;
const UINT shiftJisCodePage = 932;

// The private clipboard format that marks a copy as a result of the program,
// registered by name so that every copy, earlier or later, knows it. Its one
// byte means nothing: the format's presence is the mark. 0 when the name
// cannot be registered: the copies are then not marked.
const char* const resultFormatName = "Qorvex result";
// Windows 10 and 11 leave a copy that carries these, each a DWORD 0, out of
// the clipboard history (Win+V) and the cloud clipboard; older Windows
// ignore them.
const char* const historyFormatName = "CanIncludeInClipboardHistory";
const char* const cloudFormatName = "CanUploadToCloudClipboard";

// A movable block holding the bytes, for the clipboard; NULL when it could
// not be made.
HGLOBAL clipboardBlock(const void* bytes, size_t size) {
    // SetClipboardData takes movable memory, so a fixed block would not do here.
    ScopedGlobalMemory block(GlobalAlloc(GMEM_MOVEABLE, size));
    if (!block.get()) return NULL;
    {
        // The inner scope ends the lock before the block is handed on, since the clipboard must
        // get it unlocked.
        ScopedGlobalLock locked(block.get());
        if (!locked.get()) return NULL;
        memcpy(locked.get(), bytes, size);
    }
    return block.detach();
}

// The text in UTF-16, NUL included.
std::vector<WCHAR> unicodeOfShiftJis(const Text& text) {
    int length = static_cast<int>(text.size());
    // The length leaves out the NUL, so the conversion writes none; the extra zero element
    // supplies it. One ASCII letter and one two-byte character are 3 bytes, need 2 units and give
    // a vector of 3. Empty text skips both calls, which fail on a length of 0, and gives the NUL
    // alone.
    int needed = length > 0 ? MultiByteToWideChar(shiftJisCodePage, 0, text.data(), length, NULL, 0) : 0;
    std::vector<WCHAR> unicode(needed + 1, 0);
    if (needed > 0) MultiByteToWideChar(shiftJisCodePage, 0, text.data(), length, &unicode[0], needed);
    return unicode;
}

UINT messageStyle(MessageButtons buttons, MessageIcon icon) {
    UINT style = buttons == YesNoButtons ? MB_YESNO : MB_OK;
    if (icon == WarningIcon) style |= MB_ICONWARNING;
    if (icon == QuestionIcon) style |= MB_ICONQUESTION;
    if (icon == InformationIcon) style |= MB_ICONINFORMATION;
    return style;
}

}  // namespace

// Only the reference is stored and nothing is read through it: the port is itself a member of the
// main window, built before paneArea and resultBox.
Win32Port::Win32Port(MainWindow& mainWindow)
    : mainWindow(mainWindow), resultFormat(0), resultFormatRegistered(false), messageCount(0) {}

// Rows count from 1, and the range is checked before the array is indexed, so row 0 gives NULL.
// The category, N and M limits come from the edition in force; the size and T limits are fixed.
HWND Win32Port::boxHandle(BoxGroup group, int row) const {
    const Edition& edition = *mainWindow.staging.edition;
    const PaneControls& pane = mainWindow.paneArea.controls();
    switch (group) {
        case CategoryBox:
            return row >= 1 && row <= edition.categoryRowCount ? mainWindow.categoryBoxes[row] : NULL;
        case SizeBox: return row >= 1 && row <= sizeRowCount ? pane.sizeBoxes[row] : NULL;
        case TBox: return row >= 1 && row <= tRowCount ? pane.tBoxes[row] : NULL;
        case NBox: return row >= 1 && row <= edition.nRowCount ? pane.nBoxes[row] : NULL;
        case MBox: return row >= 1 && row <= edition.mRowCount ? pane.mBoxes[row] : NULL;
    }
    return NULL;
}

HWND Win32Port::editHandle(EditBox box) const {
    const PaneControls& pane = mainWindow.paneArea.controls();
    return box == SolidSizeEdit ? pane.solidSizeEdit : pane.wholeSizeEdit;
}

// A message meant for the size pane falls back to the main window while that pane has no handle.
HWND Win32Port::messageOwnerWindow(MessageOwner owner) const {
    HWND sizePane = mainWindow.paneArea.controls().sizePane;
    if (owner == SizePaneOwner && sizePane) return sizePane;
    return mainWindow.window;
}

UINT Win32Port::clipboardResultFormat() {
    // The flag is kept apart from the format because 0 is also an outcome: a failed registration
    // is remembered and not tried again.
    if (!resultFormatRegistered) {
        resultFormat = RegisterClipboardFormatA(resultFormatName);
        resultFormatRegistered = true;
    }
    return resultFormat;
}

bool Win32Port::isTicked(BoxGroup group, int row) {
    HWND box = boxHandle(group, row);
    // A handle proves that the row is in range, so it must be tested before the row indexes the
    // case.
    if (group == CategoryBox) return box && mainWindow.staging.categoryTable.categoryRows[row].ticked;
    return box && SendMessageA(box, BM_GETCHECK, 0, 0) == BST_CHECKED;
}

void Win32Port::setTick(BoxGroup group, int row, bool ticked) {
    HWND box = boxHandle(group, row);
    if (!box) return;
    // Both places are written because isTicked reads a category box from the case, while the user
    // sees the control.
    if (group == CategoryBox) mainWindow.staging.categoryTable.categoryRows[row].ticked = ticked;
    SendMessageA(box, BM_SETCHECK, ticked ? BST_CHECKED : BST_UNCHECKED, 0);
}

MessageAnswer Win32Port::showMessage(MessageOwner owner, const Text& caption, const Text& text,
                                     MessageButtons buttons, MessageIcon icon) {
    // Counted before the box opens, so the count has already risen while MessageBoxA runs its own
    // message loop.
    messageCount++;
    int answer =
        MessageBoxA(messageOwnerWindow(owner), text.c_str(), caption.c_str(), messageStyle(buttons, icon));
    // Any answer but Yes or No ends as AnsweredOk, including the 0 that MessageBoxA returns when
    // it cannot show the box.
    if (answer == IDYES) return AnsweredYes;
    if (answer == IDNO) return AnsweredNo;
    return AnsweredOk;
}

void Win32Port::setResultText(const Text& text) {
    if (mainWindow.resultBox) SetWindowTextA(mainWindow.resultBox, text.c_str());
}

void Win32Port::setEditText(EditBox box, const Text& text) {
    HWND edit = editHandle(box);
    if (edit) SendMessageA(edit, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()));
}

Text Win32Port::editText(EditBox box) {
    HWND edit = editHandle(box);
    if (!edit) return Text();
    int length = GetWindowTextLengthA(edit);
    if (length <= 0) return Text();
    // One more than the length, for the NUL. The reported length can exceed the real one, so the
    // text is built from the number of characters copied.
    std::vector<char> buffer(length + 1);
    int copied = GetWindowTextA(edit, &buffer[0], length + 1);
    if (copied < 0) copied = 0;
    return Text(&buffer[0], copied);
}

bool Win32Port::copyToClipboard(const Text& text) {
    ScopedGlobalMemory ansiBlock(clipboardBlock(text.c_str(), text.size() + 1));
    std::vector<WCHAR> unicode = unicodeOfShiftJis(text);
    ScopedGlobalMemory unicodeBlock(clipboardBlock(&unicode[0], unicode.size() * sizeof(WCHAR)));
    LCID japanese = japaneseLocale;
    ScopedGlobalMemory localeBlock(clipboardBlock(&japanese, sizeof(japanese)));
    const char mark = 1;
    UINT resultFormat = clipboardResultFormat();
    ScopedGlobalMemory markBlock(resultFormat ? clipboardBlock(&mark, sizeof(mark)) : NULL);
    const DWORD notAllowed = 0;
    UINT historyFormat = RegisterClipboardFormatA(historyFormatName);
    UINT cloudFormat = RegisterClipboardFormatA(cloudFormatName);
    ScopedGlobalMemory historyBlock(historyFormat ? clipboardBlock(&notAllowed, sizeof(notAllowed)) : NULL);
    ScopedGlobalMemory cloudBlock(cloudFormat ? clipboardBlock(&notAllowed, sizeof(notAllowed)) : NULL);

    // Checked while the earlier clipboard content is still untouched. The mark is required only if
    // its format could be registered; the history and cloud blocks are optional, and the copy goes
    // on without them.
    if (!ansiBlock.get() || !unicodeBlock.get() || !localeBlock.get() || (!markBlock.get() && resultFormat))
        return false;
    // OpenClipboard does not wait: while another program holds the
    // clipboard it fails at once and the copy does not take.
    ScopedClipboard clipboard(mainWindow.window);
    // The clipboard is opened for the main window because EmptyClipboard makes that window the
    // owner; with no owner SetClipboardData would fail.
    if (!clipboard.opened()) return false;
    EmptyClipboard();
    // Each block the clipboard takes belongs to it from then on.
    if (SetClipboardData(CF_TEXT, ansiBlock.get())) ansiBlock.detach();
    // A refused block stays in its holder, and the return value below reads a handle still held as
    // a failed copy. A refused locale block does not count.
    if (SetClipboardData(CF_UNICODETEXT, unicodeBlock.get())) unicodeBlock.detach();
    if (SetClipboardData(CF_LOCALE, localeBlock.get())) localeBlock.detach();
    if (markBlock.get() && SetClipboardData(resultFormat, markBlock.get())) markBlock.detach();
    if (historyBlock.get() && SetClipboardData(historyFormat, historyBlock.get())) historyBlock.detach();
    if (cloudBlock.get() && SetClipboardData(cloudFormat, cloudBlock.get())) cloudBlock.detach();
    // An unmarked result could not be taken off again by a later case.
    return !ansiBlock.get() && !unicodeBlock.get() && !markBlock.get();
}

// False means that the clipboard could not be opened or emptied, so a marked result may still be
// there and the call can be repeated.
bool Win32Port::forgetCopiedResult() {
    UINT resultFormat = clipboardResultFormat();
    // With no registered format no copy was marked, so there is nothing to take off.
    if (!resultFormat || !IsClipboardFormatAvailable(resultFormat)) return true;
    ScopedClipboard clipboard(mainWindow.window);
    if (!clipboard.opened()) return false;
    // Another program may have put its own content there meanwhile.
    return !IsClipboardFormatAvailable(resultFormat) || EmptyClipboard();
}

void Win32Port::waitBeforeRetry(int milliseconds) {
    const UINT waitedFor = QS_SENDMESSAGE | QS_POSTMESSAGE | QS_TIMER | QS_PAINT;
    // PM_QS_POSTMESSAGE covers timer messages as well, which is why QS_TIMER is waited for above
    // without a flag of its own here.
    const UINT handled = PM_REMOVE | PM_QS_SENDMESSAGE | PM_QS_POSTMESSAGE | PM_QS_PAINT;
    DWORD start = GetTickCount();
    for (;;) {
        MSG message;
        // The queue is drained before the time is checked, so even a wait of 0 handles what is
        // pending. Dispatching can run the main window's handlers in the middle of the caller's
        // work.
        while (PeekMessageA(&message, NULL, 0, 0, handled)) {
            if (message.message == WM_QUIT) {
                // Left for the message loop, which ends on it.
                PostQuitMessage(static_cast<int>(message.wParam));
                return;
            }
            TranslateMessage(&message);
            DispatchMessageA(&message);
        }
        // Unsigned subtraction stays right when the tick count wraps: from 0xFFFFFFF0 to 0x10 is
        // 32 milliseconds.
        DWORD passed = GetTickCount() - start;
        if (passed >= static_cast<DWORD>(milliseconds)) return;
        // A message can end the wait early, so only the rest is waited for: after 20 of 50
        // milliseconds, 30 remain. The check above keeps the difference above 0.
        MsgWaitForMultipleObjects(0, NULL, FALSE, milliseconds - passed, waitedFor);
    }
}

Text Win32Port::shiftJisCharacter(const Text& character) {
    std::vector<WCHAR> wide = wideOfCallerText(character);
    // The terminating NUL is not counted; an empty character ends here.
    int units = static_cast<int>(wide.size()) - 1;
    if (units <= 0) return Text();
    BOOL lookAlike = FALSE;
    int size = WideCharToMultiByte(shiftJisCodePage, WC_NO_BEST_FIT_CHARS, &wide[0], units, NULL, 0, NULL,
                                   &lookAlike);
    if (size <= 0 || lookAlike) return Text();
    Text shiftJis(size, '\0');
    WideCharToMultiByte(shiftJisCodePage, WC_NO_BEST_FIT_CHARS, &wide[0], units, &shiftJis[0], size, NULL,
                        &lookAlike);
    // Only a character the code page gives back as itself is shown as
    // itself.
    std::vector<WCHAR> back = unicodeOfShiftJis(shiftJis);
    // Both vectors include their NUL. The sizes are compared first so that std::equal does not
    // read past the end of wide.
    if (lookAlike || back.size() != wide.size() || !std::equal(back.begin(), back.end(), wide.begin()))
        return Text();
    return shiftJis;
}

bool Win32Port::writeResultFile(const Text& path, const Text& text) {
    const char* hex = "0123456789abcdef";
    DWORD process = GetCurrentProcessId();
    Text temporaryName = "~qv";
    // Takes the low 16 bits of the process id, highest digit first: 6699 is 0x1A2B and gives
    // "~qv1a2b".
    for (int shift = 12; shift >= 0; shift -= 4) temporaryName += hex[(process >> shift) & 15];
    // In the same folder the file is on the same volume, and the move below is a plain rename;
    // without MOVEFILE_COPY_ALLOWED a move to another volume fails.
    std::vector<WCHAR> temporary = wideOfCallerText(folderOfPath(path) + temporaryName + ".tmp");
    std::vector<WCHAR> target = wideOfCallerText(path);
    std::vector<WCHAR> unicode = unicodeOfShiftJis(text);
    int unicodeLength = static_cast<int>(unicode.size()) - 1;
    int size = WideCharToMultiByte(CP_UTF8, 0, &unicode[0], unicodeLength, NULL, 0, NULL, NULL);
    // The spare byte keeps &utf8[0] valid for empty text. Only size bytes are written, so the file
    // ends without a NUL.
    std::vector<char> utf8(size + 1);
    WideCharToMultiByte(CP_UTF8, 0, &unicode[0], unicodeLength, &utf8[0], size, NULL, NULL);

    // CREATE_ALWAYS overwrites a file of this name left by an earlier run.
    ScopedHandle file(
        CreateFileW(&temporary[0], GENERIC_WRITE, 0, NULL, CREATE_ALWAYS, FILE_ATTRIBUTE_TEMPORARY, NULL));
    if (!file.valid()) return false;
    DWORD written = 0;
    bool whole = WriteFile(file.get(), &utf8[0], size, &written, NULL) && written == static_cast<DWORD>(size);
    // On the disk before it takes the result file's name, and closed, or
    // the name could not move to it.
    whole = FlushFileBuffers(file.get()) && whole;
    file.close();
    // Until this move the old result file is untouched, so a failure at any earlier step leaves it
    // as it was.
    if (whole && MoveFileExW(&temporary[0], &target[0], MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        return true;
    DeleteFileW(&temporary[0]);
    return false;
}

bool Win32Port::deleteResultFile(const Text& path) {
    std::vector<WCHAR> target = wideOfCallerText(path);
    if (DeleteFileW(&target[0])) return true;
    DWORD error = GetLastError();
    // A file or folder that is already missing counts as deleted.
    return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND;
}

PathKind Win32Port::pathKind(const Text& path) {
    std::vector<WCHAR> wide = wideOfCallerText(path);
    DWORD attributes = GetFileAttributesW(&wide[0]);
    // Any failure to read the attributes, denied access included, is reported as nothing at the
    // path.
    if (attributes == INVALID_FILE_ATTRIBUTES) return NothingAtPath;
    return (attributes & FILE_ATTRIBUTE_DIRECTORY) ? FolderAtPath : FileAtPath;
}

LocalTime Win32Port::localTime() {
    SYSTEMTIME universal, local;
    GetSystemTime(&universal);
    // The offset in force now, daylight saving time included.
    SystemTimeToTzSpecificLocalTime(NULL, &universal, &local);
    // Subtracting whole file times gives the right offset across midnight: 23:30 universal and
    // 08:30 the next day differ by 324,000,000,000 ticks, and divided by 600,000,000 ticks a
    // minute that is 540. West of Greenwich the result is negative, hence the signed cast.
    FILETIME universalFile, localFile;
    SystemTimeToFileTime(&universal, &universalFile);
    SystemTimeToFileTime(&local, &localFile);
    ULARGE_INTEGER universalTicks, localTicks;
    universalTicks.LowPart = universalFile.dwLowDateTime;
    universalTicks.HighPart = universalFile.dwHighDateTime;
    localTicks.LowPart = localFile.dwLowDateTime;
    localTicks.HighPart = localFile.dwHighDateTime;
    // In 100-nanosecond ticks; an offset is a whole number of minutes.
    long long difference = static_cast<long long>(localTicks.QuadPart - universalTicks.QuadPart);
    LocalTime time = {local.wYear,
                      local.wMonth,
                      local.wDay,
                      local.wHour,
                      local.wMinute,
                      local.wSecond,
                      static_cast<int>(difference / 600000000LL)};
    return time;
}

}  // namespace qorvex
