/*
 * Drives a running copy of the program through its real windows and compares what they show with
 * the published tables. Starting a copy records its process and then, once the windows are ready,
 * its main window, stage window and edition; the helpers for categories, panes and results read
 * those, so a start has to succeed first. Push buttons and edits are found by control ID, check
 * boxes by the place the program's own layout gives them, scaled to the screen's DPI. Changes made
 * by clicking boxes are read back from the windows rather than assumed. Require guards what later
 * steps depend on, while Check and CheckText note a mismatch and let the case go on.
 */
#include "tests/e2e/qorvex_screen.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <sstream>

#include "app/main_window_content.h"
#include "app/main_window_layout.h"
#include "panes/pane_content.h"
#include "staging/catalogue.h"
#include "tests/published/published_tnm.h"

namespace e2e {

// The program's tables of the copy's edition, for where its boxes stand:
// the category boxes of its main window's layout, the boxes of its panes.
// What the boxes stand for comes from the published tables.
static const qorvex::Edition& EditionOf(int edition) {
    // Every number but 9 selects the eighth edition, including the 0 that stands for an edition
    // not yet known.
    return edition == 9 ? qorvex::ninthEdition : qorvex::eighthEdition;
}

// Builds the catalogue of an edition on its first use and keeps it until the test process ends, so
// the returned reference stays valid. The flags are plain bools: call it from one thread.
static const qorvex::Staging& StagingOf(int edition) {
    static qorvex::Staging staging[2];
    static bool built[2] = {false, false};
    int which = edition == 9 ? 1 : 0;
    if (!built[which]) {
        qorvex::BuildCatalogue(staging[which], EditionOf(edition));
        built[which] = true;
    }
    return staging[which];
}

// The descriptor boxes of a pane: the codes of its rows (100 x its group +
// the row) and how many rows its edition publishes.
struct PaneRows {
    char pane;
    qorvex::Pane shown;
    // Code of row 1. Row r has the code firstCode + r - 1, so row 3 of the T pane is 201 + 2 =
    // 203.
    int firstCode;
};

static const PaneRows paneRows[] = {
    {'S', qorvex::SizePane, 101},
    {'T', qorvex::TPane, 201},
    {'N', qorvex::NPane, 301},
    {'M', qorvex::MPane, 401},
};

// Gives null for the 0 and '?' that PaneShown returns when no known pane is up, so callers test
// the result before using it.
static const PaneRows* RowsOf(char pane) {
    for (const PaneRows& rows : paneRows) {
        if (rows.pane == pane) {
            return &rows;
        }
    }
    return nullptr;
}

// The size and T rows number the same in both editions; the N and M rows depend on the edition. An
// unknown pane has 0 rows, which makes its range of codes empty and keeps the loops over rows from
// running.
static int PublishedRowCount(int edition, char pane) {
    const qorvex::PublishedEdition& published = qorvex::publishedEdition(edition);
    switch (pane) {
        case 'S': return qorvex::publishedSizeLabelCount;
        case 'T': return qorvex::publishedTLabelCount;
        case 'N': return published.nLabelCount;
        case 'M': return published.mLabelCount;
        default: return 0;
    }
}

// The vertical DPI serves for both directions. It is the value Windows reports to this test
// process, so it depends on the DPI awareness of the tests themselves.
int ScreenDpi() {
    HDC screen = GetDC(nullptr);
    int dpi = GetDeviceCaps(screen, LOGPIXELSY);
    ReleaseDC(nullptr, screen);
    return dpi;
}

// Turns a layout length, given for 96 DPI, into pixels. MulDiv rounds to the nearest whole number:
// at 120 DPI a 10 is 12.5 and becomes 13. Boxes and panes are matched to the exact pixel, so this
// rounding has to agree with the program's own.
int Scaled(int value) {
    return MulDiv(value, ScreenDpi(), 96);
}

// Any run of white space separates words, and an empty text gives no words.
static std::vector<std::string> Words(const std::string& text) {
    std::istringstream stream(text);
    std::vector<std::string> words;
    std::string word;
    while (stream >> word) {
        words.push_back(word);
    }
    return words;
}

// Push buttons, radio buttons and group boxes share the class "Button", so the type bits of the
// style decide. Just BS_AUTOCHECKBOX counts; a plain BS_CHECKBOX or a three-state box does not.
static bool IsCheckBox(HWND window) {
    return ClassOf(window) == "Button" &&
           (GetWindowLongA(window, GWL_STYLE) & BS_TYPEMASK) == BS_AUTOCHECKBOX;
}

// The check box whose top-left corner stands at (x, y) of the parent.
static HWND BoxAt(HWND parent, int x, int y) {
    // The match is exact to the pixel, so x and y have to be scaled already. Another kind of
    // control at the same corner is passed over.
    for (HWND child : ChildWindows(parent, "")) {
        RECT rect = RectInParent(child);
        if (rect.left == x && rect.top == y && IsCheckBox(child)) {
            return child;
        }
    }
    return nullptr;
}

// Text for failure messages. Each place brings its own leading space, as does " none", so it can
// follow "at:" directly.
static std::string BoxPlaces(HWND parent) {
    std::string places;
    for (HWND child : ChildWindows(parent, "")) {
        if (IsCheckBox(child)) {
            RECT rect = RectInParent(child);
            places += " (" + std::to_string(rect.left) + "," + std::to_string(rect.top) + ")";
        }
    }
    return places.empty() ? " none" : places;
}

// Looks every 20 ms until the windows are ready, the process has ended or the time is up, in that
// order, so there is at least one look even with a limit of 0. The stage window and edition are
// set just on success, but the main window may already be set when this returns false. The reason
// is written on failure alone.
bool WaitForMainWindow(Qorvex& qorvex, DWORD milliseconds, std::string& why) {
    DWORD start = GetTickCount();
    for (;;) {
        for (HWND window : TopLevelWindows(qorvex.process.info.dwProcessId, mainWindowClassName)) {
            if (IsWindowVisible(window)) {
                qorvex.main = window;
            }
        }
        std::vector<HWND> stages = TopLevelWindows(qorvex.process.info.dwProcessId, stageWindowClassName);
        // The stage window is created after the main window; the category
        // boxes are the last controls the main window makes, after the
        // edition button has its text.
        int edition = qorvex.main != nullptr ? EditionShown(qorvex) : 0;
        // The order of the tests matters: without a main window the edition is 0, so
        // CategoryColumn is not reached with a null parent. Comparing the number of boxes with the
        // published number of rows keeps a half-made column from passing as ready.
        if (edition != 0 && !stages.empty() &&
            static_cast<int>(CategoryColumn(qorvex).size()) == CategoryRowCount(edition)) {
            qorvex.stage = stages.front();
            qorvex.edition = edition;
            return true;
        }
        // Tested after the windows and before the time limit, so a program that ends early is
        // reported at once with its exit code instead of after the full wait.
        if (!IsRunning(qorvex.process)) {
            DWORD code = 0;
            GetExitCodeProcess(qorvex.process.info.hProcess, &code);
            why =
                "the program ended (exit code " + std::to_string(code) + ") before its main window was ready";
            return false;
        }
        // The unsigned difference stays right when the tick count wraps: from 0xFFFFFFF0 to 0x10
        // it gives 32 ms.
        if (GetTickCount() - start > milliseconds) {
            why =
                "no visible main window (NORMAL0) with its edition button, its stage window (NORMAL1) and "
                "category boxes within " +
                std::to_string(milliseconds / 1000) +
                " s; windows of the process:" + DescribeWindows(qorvex.process.info.dwProcessId);
            return false;
        }
        Pause(20);
    }
}

// The common last part of the narrow starts: launches the program with the whole command line as
// given and waits up to 30 s for its windows. It does not touch the clipboard.
static void StartKeepingClipboard(Context& context, Qorvex& qorvex, const std::string& commandLine) {
    std::string why;
    Require(context, StartProcess(qorvex.process, context.programPath, commandLine, false, why), "", why);
    bool ready = WaitForMainWindow(qorvex, 30000, why);
    // Set before the Require below, which does not come back on failure, so the context still
    // learns that the program did not get ready.
    context.programBroken = !ready;
    Require(context, ready, "start with [" + commandLine + "]: ", why);
}

// The clipboard is emptied before the process exists; emptying it afterwards could wipe what the
// copy puts there while starting.
void StartWithCommandLine(Context& context, Qorvex& qorvex, const std::string& commandLine) {
    std::string why;
    // What an earlier case, scenario or test run copied cannot stand in for
    // what this copy is to copy.
    Require(context, ClearClipboard(why), "emptying the clipboard before the start: ", why);
    StartKeepingClipboard(context, qorvex, commandLine);
}

// For cases where what the clipboard holds before the start has to survive it. The command line is
// just the quoted program path.
void StartKeepingClipboard(Context& context, Qorvex& qorvex) {
    StartKeepingClipboard(context, qorvex, "\"" + context.programPath + "\"");
}

// The path is quoted so that spaces in it do not split it. The switches are appended as they are,
// so a caller has to quote an argument that contains spaces.
void Start(Context& context, Qorvex& qorvex, const std::string& switches) {
    StartWithCommandLine(context, qorvex,
                         "\"" + context.programPath + "\"" + (switches.empty() ? "" : " " + switches));
}

// The quoted program path and the switches, given in UTF-8, in UTF-16.
static std::wstring UnicodeCommandLine(const Context& context, const std::string& utf8Switches) {
    // The two parts are decoded separately because they come in different encodings: the path in
    // the ANSI code page, the switches in UTF-8. Decoding both the same way would garble non-ASCII
    // characters in one of them.
    return L"\"" + Wide(context.programPath, CP_ACP) + L"\" " + Wide(utf8Switches, CP_UTF8);
}

// Follows the same order as the narrow start, with the clipboard emptied first and programBroken
// set before the final Require, but hands over a UTF-16 command line so that the switches are not
// limited to the ANSI code page.
void StartUnicode(Context& context, Qorvex& qorvex, const std::string& utf8Switches) {
    std::string why;
    Require(context, ClearClipboard(why), "emptying the clipboard before the start: ", why);
    Require(context,
            StartProcessUnicode(qorvex.process, context.programPath,
                                UnicodeCommandLine(context, utf8Switches), false, why),
            "", why);
    bool ready = WaitForMainWindow(qorvex, 30000, why);
    context.programBroken = !ready;
    Require(context, ready, "start with the switches [" + utf8Switches + "] (UTF-8): ", why);
}

// Never returns null, because a missing control ends in the Require. Code that has to poll while
// controls may still be missing calls GetDlgItem itself, as EditionShown does.
HWND Control(Context& context, const Qorvex& qorvex, int id) {
    HWND control = GetDlgItem(qorvex.main, id);
    Require(context, control != nullptr, "the main window has no control " + std::to_string(id));
    return control;
}

// Reads the edition from the button's text. 0 means no button yet or a text that is neither of the
// two, which WaitForMainWindow takes as not ready. The comparison is byte for byte, so the
// literals have to be compiled in the encoding that TextOf returns.
int EditionShown(const Qorvex& qorvex) {
    HWND button = GetDlgItem(qorvex.main, EditionButton);
    if (button == nullptr) {
        return 0;
    }
    std::string text = TextOf(button);
    return text == "TNM 第8版" ? 8 : text == "TNM 第9版" ? 9 : 0;
}

// Shared by the three functions below, so that what they read, write and delete is the same key
// under HKEY_CURRENT_USER.
static const char* const settingsKey = "Software\\Qorvex";

// Gives -1 when the key or the value is missing and also when the value is not a REG_DWORD of four
// bytes, so a case can't tell these apart by the result.
long SavedEdition() {
    HKEY key;
    if (RegOpenKeyExA(HKEY_CURRENT_USER, settingsKey, 0, KEY_QUERY_VALUE, &key) != ERROR_SUCCESS) {
        return -1;
    }
    DWORD type = 0;
    DWORD value = 0;
    DWORD size = sizeof value;
    // size goes in as the room in value and comes back as the length stored. A longer value makes
    // the query fail, and a shorter one is caught by the size test below.
    LONG status = RegQueryValueExA(key, "Edition", nullptr, &type, reinterpret_cast<BYTE*>(&value), &size);
    RegCloseKey(key);
    return status == ERROR_SUCCESS && type == REG_DWORD && size == sizeof value ? static_cast<long>(value)
                                                                                : -1;
}

// The type is free so that a case can store a value of another type than the REG_DWORD that
// SavedEdition accepts. With REG_SZ a 9 is stored as the text "9", otherwise as the four raw bytes
// of the number. The key is created if it does not exist.
bool SaveEditionValue(DWORD value, DWORD type) {
    HKEY key;
    if (RegCreateKeyExA(HKEY_CURRENT_USER, settingsKey, 0, nullptr, 0, KEY_SET_VALUE, nullptr, &key,
                        nullptr) != ERROR_SUCCESS) {
        return false;
    }
    // The stored length of a REG_SZ includes the terminating null, hence size() + 1: two bytes for
    // "9".
    std::string text = std::to_string(value);
    LONG status =
        type == REG_SZ
            ? RegSetValueExA(key, "Edition", 0, REG_SZ, reinterpret_cast<const BYTE*>(text.c_str()),
                             static_cast<DWORD>(text.size() + 1))
            : RegSetValueExA(key, "Edition", 0, type, reinterpret_cast<const BYTE*>(&value), sizeof value);
    RegCloseKey(key);
    return status == ERROR_SUCCESS;
}

// Removes the whole key with its values, not just Edition. The result is ignored, so a key that
// does not exist is no failure.
void ForgetSavedEdition() {
    RegDeleteKeyA(HKEY_CURRENT_USER, settingsKey);
}

int CategoryRowCount(int edition) {
    return qorvex::publishedEdition(edition).categoryRowCount;
}

// Rows count from 1, so row r stands at index r - 1. A row outside the table gives an empty name,
// which CategoryBox uses to refuse it.
std::string CategoryName(int edition, int row) {
    const qorvex::PublishedEdition& published = qorvex::publishedEdition(edition);
    return row >= 1 && row <= published.categoryRowCount ? published.categoryRows[row - 1].category : "";
}

std::string CategoryName(const Qorvex& qorvex, int row) {
    return CategoryName(qorvex.edition, row);
}

// The place comes from the program's layout, not from the published tables, and is still in 96 DPI
// units: callers scale it. A row outside the layout gives -1.
int CategoryY(int edition, int row) {
    qorvex::MainWindowLayout layout = qorvex::mainWindowLayout(EditionOf(edition));
    return row >= 1 && row <= static_cast<int>(layout.categoryBoxes.size()) ? layout.categoryBoxes[row - 1].y
                                                                            : -1;
}

void CheckClientAreaOfLayout(Context& context, HWND main, int edition, const std::string& what) {
    qorvex::MainWindowLayout layout = qorvex::mainWindowLayout(EditionOf(edition));
    // The left and top of a client rectangle are 0, so right and bottom are its width and height.
    RECT client;
    GetClientRect(main, &client);
    Check(context, client.right == layout.clientWidth && client.bottom == layout.clientHeight,
          what + ": client area " + std::to_string(client.right) + "x" + std::to_string(client.bottom) +
              ", wanted the layout's " + std::to_string(layout.clientWidth) + "x" +
              std::to_string(layout.clientHeight));
}

std::string PublishedStage(int edition, const std::string& t, const std::string& n, const std::string& m) {
    return qorvex::publishedStageLabel(edition, t.c_str(), n.c_str(), m.c_str());
}

// Hands each published stage row to the predicate in table order and returns the numbers of those
// accepted, counted from 1 and ascending. The result is empty when none passes.
std::vector<int> PublishedStageRows(int edition,
                                    const std::function<bool(const qorvex::PublishedStageRow&)>& passes) {
    const qorvex::PublishedEdition& published = qorvex::publishedEdition(edition);
    std::vector<int> rows;
    for (int row = 1; row <= published.stageRowCount; ++row) {
        if (passes(published.stageRows[row - 1])) {
            rows.push_back(row);
        }
    }
    return rows;
}

// Comparing the two pointers with == would compare addresses; the string makes it a comparison of
// the text.
bool IsCategory(const char* cell, const char* category) {
    return std::string(cell) == category;
}

// Expects the three categories T, N and M in this order, separated by white space. Any other
// number of words, or an empty published stage, gives the "stage: ?" form, so four words in the
// ninth edition give "stage: ? (TNM第9版)". The two forms differ in their colon, full-width for a
// known stage and ASCII for "?", so they can't share one prefix.
std::string PublishedStageLine(int edition, const std::string& staged) {
    std::vector<std::string> tnm = Words(staged);
    std::string suffix = edition == 9 ? " (TNM第9版)" : "";
    std::string stage = tnm.size() == 3 ? PublishedStage(edition, tnm[0], tnm[1], tnm[2]) : "";
    if (stage.empty()) {
        return "stage: ?" + suffix;
    }
    return "stage： " + stage + " , " + tnm[0] + ", " + tnm[1] + ", " + tnm[2] + suffix;
}

// Looks the name up in the edition of the running copy. Rows start at 1, so 0 means that this
// edition has no such category.
int CategoryRow(const Qorvex& qorvex, const std::string& name) {
    for (int row = 1; row <= CategoryRowCount(qorvex.edition); ++row) {
        if (name == CategoryName(qorvex, row)) {
            return row;
        }
    }
    return 0;
}

// Without a running copy to ask, the row is that of the eighth edition. For a copy that shows the
// ninth, use the overload that takes the copy.
int CategoryRow(const std::string& name) {
    return qorvex::publishedCategoryRow(qorvex::publishedEighthEdition, name.c_str());
}

// Picks the check boxes whose left edge is that of the category column and sorts them from top to
// bottom, so the result does not depend on the order in which the child windows are listed. It may
// hold fewer boxes than the edition has rows while the window is being made, which is what
// WaitForMainWindow tests.
std::vector<HWND> CategoryColumn(const Qorvex& qorvex) {
    std::vector<HWND> column;
    for (HWND child : ChildWindows(qorvex.main, "")) {
        if (IsCheckBox(child) && RectInParent(child).left == Scaled(qorvex::categoryBoxX)) {
            column.push_back(child);
        }
    }
    std::sort(column.begin(), column.end(),
              [](HWND a, HWND b) { return RectInParent(a).top < RectInParent(b).top; });
    return column;
}

// Finds a row's box by combining two sources: the published table names the row and the program's
// layout places it. Both have to know the row before any search starts, so a difference in their
// lengths is reported as a missing row rather than as a missing box.
HWND CategoryBox(Context& context, const Qorvex& qorvex, int row) {
    std::string name = CategoryName(qorvex, row);
    int y = CategoryY(qorvex.edition, row);
    Require(context, !name.empty() && y >= 0,
            "no category row " + std::to_string(row) + " in the " + std::to_string(qorvex.edition) +
                "th edition");
    int x = Scaled(qorvex::categoryBoxX);
    HWND box = BoxAt(qorvex.main, x, Scaled(y));
    Require(context, box != nullptr,
            "no category box for " + name + " at (" + std::to_string(x) + "," + std::to_string(Scaled(y)) +
                "); check boxes of the main window at:" + BoxPlaces(qorvex.main));
    return box;
}

// Names in row order with one space between them, such as "N0 M0"; nothing ticked gives an empty
// text. SetCategories compares its argument with exactly this form.
std::string TickedCategories(Context& context, const Qorvex& qorvex) {
    std::string names;
    for (int row = 1; row <= CategoryRowCount(qorvex.edition); ++row) {
        int state = CheckState(CategoryBox(context, qorvex, row));
        // A negative state means that the box gave no answer. Without this test it would pass as
        // not ticked.
        Require(context, state >= 0, "the category box " + CategoryName(qorvex, row) + " did not answer");
        if (state == BST_CHECKED) {
            names += (names.empty() ? "" : " ") + CategoryName(qorvex, row);
        }
    }
    return names;
}

// For clicks that should open no message box: the list of answers is empty, and any problem that
// Press reports ends in the Require.
static void Click(Context& context, const Qorvex& qorvex, HWND box, const std::string& what) {
    PressResult result = Press(qorvex.process.info.dwProcessId, box, {});
    Require(context, result.returned && result.problem.empty(), "clicking " + what + ": " + result.problem);
}

// Brings the boxes to exactly the named set, clearing those not named; an empty text clears them
// all. The names have to come in row order, without repeats and with single spaces, because the
// end compares texts: "M0 N0" ticks the right boxes but then fails against "N0 M0". A name the
// edition lacks fails there too.
void SetCategories(Context& context, const Qorvex& qorvex, const std::string& names) {
    std::vector<std::string> wanted = Words(names);
    for (int row = 1; row <= CategoryRowCount(qorvex.edition); ++row) {
        bool tick = false;
        for (const std::string& name : wanted) {
            tick = tick || name == CategoryName(qorvex, row);
        }
        HWND box = CategoryBox(context, qorvex, row);
        // A click toggles, so just the boxes in the wrong state are clicked. The state is read
        // right before, which takes in any change that an earlier click in this loop caused in the
        // program.
        if ((CheckState(box) == BST_CHECKED) != tick) {
            Click(context, qorvex, box, "the category box " + CategoryName(qorvex, row));
        }
    }
    Require(
        context, TickedCategories(context, qorvex) == names,
        "category boxes after clicking: [" + TickedCategories(context, qorvex) + "], wanted [" + names + "]");
}

// Includes hidden panes; callers that care about visibility test it themselves.
static std::vector<HWND> Panes(const Qorvex& qorvex) {
    return ChildWindows(qorvex.main, paneClassName);
}

// Each pane as the program names it by its control ID, and the button that
// shows it.
struct PaneIdentity {
    char pane;
    int controlId;
    int button;
};

// Read in both directions: PaneShown goes from the control ID to the letter, ShowPane from the
// letter to the button.
static const PaneIdentity paneIdentities[] = {
    {'S', SizePaneWindow, SizePaneButton},
    {'T', TPaneWindow, TPaneButton},
    {'N', NPaneWindow, NPaneButton},
    {'M', MPaneWindow, MPaneButton},
};

// Gives 0 when there is no pane, and '?' for more than one, a hidden one or an unknown control ID.
// Neither has an entry in paneRows, so RowsOf answers null for both.
char PaneShown(const Qorvex& qorvex) {
    std::vector<HWND> panes = Panes(qorvex);
    if (panes.empty()) {
        return 0;
    }
    if (panes.size() > 1 || !IsWindowVisible(panes.front())) {
        return '?';
    }
    int id = GetDlgCtrlID(panes.front());
    for (const PaneIdentity& identity : paneIdentities) {
        if (identity.controlId == id) {
            return identity.pane;
        }
    }
    return '?';
}

// Insists on exactly one pane but, unlike PaneShown, does not ask whether it is visible.
HWND Pane(Context& context, const Qorvex& qorvex) {
    std::vector<HWND> panes = Panes(qorvex);
    Require(context, panes.size() == 1,
            "the main window holds " + std::to_string(panes.size()) + " panes (NORMALDLG)");
    return panes.front();
}

// Presses the pane's button, expecting no message box, and requires that the pane is then the one
// shown. Its place is tested with Check, so a pane that is shown but badly placed is noted without
// ending the case. PaneBox, TickCodes and TypeSizes work on the pane shown, so this comes before
// them.
void ShowPane(Context& context, const Qorvex& qorvex, char pane) {
    int button = 0;
    for (const PaneIdentity& identity : paneIdentities) {
        button = identity.pane == pane ? identity.button : button;
    }
    Require(context, button != 0, std::string("no pane '") + pane + "'");
    PressExpecting(context, qorvex, button, {}, std::string("the pane button for ") + pane);
    char shown = PaneShown(qorvex);
    // The 0 for no pane is printed as '-', since it would otherwise put a null character into the
    // message.
    Require(context, shown == pane,
            std::string("after its button the pane shown is '") + (shown ? shown : '-') + "', wanted '" +
                pane + "'");
    RECT rect = RectInParent(Pane(context, qorvex));
    // Down to the result box, so that the T pane's last row is inside it.
    qorvex::ControlPlace area = qorvex::mainWindowLayout(EditionOf(qorvex.edition)).paneArea;
    // The edges are scaled, not the width and height, because rounding differs: at 120 DPI an area
    // from 10 to 20 gets the edges 13 and 25 and so a width of 12, while its width of 10 scaled
    // alone would be 13.
    int left = Scaled(area.x);
    int top = Scaled(area.y);
    int right = Scaled(area.x + area.width);
    int bottom = Scaled(area.y + area.height);
    Check(context, rect.left == left && rect.top == top && rect.right == right && rect.bottom == bottom,
          std::string("pane ") + pane + " at " + std::to_string(rect.left) + "," + std::to_string(rect.top) +
              " " + std::to_string(rect.right - rect.left) + "x" + std::to_string(rect.bottom - rect.top) +
              ", wanted " + std::to_string(left) + "," + std::to_string(top) + " " +
              std::to_string(right - left) + "x" + std::to_string(bottom - top));
}

// Goes from the code to the row, from there to its place in the program's layout and then to the
// window there. With the T pane shown, 203 is row 203 - 201 + 1 = 3 and uses places[2]. A code of
// another pane is refused, so show the right pane first.
HWND PaneBox(Context& context, const Qorvex& qorvex, int code) {
    char pane = PaneShown(qorvex);
    const PaneRows* rows = RowsOf(pane);
    int rowCount = PublishedRowCount(qorvex.edition, pane);
    // The null test comes first because firstCode is read through the same pointer.
    Require(context, rows != nullptr && code >= rows->firstCode && code < rows->firstCode + rowCount,
            "code " + std::to_string(code) + " does not belong to the pane shown");
    int row = code - rows->firstCode + 1;
    std::vector<qorvex::PaneBox> places = qorvex::paneBoxes(StagingOf(qorvex.edition), rows->shown);
    // The code was checked against the published number of rows, but the index goes into the
    // program's layout. A shorter layout has to stop here, before places[row - 1] is read.
    Require(context, row <= static_cast<int>(places.size()),
            "the program's pane " + std::string(1, pane) + " lays out " + std::to_string(places.size()) +
                " boxes, wanted the " + std::to_string(rowCount) + " rows published");
    HWND pane_window = Pane(context, qorvex);
    int x = Scaled(places[row - 1].x);
    int y = Scaled(places[row - 1].y);
    // These places count from the pane's own corner, so the search runs in the pane and not in the
    // main window.
    HWND box = BoxAt(pane_window, x, y);
    Require(context, box != nullptr,
            "no box for code " + std::to_string(code) + " at (" + std::to_string(x) + "," +
                std::to_string(y) + "); boxes of the pane at:" + BoxPlaces(pane_window));
    return box;
}

// Codes in ascending order with one space between them, such as "101 103", or an empty text.
// TickCodes compares its argument with this form.
std::string TickedCodes(Context& context, const Qorvex& qorvex) {
    char pane = PaneShown(qorvex);
    const PaneRows* rows = RowsOf(pane);
    Require(context, rows != nullptr, "no known pane is shown");
    std::string codes;
    for (int row = 1; row <= PublishedRowCount(qorvex.edition, pane); ++row) {
        int code = rows->firstCode + row - 1;
        if (CheckState(PaneBox(context, qorvex, code)) == BST_CHECKED) {
            codes += (codes.empty() ? "" : " ") + std::to_string(code);
        }
    }
    return codes;
}

// Works on the pane shown as SetCategories does on the category column: it clicks the boxes that
// differ, then reads all of them back. The codes have to be ascending, without repeats and with
// single spaces. A code of another pane, such as 201 while the size pane is up, matches no row
// here and makes the final comparison fail.
void TickCodes(Context& context, const Qorvex& qorvex, const std::string& codes) {
    char pane = PaneShown(qorvex);
    const PaneRows* rows = RowsOf(pane);
    Require(context, rows != nullptr, "no known pane is shown");
    std::vector<std::string> wanted = Words(codes);
    for (int row = 1; row <= PublishedRowCount(qorvex.edition, pane); ++row) {
        int code = rows->firstCode + row - 1;
        bool tick = false;
        for (const std::string& word : wanted) {
            // A word that is not a number becomes 0, which is no row's code, so it ticks nothing
            // and shows up in the comparison at the end.
            tick = tick || atoi(word.c_str()) == code;
        }
        HWND box = PaneBox(context, qorvex, code);
        if ((CheckState(box) == BST_CHECKED) != tick) {
            Click(context, qorvex, box, "the box of " + std::to_string(code));
        }
    }
    Require(context, TickedCodes(context, qorvex) == codes,
            "pane boxes after clicking: [" + TickedCodes(context, qorvex) + "], wanted [" + codes + "]");
}

// The order is fixed: TickCodes needs the pane on screen, and the confirm button is pressed once
// the ticks have been read back. A message box on confirming counts as a mismatch.
void ConfirmPaneTicks(Context& context, const Qorvex& qorvex, char pane, const std::string& codes,
                      const std::string& what) {
    ShowPane(context, qorvex, pane);
    TickCodes(context, qorvex, codes);
    PressExpecting(context, qorvex, ConfirmButton, {}, what);
}

// Fills both edits but does not confirm them. The edits are children of the size pane, hence the
// demand that it is the one shown.
void TypeSizes(Context& context, const Qorvex& qorvex, const std::string& solid, const std::string& whole) {
    Require(context, PaneShown(qorvex) == 'S', "typing sizes while the size pane is not shown");
    HWND pane = Pane(context, qorvex);
    Require(context, SetText(GetDlgItem(pane, SolidSizeEditControl), solid), "typing into the edit 1010");
    Require(context, SetText(GetDlgItem(pane, WholeSizeEditControl), whole), "typing into the edit 1011");
}

// Showing the pane comes first, because TickedCodes reads whichever pane is up.
void ShowPaneAndCheckTicks(Context& context, const Qorvex& qorvex, char pane, const std::string& what,
                           const std::string& ticks) {
    ShowPane(context, qorvex, pane);
    CheckText(context, what, ticks, TickedCodes(context, qorvex));
}

// Expects the size pane to be shown already, since TypeSizes does not switch to it, and expects no
// message box on confirming.
void ConfirmRoadSizes(Context& context, const Qorvex& qorvex) {
    TypeSizes(context, qorvex, "12", "25");
    PressExpecting(context, qorvex, ConfirmButton, {}, "confirming 12 and 25");
}

std::string EditText(Context& context, const Qorvex& qorvex, int id) {
    HWND edit = GetDlgItem(Pane(context, qorvex), id);
    Require(context, edit != nullptr, "the size pane has no edit " + std::to_string(id));
    return TextOf(edit);
}

// Waits for the program to show a case without failing the test itself: it takes no context and
// returns false when the time is up, so the caller decides what that means. Both sizes have to
// match in the same look. The limit is tested after a look, so there is at least one.
bool WaitForSizes(const Qorvex& qorvex, const std::string& solid, const std::string& whole,
                  DWORD milliseconds) {
    DWORD start = GetTickCount();
    for (;;) {
        // Read only when exactly one pane shows: a case being shown is not
        // read half-built.
        std::vector<HWND> panes = Panes(qorvex);
        if (panes.size() == 1 && IsWindowVisible(panes.front())) {
            HWND solidEdit = GetDlgItem(panes.front(), SolidSizeEditControl);
            HWND wholeEdit = GetDlgItem(panes.front(), WholeSizeEditControl);
            // The pane shown need not be the one with the edits. A missing edit counts as not yet,
            // not as an error.
            if (solidEdit != nullptr && wholeEdit != nullptr && TextOf(solidEdit) == solid &&
                TextOf(wholeEdit) == whole) {
                return true;
            }
        }
        if (GetTickCount() - start > milliseconds) {
            return false;
        }
        Pause(20);
    }
}

// An empty case still has N0 and M0 ticked; the edits, size boxes and result box are empty and the
// stage window is hidden. The size pane is required first because the edits and boxes are read
// from the pane shown.
void CheckEmptyCaseShown(Context& context, const Qorvex& qorvex) {
    Require(context, PaneShown(qorvex) == 'S', "the size pane is not shown");
    CheckText(context, "solid edit", "", EditText(context, qorvex, SolidSizeEditControl));
    CheckText(context, "whole edit", "", EditText(context, qorvex, WholeSizeEditControl));
    CheckText(context, "size boxes", "", TickedCodes(context, qorvex));
    CheckText(context, "category boxes", "N0 M0", TickedCategories(context, qorvex));
    CheckText(context, "result box", "", ResultText(context, qorvex));
    Check(context, !IsWindowVisible(qorvex.stage), "the stage window is visible");
}

// Compares the control with each visible direct child of the main window.
void CheckClearOfOtherControls(Context& context, const Qorvex& qorvex, HWND control,
                               const std::string& name) {
    RECT place = RectInParent(control);
    for (HWND child : ChildWindows(qorvex.main, "")) {
        // Deeper descendants, such as the boxes in a pane, are skipped: their places count from
        // another parent and can't be compared with this one.
        if (child == control || GetParent(child) != qorvex.main || !IsWindowVisible(child)) {
            continue;
        }
        RECT other = RectInParent(child);
        RECT overlap;
        // IntersectRect reports just an area that is not empty, so controls that merely touch
        // pass: a right edge of 100 beside a left edge of 100 is no overlap.
        Check(context, !IntersectRect(&overlap, &place, &other),
              name + " overlaps control " + std::to_string(GetDlgCtrlID(child)) + " \"" +
                  Utf8(TextOf(child)) + "\"");
    }
}

// Watches a second copy started to its end.
static void WatchSecondCopy(Context& context, Qorvex& copy, DWORD wantedExitCode,
                            const std::function<void(const Process&)>& whileRunning) {
    // Follows the process for up to 20 s, looking every 2 ms for a visible window, since the copy
    // is expected to end without showing one.
    Process& second = copy.process;
    bool shown = false;
    std::string seen;
    DWORD start = GetTickCount();
    while (IsRunning(second) && GetTickCount() - start < 20000) {
        // An empty function may be passed, as RunSecondCopyUnicode does with nullptr, and calling
        // it would throw.
        if (whileRunning) {
            whileRunning(second);
        }
        for (HWND window : TopLevelWindows(second.info.dwProcessId, "")) {
            if (IsWindowVisible(window) && !shown) {
                shown = true;
                // The windows are described at the first sighting, because they may be gone by the
                // time the check below reports them.
                seen = DescribeWindows(second.info.dwProcessId);
            }
        }
        Pause(2);
    }
    DWORD code = 0;
    // Also fetches the exit code. The window check comes before the Require on the end, so a copy
    // that showed a window and then hung is reported for both.
    bool ended = WaitForExit(second, 1000, code);
    Check(context, !shown, "the second copy showed a window:" + seen);
    Require(context, ended,
            "the second copy still runs after 20 s; its windows:" + DescribeWindows(second.info.dwProcessId));
    Check(
        context, code == wantedExitCode,
        "the second copy ended with " + std::to_string(code) + ", wanted " + std::to_string(wantedExitCode));
}

// Starts the program without emptying the clipboard and without waiting for a main window, since
// this copy is meant to end by itself.
void RunSecondCopy(Context& context, const std::string& switches, DWORD wantedExitCode,
                   const std::function<void(const Process&)>& whileRunning) {
    Qorvex copy;
    std::string why;
    Require(context,
            StartProcess(copy.process, context.programPath, "\"" + context.programPath + "\" " + switches,
                         false, why),
            "", why);
    WatchSecondCopy(context, copy, wantedExitCode, whileRunning);
}

void RunSecondCopyUnicode(Context& context, const std::string& utf8Switches, DWORD wantedExitCode) {
    Qorvex copy;
    std::string why;
    Require(context,
            StartProcessUnicode(copy.process, context.programPath, UnicodeCommandLine(context, utf8Switches),
                                false, why),
            "", why);
    WatchSecondCopy(context, copy, wantedExitCode, nullptr);
}

// "YESNO" gives the two buttons, any other text just OK. CheckBoxes compares the lists element by
// element, so the order counts as well.
static std::vector<int> ButtonsOf(const char* buttons) {
    if (std::string(buttons) == "YESNO") {
        return {IDYES, IDNO};
    }
    return {IDOK};
}

static std::string ButtonNames(const std::vector<int>& buttons) {
    std::string names;
    for (int id : buttons) {
        // All branches have to be of one type, hence c_str() on the number. The temporary string
        // lives until the end of the whole expression, and its text is copied before that.
        names += (names.empty() ? "" : "+") + std::string(id == IDOK    ? "OK"
                                                          : id == IDYES ? "YES"
                                                          : id == IDNO  ? "NO"
                                                                        : std::to_string(id).c_str());
    }
    return names.empty() ? "none" : names;
}

// Compares the message boxes seen during a click with those expected, by position. It notes
// mismatches and does not end the case, which callers do where they need it.
void CheckBoxes(Context& context, const Qorvex& qorvex, const PressResult& result,
                const std::vector<ExpectedBox>& boxes, const std::string& what) {
    Check(context, result.returned, what + ": the click did not return (" + result.problem + ")");
    // Gathered before the count is compared, so that a box too many or too few is reported with
    // the texts of all that appeared.
    std::string seenList;
    for (const MessageBoxSeen& seen : result.boxes) {
        seenList += " [\"" + Utf8(seen.caption) + "\": \"" + Utf8(seen.text) + "\"]";
    }
    if (!Check(context, result.boxes.size() == boxes.size(),
               what + ": " + std::to_string(boxes.size()) + " message box(es) expected, seen " +
                   std::to_string(result.boxes.size()) + ":" + (seenList.empty() ? " none" : seenList))) {
        // With different counts the pairs would not line up, and the loop below could read past
        // the end of result.boxes.
        return;
    }
    for (size_t i = 0; i < boxes.size(); ++i) {
        const ExpectedBox& expected = boxes[i];
        const MessageBoxSeen& seen = result.boxes[i];
        std::string which = what + ", message box " + std::to_string(i + 1);
        CheckText(context, which + " caption", expected.caption, seen.caption);
        CheckText(context, which + " text", expected.text, seen.text);
        Check(context, seen.buttons == ButtonsOf(expected.buttons),
              which + " buttons " + ButtonNames(seen.buttons) + ", wanted " +
                  ButtonNames(ButtonsOf(expected.buttons)));
        Check(context, seen.icon == expected.icon,
              which + " icon " + seen.icon + ", wanted " + expected.icon);
        Check(context, seen.owner == qorvex.main, which + " is not owned by the main window");
    }
}

// This message comes up without a click of the test, so there is no PressResult for it. One is put
// together by hand from the open box, which lets CheckBoxes do the comparison.
void AnswerSwitchesNotTaken(Context& context, const Qorvex& qorvex, const std::string& lines) {
    HWND box = WaitForMessageBox(qorvex.process.info.dwProcessId, 10000);
    Require(context, box != nullptr,
            "no message about the switches not taken within 10 s; windows:" +
                DescribeWindows(qorvex.process.info.dwProcessId));
    // Read while the box is still open; it is answered last, since a closed box can no longer be
    // read.
    MessageBoxSeen seen = ReadMessageBox(box);
    seen.answer = IDOK;
    PressResult result;
    result.boxes.push_back(seen);
    result.returned = true;
    ExpectedBox expected = {"呼び出し元の指定", nullptr, "OK", "warning", IDOK};
    std::string text = "呼び出し元から渡された次の指定は使われませんでした。\n" + lines +
                       "\n\n使われなかった項目を入力して確定して下さい。";
    // expected holds just a pointer into text, so text has to stay alive and unchanged until
    // CheckBoxes has returned.
    expected.text = text.c_str();
    CheckBoxes(context, qorvex, result, {expected}, "the message about the switches not taken");
    Require(context, AnswerMessageBox(box, IDOK), "the message about the switches not taken did not close");
}

// Presses a button of the main window and answers the message boxes in the order of the list. The
// answers go to Press up front because a modal box keeps the click from finishing until it is
// answered. An empty list means that no box may appear.
PressResult PressExpecting(Context& context, const Qorvex& qorvex, int id,
                           const std::vector<ExpectedBox>& boxes, const std::string& what) {
    std::vector<int> answers;
    for (const ExpectedBox& box : boxes) {
        answers.push_back(box.answer);
    }
    PressResult result = Press(qorvex.process.info.dwProcessId, Control(context, qorvex, id), answers);
    // Runs before the Require below, so the boxes seen are reported even when the click did not
    // finish and the case ends there.
    CheckBoxes(context, qorvex, result, boxes, what);
    Require(context, result.returned, what + ": the program did not finish the click: " + result.problem);
    return result;
}

std::string ResultText(Context& context, const Qorvex& qorvex) {
    return TextOf(Control(context, qorvex, ResultBoxControl));
}

std::string Clipboard(Context& context) {
    std::string text;
    std::string why;
    Require(context, ReadClipboardText(text, why), "reading the clipboard: ", why);
    return text;
}

void CloseAndCheckExit(Context& context, Qorvex& qorvex) {
    PressResult result = Press(qorvex.process.info.dwProcessId, Control(context, qorvex, ExitButton), {});
    // The process may end while the click is still being handled, so a problem reported by Press
    // counts just if the program is still running.
    Check(context, result.problem.empty() || !IsRunning(qorvex.process), "pressing 終了: " + result.problem);
    DWORD code = 0;
    bool ended = WaitForExit(qorvex.process, 10000, code);
    // The exit code means something once the process has ended, so this has to hold before the
    // code is compared.
    Require(context, ended,
            "the program still runs 10 s after 終了; windows:" +
                DescribeWindows(qorvex.process.info.dwProcessId));
    Check(context, code == 0, "exit code " + std::to_string(code) + ", wanted 0");
}

// Each line ends in CR LF, the fifth included, so the text does not stop at the m line's last
// character.
std::string FiveLines(const std::string& stage, const std::string& size, const std::string& t,
                      const std::string& n, const std::string& m) {
    return stage + "\r\n" + size + "\r\n" + t + "\r\n" + n + "\r\n" + m + "\r\n";
}

// The result box and the clipboard are held to the same text, line ends included. The text in when
// is joined on directly and has to bring its own leading space.
void CheckResultAndClipboard(Context& context, const Qorvex& qorvex, const std::string& expected,
                             const std::string& when) {
    CheckText(context, "result box" + when, expected, ResultText(context, qorvex));
    CheckText(context, "clipboard" + when, expected, Clipboard(context));
}

}  // namespace e2e
