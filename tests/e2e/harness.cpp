/*
 * Drives another program from outside through its process, windows, message boxes, screen pixels,
 * clipboard and resource counts, and turns what it sees into values and readable text. The polling
 * loops wait in Pause, which pumps the driver's own messages, so its window and timers keep
 * working meanwhile. A Process is filled by one of the start functions, polled by IsRunning and
 * WaitForExit, and given up by EndProcess. Press sends the click from a second thread, while the
 * calling thread finds, reads and answers the message boxes. The clipboard functions open it for
 * one shared driver window and close it before they return, except HoldClipboard, which leaves it
 * open until ReleaseClipboard.
 */
#include "tests/e2e/harness.h"

#include <psapi.h>
#include <winternl.h>

#include <algorithm>
#include <cstdio>
#include <functional>

namespace e2e {

// The condition is tested before the clock, so it runs at least once even with 0 ms, and a
// condition that comes true during the last pause still counts. With 25 ms and tests at 0, 10, 20
// and 30 ms, the one at 30 is the last.
bool WaitUntil(const std::function<bool()>& condition, DWORD milliseconds) {
    DWORD start = GetTickCount();
    for (;;) {
        if (condition()) {
            return true;
        }
        // The unsigned subtraction stays right when the tick count wraps to 0: from 0xFFFFFFF0 to
        // 0x10 it gives 32.
        if (GetTickCount() - start > milliseconds) {
            return false;
        }
        Pause(10);
    }
}

// Messages are drained at least once, even for 0 ms. Dispatching can run window procedures and
// timer callbacks such as ReleaseOnTimer, so a caller must expect state to change during a pause.
void Pause(DWORD milliseconds) {
    DWORD start = GetTickCount();
    for (;;) {
        MSG message;
        while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&message);
            DispatchMessageA(&message);
        }
        DWORD passed = GetTickCount() - start;
        if (passed >= milliseconds) {
            return;
        }
        // Without handles this wakes on new input or at the end of the time left, and the loop
        // then drains the queue again. The return above ensures passed is below milliseconds, so
        // the difference cannot wrap to a huge wait.
        MsgWaitForMultipleObjects(0, nullptr, FALSE, milliseconds - passed, QS_ALLINPUT);
    }
}

// ---- processes

std::string DriverFolder() {
    char path[MAX_PATH] = {};
    DWORD length = GetModuleFileNameA(nullptr, path, MAX_PATH);
    // The separator stays at the end, so a file name can be appended directly: C:\e2e\driver.exe
    // gives C:\e2e\. Without a separator, npos + 1 is 0 and the result is empty.
    std::string folder(path, length);
    return folder.substr(0, folder.find_last_of("\\/") + 1);
}

// Every copy the driver starts belongs to this job, so that none outlives
// the driver, even when the driver is stopped from outside.
static HANDLE DriverJob() {
    // The handle stays open for the driver's whole life. Closing the last handle to the job ends
    // the processes in it, and the system does that when the driver ends, however it ends.
    static HANDLE job = nullptr;
    if (job == nullptr) {
        job = CreateJobObjectA(nullptr, nullptr);
        JOBOBJECT_EXTENDED_LIMIT_INFORMATION limits = {};
        limits.BasicLimitInformation.LimitFlags = JOB_OBJECT_LIMIT_KILL_ON_JOB_CLOSE;
        SetInformationJobObject(job, JobObjectExtendedLimitInformation, &limits, sizeof limits);
    }
    return job;
}

// Creates the process suspended through create (CreateProcessA or W).
static bool StartProcessWith(Process& process, const std::string& applicationPath,
                             const std::function<BOOL(PROCESS_INFORMATION&)>& create, bool suspended,
                             std::string& why) {
    // This forgets the old handles without closing them, so a Process that was started before must
    // go through EndProcess first.
    process = Process();
    // Wine's CreateProcess now and then fails with ERROR_INTERNAL_ERROR
    // before the program runs at all (seen under load); that is no verdict
    // on the program, so it is tried again, a few times at most.
    const int tries = 3;
    for (int attempt = 1;; attempt++) {
        if (create(process.info)) {
            break;
        }
        // The error has to be read before any other call can overwrite it. Only
        // ERROR_INTERNAL_ERROR leads to another try; the third failure, or any other error, is
        // reported in why.
        DWORD error = GetLastError();
        if (error != ERROR_INTERNAL_ERROR || attempt == tries) {
            why = "CreateProcess(" + applicationPath + ") failed with error " + std::to_string(error) +
                  " (try " + std::to_string(attempt) + ")";
            return false;
        }
        fprintf(stdout, "CreateProcess(%s) failed with error %lu; trying again\n", applicationPath.c_str(),
                static_cast<unsigned long>(error));
        fflush(stdout);
        Pause(500);
    }
    // The process is still suspended here, so it joins the job before any of its own code runs.
    // Resuming first would let it start children outside the job.
    AssignProcessToJobObject(DriverJob(), process.info.hProcess);
    process.started = true;
    // With suspended set, the process does nothing until the caller uses ResumeProcess, which
    // leaves time to prepare it.
    if (!suspended) {
        ResumeProcess(process);
    }
    return true;
}

bool StartProcess(Process& process, const std::string& applicationPath, const std::string& commandLine,
                  bool suspended, std::string& why) {
    STARTUPINFOA startup = {};
    startup.cb = sizeof startup;
    // The API takes a pointer to writable characters, so it gets a zero-terminated copy rather
    // than the caller's string.
    std::vector<char> line(commandLine.begin(), commandLine.end());
    line.push_back('\0');
    // The lambda refers to startup and line on this stack. That is enough, because
    // StartProcessWith calls it only before it returns, retries included.
    auto create = [&](PROCESS_INFORMATION& info) {
        return CreateProcessA(applicationPath.c_str(), line.data(), nullptr, nullptr, FALSE, CREATE_SUSPENDED,
                              nullptr, nullptr, &startup, &info);
    };
    return StartProcessWith(process, applicationPath, create, suspended, why);
}

