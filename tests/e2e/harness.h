// The Win32 side of the end-to-end driver: starts programs, finds their
// windows, presses buttons, answers message boxes, reads texts, the
// clipboard, pixels and resource counts. Every wait has a bound.
#pragma once

#include <windows.h>

#include <functional>
#include <string>
#include <vector>

namespace e2e {

// Waits, pumping the harness's own messages so that a clipboard or window
// message sent to the harness never blocks the program under test.
void Pause(DWORD milliseconds);
// Asks the condition every 10 ms, messages handled in between, until it
// holds (true) or the milliseconds have passed (false).
bool WaitUntil(const std::function<bool()>& condition, DWORD milliseconds);

// ---- processes

// The driver's folder, where the libraries and programs built beside it lie
// (ending in a backslash).
std::string DriverFolder();

struct Process {
    PROCESS_INFORMATION info = {};
    bool started = false;
};

// Starts the executable with exactly this command line (what the program's
// GetCommandLineA returns). With suspended, the caller resumes it (several
// copies can then be let go at once).
bool StartProcess(Process& process, const std::string& applicationPath, const std::string& commandLine,
                  bool suspended, std::string& why);
// Starts it with its standard output and error written to the file (made
// afresh), as a program started from a console with both redirected.
bool StartProcessWithOutput(Process& process, const std::string& applicationPath,
                            const std::string& commandLine, const std::string& outputPath, std::string& why);
// The same through CreateProcessW: what the program's GetCommandLineW
// returns, characters the ANSI code page lacks among it.
bool StartProcessUnicode(Process& process, const std::string& applicationPath,
                         const std::wstring& commandLine, bool suspended, std::string& why);
void ResumeProcess(Process& process);
bool IsRunning(const Process& process);
// Waits for the end of the process; false when it still runs after the bound.
bool WaitForExit(const Process& process, DWORD milliseconds, DWORD& exitCode);
// Ends a copy that the driver started and that is still running.
void EndProcess(Process& process);

// ---- windows

// Top-level windows of the process with the class (all when className is
// empty), visible or not.
std::vector<HWND> TopLevelWindows(DWORD processId, const std::string& className);
std::vector<HWND> ChildWindows(HWND parent, const std::string& className);
std::string ClassOf(HWND window);
// Window text through WM_GETTEXT (for controls) with a bound.
std::string TextOf(HWND window);
// Caption of a top-level window.
std::string CaptionOf(HWND window);
bool SetText(HWND window, const std::string& text);
// Rectangle of a child in the client coordinates of its parent.
RECT RectInParent(HWND window);
RECT ScreenRect(HWND window);
POINT ClientToScreenPoint(HWND window, int x, int y);
// Describes the process's windows for a failure message.
std::string DescribeWindows(DWORD processId);
// Describes one control for a failure message: its class, ID and text, and
// its place and size in its parent.
std::string DescribeControl(HWND control);

// The mouse's input at the screen point, as a mouse gives it: a move, or a
// button going down or up there (MOUSEEVENTF_LEFTDOWN, ...).
INPUT MouseInput(POINT at, DWORD event);

// Tick state of a check box (BM_GETCHECK), -1 when it does not answer.
int CheckState(HWND box);

// ---- pressing and message boxes

struct MessageBoxSeen {
    std::string caption;
    std::string text;
    std::vector<int> buttons;  // IDOK, IDYES, IDNO ... in the box
    std::string icon;          // "question", "warning", "error", "information", "none" or "unknown"
    HWND owner = nullptr;
    int answer = 0;       // the button the driver pressed
    DWORD seenAfter = 0;  // milliseconds from the click until the driver saw the box
};

struct PressResult {
    std::vector<MessageBoxSeen> boxes;
    bool returned = false;  // the click's handling ended within the bound
    std::string problem;    // what went wrong, empty when nothing did
};

// Clicks the button (BM_CLICK, sent from a worker thread so that the driver
// is free while the program shows a modal box). Each message box of the
// process is read and answered with the next of answers; a box beyond them
// is answered with answerForMore when that is not 0 (how many boxes come is
// then left open), otherwise with its first button and reported in problem.
PressResult Press(DWORD processId, HWND button, const std::vector<int>& answers,
                  DWORD boundMilliseconds = 20000, int answerForMore = 0);

// A message box of the process that comes without a press of the driver's
// (a case handed over by a second start): the visible box other than
// `except`, waited for up to the bound; null when none came.
HWND WaitForMessageBox(DWORD processId, DWORD milliseconds, HWND except = nullptr);
// What the box shows; its answer is left 0.
MessageBoxSeen ReadMessageBox(HWND box);
// Presses the button and waits (at most 5 s) until the box has closed.
bool AnswerMessageBox(HWND box, int answer);

// Which standard icon a message box shows: its icon control's pixels on the
// screen compared with the system's icons drawn by the driver.
std::string IconOfMessageBox(HWND box);

// ---- clipboard

// The driver's own window, owner of the clipboard when the driver opens it.
HWND DriverWindow();
// CF_TEXT of the clipboard; retries while another process holds it open.
bool ReadClipboardText(std::string& text, std::string& why);
// The whole block of a clipboard format, as bytes.
bool ReadClipboardData(UINT format, std::string& bytes, std::string& why);
// The formats on the clipboard, in the order EnumClipboardFormats gives.
bool ClipboardFormats(std::vector<UINT>& formats, std::string& why);
bool WriteClipboardText(const std::string& text, std::string& why);
// Leaves the clipboard empty.
bool ClearClipboard(std::string& why);
bool HoldClipboard(std::string& why);
void ReleaseClipboard();
// Lets go of the held clipboard that many milliseconds from now, while the
// driver waits in Pause or Press.
void ReleaseClipboardAfter(DWORD milliseconds);

// ---- pixels

struct Pixels {
    int width = 0;
    int height = 0;
    std::vector<COLORREF> colours;  // row by row, top first
    COLORREF at(int x, int y) const { return colours[y * width + x]; }
};

// The screen inside the rectangle (screen coordinates).
bool CaptureScreen(const RECT& rect, Pixels& pixels);
// Saves the whole screen as a BMP file; false when it could not be written.
bool SaveScreenshot(const std::string& path);

bool IsRed(COLORREF colour);
bool IsMagenta(COLORREF colour);
bool IsBlack(COLORREF colour);
bool IsWhite(COLORREF colour);
int CountPixels(const Pixels& pixels, bool (*test)(COLORREF));

// ---- resource counts

struct ResourceCounts {
    long gdiObjects = -1;
    long userObjects = -1;
    long handles = -1;
    unsigned long long workingSet = 0;
    unsigned long long privateBytes = 0;
    std::string gdiSource;  // how each count was read, for the output
    std::string userSource;
    std::string handleSource;
    std::string memorySource;
};

bool ReadResourceCounts(const Process& process, ResourceCounts& counts, std::string& why);

// ---- texts

// Shift-JIS bytes as UTF-8, for the output.
std::string Utf8(const std::string& shiftJis);
std::string Hex(const std::string& bytes);
// The text of the code page (CP_UTF8, CP_ACP, 932) in UTF-16.
std::wstring Wide(const std::string& text, UINT codePage);
// Windows path of a Unix path (through the Z: drive).
std::string WindowsPath(const std::string& path);

}  // namespace e2e
