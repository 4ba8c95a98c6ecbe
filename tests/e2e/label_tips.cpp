// Labels that their window cuts off show whole in a tooltip while the
// pointer rests on them; labels that fit have none, and the tools follow the
// labels when the edition changes them.
#include <windows.h>

#include <commctrl.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/e2e/qorvex_screen.h"

namespace e2e {

// The category summaries as the catalogue words them; T is the same in both
// editions, and so is the M1a summary.
static const char* const t4Summary =
    "7cm<充実成分径 "
    ",横隔膜、縦隔、心臓、大血管、気管、反回神経、食道、椎体、気管分岐部、同側の異なった肺葉内の"
    "副腫瘍結節";
static const char* const t2Summary = "3cm<充実成分径≦5cm ,主気管支、臓側胸膜、無気肺、閉塞性肺炎";
static const char* const m1aSummary = "対側肺内の副腫瘍結節、胸膜結節、心膜の結節、悪性胸水、悪性心嚢水";

// Where the pointer goes on a summary: into its text, right of its box.
static const int summaryPointX = 700;

static std::vector<HWND> Tooltips(const Qorvex& qorvex) {
    return TopLevelWindows(qorvex.process.info.dwProcessId, TOOLTIPS_CLASSA);
}

// The one tooltip of the main window's own labels.
static HWND MainWindowTooltip(Context& context, const Qorvex& qorvex) {
    std::vector<HWND> tips = Tooltips(qorvex);
    Require(context, tips.size() == 1,
            std::to_string(tips.size()) +
                " tooltip controls, wanted 1:" + DescribeWindows(qorvex.process.info.dwProcessId));
    Require(context, GetWindow(tips[0], GW_OWNER) == qorvex.main, "the tooltip is not the main window's");
    return tips[0];
}

static int ToolCount(HWND tip) {
    DWORD_PTR count = 0;
    if (!SendMessageTimeoutA(tip, TTM_GETTOOLCOUNT, 0, 0, SMTO_NORMAL, 5000, &count)) {
        return -1;
    }
    return static_cast<int>(count);
}

// Moves the pointer to the screen point as a mouse does.
static void MovePointer(POINT at) {
    INPUT input = MouseInput(at, MOUSEEVENTF_MOVE);
    SendInput(1, &input, sizeof input);
}

static bool AnyTipVisible(const Qorvex& qorvex) {
    for (HWND tip : Tooltips(qorvex)) {
        if (IsWindowVisible(tip)) {
            return true;
        }
    }
    return false;
}

// The pointer off every window of the program, and no tip left showing
// (at most 10 s).
static void MovePointerAway(Context& context, const Qorvex& qorvex) {
    RECT main = ScreenRect(qorvex.main);
    MovePointer(POINT{main.left - 20 > 0 ? main.left - 20 : 0, main.bottom + 20});
    Require(context, WaitUntil([&] { return !AnyTipVisible(qorvex); }, 10000),
            "a tooltip still shows 10 s after the pointer left the window");
}

// How long the pointer rests before it is moved a little within the label
// again: a move that a loaded machine lost is given once more.
static const DWORD nudgeAfter = 2500;

// Rests the pointer at the main window's client point and gives the text
// of the tooltip that shows within the bound, or "" when none does. While
// none shows the pointer is moved two pixels and back within the label now
// and then, so that the tip does not depend on one move reaching the window.
static std::string TipShownAt(Context& context, const Qorvex& qorvex, int x, int y, DWORD milliseconds) {
    MovePointerAway(context, qorvex);
    POINT at = ClientToScreenPoint(qorvex.main, x, y);
    MovePointer(at);
    DWORD start = GetTickCount();
    DWORD lastMove = start;
    int nudges = 0;
    do {
        Pause(50);
        for (HWND tip : Tooltips(qorvex)) {
            if (IsWindowVisible(tip)) {
                return TextOf(tip);
            }
        }
        if (GetTickCount() - lastMove >= nudgeAfter) {
            ++nudges;
            MovePointer(POINT{at.x + (nudges % 2 == 1 ? 2 : 0), at.y});
            lastMove = GetTickCount();
        }
    } while (GetTickCount() - start < milliseconds);
    POINT pointer = {};
    GetCursorPos(&pointer);
    Note("  no tip within " + std::to_string(milliseconds) + " ms at (" + std::to_string(x) + "," +
         std::to_string(y) + ") of the main window; the pointer at (" + std::to_string(pointer.x) + "," +
         std::to_string(pointer.y) + ") over " + ClassOf(WindowFromPoint(pointer)));
    return "";
}

// y of the category row's label, from its box.
static int RowY(Context& context, const Qorvex& qorvex, const std::string& category) {
    return RectInParent(CategoryBox(context, qorvex, CategoryRow(qorvex, category))).top;
}

// The pointer is left where the scenario found it, over no label of any
// later scenario's window.
struct PointerKept {
    POINT at = {};
    PointerKept() { GetCursorPos(&at); }
    ~PointerKept() { MovePointer(at); }
};

// Long enough for a tip that should show (shown after half a second) on a
// loaded machine, the pointer nudged several times meanwhile.
static const DWORD tipBound = 20000;
// Three times the delay after which a tip shows.
static const DWORD noTipBound = 1500;

void CheckT4SummaryTip(Context& context, const Qorvex& qorvex) {
    CheckT4SummaryTipAtDpi(context, qorvex, ScreenDpi());
}

// y of the category row's label in a main window laid out for the DPI: the
// row-th of the check boxes in the category column at x 630 scaled.
static int RowYAtDpi(Context& context, const Qorvex& qorvex, const std::string& category, int dpi) {
    std::vector<int> tops;
    for (HWND child : ChildWindows(qorvex.main, "")) {
        RECT place = RectInParent(child);
        if (GetParent(child) == qorvex.main && ClassOf(child) == "Button" &&
            (GetWindowLongA(child, GWL_STYLE) & BS_TYPEMASK) == BS_AUTOCHECKBOX &&
            place.left == MulDiv(630, dpi, 96)) {
            tops.push_back(place.top);
        }
    }
    std::sort(tops.begin(), tops.end());
    int row = CategoryRow(qorvex, category);
    Require(context,
            row >= 1 && static_cast<size_t>(row) <= tops.size() &&
                tops.size() == static_cast<size_t>(CategoryRowCount(qorvex.edition)),
            std::to_string(tops.size()) + " category boxes at x " + std::to_string(MulDiv(630, dpi, 96)) +
                ", none for " + category);
    return tops[row - 1];
}

void CheckT4SummaryTipAtDpi(Context& context, const Qorvex& qorvex, int dpi) {
    PointerKept pointerKept;
    std::string at = " at " + std::to_string(dpi) + " DPI";
    int y = RowYAtDpi(context, qorvex, "T4", dpi) + MulDiv(7, dpi, 96);
    CheckText(context, "tip on the T4 summary" + at, t4Summary,
              TipShownAt(context, qorvex, MulDiv(summaryPointX, dpi, 96), y, tipBound));
    CheckText(context, "tip on the T4 label, which fits" + at, "",
              TipShownAt(context, qorvex, MulDiv(605, dpi, 96), y, noTipBound));
    MovePointerAway(context, qorvex);
}

void LabelTips(Context& context) {
    PointerKept pointerKept;
    for (int edition : {8, 9}) {
        std::string name = std::to_string(edition) + "th";
        RunCase(context, name + ": the summaries cut off show whole, the labels that fit have no tool", [&] {
            Qorvex qorvex;
            Start(context, qorvex, "/E=" + std::to_string(edition));
            Require(context, qorvex.edition == edition, "the program shows another edition");
            RECT before = ScreenRect(qorvex.main);
            // T2, T3, T4 and M1a run past the window's right edge; every
            // other label and summary fits.
            HWND tip = MainWindowTooltip(context, qorvex);
            Check(context, ToolCount(tip) == 4,
                  "the main window's tooltip has " + std::to_string(ToolCount(tip)) + " tools, wanted 4");
            // Shown long enough to read the T4 summary to its end.
            DWORD_PTR shown = 0;
            Require(
                context,
                SendMessageTimeoutA(tip, TTM_GETDELAYTIME, TTDT_AUTOPOP, 0, SMTO_NORMAL, 5000, &shown) != 0,
                "the tooltip does not answer TTM_GETDELAYTIME");
            Check(context, shown == 30000,
                  "the tooltip stays " + std::to_string(shown) + " ms (TTDT_AUTOPOP), wanted 30000");

            CheckT4SummaryTip(context, qorvex);
            CheckText(context, "tip on the T2 summary", t2Summary,
                      TipShownAt(context, qorvex, summaryPointX, RowY(context, qorvex, "T2") + 7, tipBound));
            CheckText(context, "tip on the M1a summary", m1aSummary,
                      TipShownAt(context, qorvex, summaryPointX, RowY(context, qorvex, "M1a") + 7, tipBound));
            CheckText(context, "tip on the T1c summary, which fits", "",
                      TipShownAt(context, qorvex, 660, RowY(context, qorvex, "T1c") + 7, noTipBound));
            MovePointerAway(context, qorvex);

            // Nothing moves: the window keeps its place and size.
            RECT after = ScreenRect(qorvex.main);
            Check(context, EqualRect(&before, &after) != 0, "the main window moved or changed size");
            // The panes' labels fit: no pane has a tooltip of its own.
            for (char pane : std::string("TNMS")) {
                ShowPane(context, qorvex, pane);
                Check(context, Tooltips(qorvex).size() == 1,
                      std::string("with the ") + pane + " pane " + std::to_string(Tooltips(qorvex).size()) +
                          " tooltip controls, wanted the main window's alone");
            }
            CloseAndCheckExit(context, qorvex);
        });
    }

    RunCase(context, "the tools follow the rows of the edition switched to", [&] {
        SavedEditionForgotten forgotten;
        Qorvex qorvex;
        Start(context, qorvex, "/E=8");
        const ExpectedBox toNinth = {"TNM 版", "TNM 第9版に切り替えますか？\n入力中の症例は消去されます。",
                                     "YESNO", "question", IDYES};
        PressExpecting(context, qorvex, EditionButton, {toNinth}, "the edition button");
        qorvex.edition = EditionShown(qorvex);
        Require(context, qorvex.edition == 9, "the edition button does not name the 9th after Yes");
        HWND tip = MainWindowTooltip(context, qorvex);
        Check(context, ToolCount(tip) == 4,
              "after the switch the tooltip has " + std::to_string(ToolCount(tip)) + " tools, wanted 4");
        // The 9th's M0 row stands where the 8th's M1a did, and its M1a row
        // lower down.
        CheckText(context, "tip on the 9th's M0 summary, in the 8th's M1a place", "",
                  TipShownAt(context, qorvex, summaryPointX, RowY(context, qorvex, "M0") + 7, noTipBound));
        CheckText(context, "tip on the 9th's M1a summary", m1aSummary,
                  TipShownAt(context, qorvex, summaryPointX, RowY(context, qorvex, "M1a") + 7, tipBound));
        MovePointerAway(context, qorvex);
        CloseAndCheckExit(context, qorvex);
    });
}

}  // namespace e2e