// Differs from StartProcess in that the command line reaches the program as UTF-16, so it can
// carry characters the ANSI code page lacks. The application path still comes in the ANSI code
// page and is widened here.
bool StartProcessUnicode(Process& process, const std::string& applicationPath,
                         const std::wstring& commandLine, bool suspended, std::string& why) {
    STARTUPINFOW startup = {};
    startup.cb = sizeof startup;
    // CreateProcessW may write into its command line, so a constant string must not be passed.
    std::vector<wchar_t> line(commandLine.begin(), commandLine.end());
    line.push_back(L'\0');
    std::wstring application = Wide(applicationPath, CP_ACP);
    auto create = [&](PROCESS_INFORMATION& info) {
        return CreateProcessW(application.c_str(), line.data(), nullptr, nullptr, FALSE, CREATE_SUSPENDED,
                              nullptr, nullptr, &startup, &info);
    };
    return StartProcessWith(process, applicationPath, create, suspended, why);
}

bool StartProcessWithOutput(Process& process, const std::string& applicationPath,
                            const std::string& commandLine, const std::string& outputPath, std::string& why) {
    // The handle must be inheritable, and CreateProcessA below must get TRUE for inheritance;
    // without either, the process could not write to the file.
    SECURITY_ATTRIBUTES inherited = {sizeof inherited, nullptr, TRUE};
    // Sharing lets others open the file while the process still writes to it. CREATE_ALWAYS
    // empties a file left by an earlier run.
    HANDLE output = CreateFileA(outputPath.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                &inherited, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (output == INVALID_HANDLE_VALUE) {
        why = "the output file " + outputPath + " could not be made (error " +
              std::to_string(GetLastError()) + ")";
        return false;
    }
    STARTUPINFOA startup = {};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    // The process gets no standard input; output and errors go to the same file in the order they
    // are written.
    startup.hStdInput = nullptr;
    startup.hStdOutput = output;
    startup.hStdError = output;
    std::vector<char> line(commandLine.begin(), commandLine.end());
    line.push_back('\0');
    auto create = [&](PROCESS_INFORMATION& info) {
        return CreateProcessA(applicationPath.c_str(), line.data(), nullptr, nullptr, TRUE, CREATE_SUSPENDED,
                              nullptr, nullptr, &startup, &info);
    };
    // The result is kept so that the driver's handle is closed on failure as well as on success.
    bool created = StartProcessWith(process, applicationPath, create, false, why);
    // The process holds its own copy of the handle.
    CloseHandle(output);
    return created;
}

void ResumeProcess(Process& process) {
    ResumeThread(process.info.hThread);
}

// A process handle is signalled once the process has ended, so a wait of 0 ms is a plain poll. A
// suspended process counts as running, and one that was not started does not, without its handle
// being touched.
bool IsRunning(const Process& process) {
    return process.started && WaitForSingleObject(process.info.hProcess, 0) == WAIT_TIMEOUT;
}

// exitCode is written only when the result is true; on a timeout the process keeps running and the
// caller's value stays as it was.
bool WaitForExit(const Process& process, DWORD milliseconds, DWORD& exitCode) {
    DWORD start = GetTickCount();
    while (IsRunning(process)) {
        if (GetTickCount() - start >= milliseconds) {
            return false;
        }
        Pause(10);
    }
    exitCode = 0;
    GetExitCodeProcess(process.info.hProcess, &exitCode);
    return true;
}

// Can be called again, or for a process that never started: the started flag makes the call do
// nothing, and clearing it below keeps IsRunning away from the closed handles.
void EndProcess(Process& process) {
    if (!process.started) {
        return;
    }
    if (IsRunning(process)) {
        // A process ended here reports exit code 99. TerminateProcess returns before the process
        // is fully gone, so the wait gives it up to 5 s before the handles are closed.
        TerminateProcess(process.info.hProcess, 99);
        WaitForSingleObject(process.info.hProcess, 5000);
    }
    CloseHandle(process.info.hThread);
    CloseHandle(process.info.hProcess);
    process.started = false;
}

// ---- windows

struct WindowSearch {
    // The id and class name are the filter and found is the result. EnumWindows passes the
    // struct's address through to the callback; it can live on the stack of TopLevelWindows
    // because the enumeration ends before that function returns.
    DWORD processId;
    std::string className;
    std::vector<HWND> found;
};

static BOOL CALLBACK CollectTopLevel(HWND window, LPARAM parameter) {
    WindowSearch& search = *reinterpret_cast<WindowSearch*>(parameter);
    DWORD owner = 0;
    GetWindowThreadProcessId(window, &owner);
    if (owner == search.processId && (search.className.empty() || ClassOf(window) == search.className)) {
        search.found.push_back(window);
    }
    // FALSE would stop the enumeration at this window, so windows that do not match must return
    // TRUE too.
    return TRUE;
}

// An empty class name matches every class. Hidden windows are included, so callers that want what
// the user sees test IsWindowVisible themselves.
std::vector<HWND> TopLevelWindows(DWORD processId, const std::string& className) {
    WindowSearch search{processId, className, {}};
    EnumWindows(CollectTopLevel, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

// Finds direct children only, not their children. Each search goes on after the child found last;
// the null at the start means the first child, and a null class name matches any class.
std::vector<HWND> ChildWindows(HWND parent, const std::string& className) {
    std::vector<HWND> found;
    HWND child = nullptr;
    while ((child = FindWindowExA(parent, child, className.empty() ? nullptr : className.c_str(), nullptr)) !=
           nullptr) {
        found.push_back(child);
    }
    return found;
}

// If the call fails, the zeroed buffer gives an empty string.
std::string ClassOf(HWND window) {
    char name[256] = {};
    GetClassNameA(window, name, sizeof name);
    return name;
}

// Asks the window itself by message, which also works for controls of another process. Each
// message waits at most 5 s, so a hung program cannot block the driver; the marker texts keep a
// missing answer apart from an empty text.
std::string TextOf(HWND window) {
    DWORD_PTR length = 0;
    if (!SendMessageTimeoutA(window, WM_GETTEXTLENGTH, 0, 0, SMTO_NORMAL, 5000, &length)) {
        return "<no answer to WM_GETTEXTLENGTH>";
    }
    // Room for a double-byte text that the length counts in characters.
    std::vector<char> buffer(length * 2 + 2, '\0');
    DWORD_PTR copied = 0;
    if (!SendMessageTimeoutA(window, WM_GETTEXT, buffer.size(), reinterpret_cast<LPARAM>(buffer.data()),
                             SMTO_NORMAL, 5000, &copied)) {
        return "<no answer to WM_GETTEXT>";
    }
    // The count comes from the other program's window, so it is limited to the buffer. For a
    // length of 3 the buffer has 8 bytes, and an answer of 20 would be cut to 8.
    return std::string(buffer.data(), std::min<size_t>(copied, buffer.size()));
}

// For a window of another process, GetWindowTextA reads the caption the system keeps and sends no
// message, so this does not wait for a hung program. It cannot read a control's text in another
// process; TextOf is for that.
std::string CaptionOf(HWND window) {
    int length = GetWindowTextLengthA(window);
    std::vector<char> buffer(length * 2 + 2, '\0');
    int copied = GetWindowTextA(window, buffer.data(), static_cast<int>(buffer.size()));
    return std::string(buffer.data(), copied > 0 ? copied : 0);
}

// True means the message was handled within 5 s, not that the window took the text.
bool SetText(HWND window, const std::string& text) {
    DWORD_PTR result = 0;
    return SendMessageTimeoutA(window, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()), SMTO_NORMAL,
                               5000, &result) != 0;
}

RECT RectInParent(HWND window) {
    RECT rect = ScreenRect(window);
    // A RECT is mapped as two points, hence the 2. The null source stands for screen coordinates;
    // if GetParent gives null as well, the rectangle stays in screen coordinates.
    MapWindowPoints(nullptr, GetParent(window), reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}

RECT ScreenRect(HWND window) {
    RECT rect = {};
    GetWindowRect(window, &rect);
    return rect;
}

// Gives class, id, text, place in the parent, size and the parent's class, for example: Button 1
// "OK" at (10,20) 75x23 in #32770.
std::string DescribeControl(HWND control) {
    if (control == nullptr) {
        return "no window";
    }
    RECT rect = RectInParent(control);
    return ClassOf(control) + " " + std::to_string(GetDlgCtrlID(control)) + " \"" + Utf8(TextOf(control)) +
           "\" at (" + std::to_string(rect.left) + "," + std::to_string(rect.top) + ") " +
           std::to_string(rect.right - rect.left) + "x" + std::to_string(rect.bottom - rect.top) + " in " +
           ClassOf(GetParent(control));
}

// event carries the MOUSEEVENTF flags for the action; the absolute flag is added here, since
// without it dx and dy would be read as a relative movement.
INPUT MouseInput(POINT at, DWORD event) {
    INPUT input = {};
    input.type = INPUT_MOUSE;
    // Absolute coordinates run from 0 to 65535 across the screen.
    input.mi.dx = MulDiv(at.x, 65536, GetSystemMetrics(SM_CXSCREEN));
    // On a screen 1080 pixels high, y = 540 gives 540 * 65536 / 1080 = 32768, the middle. MulDiv
    // multiplies in 64 bits, so the product does not overflow. The metrics are those of the
    // primary screen.
    input.mi.dy = MulDiv(at.y, 65536, GetSystemMetrics(SM_CYSCREEN));
    input.mi.dwFlags = event | MOUSEEVENTF_ABSOLUTE;
    return input;
}

POINT ClientToScreenPoint(HWND window, int x, int y) {
    POINT point = {x, y};
    ClientToScreen(window, &point);
    return point;
}

// Lists hidden windows too. It takes captions through CaptionOf rather than TextOf, so a program
// that no longer answers can still be described without a wait.
std::string DescribeWindows(DWORD processId) {
    std::string text;
    for (HWND window : TopLevelWindows(processId, "")) {
        RECT rect = ScreenRect(window);
        // snprintf cuts a longer entry at 199 characters, and then the closing bracket is missing.
        char line[200];
        snprintf(line, sizeof line, " [%s \"%s\" %s %ld,%ld-%ld,%ld]", ClassOf(window).c_str(),
                 Utf8(CaptionOf(window)).c_str(), IsWindowVisible(window) ? "visible" : "hidden", rect.left,
                 rect.top, rect.right, rect.bottom);
        text += line;
    }
    return text.empty() ? " none" : text;
}

// -1 means no answer within 5 s; otherwise the result is the BST_ value: 0 unchecked, 1 checked, 2
// indeterminate.
int CheckState(HWND box) {
    DWORD_PTR state = 0;
    if (!SendMessageTimeoutA(box, BM_GETCHECK, 0, 0, SMTO_NORMAL, 5000, &state)) {
        return -1;
    }
    return static_cast<int>(state);
}

// ---- pressing and message boxes

struct ClickWork {
    // Shared by Press and ClickThread without a lock: Press fills it before the thread starts and
    // reads returned only after the thread has ended.
    HWND button;
    DWORD bound;
    bool returned;
};

// BM_CLICK returns only when the program has handled the click, and a message box opened by the
// handler holds that up. Sent from the thread that answers the boxes, it would wait for itself
// until the bound.
static DWORD WINAPI ClickThread(LPVOID parameter) {
    ClickWork& work = *static_cast<ClickWork*>(parameter);
    DWORD_PTR result = 0;
    work.returned = SendMessageTimeoutA(work.button, BM_CLICK, 0, 0, SMTO_NORMAL, work.bound, &result) != 0;
    return 0;
}

// The order matters: ReadMessageBox lists the buttons in it, and Press takes the first one for an
// unexpected box. A Yes/No box is listed as IDYES, IDNO, so IDYES would be pressed.
static const int messageBoxButtons[] = {IDOK, IDCANCEL, IDABORT, IDRETRY, IDIGNORE, IDYES, IDNO};

// #32770 is the system's class for dialogs, so any visible top-level dialog of that class counts
// here, not only one made by MessageBox.
static HWND VisibleMessageBox(DWORD processId) {
    for (HWND window : TopLevelWindows(processId, "#32770")) {
        if (IsWindowVisible(window)) {
            return window;
        }
    }
    return nullptr;
}

MessageBoxSeen ReadMessageBox(HWND box) {
    MessageBoxSeen seen;
    seen.caption = CaptionOf(box);
    // A message box keeps its text in the static control with this id. If the control is missing,
    // the marker text shows that in place of an empty message.
    HWND textControl = GetDlgItem(box, 0xFFFF);
    seen.text = textControl != nullptr ? TextOf(textControl) : "<no text control 0xFFFF>";
    for (int id : messageBoxButtons) {
        HWND button = GetDlgItem(box, id);
        if (button != nullptr && IsWindowVisible(button)) {
            seen.buttons.push_back(id);
        }
    }
    seen.owner = GetWindow(box, GW_OWNER);
    // The icon may be painted a while after the box is shown, later still
    // on a loaded machine.
    DWORD start = GetTickCount();
    // "none" is a final answer and ends the wait at once; only "unknown", an icon that is there
    // but not yet recognised on the screen, is tried again, for about 10 s.
    seen.icon = IconOfMessageBox(box);
    while (seen.icon == "unknown" && GetTickCount() - start < 10000) {
        Pause(50);
        seen.icon = IconOfMessageBox(box);
    }
    return seen;
}

// Returns false at once if the box has no such button, and after about 10 s if it does not close.
bool AnswerMessageBox(HWND box, int answer) {
    HWND button = GetDlgItem(box, answer);
    if (button == nullptr) {
        return false;
    }
    // Posted, not sent, so the driver does not wait inside the other program's click handling; the
    // loop below watches for the effect instead.
    PostMessageA(button, BM_CLICK, 0, 0);
    DWORD start = GetTickCount();
    // A box that is hidden but not yet destroyed counts as answered.
    while (IsWindow(box) && IsWindowVisible(box)) {
        if (GetTickCount() - start > 10000) {
            return false;
        }
        Pause(5);
    }
    return true;
}

// except names a box that is already known, so that a second one can be waited for while the first
// is still open; null excludes nothing. One search is made even with 0 ms.
HWND WaitForMessageBox(DWORD processId, DWORD milliseconds, HWND except) {
    DWORD start = GetTickCount();
    for (;;) {
        for (HWND window : TopLevelWindows(processId, "#32770")) {
            if (window != except && IsWindowVisible(window)) {
                Pause(50);  // let it paint
                return window;
            }
        }
        if (GetTickCount() - start > milliseconds) {
            return nullptr;
        }
        Pause(5);
    }
}

// answers are used in order, one for each new box. Further boxes get answerForMore; if that is 0
// they are still answered, but noted in problem. An empty problem means that everything went as
// expected.
PressResult Press(DWORD processId, HWND button, const std::vector<int>& answers, DWORD boundMilliseconds,
                  int answerForMore) {
    PressResult result;
    if (!IsWindow(button)) {
        result.problem = "the button to press does not exist";
        return result;
    }
    // ClickThread writes to this stack variable, so the thread has to finish before this function
    // returns. Its send is limited to boundMilliseconds, and the waits below allow 5 s more.
    ClickWork work{button, boundMilliseconds, false};
    HANDLE thread = CreateThread(nullptr, 0, ClickThread, &work, 0, nullptr);
    DWORD start = GetTickCount();
    size_t nextAnswer = 0;
    HWND lastBox = nullptr;
    for (;;) {
        // The click has returned, so no box opened by its handler is still waiting for an answer.
        if (WaitForSingleObject(thread, 0) == WAIT_OBJECT_0) {
            break;
        }
        // With a bound of 10000 ms the loop gives up after 15000 ms, which leaves the send time to
        // run into its own limit first.
        if (GetTickCount() - start > boundMilliseconds + 5000) {
            result.problem =
                "the click did not return within " + std::to_string(boundMilliseconds / 1000) + " s";
            break;
        }
        HWND box = VisibleMessageBox(processId);
        // The box answered last may still be visible if it did not take its answer. Skipping it
        // keeps it from using up the answer meant for the next box.
        if (box == nullptr || box == lastBox) {
            Pause(5);
            continue;
        }
        // Measured before the paint pause and the reading of the icon, which may take seconds, so
        // that it tells when the box was noticed.
        DWORD seenAfter = GetTickCount() - start;
        Pause(50);  // let it paint
        MessageBoxSeen seen = ReadMessageBox(box);
        seen.seenAfter = seenAfter;
        // With answers {IDYES, IDOK} and three boxes, the first two get these and the third gets
        // answerForMore, or its first listed button if that is 0.
        if (nextAnswer < answers.size()) {
            seen.answer = answers[nextAnswer++];
        } else if (answerForMore != 0) {
            seen.answer = answerForMore;
        } else {
            // An unexpected box is answered all the same, because the click cannot return while
            // its handler waits for the box.
            seen.answer = seen.buttons.empty() ? IDOK : seen.buttons.front();
            result.problem +=
                "unexpected message box \"" + Utf8(seen.caption) + "\": \"" + Utf8(seen.text) + "\"; ";
        }
        if (!AnswerMessageBox(box, seen.answer)) {
            result.problem += "the message box \"" + Utf8(seen.caption) + "\" did not take the answer " +
                              std::to_string(seen.answer) + "; ";
            // Leave it for the next round; a box that never closes ends at the bound.
        }
        lastBox = box;
        result.boxes.push_back(seen);
    }
    // After a normal end of the loop this returns at once. work.returned is read only if the
    // thread has ended, and a click that was not handled is noted only when no earlier problem
    // explains it.
    if (WaitForSingleObject(thread, boundMilliseconds + 5000) == WAIT_OBJECT_0) {
        result.returned = work.returned;
        if (!work.returned && result.problem.empty()) {
            result.problem =
                "the click was not handled within " + std::to_string(boundMilliseconds / 1000) + " s";
        }
    }
    CloseHandle(thread);
    // An expected box that never came is a problem as well: two answers and one box leave 2 - 1 =
    // 1.
    if (nextAnswer < answers.size()) {
        result.problem +=
            std::to_string(answers.size() - nextAnswer) + " expected message box(es) did not appear; ";
    }
    return result;
}

// ---- pixels

bool CaptureScreen(const RECT& rect, Pixels& pixels) {
    // The size is set even when the rectangle is empty and the capture is refused.
    pixels.width = rect.right - rect.left;
    pixels.height = rect.bottom - rect.top;
    if (pixels.width <= 0 || pixels.height <= 0) {
        return false;
    }
    HDC screen = GetDC(nullptr);
    HDC memory = CreateCompatibleDC(screen);
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = pixels.width;
    // The negative height makes the bitmap top-down, so the first colour is the top left pixel and
    // rows follow downwards.
    info.bmiHeader.biHeight = -pixels.height;
    info.bmiHeader.biPlanes = 1;
    // At 32 bits a pixel takes four bytes and rows need no padding, so the loop below can run over
    // all rows with one index.
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    HBITMAP bitmap = CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    HGDIOBJ old = SelectObject(memory, bitmap);
    BOOL copied = BitBlt(memory, 0, 0, pixels.width, pixels.height, screen, rect.left, rect.top, SRCCOPY);
    // GDI may still hold the copy in a batch; it has to be carried out before the bits are read
    // directly.
    GdiFlush();
    pixels.colours.resize(static_cast<size_t>(pixels.width) * pixels.height);
    const unsigned char* byte = static_cast<const unsigned char*>(bits);
    for (size_t i = 0; i < pixels.colours.size(); ++i) {
        // The bytes lie as blue, green, red and one unused: 10 20 30 00 in hex becomes RGB(0x30,
        // 0x20, 0x10).
        pixels.colours[i] = RGB(byte[4 * i + 2], byte[4 * i + 1], byte[4 * i]);
    }
    // A bitmap must be deselected before it is deleted. Its bits go with it, which is why the
    // colours were copied out first.
    SelectObject(memory, old);
    DeleteObject(bitmap);
    DeleteDC(memory);
    ReleaseDC(nullptr, screen);
    return copied != 0;
}

// Writes the primary screen as an uncompressed 24-bit BMP file.
bool SaveScreenshot(const std::string& path) {
    RECT screen = {0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
    Pixels pixels;
    if (!CaptureScreen(screen, pixels)) {
        return false;
    }
    FILE* file = fopen(path.c_str(), "wb");
    if (file == nullptr) {
        return false;
    }
    int rowBytes = pixels.width * 3;
    // BMP rows fill up to a multiple of 4 bytes. A width of 1366 gives 4098 bytes and 2 of
    // padding; a width of 1024 gives 3072, where the outer % 4 turns 4 into 0.
    int padding = (4 - rowBytes % 4) % 4;
    DWORD imageSize = static_cast<DWORD>((rowBytes + padding) * pixels.height);
    BITMAPFILEHEADER header = {};
    header.bfType = 0x4D42;
    header.bfOffBits = sizeof(BITMAPFILEHEADER) + sizeof(BITMAPINFOHEADER);
    header.bfSize = header.bfOffBits + imageSize;
    BITMAPINFOHEADER info = {};
    info.biSize = sizeof info;
    info.biWidth = pixels.width;
    info.biHeight = pixels.height;  // bottom-up
    info.biPlanes = 1;
    info.biBitCount = 24;
    info.biSizeImage = imageSize;
    fwrite(&header, sizeof header, 1, file);
    fwrite(&info, sizeof info, 1, file);
    // The padding bytes at the end stay 0, because the loop writes only the first rowBytes of the
    // row.
    std::vector<unsigned char> row(rowBytes + padding, 0);
    // The positive height in the header means bottom-up, so the last row of the screen goes first;
    // the other order would turn the picture upside down.
    for (int y = pixels.height - 1; y >= 0; --y) {
        for (int x = 0; x < pixels.width; ++x) {
            COLORREF colour = pixels.at(x, y);
            row[3 * x] = GetBValue(colour);
            row[3 * x + 1] = GetGValue(colour);
            row[3 * x + 2] = GetRValue(colour);
        }
        fwrite(row.data(), row.size(), 1, file);
    }
    // Closing writes out what is still buffered, so its result is part of the answer.
    return fclose(file) == 0;
}

// Text may be smoothed at its edges; its strokes keep the pure colour.
bool IsRed(COLORREF c) {
    // RGB(230, 40, 40) passes; a lighter edge pixel such as RGB(255, 120, 120) does not.
    return GetRValue(c) >= 200 && GetGValue(c) <= 60 && GetBValue(c) <= 60;
}
// Only the blue limit differs from IsRed, and a blue value from 61 to 199 satisfies neither.
bool IsMagenta(COLORREF c) {
    return GetRValue(c) >= 200 && GetGValue(c) <= 60 && GetBValue(c) >= 200;
}
bool IsBlack(COLORREF c) {
    return GetRValue(c) <= 60 && GetGValue(c) <= 60 && GetBValue(c) <= 60;
}
bool IsWhite(COLORREF c) {
    // Exact, unlike the other tests: RGB(254, 255, 255) is not white here.
    return c == RGB(255, 255, 255);
}

int CountPixels(const Pixels& pixels, bool (*test)(COLORREF)) {
    return static_cast<int>(std::count_if(pixels.colours.begin(), pixels.colours.end(), test));
}

// The sum over the three channels, from 0 for equal colours to 765 for black against white.
static long Difference(COLORREF a, COLORREF b) {
    return labs(static_cast<long>(GetRValue(a)) - GetRValue(b)) +
           labs(static_cast<long>(GetGValue(a)) - GetGValue(b)) +
           labs(static_cast<long>(GetBValue(a)) - GetBValue(b));
}

// Compares the icon on the screen with the system's own icons. "none" means the box shows no icon,
// "unknown" that there is one but nothing matches closely. The pixels come from the screen, so a
// window covering the box changes the result.
std::string IconOfMessageBox(HWND box) {
    // Wine's and Windows' message boxes keep the icon in a static control
    // (1088 in Wine, 20 in Windows); without an icon it is absent or hidden.
    HWND iconControl = GetDlgItem(box, 1088);
    if (iconControl == nullptr) {
        iconControl = GetDlgItem(box, 20);
    }
    DWORD_PTR icon = 0;
    if (iconControl == nullptr || !IsWindowVisible(iconControl) ||
        !SendMessageTimeoutA(iconControl, STM_GETICON, 0, 0, SMTO_NORMAL, 5000, &icon) || icon == 0) {
        return "none";
    }
    RECT rect = ScreenRect(iconControl);
    Pixels shown;
    if (!CaptureScreen(rect, shown)) {
        return "unknown";
    }
    struct Candidate {
        const char* name;
        LPCSTR id;
    };
    const Candidate candidates[] = {{"question", IDI_QUESTION},
                                    {"warning", IDI_WARNING},
                                    {"error", IDI_ERROR},
                                    {"information", IDI_INFORMATION}};
    std::string best = "unknown";
    // Starts at the number of all pixels, so a candidate that matches nowhere does not replace
    // "unknown".
    long bestDifferent = shown.width * shown.height;
    HDC screen = GetDC(nullptr);
    for (const Candidate& candidate : candidates) {
        HDC memory = CreateCompatibleDC(screen);
        HBITMAP bitmap = CreateCompatibleBitmap(screen, shown.width, shown.height);
        HGDIOBJ old = SelectObject(memory, bitmap);
        // The control's top left pixel is taken as the background, so the transparent parts of a
        // candidate look like those on the screen.
        HBRUSH background = CreateSolidBrush(shown.at(0, 0));
        RECT all = {0, 0, shown.width, shown.height};
        FillRect(memory, &all, background);
        DeleteObject(background);
        DrawIconEx(memory, 0, 0, LoadIconA(nullptr, candidate.id), shown.width, shown.height, 0, nullptr,
                   DI_NORMAL);
        long different = 0;
        for (int y = 0; y < shown.height; ++y) {
            for (int x = 0; x < shown.width; ++x) {
                // Small differences in shade pass: (200, 200, 200) against (210, 215, 220) gives
                // 10 + 15 + 20 = 45 and counts as equal, while 60 would not.
                if (Difference(GetPixel(memory, x, y), shown.at(x, y)) > 48) {
                    ++different;
                }
            }
        }
        SelectObject(memory, old);
        DeleteObject(bitmap);
        DeleteDC(memory);
        // On a tie the earlier candidate stays. For a 32x32 icon the best one may differ in at
        // most 102 of 1024 pixels to be accepted at the end.
        if (different < bestDifferent) {
            bestDifferent = different;
            best = candidate.name;
        }
    }
    ReleaseDC(nullptr, screen);
    // A close match only: at most a tenth of the pixels may differ.
    return bestDifferent * 10 <= shown.width * shown.height ? best : "unknown";
}

// ---- clipboard

static LRESULT CALLBACK DriverWindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return DefWindowProcA(window, message, wParam, lParam);
}

// Made on first use and never shown. It belongs to the thread that made the first call. The
// clipboard needs a real window: after EmptyClipboard with a null owner, SetClipboardData fails.
HWND DriverWindow() {
    static HWND window = nullptr;
    if (window == nullptr) {
        WNDCLASSA windowClass = {};
        windowClass.lpfnWndProc = DriverWindowProcedure;
        windowClass.hInstance = GetModuleHandleA(nullptr);
        windowClass.lpszClassName = "QorvexEndToEndDriver";
        RegisterClassA(&windowClass);
        window = CreateWindowExA(0, windowClass.lpszClassName, "Qorvex end-to-end driver", WS_POPUP, 0, 0, 10,
                                 10, nullptr, nullptr, windowClass.hInstance, nullptr);
    }
    return window;
}

// Only one window can have the clipboard open at a time, so another program may hold it briefly.
// After true the caller has it open and must close it.
static bool OpenClipboardWithRetry(std::string& why) {
    DWORD start = GetTickCount();
    while (!OpenClipboard(DriverWindow())) {
        if (GetTickCount() - start > 5000) {
            why = "the clipboard stayed held by another window (" +
                  std::to_string(reinterpret_cast<UINT_PTR>(GetOpenClipboardWindow())) + ") for 5 s";
            return false;
        }
        Pause(20);
    }
    return true;
}

// format must be one whose data is a global memory block, since the handle is locked and measured
// as such.
bool ReadClipboardData(UINT format, std::string& bytes, std::string& why) {
    if (!OpenClipboardWithRetry(why)) {
        return false;
    }
    bool ok = false;
    HANDLE data = GetClipboardData(format);
    if (data == nullptr) {
        why = "no clipboard format " + std::to_string(format) + " on the clipboard";
    } else {
        const char* locked = static_cast<const char*>(GlobalLock(data));
        if (locked == nullptr) {
            why = "the block of clipboard format " + std::to_string(format) + " could not be locked";
        } else {
            // Copied while the clipboard is open, because the handle belongs to the clipboard and
            // must be neither freed nor used after closing. GlobalSize can exceed what was put
            // there, so extra bytes may follow the data.
            bytes.assign(locked, GlobalSize(data));
            ok = true;
            GlobalUnlock(data);
        }
    }
    CloseClipboard();
    return ok;
}

bool ClipboardFormats(std::vector<UINT>& formats, std::string& why) {
    if (!OpenClipboardWithRetry(why)) {
        return false;
    }
    formats.clear();
    // 0 starts the enumeration and also ends it. The list includes formats the system derives
    // itself, such as CF_UNICODETEXT from CF_TEXT.
    for (UINT format = EnumClipboardFormats(0); format != 0; format = EnumClipboardFormats(format)) {
        formats.push_back(format);
    }
    CloseClipboard();
    return true;
}

bool ReadClipboardText(std::string& text, std::string& why) {
    std::string bytes;
    if (!ReadClipboardData(CF_TEXT, bytes, why)) {
        return false;
    }
    // Cuts the block at its first zero byte, dropping anything the block holds beyond it; the
    // limit keeps the search inside the block if there is no zero.
    text.assign(bytes.c_str(), strnlen(bytes.c_str(), bytes.size()));
    return true;
}

bool WriteClipboardText(const std::string& text, std::string& why) {
    if (!OpenClipboardWithRetry(why)) {
        return false;
    }
    // Emptying makes the driver window the clipboard's owner, so it has to come before
    // SetClipboardData.
    EmptyClipboard();
    // The clipboard requires a moveable block, and CF_TEXT needs the terminating zero, hence the +
    // 1.
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, text.size() + 1);
    char* bytes = static_cast<char*>(GlobalLock(block));
    memcpy(bytes, text.c_str(), text.size() + 1);
    GlobalUnlock(block);
    bool ok = SetClipboardData(CF_TEXT, block) != nullptr;
    // After success the system owns the block and it must not be freed; after a failure it is
    // still the driver's.
    if (!ok) {
        GlobalFree(block);
        why = "SetClipboardData failed";
    }
    CloseClipboard();
    return ok;
}

bool ClearClipboard(std::string& why) {
    if (!OpenClipboardWithRetry(why)) {
        return false;
    }
    bool ok = EmptyClipboard() != 0;
    if (!ok) {
        why = "EmptyClipboard failed with error " + std::to_string(GetLastError());
    }
    CloseClipboard();
    return ok;
}

// Leaves the clipboard open, so other programs fail to open it. Must be followed on the same
// thread by ReleaseClipboard or ReleaseClipboardAfter.
bool HoldClipboard(std::string& why) {
    return OpenClipboardWithRetry(why);
}

// Not 0 while a timed release is pending.
static UINT_PTR releaseTimer = 0;

void ReleaseClipboard() {
    // SetTimer repeats until it is killed. Left running, the timer would close the clipboard again
    // later, perhaps in the middle of another use.
    if (releaseTimer != 0) {
        KillTimer(nullptr, releaseTimer);
        releaseTimer = 0;
    }
    CloseClipboard();
}

static void CALLBACK ReleaseOnTimer(HWND, UINT, UINT_PTR, DWORD) {
    ReleaseClipboard();
}

void ReleaseClipboardAfter(DWORD milliseconds) {
    // A thread timer: it fires on this thread, the one that holds the
    // clipboard, whenever the driver pumps its messages.
    releaseTimer = SetTimer(nullptr, 0, milliseconds, ReleaseOnTimer);
}

// ---- resource counts

// Wine's user32 has no GetGuiResources (it fails with
// ERROR_CALL_NOT_IMPLEMENTED); its GDI handle table is, as in Windows, a
// table the process's PEB points at, which another process can read.
struct GdiHandleEntry {
    // The fields must match the table's layout byte for byte, including those not read here: 8 + 4
    // + 2 + 1 + 1 + 8 = 24 bytes for each entry.
    UINT64 object;
    ULONG owner;
    USHORT unique;
    UCHAR type;
    UCHAR stockFlags;
    UINT64 userPointer;
};

// Both functions are looked up in ntdll.dll at run time, so nothing checks these types against the
// real signatures.
typedef NTSTATUS(NTAPI* QueryInformationProcess)(HANDLE, ULONG, PVOID, ULONG, PULONG);
typedef NTSTATUS(NTAPI* QuerySystemInformation)(ULONG, PVOID, ULONG, PULONG);

// Returns -1 if any step fails, which ReadResourceCounts reports as an error.
static long GdiObjectsFromHandleTable(HANDLE process) {
    QueryInformationProcess query = reinterpret_cast<QueryInformationProcess>(reinterpret_cast<void (*)()>(
        GetProcAddress(GetModuleHandleA("ntdll.dll"), "NtQueryInformationProcess")));
    PROCESS_BASIC_INFORMATION basic = {};
    ULONG length = 0;
    if (query == nullptr ||
        query(process, 0 /* ProcessBasicInformation */, &basic, sizeof basic, &length) != 0) {
        return -1;
    }
    // An address in the other process, so it can be used only through ReadProcessMemory, never
    // followed here.
    UINT64 table = 0;
    SIZE_T read = 0;
    // PEB.GdiSharedHandleTable of a 64-bit process.
    if (!ReadProcessMemory(process, reinterpret_cast<const char*>(basic.PebBaseAddress) + 0xF8, &table,
                           sizeof table, &read) ||
        table == 0) {
        return -1;
    }
    std::vector<GdiHandleEntry> entries(0x10000);
    if (!ReadProcessMemory(process, reinterpret_cast<const void*>(table), entries.data(),
                           entries.size() * sizeof(GdiHandleEntry), &read)) {
        return -1;
    }
    long count = 0;
    // A type of 0 marks an unused slot.
    for (const GdiHandleEntry& entry : entries) {
        if (entry.type != 0) {
            ++count;
        }
    }
    return count;
}

// Like GdiHandleEntry this mirrors a system layout, 40 bytes in a 64-bit build, so the unused
// fields must stay.
struct SystemHandleEntry {
    PVOID object;
    ULONG_PTR processId;
    ULONG_PTR handle;
    ULONG access;
    USHORT backTrace;
    USHORT typeIndex;
    ULONG attributes;
    ULONG reserved;
};

static long HandlesFromSystemTable(DWORD processId) {
    QuerySystemInformation query = reinterpret_cast<QuerySystemInformation>(reinterpret_cast<void (*)()>(
        GetProcAddress(GetModuleHandleA("ntdll.dll"), "NtQuerySystemInformation")));
    if (query == nullptr) {
        return -1;
    }
    std::vector<char> buffer(1 << 20);
    ULONG length = 0;
    NTSTATUS status;
    const NTSTATUS lengthMismatch = static_cast<NTSTATUS>(0xC0000004);
    // The size needed is not known beforehand and can change between calls, so the buffer doubles
    // from 1 MiB until the table fits. The last try is made with 64 MiB; if that is too small, the
    // status leads to -1.
    while ((status = query(64 /* SystemExtendedHandleInformation */, buffer.data(),
                           static_cast<ULONG>(buffer.size()), &length)) == lengthMismatch &&
           buffer.size() < (64u << 20)) {
        buffer.resize(buffer.size() * 2);
    }
    if (status != 0) {
        return -1;
    }
    // The table starts with two pointer-sized values, the first being the count, so the entries
    // begin at byte 16 in a 64-bit build.
    ULONG_PTR count = *reinterpret_cast<ULONG_PTR*>(buffer.data());
    const SystemHandleEntry* entries =
        reinterpret_cast<const SystemHandleEntry*>(buffer.data() + 2 * sizeof(ULONG_PTR));
    long owned = 0;
    for (ULONG_PTR i = 0; i < count; ++i) {
        if (entries[i].processId == processId) {
            ++owned;
        }
    }
    return owned;
}

static BOOL CALLBACK CountDescendants(HWND, LPARAM parameter) {
    ++*reinterpret_cast<long*>(parameter);
    return TRUE;
}

static long WindowsOfProcess(DWORD processId) {
    long count = 0;
    for (HWND window : TopLevelWindows(processId, "")) {
        ++count;
        // EnumChildWindows reaches children at every depth. A window with three controls, one of
        // which has two children, counts as 1 + 3 + 2 = 6.
        EnumChildWindows(window, CountDescendants, reinterpret_cast<LPARAM>(&count));
    }
    return count;
}

// GetGuiResources of one kind; where it gives 0 (Wine does) the objects are
// counted the other way, and the source says why.
static void CountGuiObjects(HANDLE process, DWORD kind, const std::function<long()>& otherWay,
                            const char* otherWayName, const char* caveat, long& count, std::string& source) {
    // GetGuiResources gives 0 both for no objects and for a failure. Clearing the error first
    // keeps an older one from showing up in source.
    SetLastError(0);
    DWORD counted = GetGuiResources(process, kind);
    DWORD error = GetLastError();
    if (counted != 0) {
        count = counted;
        source = "GetGuiResources";
        return;
    }
    count = otherWay();
    source =
        std::string(otherWayName) + " (GetGuiResources gave 0, error " + std::to_string(error) + caveat + ")";
}

// Every count comes with a source text, since figures obtained in different ways cannot be
// compared directly. On false, counts may be partly filled.
bool ReadResourceCounts(const Process& process, ResourceCounts& counts, std::string& why) {
    HANDLE handle = process.info.hProcess;
    CountGuiObjects(
        handle, GR_GDIOBJECTS, [&] { return GdiObjectsFromHandleTable(handle); },
        "GDI handle table of the process", "", counts.gdiObjects, counts.gdiSource);
    CountGuiObjects(
        handle, GR_USEROBJECTS, [&] { return WindowsOfProcess(process.info.dwProcessId); },
        "windows of the process", "; other USER objects cannot be counted", counts.userObjects,
        counts.userSource);
    DWORD handles = 0;
    if (GetProcessHandleCount(handle, &handles) && handles != 0) {
        counts.handles = handles;
        counts.handleSource = "GetProcessHandleCount";
    } else {
        counts.handles = HandlesFromSystemTable(process.info.dwProcessId);
        counts.handleSource = "system handle table (GetProcessHandleCount gave 0)";
    }
    PROCESS_MEMORY_COUNTERS_EX memory = {};
    memory.cb = sizeof memory;
    // The extended structure begins with the same fields as the plain one, and cb tells the
    // function which one it gets; hence the cast.
    if (!GetProcessMemoryInfo(handle, reinterpret_cast<PROCESS_MEMORY_COUNTERS*>(&memory), sizeof memory)) {
        why = "GetProcessMemoryInfo failed with error " + std::to_string(GetLastError());
        return false;
    }
    counts.workingSet = memory.WorkingSetSize;
    if (memory.PrivateUsage != 0) {
        counts.privateBytes = memory.PrivateUsage;
        counts.memorySource = "GetProcessMemoryInfo: WorkingSetSize, PrivateUsage";
    } else {
        counts.privateBytes = memory.PagefileUsage;
        counts.memorySource = "GetProcessMemoryInfo: WorkingSetSize, PagefileUsage (PrivateUsage gave 0)";
    }
    // The count of USER objects needs no test, because WindowsOfProcess never gives a negative
    // number.
    if (counts.gdiObjects < 0 || counts.handles < 0) {
        why = "the GDI object or handle count could not be read";
        return false;
    }
    return true;
}

// ---- texts

std::string Utf8(const std::string& shiftJis) {
    // A length of 0 makes MultiByteToWideChar fail, so an empty text is answered here.
    if (shiftJis.empty()) {
        return "";
    }
    // The first call only measures and the second converts. As the length is passed in, no
    // terminating zero is counted. 932 is the Shift-JIS code page.
    int wide = MultiByteToWideChar(932, 0, shiftJis.data(), static_cast<int>(shiftJis.size()), nullptr, 0);
    std::wstring text(wide, L'\0');
    MultiByteToWideChar(932, 0, shiftJis.data(), static_cast<int>(shiftJis.size()), &text[0], wide);
    int bytes = WideCharToMultiByte(CP_UTF8, 0, text.data(), wide, nullptr, 0, nullptr, nullptr);
    std::string result(bytes, '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), wide, &result[0], bytes, nullptr, nullptr);
    std::string shown;
    // Line breaks become visible as \r and \n, so a reported text stays on one line. In UTF-8 the
    // bytes of a multi-byte character are all 0x80 or higher, so testing single bytes finds only
    // real line breaks.
    for (char c : result) {
        if (c == '\r') {
            shown += "\\r";
        } else if (c == '\n') {
            shown += "\\n";
        } else {
            shown += c;
        }
    }
    return shown;
}

std::string Hex(const std::string& bytes) {
    std::string text;
    char digits[4];
    // unsigned matters: a negative char would be widened to something like FFFFFF82 and cut to
    // FFF. The bytes 41 and 0A give "41 0A".
    for (unsigned char c : bytes) {
        snprintf(digits, sizeof digits, "%02X", c);
        if (!text.empty()) {
            text += ' ';
        }
        text += digits;
    }
    return text;
}

std::wstring Wide(const std::string& text, UINT codePage) {
    if (text.empty()) {
        return std::wstring();
    }
    int length = MultiByteToWideChar(codePage, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
    std::wstring wide(length, L'\0');
    MultiByteToWideChar(codePage, 0, text.data(), static_cast<int>(text.size()), &wide[0], length);
    return wide;
}

// Wine maps drive Z: to the root of the Unix file system by default, so /tmp/a.txt becomes
// Z:\tmp\a.txt. A path that does not start with a slash is returned unchanged.
std::string WindowsPath(const std::string& path) {
    if (path.empty() || path[0] != '/') {
        return path;
    }
    std::string windows = "Z:" + path;
    std::replace(windows.begin(), windows.end(), '/', '\\');
    return windows;
}

}  // namespace e2e
