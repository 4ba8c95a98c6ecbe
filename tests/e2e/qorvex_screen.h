// Qorvex as the driver sees it: its windows, its controls and panes by ID,
// its check boxes by the rows they stand for (their names and numbers from
// the published tables, their places from the program's layout), and the
// user's actions on them. Failures name what the driver saw.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "support/window_identifiers.h"
#include "tests/e2e/harness.h"
#include "tests/e2e/scenario.h"
#include "tests/published/published_tnm.h"

namespace e2e {

// The program's own names of its window classes, windows and controls.
using namespace qorvex;

// A started copy; it is ended when the driver lets go of it still running.
struct Qorvex {
    Process process;
    HWND main = nullptr;
    HWND stage = nullptr;
    int edition = 0;  // 8 or 9, as the edition button names it

    Qorvex() = default;
    Qorvex(const Qorvex&) = delete;
    Qorvex& operator=(const Qorvex&) = delete;
    ~Qorvex() { EndProcess(process); }
};

// What a message box should be. buttons: "OK" or "YESNO"; icon: "none",
// "question" or "warning"; answer: the button the driver presses.
struct ExpectedBox {
    const char* caption;
    const char* text;
    const char* buttons;
    const char* icon;
    int answer;
};

// Empties the clipboard, starts Qorvex.exe with the switches after its
// quoted path, and waits for its main window and its category boxes.
void Start(Context& context, Qorvex& qorvex, const std::string& switches);
// The same with the switches given in UTF-8 and passed as UTF-16
// (CreateProcessW): characters the ANSI code page lacks reach the program.
void StartUnicode(Context& context, Qorvex& qorvex, const std::string& utf8Switches);
// The same with the whole command line given (what GetCommandLineA shows).
void StartWithCommandLine(Context& context, Qorvex& qorvex, const std::string& commandLine);
// A plain start that leaves the clipboard as an earlier copy left it.
void StartKeepingClipboard(Context& context, Qorvex& qorvex);
// Waits for the main window of a copy that was started already.
bool WaitForMainWindow(Qorvex& qorvex, DWORD milliseconds, std::string& why);

HWND Control(Context& context, const Qorvex& qorvex, int id);

// The DPI of the display (Wine's LogPixels, read when a process starts), at
// which the driver and the program both run.
int ScreenDpi();
// A place or size the program gives at 96 DPI, in pixels of the display:
// every place the driver looks for scales with it.
int Scaled(int value);

// With the pointer on the T4 summary, which the main window cuts off, the
// tooltip shows the whole summary; on the T4 label, which fits, none shows.
// Places at the screen's DPI.
void CheckT4SummaryTip(Context& context, const Qorvex& qorvex);
// The same with the main window laid out for the DPI (after WM_DPICHANGED).
void CheckT4SummaryTipAtDpi(Context& context, const Qorvex& qorvex, int dpi);

// The edition the edition button names: 8 for "TNM 第8版", 9 for
// "TNM 第9版", 0 for any other text or no button.
int EditionShown(const Qorvex& qorvex);

// The user's saved edition, HKCU\Software\Qorvex, DWORD "Edition": its
// value, or -1 when there is none (no key, no value, not a DWORD).
long SavedEdition();
// Writes the value as a registry value of the type: REG_DWORD; REG_SZ, its
// decimal digits; REG_BINARY, its four bytes as a DWORD holds them (values
// of the wrong type).
bool SaveEditionValue(DWORD value, DWORD type);
// Deletes the key: no saved edition, as every test run starts.
void ForgetSavedEdition();

// A case that saves an edition leaves none behind, whatever way it ends.
struct SavedEditionForgotten {
    SavedEditionForgotten() { ForgetSavedEdition(); }
    ~SavedEditionForgotten() { ForgetSavedEdition(); }
};

// The category rows of an edition as published (TX ... M1c in the 8th, ...
// M1c2 in the 9th), row 1 first: how many, and the name of each ("" for a
// row beyond them).
int CategoryRowCount(int edition);
std::string CategoryName(int edition, int row);
// The name of a category row of the copy's edition.
std::string CategoryName(const Qorvex& qorvex, int row);
// Row of the copy's edition with that name, 0 for none.
int CategoryRow(const Qorvex& qorvex, const std::string& name);
// Row of the 8th edition.
int CategoryRow(const std::string& name);
// The y at 96 DPI of a category row's box in the main window's layout of
// the edition, -1 for none.
int CategoryY(int edition, int row);
// Whether the main window's client area, at 96 DPI, is the one the layout
// of the copy's edition gives (every control inside it, nothing more);
// checked with what it is.
void CheckClientAreaOfLayout(Context& context, HWND main, int edition, const std::string& what);
// The check boxes of the main window's category column, top first.
std::vector<HWND> CategoryColumn(const Qorvex& qorvex);
// The box of a row, at its place in the main window's layout.
HWND CategoryBox(Context& context, const Qorvex& qorvex, int row);
// The stage label the published stage table of the edition gives the
// categories ("　ⅠA2期" for T1b N0 M0), "" for none.
std::string PublishedStage(int edition, const std::string& t, const std::string& n, const std::string& m);
// The stage line a Stage of the categories staged ("T1b N0 M0") gives in the
// edition, its stage from the published table: "stage： 　ⅠA2期 , T1b, N0,
// M0", the 9th's ended by " (TNM第9版)"; "stage: ?" when the table stages
// none.
std::string PublishedStageLine(int edition, const std::string& staged);
// The rows (1 first) of the edition's published stage table that pass the
// test, in their order: where the stage window lists them.
std::vector<int> PublishedStageRows(int edition,
                                    const std::function<bool(const qorvex::PublishedStageRow&)>& passes);
// Whether a cell of a published stage row is that category, by its name.
bool IsCategory(const char* cell, const char* category);
// The ticked category boxes as their names, row order, blank-separated.
std::string TickedCategories(Context& context, const Qorvex& qorvex);
// Clicks category boxes until exactly these names are ticked.
void SetCategories(Context& context, const Qorvex& qorvex, const std::string& names);

// The pane on show, known by its control ID: 'S', 'T', 'N', 'M', 0 for none,
// '?' when unrecognised.
char PaneShown(const Qorvex& qorvex);
HWND Pane(Context& context, const Qorvex& qorvex);
// Presses the pane's button and checks that the pane is shown at its place.
void ShowPane(Context& context, const Qorvex& qorvex, char pane);
// The ticked boxes of the pane on show as descriptor codes ("201 206").
std::string TickedCodes(Context& context, const Qorvex& qorvex);
// Shows the pane (built again from the state) and checks the codes it shows ticked.
void ShowPaneAndCheckTicks(Context& context, const Qorvex& qorvex, char pane, const std::string& what,
                           const std::string& ticks);
// Clicks the pane's boxes until exactly these codes are ticked.
void TickCodes(Context& context, const Qorvex& qorvex, const std::string& codes);
// Shows the pane, ticks exactly these codes and presses the confirm, which
// must show no message box.
void ConfirmPaneTicks(Context& context, const Qorvex& qorvex, char pane, const std::string& codes,
                      const std::string& what);
// The check box of a descriptor code in the pane on show.
HWND PaneBox(Context& context, const Qorvex& qorvex, int code);

void TypeSizes(Context& context, const Qorvex& qorvex, const std::string& solid, const std::string& whole);
std::string EditText(Context& context, const Qorvex& qorvex, int id);
// Waits up to the bound until the size pane shows these diameters: a case
// handed over by a second start is shown a moment after that copy ends.
bool WaitForSizes(const Qorvex& qorvex, const std::string& solid, const std::string& whole,
                  DWORD milliseconds);

// The main window shows a case with nothing entered: the size pane with
// empty edits and no size box ticked, N0 and M0 alone, an empty result box
// and the stage window hidden.
void CheckEmptyCaseShown(Context& context, const Qorvex& qorvex);

// The control overlaps no other visible control of the main window.
void CheckClearOfOtherControls(Context& context, const Qorvex& qorvex, HWND control, const std::string& name);

// Runs a second copy with the switches after its quoted path to its end
// (at most 20 s): it must show no window and end with the exit code (2: the
// case could not be handed over). whileRunning, when given, is called at
// every look at the running copy.
void RunSecondCopy(Context& context, const std::string& switches, DWORD wantedExitCode = 0,
                   const std::function<void(const Process&)>& whileRunning = nullptr);
// The same with the switches given in UTF-8 and passed as UTF-16.
void RunSecondCopyUnicode(Context& context, const std::string& utf8Switches, DWORD wantedExitCode = 0);

// Presses a control of the main window and checks the message boxes that
// appear against the expected ones (none when the list is empty).
PressResult PressExpecting(Context& context, const Qorvex& qorvex, int id,
                           const std::vector<ExpectedBox>& boxes, const std::string& what);
void CheckBoxes(Context& context, const Qorvex& qorvex, const PressResult& result,
                const std::vector<ExpectedBox>& boxes, const std::string& what);

// The message a start (or a hand-over) shows once its window is up when
// switches were given and not taken: waits for it (at most 10 s), checks it
// names exactly these lines ("・/N=N2a　：　TNM第8版の N 分類にない値です",
// each after a line break) and answers OK.
void AnswerSwitchesNotTaken(Context& context, const Qorvex& qorvex, const std::string& lines);

// The size confirm of the road of one case: 12 and 25 mm, no message box.
void ConfirmRoadSizes(Context& context, const Qorvex& qorvex);

std::string ResultText(Context& context, const Qorvex& qorvex);
std::string Clipboard(Context& context);
// The result box and the clipboard both hold this text ("when" ends the
// names of the two checks).
void CheckResultAndClipboard(Context& context, const Qorvex& qorvex, const std::string& expected,
                             const std::string& when);

// Presses "終了" and checks that the process ends with exit code 0.
void CloseAndCheckExit(Context& context, Qorvex& qorvex);

// The five lines of a result text, each ended by CR LF.
std::string FiveLines(const std::string& stage, const std::string& size, const std::string& t,
                      const std::string& n, const std::string& m);

}  // namespace e2e
