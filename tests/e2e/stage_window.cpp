// The stage window as the user meets it: shown and hidden by the stage
// command, closed by its own button, and left alone by a refused command.
#include <vector>

#include "tests/e2e/qorvex_screen.h"

namespace e2e {

// The Size line expected for the case ShowStageForRoad sets up, 12 mm solid and 25 mm whole. It is
// matched as a complete line of the pasted text, so the two blanks before the comma are part of
// it.
static const char* const roadSize = "Size:充実成分径:12(mm)  ,全体径:25(mm)";
// The N line while the N0 of a plain start still stands. Rows of the table that end on N1 or N2
// expect a bare "N: " instead.
static const char* const roadN = "N: 所属リンパ節転移なし ,";
static const char* const roadM = "M: 遠隔転移なし ,";

// The road of one case up to the shown stage window.
static void ShowStageForRoad(Context& context, Qorvex& qorvex) {
    // Confirming comes before Stage, because diameters typed and left unconfirmed make Stage
    // refuse. The window has to be up at the end: the toggle case takes its next press as the one
    // that hides it.
    Start(context, qorvex, "");
    ConfirmRoadSizes(context, qorvex);
    PressExpecting(context, qorvex, StageButton, {}, "Stage　表示");
    Require(context, IsWindowVisible(qorvex.stage), "the stage window is not shown after Stage");
}

// One row of hand-ticked boxes and what Stage must make of them. The ticks wanted after Stage
// equal the ticks before it in all rows, so a row also shows that staging a lone T2 as T2a leaves
// T2 ticked and T2a clear.
struct StageCase {
    const char* name;
    const char* categories;  // ticked by hand before the command
    const char* categoriesAfter;
    const char* staged;  // the T, N and M the Stage names; its line from the published table
    // The start's N0 and M0 descriptors are named only beside N0 and M0.
    const char* nLine;
    const char* mLine;
    // The message boxes the press must bring; an empty list means that none is expected.
    std::vector<ExpectedBox> boxes;  // after the result, when no stage group fits
};

// In the last row TX, T1 and T1mi are ticked together with N0, N2, M0 and M1a, and the highest of
// each group is staged: T1mi N2 M1a. Since N0 and M0 are then not the staged values, both
// descriptor lines are bare.
static const StageCase stageCases[] = {
    {"T2 adds no tick, T3 wins", "T2 T3 N0 M0", "T2 T3 N0 M0", "T3 N0 M0", roadN, roadM, {}},
    {"a lone T2 staged as T2a, without a tick of T2a", "T2 N0 M0", "T2 N0 M0", "T2a N0 M0", roadN, roadM, {}},
    {"T2a N1 by hand", "T2a N1 M0", "T2a N1 M0", "T2a N1 M0", "N: ", roadM, {}},
    {"no stage row: Tis N1",
     "Tis N1 M0",
     "Tis N1 M0",
     "Tis N1 M0",
     "N: ",
     roadM,
     {{"病期", "Tis と N1 の組み合わせは病期の表にありません。\nT と N の所見を確かめて下さい。", "OK",
       "information", IDOK}}},
    {"M1c", "T1 N0 M1c", "T1 N0 M1c", "T1 N0 M1c", roadN, "M: ", {}},
    {"highest of each group",
     "TX T1 T1mi N0 N2 M0 M1a",
     "TX T1 T1mi N0 N2 M0 M1a",
     "T1mi N2 M1a",
     "N: ",
     "M: ",
     {}},
};

// Runs the table first, then the cases about showing, hiding, stacking and closing. The cases
// share no Qorvex object: each declares its own inside its lambda, so one case's ticks and stage
// window are not the starting point of the next.
void StageWindow(Context& context) {
    for (const StageCase& c : stageCases) {
        RunCase(context, c.name, [&] {
            Qorvex qorvex;
            Start(context, qorvex, "");
            SetCategories(context, qorvex, c.categories);
            PressExpecting(context, qorvex, StageButton, c.boxes, "Stage　表示");
            CheckText(context, "category boxes after Stage", c.categoriesAfter,
                      TickedCategories(context, qorvex));
            // Nothing was confirmed in a pane, so the Size and T lines hold their labels alone.
            std::string expected =
                FiveLines(PublishedStageLine(8, c.staged), "Size:", "T: ", c.nLine, c.mLine);
            CheckResultAndClipboard(context, qorvex, expected, "");
            // Holds for the row without a stage too: Tis N1 brings a message box, and the window
            // still shows.
            Check(context, IsWindowVisible(qorvex.stage), "the stage window is not shown");
        });
    }

    // What a repaint then shows and leaves alone is a case of the pixels.
    // The stage shown is no longer the case's once the case has changed,
    // nor after a refused command.
    RunCase(context, "a change of the categories, then a refused command: no stage shown", [&] {
        Qorvex qorvex;
        ShowStageForRoad(context, qorvex);
        // Leaves out T1 and T1b, which the road had ticked. The change alone must hide the window,
        // without a press of Stage.
        SetCategories(context, qorvex, "N0 M0");
        Check(context, !IsWindowVisible(qorvex.stage), "the stage window still shows after the T boxes went");
        // The road's own categories again. The window is hidden by now, so the next press shows it
        // instead of toggling it off.
        SetCategories(context, qorvex, "T1 T1b N0 M0");
        PressExpecting(context, qorvex, StageButton, {}, "Stage with the road's categories again");
        Check(context, IsWindowVisible(qorvex.stage), "Stage did not show the stage window");
        ShowPane(context, qorvex, 'S');
        // Typed without pressing the confirm button, which is what makes the next Stage refuse.
        TypeSizes(context, qorvex, "45", "50");
        PressExpecting(
            context, qorvex, StageButton,
            {{"未確定の入力",
              "確定されていない入力があります。\n表示中の入力欄の内容を「確　　定　：　チェック」で確定"
              "してから、もう一度「Stage　表示」を押して下さい。",
              "OK", "question", IDOK}},
            "Stage with sizes typed and not confirmed");
        Check(context, !IsWindowVisible(qorvex.stage), "the refused command left the stage window");
        CheckText(context, "result box after the refused command", "stage: ", ResultText(context, qorvex));
    });

    RunCase(context, "the command toggles, the close button and WM_CLOSE hide", [&] {
        Qorvex qorvex;
        ShowStageForRoad(context, qorvex);
        std::string why;
        // Known text replaces the road's result first. If the result is found on the clipboard
        // later, the second press must have written it, although that press hides the window.
        Require(context, WriteClipboardText("before the second press", why), "", why);
        PressExpecting(context, qorvex, StageButton, {}, "Stage　表示 a second time");
        Check(context, !IsWindowVisible(qorvex.stage), "the second press did not hide the stage window");
        std::string road = FiveLines(PublishedStageLine(8, "T1b N0 M0"), roadSize, "T: ", roadN, roadM);
        CheckText(context, "clipboard after the hiding press", road, Clipboard(context));

        PressExpecting(context, qorvex, StageButton, {}, "Stage　表示 a third time");
        Check(context, IsWindowVisible(qorvex.stage), "the third press did not show the stage window");
        HWND close = GetDlgItem(qorvex.stage, StageCloseButton);
        Require(context, close != nullptr, "the stage window has no close button 1006");
        CheckText(context, "close button text", "閉じる", TextOf(close));
        RECT rect = RectInParent(close);
        // Position and size in the parent's coordinates: left 245, top 6, 44 wide and 20 high.
        Check(
            context,
            rect.left == 245 && rect.top == 6 && rect.right - rect.left == 44 && rect.bottom - rect.top == 20,
            "close button at " + std::to_string(rect.left) + "," + std::to_string(rect.top));
        PressResult pressed = Press(qorvex.process.info.dwProcessId, close, {});
        Check(context, pressed.returned && pressed.problem.empty(), "pressing 閉じる: " + pressed.problem);
        // A destroyed window is not visible either, so IsWindow is asked as well to tell hiding
        // from destroying.
        Check(context, !IsWindowVisible(qorvex.stage) && IsWindow(qorvex.stage),
              "閉じる did not just hide the stage window");

        PressExpecting(context, qorvex, StageButton, {}, "Stage　表示 after 閉じる");
        Check(context, IsWindowVisible(qorvex.stage), "Stage did not show the window again");
        DWORD_PTR answer = 0;
        // Sent with a limit of 5 s, so that a program that hangs cannot hang the driver. The
        // checks below judge the outcome, not the answer.
        SendMessageTimeoutA(qorvex.stage, WM_CLOSE, 0, 0, SMTO_NORMAL, 5000, &answer);
        Check(context, !IsWindowVisible(qorvex.stage) && IsWindow(qorvex.stage),
              "WM_CLOSE did not just hide it");

        // Closing the program while the stage window is shown.
        PressExpecting(context, qorvex, StageButton, {}, "Stage　表示 before closing");
        Check(context, IsWindowVisible(qorvex.stage), "Stage did not show the window before closing");
        CloseAndCheckExit(context, qorvex);
    });

    // Topmost, as the main window: the patient's record, brought to the
    // front after the stage window has opened, stays below it.
    RunCase(context, "the stage window stays in front of the patient's record", [&] {
        Qorvex qorvex;
        ShowStageForRoad(context, qorvex);
        Check(context, (GetWindowLongA(qorvex.stage, GWL_EXSTYLE) & WS_EX_TOPMOST) != 0,
              "the stage window has no WS_EX_TOPMOST");
        // An ordinary window of the driver, without the topmost style, stands in for the patient's
        // record.
        HWND record = CreateWindowExA(0, "STATIC", "patient record", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0,
                                      600, 800, nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
        Require(context, record != nullptr, "the driver could not make a window of its own");
        // Windows may refuse a request for the foreground, so it is repeated until the window
        // really is in front, for 10 s at most.
        bool front = WaitUntil(
            [&] {
                SetForegroundWindow(record);
                return GetForegroundWindow() == record;
            },
            10000);
        bool above = false;
        // GW_HWNDNEXT walks down the stacking order from the stage window. Meeting the record on
        // the way means that the stage window stands above it.
        for (HWND below = GetWindow(qorvex.stage, GW_HWNDNEXT); below != nullptr;
             below = GetWindow(below, GW_HWNDNEXT)) {
            above = above || below == record;
        }
        // Destroyed before the two outcomes are judged, so the window is gone whichever way they
        // fall.
        DestroyWindow(record);
        Require(context, front, "the driver's window did not come to the front");
        Check(context, above, "the stage window stands below the window brought to the front after it");
        CloseAndCheckExit(context, qorvex);
    });

    RunCase(context, "close box of the main window ends the program", [&] {
        Qorvex qorvex;
        Start(context, qorvex, "");
        // Posted, not sent, so the driver goes on at once and the wait for the exit has its own
        // limit of 10 s.
        PostMessageA(qorvex.main, WM_CLOSE, 0, 0);
        DWORD code = 0;
        Require(context, WaitForExit(qorvex.process, 10000, code),
                "the program still runs 10 s after WM_CLOSE");
        Check(context, code == 0, "exit code " + std::to_string(code) + " after WM_CLOSE, wanted 0");
    });
}

}  // namespace e2e
