// The two editions as the user meets them: the edition button, its
// question and the new case it starts, the edition a start uses (saved, or
// "/E="), and a 9th-edition case from the panes to the clipboard with its
// stage window. Every case that may save an edition leaves none behind.
#include <functional>
#include <string>
#include <vector>

#include "tests/e2e/screen_pixels.h"
#include "tests/published/published_tnm.h"

namespace e2e {

// Compared in two ways: as the whole result box straight after ConfirmRoadSizes, and as the size
// line handed to FiveLines once Stage is pressed. The spacing, with two blanks before the comma,
// is part of the comparison.
static const char* const roadSize = "Size:充実成分径:12(mm)  ,全体径:25(mm)";
// The N line expected from a plain N0. An N2b that came from a switch gives an empty "N: " line
// instead, since no station was ticked in the pane.
static const char* const plainN = "N: 所属リンパ節転移なし ,";
static const char* const plainM = "M: 遠隔転移なし ,";

// toEdition is the edition offered, not the one on show; a value other than 9 gives the question
// about the 8th. answer is the reply, IDYES or IDNO, which the caller also needs to know which
// edition to expect next.
static ExpectedBox SwitchQuestion(int toEdition, int answer) {
    return {"TNM 版",
            toEdition == 9 ? "TNM 第9版に切り替えますか？\n入力中の症例は消去されます。"
                           : "TNM 第8版に切り替えますか？\n入力中の症例は消去されます。",
            "YESNO", "question", answer};
}

// Presses the edition button, answers its question and reads the edition
// the button names afterwards.
static void PressEditionButton(Context& context, Qorvex& qorvex, int answer) {
    // The starting edition comes from qorvex.edition, so the program must have been started and
    // that field must match the screen. With 8 on show the question has to offer 9, and with 9 it
    // has to offer 8.
    int before = qorvex.edition;
    int other = before == 9 ? 8 : 9;
    PressExpecting(context, qorvex, EditionButton, {SwitchQuestion(other, answer)},
                   "the edition button in the " + std::to_string(before) + "th");
    // The field is refreshed from the button's text, not from the answer. CheckCategoryList and
    // the next press take the edition from this field; left at the old value, they would expect 20
    // rows where 22 are shown, or the wrong question.
    qorvex.edition = EditionShown(qorvex);
    // Yes must end in the other edition and No in the one before: from the 8th, IDYES wants 9 and
    // IDNO wants 8.
    int wanted = answer == IDYES ? other : before;
    Require(context, qorvex.edition == wanted,
            "after answering " + std::string(answer == IDYES ? "Yes" : "No") + " the button reads \"" +
                Utf8(TextOf(Control(context, qorvex, EditionButton))) + "\", wanted the " +
                std::to_string(wanted) + "th edition");
}

// A negative number means that no edition is saved; other values are shown as they are, so a saved
// 7 reads "7" in a message.
static std::string SavedText(long saved) {
    return saved < 0 ? "none" : std::to_string(saved);
}

// Pass -1 for wanted when nothing may be saved. The starts with a REG_SZ or REG_BINARY value
// expect -1 as well, so a value that is not a DWORD counts as none here.
static void CheckSaved(Context& context, long wanted, const std::string& when) {
    long saved = SavedEdition();
    Check(context, saved == wanted,
          "saved edition " + when + ": " + SavedText(saved) + ", wanted " + SavedText(wanted));
}

// The window and its category list as the edition gives them: the client
// area of the edition's layout, 20 rows in the 8th, 22 in the 9th; every
// row's box below the one above, clear of it, inside the window, and its
// label drawn.
static void CheckCategoryList(Context& context, const Qorvex& qorvex) {
    std::vector<HWND> column = CategoryColumn(qorvex);
    int rows = CategoryRowCount(qorvex.edition);
    // The count comes first because the loop below reads column[row - 1] for rows 1 to the
    // expected count; a shorter list would be read past its end.
    Require(context, static_cast<int>(column.size()) == rows,
            std::to_string(column.size()) + " category boxes, wanted " + std::to_string(rows));
    CheckClientAreaOfLayout(context, qorvex.main, qorvex.edition, "main window");
    RECT client;
    // The client rectangle starts at 0,0, so its bottom is the height of the client area and can
    // be compared directly with the boxes, which are in the parent's coordinates.
    GetClientRect(qorvex.main, &client);
    RECT resultBox = RectInParent(Control(context, qorvex, ResultBoxControl));
    // Starts at the lower edge of the top strip, so the first box must not reach into the strip
    // that holds the edition button. From the second row on, it is the bottom of the box before.
    int previousBottom = 60;
    for (int row = 1; row <= rows; ++row) {
        RECT box = RectInParent(column[row - 1]);
        std::string name = CategoryName(qorvex, row);
        Check(context, box.top >= previousBottom,
              "the box of " + name + " at y " + std::to_string(box.top) + " overlaps the row above (to y " +
                  std::to_string(previousBottom) + ")");
        Check(context, box.bottom <= client.bottom,
              "the box of " + name + " reaches y " + std::to_string(box.bottom) + " below the client area (" +
                  std::to_string(client.bottom) + ")");
        RECT overlap;
        // IntersectRect returns zero when two rectangles share no area, so a box that merely
        // touches the edge of the result box passes.
        Check(context, !IntersectRect(&overlap, &box, &resultBox),
              "the box of " + name + " overlaps the result box");
        previousBottom = box.bottom;
        // Looks for black label text in a patch 28 wide and 14 high at x 600, level with the top
        // of the row's box. Its position follows the box, so it suits both editions' row spacing.
        ExpectColour(context, qorvex.main, {"category label", 600, static_cast<int>(box.top), 28, 14},
                     IsBlack, 8, IsNotBlackOrWhite, ("black label " + name).c_str());
    }
}

// A new case as a plain start shows it: the size pane empty, N0 and M0, no
// result, the stage window hidden.
static void CheckPlainStart(Context& context, const Qorvex& qorvex) {
    CheckCategoryList(context, qorvex);
    // The empty case is checked before the N and M panes are called up, while the window is still
    // as the start or the switch left it.
    CheckEmptyCaseShown(context, qorvex);
    ShowPaneAndCheckTicks(context, qorvex, 'N', "N pane", "302");
    ShowPaneAndCheckTicks(context, qorvex, 'M', "M pane", "401");
    // The M check leaves its pane on show. Going back to the size pane lets callers carry on as
    // after a real start, for example with ConfirmRoadSizes.
    ShowPane(context, qorvex, 'S');
}

// The edition button lies in the top strip, clear of every other control,
// and its ID is no other control's, in any window of the program.
static void CheckEditionButtonPlace(Context& context, const Qorvex& qorvex) {
    HWND button = Control(context, qorvex, EditionButton);
    RECT place = RectInParent(button);
    // The strip runs from y 0 to 60, the same 60 from which CheckCategoryList lets the first
    // category box begin.
    Check(context, place.top >= 0 && place.bottom <= 60, "the edition button leaves the top strip");
    CheckClearOfOtherControls(context, qorvex, button, "the edition button");
    std::vector<HWND> windows = TopLevelWindows(qorvex.process.info.dwProcessId, "");
    // The button itself is counted too, so the wanted number is 1: 0 would mean that the search
    // missed it, and 2 that another control answers to the same ID.
    int withId = 0;
    for (HWND window : windows) {
        for (HWND child : ChildWindows(window, "")) {
            withId += GetDlgCtrlID(child) == EditionButton ? 1 : 0;
        }
    }
    Check(context, withId == 1, std::to_string(withId) + " controls of the program carry the ID 1009");
}

void EditionSwitch(Context& context) {
    RunCase(context, "the edition button of a plain start", [&] {
        // Declared before qorvex and therefore destroyed after it: the program object is gone
        // before this guard ends. The other cases that press the edition button or save a value
        // keep the same order.
        SavedEditionForgotten forgotten;
        Qorvex qorvex;
        Start(context, qorvex, "");
        CheckText(context, "edition button", "TNM 第8版", TextOf(Control(context, qorvex, EditionButton)));
        CheckEditionButtonPlace(context, qorvex);
        CheckCategoryList(context, qorvex);
    });

    RunCase(context, "No clears nothing", [&] {
        SavedEditionForgotten forgotten;
        Qorvex qorvex;
        Start(context, qorvex, "");
        // Gives the case something to lose: sizes 12 and 25, box 104, and the ticks T1 and T1b
        // beside the N0 and M0 of the start. After No, these must still be there.
        ConfirmRoadSizes(context, qorvex);
        PressEditionButton(context, qorvex, IDNO);
        CheckText(context, "category boxes", "T1 T1b N0 M0", TickedCategories(context, qorvex));
        CheckText(context, "result box", roadSize, ResultText(context, qorvex));
        CheckText(context, "solid edit", "12", EditText(context, qorvex, SolidSizeEditControl));
        CheckText(context, "size boxes", "104", TickedCodes(context, qorvex));
        // Refusing the question must not save the edition on show either, so the value stays
        // absent and is not 8.
        CheckSaved(context, -1, "after No");
        // Stage after No shows that the case is still usable and not just still displayed. The
        // line has no edition suffix, as the case is still one of the 8th.
        PressExpecting(context, qorvex, StageButton, {}, "Stage　表示");
        CheckResultAndClipboard(
            context, qorvex,
            FiveLines("stage： " + PublishedStage(8, "T1b", "N0", "M0") + " , T1b, N0, M0", roadSize,
                      "T: ", plainN, plainM),
            " after No");
    });

    RunCase(context, "Yes: T1b N1 M0 in the 9th is IIA", [&] {
        SavedEditionForgotten forgotten;
        Qorvex qorvex;
        Start(context, qorvex, "");
        // A case on the way: sizes, an N pane on show, the stage window open.
        ConfirmRoadSizes(context, qorvex);
        PressExpecting(context, qorvex, StageButton, {}, "Stage　表示 in the 8th");
        ShowPane(context, qorvex, 'N');
        // Ticked but not confirmed. The new case must drop it as well: CheckPlainStart expects the
        // N pane to show 302, not 305.
        TickCodes(context, qorvex, "305");
        // Position and width are compared across the switch, but not the height, because the 9th
        // lists 22 rows against 20. CheckCategoryList checks the client area against the new
        // layout.
        RECT before = ScreenRect(qorvex.main);
        PressEditionButton(context, qorvex, IDYES);
        CheckSaved(context, 9, "after Yes");
        RECT after = ScreenRect(qorvex.main);
        Check(context,
              after.left == before.left && after.top == before.top &&
                  after.right - after.left == before.right - before.left,
              "the main window moved or changed its width");
        CheckPlainStart(context, qorvex);

        ConfirmRoadSizes(context, qorvex);
        // 303 is a station that gives N1. Its text then appears in the N line of the result,
        // whereas an N1 from a switch would leave no station to name.
        ConfirmPaneTicks(context, qorvex, 'N', "303", "the N confirm of 303");
        CheckText(context, "category boxes", "T1 T1b N1 M0", TickedCategories(context, qorvex));
        std::string why;
        // Puts a known text on the clipboard first, so that a Stage command that writes nothing
        // leaves this text behind and fails the comparison below.
        Require(context, WriteClipboardText("before the stage command", why), "", why);
        PressExpecting(context, qorvex, StageButton, {}, "Stage　表示 in the 9th");
        CheckResultAndClipboard(
            context, qorvex,
            FiveLines("stage： " + PublishedStage(9, "T1b", "N1", "M0") + " , T1b, N1, M0 (TNM第9版)",
                      roadSize, "T: ", "N: 同側の気管支周囲 ,", plainM),
            " in the 9th");
        Check(context, IsWindowVisible(qorvex.stage), "the stage window is not shown after Stage");
    });

    RunCase(context, "the saved edition across restarts, and back to the 8th", [&] {
        // Lives through the three runs of this case, while the inner blocks end each of the first
        // two programs before the next start. The saved edition is thus the one thing carried from
        // run to run.
        SavedEditionForgotten forgotten;
        {
            Qorvex qorvex;
            Start(context, qorvex, "");
            PressEditionButton(context, qorvex, IDYES);
            CloseAndCheckExit(context, qorvex);
        }
        {
            Qorvex qorvex;
            Start(context, qorvex, "");
            Require(context, qorvex.edition == 9, "the restart after choosing the 9th shows the 8th");
            CheckPlainStart(context, qorvex);
            // Yes leads back to the 8th here, because PressEditionButton works out the target from
            // the edition on show, now 9.
            PressEditionButton(context, qorvex, IDYES);
            // Switching back stores an 8 and does not remove the value. This check tells the two
            // apart, since a start with none saved shows the 8th as well.
            CheckSaved(context, 8, "after switching back");
            // The window has to shrink back to the 8th's layout and its 20 rows, so the switch is
            // checked in both directions within one process.
            CheckPlainStart(context, qorvex);
            ConfirmRoadSizes(context, qorvex);
            PressExpecting(context, qorvex, StageButton, {}, "Stage　表示 back in the 8th");
            CheckResultAndClipboard(
                context, qorvex,
                FiveLines("stage： " + PublishedStage(8, "T1b", "N0", "M0") + " , T1b, N0, M0", roadSize,
                          "T: ", plainN, plainM),
                " back in the 8th");
            CloseAndCheckExit(context, qorvex);
        }
        Qorvex qorvex;
        Start(context, qorvex, "");
        Check(context, qorvex.edition == 8, "the restart after switching back shows the 9th");
    });
}

// One start: what is saved beforehand, the switch given, the edition that must appear and what
// must be saved after the program has closed.
struct EditionStartCase {
    const char* name;
    long saved;  // -1: none
    // The registry type under which saved is written; it plays no part when saved is -1, because
    // nothing is written then.
    DWORD savedType;
    // Holds at most one switch: EditionStart takes everything after the first "=" as its value, so
    // a second switch would be read as part of it.
    const char* switches;
    int edition;
    // A start must leave the saved value alone, even a useless one: 7 stays 7, and /E=8 over a
    // saved 9 still leaves 9.
    long savedAfter;
};

// The rows fix an order: a valid /E= wins, then a saved DWORD 8 or 9, then the 8th. With 9 saved,
// /E=8 shows the 8th, while /E=7 is refused and the saved 9 is used.
static const EditionStartCase editionStartCases[] = {
    {"none saved: the 8th", -1, REG_DWORD, "", 8, -1},
    {"saved 9", 9, REG_DWORD, "", 9, 9},
    {"saved 8", 8, REG_DWORD, "", 8, 8},
    {"saved 7 is no edition: the 8th", 7, REG_DWORD, "", 8, 7},
    {"saved 9 as a text is no DWORD: the 8th", 9, REG_SZ, "", 8, -1},
    // Four bytes 09 00 00 00, as a DWORD 9 holds them, but of another type.
    {"saved 9 as four binary bytes is no DWORD: the 8th", 9, REG_BINARY, "", 8, -1},
    {"/E=9 for this start only", -1, REG_DWORD, "/E=9", 9, -1},
    {"/E=8 over a saved 9", 9, REG_DWORD, "/E=8", 8, 9},
    {"/E=7 not taken: the saved 9", 9, REG_DWORD, "/E=7", 9, 9},
    {"/E=9x not taken", -1, REG_DWORD, "/E=9x", 8, -1},
    {"/e=9 in lower case for this start only", -1, REG_DWORD, "/e=9", 9, -1},
    {"/E= empty ignored", 9, REG_DWORD, "/E=", 9, 9},
};

void EditionStart(Context& context) {
    for (const EditionStartCase& c : editionStartCases) {
        RunCase(context, c.name, [&] {
            SavedEditionForgotten forgotten;
            // The value has to be in place before Start, since the program is expected to choose
            // its edition as it starts.
            if (c.saved >= 0) {
                Require(context, SaveEditionValue(static_cast<DWORD>(c.saved), c.savedType),
                        "the edition could not be saved before the start");
            }
            Qorvex qorvex;
            Start(context, qorvex, c.switches);
            // Without a switch, find returns npos; adding 1 wraps to 0, and substr(0) of the empty
            // text is empty. "/E=9x" gives "9x", and "/E=" gives an empty value.
            std::string value = std::string(c.switches).substr(std::string(c.switches).find('=') + 1);
            // An empty value is ignored without a message, so it does not count as refused. "7"
            // and "9x" do, and each of them must bring up the message answered below.
            bool notTaken = value != "" && value != "8" && value != "9";
            if (notTaken)
                AnswerSwitchesNotTaken(context, qorvex,
                                       "\n・" + std::string(c.switches) + "　：　8 または 9 ではありません");
            Check(context, qorvex.edition == c.edition,
                  "the start shows the " + std::to_string(qorvex.edition) + "th edition, wanted the " +
                      std::to_string(c.edition) + "th");
            // CheckPlainStart cannot serve here, as it wants 302 and 401 ticked. The list is still
            // checked, since it must fit the edition that was used in place of the refused one.
            if (notTaken) {
                // A switch not taken: no group gets the N0 or M0 of a plain start.
                CheckCategoryList(context, qorvex);
                CheckText(context, "category boxes", "", TickedCategories(context, qorvex));
                ShowPaneAndCheckTicks(context, qorvex, 'N', "N pane", "");
                ShowPaneAndCheckTicks(context, qorvex, 'M', "M pane", "");
            } else {
                CheckPlainStart(context, qorvex);
            }
            // The program is closed before the saved value is read, so that something written on
            // the way out would be noticed too.
            CloseAndCheckExit(context, qorvex);
            CheckSaved(context, c.savedAfter, "after the run");
        });
    }

    RunCase(context, "a switch after /E=9 saves the 8th", [&] {
        SavedEditionForgotten forgotten;
        Qorvex qorvex;
        Start(context, qorvex, "/E=9");
        // The switch starts from the edition on show, 9 from the command line, although none is
        // saved. Yes therefore offers and saves 8.
        PressEditionButton(context, qorvex, IDYES);
        CheckSaved(context, 8, "after the switch");
    });
}

struct NinthCommandLineCase {
    const char* name;
    const char* switches;
    // The ticked boxes in the program's own spelling, whatever case the switch was typed in:
    // "/n=n2b" must give "N2b". NX has no box of its own, so that row expects M0 alone.
    const char* categories;
    // May be empty although a category is ticked. N2a, for one, results from row 305 as well as
    // from row 308, so the category alone does not name a station.
    const char* nPane;
    const char* mPane;
    const char* notTaken;  // the lines of the message about them; none when null
};

// A group whose switch is not taken has no tick, so that Stage asks for it.
static const NinthCommandLineCase ninthCommandLineCases[] = {
    {"N2a and M1c2", "/E=9 /T=T3 /N=N2a /M=M1c2", "T3 N2a M1c2", "", "", nullptr},
    {"N2b and M1c1", "/E=9 /N=N2b /M=M1c1", "N2b M1c1", "", "", nullptr},
    {"N2 and M1c are no 9th-edition categories", "/E=9 /N=N2 /M=M1c", "", "", "",
     "\n・/N=N2　：　TNM第9版の N 分類にない値です\n・/M=M1c　：　TNM第9版の M 分類にない値です"},
    {"N2a and M1c1 are no 8th-edition categories", "/E=8 /N=N2a /M=M1c1", "", "", "",
     "\n・/N=N2a　：　TNM第8版の N 分類にない値です\n・/M=M1c1　：　TNM第8版の M 分類にない値です"},
    {"NX", "/E=9 /N=NX", "M0", "301", "401", nullptr},
    {"lower case", "/e=9 /n=n2b /m=m1C2", "N2b M1c2", "", "", nullptr},
};

// These cases need no SavedEditionForgotten: each start names its edition with /E=, which
// overrides a saved one, and none of them presses the edition button.
void NinthEdition(Context& context) {
    for (const NinthCommandLineCase& c : ninthCommandLineCases) {
        RunCase(context, std::string("command line: ") + c.name, [&] {
            Qorvex qorvex;
            Start(context, qorvex, c.switches);
            // The message is answered first; the boxes and panes are read once it is out of the
            // way.
            if (c.notTaken) AnswerSwitchesNotTaken(context, qorvex, c.notTaken);
            CheckText(context, "category boxes", c.categories, TickedCategories(context, qorvex));
            ShowPaneAndCheckTicks(context, qorvex, 'N', "N pane", c.nPane);
            ShowPaneAndCheckTicks(context, qorvex, 'M', "M pane", c.mPane);
        });
    }

    RunCase(context, "command line: T2a N2b M0 to the clipboard", [&] {
        Qorvex qorvex;
        // The stage comes from the switches, while the two diameters appear in the size line. N2b
        // was given without stations, so its line stays empty, but M0 still has its standard text.
        Start(context, qorvex, "/E=9 /C=35 /W=40 /T=T2a /N=N2b /M=M0");
        PressExpecting(context, qorvex, StageButton, {}, "Stage　表示");
        CheckResultAndClipboard(
            context, qorvex,
            FiveLines("stage： " + PublishedStage(9, "T2a", "N2b", "M0") + " , T2a, N2b, M0 (TNM第9版)",
                      "Size:充実成分径:35(mm)  ,全体径:40(mm)", "T: ", "N: ", plainM),
            "");
    });

    // The N2 stations: the subcarinal row 305, the one-station row 308 and
    // the multi-station row 309.
    struct NCase {
        const char* ticks;
        const char* categories;
        const char* nLine;
    };
    // One station of N2 gives N2a, and two give N2b: 305 or 308 alone is N2a, 305 with 308 is N2b.
    // 309 stands for several stations and gives N2b by itself. N1 and N3 are ticked beside the N2
    // category and do not replace it.
    const NCase nCases[] = {
        {"305", "N2a M0", "N: 気管分岐下 ,"},
        {"308", "N2a M0", "N: 同側の縦隔（1ステーション） ,"},
        {"305 308", "N2b M0", "N: 気管分岐下 ,同側の縦隔（1ステーション） ,"},
        {"309", "N2b M0", "N: 同側の縦隔（複数ステーション） ,"},
        {"305 309", "N2b M0", "N: 気管分岐下 ,同側の縦隔（複数ステーション） ,"},
        {"303 308", "N1 N2a M0", "N: 同側の気管支周囲 ,同側の縦隔（1ステーション） ,"},
        {"308 310", "N2a N3 M0", "N: 同側の縦隔（1ステーション） ,対側の縦隔 ,"},
    };
    RunCase(context, "the N confirm of the 9th", [&] {
        Qorvex qorvex;
        Start(context, qorvex, "/E=9");
        // The cases share one running program, so each confirm must replace the categories and the
        // text of the one before. A leftover 305 would turn the N2a of "303 308" into N2b.
        for (const NCase& n : nCases) {
            ShowPane(context, qorvex, 'N');
            TickCodes(context, qorvex, n.ticks);
            PressExpecting(context, qorvex, ConfirmButton, {}, std::string("the N confirm of ") + n.ticks);
            CheckText(context, std::string("category boxes after ") + n.ticks, n.categories,
                      TickedCategories(context, qorvex));
            CheckText(context, std::string("result box after ") + n.ticks, n.nLine,
                      ResultText(context, qorvex));
            // Calling the pane up again must show the stations as confirmed, not one row derived
            // from the category.
            ShowPaneAndCheckTicks(context, qorvex, 'N', std::string("N pane after ") + n.ticks, n.ticks);
        }
        ShowPane(context, qorvex, 'N');
        // NX is ticked together with a real station. After Yes to the question, NX wins: 308 must
        // not leave an N2a behind, and the N group ends without a tick.
        TickCodes(context, qorvex, "301 308");
        PressExpecting(context, qorvex, ConfirmButton,
                       {{"ＮＸ", "NX を設定しますか？", "YESNO", "question", IDYES}}, "the N confirm of NX");
        CheckText(context, "category boxes after NX", "M0", TickedCategories(context, qorvex));
    });

    struct MCase {
        const char* ticks;
        const char* categories;
        const char* mLine;
    };
    // Unlike the N2 stations, several M findings are not merged into one category: 407, 408 and
    // 409 together tick M1b, M1c1 and M1c2. N0 stays in each row because the N pane is never
    // confirmed here.
    const MCase mCases[] = {
        {"408", "N0 M1c1", "M: 胸腔外の一臓器への多発遠隔転移 ,"},
        {"409", "N0 M1c2", "M: 胸腔外の多臓器への多発遠隔転移 ,"},
        {"407 408 409", "N0 M1b M1c1 M1c2",
         "M: 胸腔外の一臓器への単発遠隔転移 ,胸腔外の一臓器への多発遠隔転移 ,胸腔外の多臓器への多発遠隔転移 "
         ","},
    };
    RunCase(context, "the M confirm of the 9th", [&] {
        Qorvex qorvex;
        Start(context, qorvex, "/E=9");
        for (const MCase& m : mCases) {
            ShowPane(context, qorvex, 'M');
            TickCodes(context, qorvex, m.ticks);
            PressExpecting(context, qorvex, ConfirmButton, {}, std::string("the M confirm of ") + m.ticks);
            CheckText(context, std::string("category boxes after ") + m.ticks, m.categories,
                      TickedCategories(context, qorvex));
            CheckText(context, std::string("result box after ") + m.ticks, m.mLine,
                      ResultText(context, qorvex));
        }
    });

    RunCase(context, "a whole case through the panes: T1b N2b M1c2", [&] {
        Qorvex qorvex;
        Start(context, qorvex, "/E=9");
        ConfirmRoadSizes(context, qorvex);
        // Two stations, hence N2b. This confirm and the next must also clear the N0 and M0 that
        // the plain start had ticked.
        ConfirmPaneTicks(context, qorvex, 'N', "305 308", "the N confirm");
        ConfirmPaneTicks(context, qorvex, 'M', "409", "the M confirm");
        CheckText(context, "category boxes", "T1 T1b N2b M1c2", TickedCategories(context, qorvex));
        // Both T1 and T1b are ticked, but the stage line names the finer T1b.
        PressExpecting(context, qorvex, StageButton, {}, "Stage　表示");
        CheckResultAndClipboard(
            context, qorvex,
            FiveLines("stage： " + PublishedStage(9, "T1b", "N2b", "M1c2") + " , T1b, N2b, M1c2 (TNM第9版)",
                      roadSize, "T: ", "N: 気管分岐下 ,同側の縦隔（1ステーション） ,",
                      "M: 胸腔外の多臓器への多発遠隔転移 ,"),
            "");
        // No stage group: the suffix still ends the line.
        SetCategories(context, qorvex, "Tis N1 M0");
        PressExpecting(
            context, qorvex, StageButton,
            {{"病期", "Tis と N1 の組み合わせは病期の表にありません。\nT と N の所見を確かめて下さい。", "OK",
              "information", IDOK}},
            "Stage　表示 of Tis N1 (hides the window)");
        // Takes the result up to the first line break. The expected text has an ASCII colon after
        // "stage", unlike the full-width one in a line with a stage, so the two must not be
        // unified.
        CheckText(context, "stage line of Tis N1", "stage: ? (TNM第9版)",
                  ResultText(context, qorvex).substr(0, ResultText(context, qorvex).find("\r\n")));
    });
}

// Text of the stage list in any of its colours.
static bool IsInk(COLORREF colour) {
    // For checks that ask just whether something is drawn, in rows whose colour depends on the
    // case.
    return IsBlack(colour) || IsRed(colour) || IsMagenta(colour);
}

// The 9th edition's stage list: row r at y = 10 + 14 (r - 1).
static Area NinthStageCell(const char* what, int x, int row, int width) {
    // Rows count from 1: row 1 starts at y 10, row 2 at y 24. The height equals the row distance,
    // so neighbouring cells do not overlap. Callers may pass c_str() of a temporary as long as the
    // Area is used within the same statement.
    return {what, x, 10 + 14 * (row - 1), width, 14};
}

// Magenta belongs to the row that gives the stage; a cell that merely matches in another row is
// red. atLeast is the number of pixels wanted, higher for the wide label than for a single cell.
static void ExpectNinthFound(Context& context, HWND stage, const char* what, int x, int row, int width,
                             int atLeast) {
    ExpectColour(context, stage, NinthStageCell(what, x, row, width), IsMagenta, atLeast, IsRed, "magenta");
}

void NinthStageWindow(Context& context) {
    RunCase(context, "the list of the 9th and the marks of T1b N1 M0", [&] {
        Qorvex qorvex;
        Start(context, qorvex, "/E=9");
        ConfirmRoadSizes(context, qorvex);
        SetCategories(context, qorvex, "T1 T1b N1 M0");
        PressExpecting(context, qorvex, StageButton, {}, "Stage　表示");
        HWND stage = qorvex.stage;
        Require(context, IsWindowVisible(stage), "the stage window is not shown");
        RECT rect = ScreenRect(stage);
        Check(context, rect.right - rect.left == 300 && rect.bottom - rect.top == 680,
              "stage window " + std::to_string(rect.right - rect.left) + "x" +
                  std::to_string(rect.bottom - rect.top) + ", wanted 300x680 as in the 8th");
        RECT client;
        GetClientRect(stage, &client);
        const int rows = qorvex::publishedNinthEdition.stageRowCount;
        // Built for its y alone, which is why the width is 0. With n rows the list ends at 10 +
        // 14n, and that must not go below the client area.
        Area lastRow = NinthStageCell("the last row", 0, rows, 0);
        Check(context, lastRow.y + 14 <= client.bottom,
              "row " + std::to_string(rows) + " ends at y " + std::to_string(lastRow.y + 14) +
                  " below the client area (" + std::to_string(client.bottom) + ")");
        // The published row of T1b N1 M0 is found; the other M0 rows of T1b
        // match by their T cell, those of N1 by their N cell.
        const int found = qorvex::publishedStageRow(qorvex::publishedNinthEdition, "T1b", "N1", "M0");
        Require(context, found != 0, "the published 9th edition stages T1b N1 M0");
        const std::string foundRow = "found row " + std::to_string(found);
        ExpectNinthFound(context, stage, (foundRow + ", mark and label").c_str(), 32, found, 70, 20);
        ExpectNinthFound(context, stage, (foundRow + ", T cell").c_str(), 120, found, 40, 8);
        ExpectNinthFound(context, stage, (foundRow + ", N cell").c_str(), 170, found, 40, 8);
        ExpectNinthFound(context, stage, (foundRow + ", M cell").c_str(), 220, found, 40, 8);
        auto isM0 = [](const qorvex::PublishedStageRow& row) { return IsCategory(row.m, "M0"); };
        // The M0 rows are sorted by what they share with the case: T1b alone, N1 alone, or
        // neither. The row that shares both is the found one, and the M1 rows are kept apart
        // because just their M cells are checked.
        std::vector<int> tMatches = PublishedStageRows(9, [&](const qorvex::PublishedStageRow& row) {
            return isM0(row) && IsCategory(row.t, "T1b") && !IsCategory(row.n, "N1");
        });
        std::vector<int> nMatches = PublishedStageRows(9, [&](const qorvex::PublishedStageRow& row) {
            return isM0(row) && IsCategory(row.n, "N1") && !IsCategory(row.t, "T1b");
        });
        std::vector<int> noMatch = PublishedStageRows(9, [&](const qorvex::PublishedStageRow& row) {
            return isM0(row) && !IsCategory(row.t, "T1b") && !IsCategory(row.n, "N1");
        });
        std::vector<int> m1Rows =
            PublishedStageRows(9, [&](const qorvex::PublishedStageRow& row) { return !isM0(row); });
        // An empty list would let its loop below pass without checking a row, and nMatches.front()
        // at the end needs at least one entry.
        Require(context, !tMatches.empty() && !nMatches.empty() && !noMatch.empty() && !m1Rows.empty(),
                "the published 9th edition lists rows of T1b, of N1, of neither and of M1");
        for (int row : tMatches) {
            ExpectColour(context, stage, NinthStageCell("T1b cell", 120, row, 40), IsRed, 6, IsMagenta,
                         "red");
        }
        for (int row : nMatches) {
            ExpectColour(context, stage, NinthStageCell("N1 cell", 170, row, 40), IsRed, 6, IsMagenta, "red");
        }
        // Rows that match nothing are black; every row of the list is drawn,
        // its N cell included, the M1 rows with their M cells.
        for (int row : noMatch) {
            // The patch runs from x 120 to 210 and so covers the T and N cells but stops before
            // the M column at 220, since the M0 there does match the case.
            ExpectColour(context, stage, NinthStageCell("cells of a row without a match", 120, row, 90),
                         IsBlack, 10, IsNotBlackOrWhite, "black");
        }
        for (int row = 1; row <= rows; ++row) {
            // This loop meets found, matching and plain rows alike, so it accepts the three text
            // colours and names no colour to tell them from.
            ExpectColour(context, stage, NinthStageCell("N cell", 170, row, 40), IsInk, 6, nullptr,
                         "black, red or magenta");
        }
        for (int row : m1Rows) {
            ExpectColour(context, stage, NinthStageCell("M cell of an M1 row", 220, row, 40), IsBlack, 6,
                         IsNotBlackOrWhite, "black");
        }
        // A row that shares N1 alone gets a red cell but no mark; the mark at x 32 belongs to the
        // found row.
        ExpectNone(context, stage, NinthStageCell("mark column of a row of N1", 32, nMatches.front(), 16),
                   IsMagenta, "magenta");
    });

    RunCase(context, "the marks of M1c2", [&] {
        Qorvex qorvex;
        Start(context, qorvex, "/E=9");
        SetCategories(context, qorvex, "T1 N0 M1c2");
        PressExpecting(context, qorvex, StageButton, {}, "Stage　表示");
        HWND stage = qorvex.stage;
        const int m1c2 = qorvex::publishedStageRow(qorvex::publishedNinthEdition, "T1", "N0", "M1c2");
        const int m1c1 = qorvex::publishedStageRow(qorvex::publishedNinthEdition, "T1", "N0", "M1c1");
        Require(context, m1c2 != 0 && m1c1 != 0, "the published 9th edition stages M1c1 and M1c2");
        ExpectNinthFound(context, stage, "found row of M1c2, mark and label", 35, m1c2, 70, 20);
        ExpectNinthFound(context, stage, "found row of M1c2, M cell", 220, m1c2, 40, 8);
        // M1c1 and M1c2 begin alike, so this makes sure that they are compared in full: with M1c2
        // chosen, the M1c1 row stays black.
        ExpectColour(context, stage, NinthStageCell("M cell of M1c1", 220, m1c1, 40), IsBlack, 6, IsMagenta,
                     "black");
        // With M1c2, no red may appear in the list, although other rows also hold T1 or N0. In the
        // M0 case above, such partial matches are red.
        ExpectNone(context, stage, {"the whole list", 0, 0, 290, 636}, IsRed, "red");
    });

    RunCase(context, "after a switch the stage window shows the other edition", [&] {
        SavedEditionForgotten forgotten;
        Qorvex qorvex;
        Start(context, qorvex, "");
        // M1c exists in the 8th alone and M1c2 in the 9th alone, so the category has to be chosen
        // anew after the switch.
        SetCategories(context, qorvex, "T1 N0 M1c");
        PressExpecting(context, qorvex, StageButton, {}, "Stage　表示 in the 8th");
        PressEditionButton(context, qorvex, IDYES);
        // The new case must hide the stage window, which would otherwise still show the marks of
        // the erased one.
        Check(context, !IsWindowVisible(qorvex.stage), "the stage window stays visible after the switch");
        SetCategories(context, qorvex, "T1 N0 M1c2");
        PressExpecting(context, qorvex, StageButton, {}, "Stage　表示 in the 9th");
        ExpectNinthFound(context, qorvex.stage, "found row of M1c2, M cell", 220,
                         qorvex::publishedStageRow(qorvex::publishedNinthEdition, "T1", "N0", "M1c2"), 40, 8);
        // Where the 8th's row of M1c stood, the 9th's list has no mark.
        const int eighthM1c = qorvex::publishedStageRow(qorvex::publishedEighthEdition, "T1", "N0", "M1c");
        // The 8th's rows are 18 apart, not 14: row r starts at 18r - 8, so row 1 is at y 10 in
        // both lists but row 2 at 28 against 24. Magenta left here would be a mark from the old
        // list.
        ExpectNone(context, qorvex.stage, {"the 8th's row of M1c", 32, 18 * eighthM1c - 8, 260, 14},
                   IsMagenta, "magenta");
    });
}

}  // namespace e2e
