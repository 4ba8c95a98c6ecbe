// A new case in place of the one on screen, and no earlier result left on
// the clipboard to be pasted as its own: the refused Stage with a Qorvex
// result and with another program's text on the clipboard, the new-case
// button answered Yes and No, the edition switch, a second start with switches answered Yes
// and No, one without switches, one that comes while a message box is
// open, and hand-over messages that are no hand-over.
#include <algorithm>

#include "tests/e2e/qorvex_screen.h"

namespace e2e {

// Plays one copy of the program through the ways a case can be replaced, and for the hand-overs
// starts a second copy whose switches reach the first. Most cases build the same "road case"
// first, confirmed sizes with a shown stage, so that there is something to lose. They then answer
// a question and check either that the road case is untouched or that the next case stands alone.
// The clipboard is followed throughout by its private format: a marked result must go with its
// case, while text the driver wrote itself must stay.
static const char* const roadSize = "Size:充実成分径:12(mm)  ,全体径:25(mm)";
static const char* const plainN = "N: 所属リンパ節転移なし ,";
static const char* const plainM = "M: 遠隔転移なし ,";
// Stands for a copy made elsewhere. It has to differ from any Qorvex result, since the checks
// compare it word for word.
static const char* const foreignText = "ID 0012345 (another program)";

static const ExpectedBox newCaseQuestionYes = {"新規症例", "入力中の症例を消去して、新しい症例を始めますか？",
                                               "YESNO", "question", IDYES};
static const ExpectedBox newCaseQuestionNo = {"新規症例", "入力中の症例を消去して、新しい症例を始めますか？",
                                              "YESNO", "question", IDNO};
// Not the caption of the new-case button's question, 新規症例, so the two questions can be told apart
// when both are due.
static const char* const handOverCaption = "新しい症例";
// The hand-over's question, naming the case received.
static std::string HandOverText(const std::string& caseReceived) {
    return "呼び出し元から新しい症例を受け取りました。\n\n受け取った症例：" + caseReceived +
           "\n\n入力中の症例を消去して、受け取った症例を表示しますか？";
}

// The same as the program's: WM_COPYDATA's dwData of a hand-over.
static const ULONG_PTR handOverIdentifier = 0x58565251;

// The T line is empty although the stage uses T1b: the category came from the sizes and no T
// finding was confirmed. Holds for the 8th edition alone, since a stage line of the 9th ends in
// "(TNM第9版)".
static std::string RoadResult() {
    return FiveLines("stage： " + PublishedStage(8, "T1b", "N0", "M0") + " , T1b, N0, M0", roadSize,
                     "T: ", plainN, plainM);
}

// 12 and 25 confirmed and the stage shown: the result in the result box and
// on the clipboard.
static void RoadCase(Context& context, const Qorvex& qorvex) {
    // Needs a case of the 8th edition, as RoadResult does. An empty list of boxes in the next step
    // means that Stage must go through without a message.
    ConfirmRoadSizes(context, qorvex);
    PressExpecting(context, qorvex, StageButton, {}, "Stage　表示 of 12 and 25");
    CheckResultAndClipboard(context, qorvex, RoadResult(), " of the road case");
}

// Windows gives the same number to the same name in every program of the session, so this finds
// the format the program registered. 0 means that the registration failed.
static UINT ResultFormat() {
    return RegisterClipboardFormatA("Qorvex result");
}

static bool HasFormat(const std::vector<UINT>& formats, UINT format) {
    return std::find(formats.begin(), formats.end(), format) != formats.end();
}

// Puts a space before each number so that the list can follow a word directly: CF_TEXT,
// CF_UNICODETEXT and CF_LOCALE read " 1 13 16".
static std::string FormatList(const std::vector<UINT>& formats) {
    std::string list;
    for (UINT format : formats) {
        list += " " + std::to_string(format);
    }
    return list.empty() ? " none" : list;
}

static std::vector<UINT> Formats(Context& context) {
    std::vector<UINT> formats;
    std::string why;
    // A clipboard that cannot be read must be reported as such; an empty list returned instead
    // would pass for an emptied clipboard.
    Require(context, ClipboardFormats(formats, why), "listing the clipboard formats: ", why);
    return formats;
}

// The program's copy carries its private format after CF_LOCALE.
static void CheckResultMarked(Context& context) {
    std::vector<UINT> formats = Formats(context);
    UINT mark = ResultFormat();
    // The test for 0 comes first because a failed registration gives no format to look for.
    Check(context, mark != 0 && HasFormat(formats, mark),
          "the clipboard formats" + FormatList(formats) + " lack the private format " + std::to_string(mark));
    // The size is tested before the elements are read. With these three fixed in front, the mark
    // found above can only come later in the list.
    Check(context,
          formats.size() >= 3 && formats[0] == CF_TEXT && formats[1] == CF_UNICODETEXT &&
              formats[2] == CF_LOCALE,
          "clipboard formats" + FormatList(formats) + ", wanted CF_TEXT, CF_UNICODETEXT and CF_LOCALE first");
}

static void CheckClipboardEmpty(Context& context, const std::string& when) {
    std::vector<UINT> formats = Formats(context);
    Check(context, formats.empty(), "the clipboard " + when + " holds the formats" + FormatList(formats));
}

static void WriteForeignText(Context& context) {
    std::string why;
    Require(context, WriteClipboardText(foreignText, why), "writing the clipboard: ", why);
    // The cases that use this text rest on it being unmarked: with the program's format on it, the
    // program would be right to remove it.
    Require(context, !HasFormat(Formats(context), ResultFormat()),
            "the driver's own text carries the program's format");
}

// What a plain start shows: the size pane empty, N0 and M0, no result, the
// stage window hidden.
static void CheckPlainCase(Context& context, const Qorvex& qorvex, int edition) {
    // The edition is a parameter because a new case keeps the edition it was started in, so
    // "plain" means 8 in some cases and 9 in others.
    Check(context, EditionShown(qorvex) == edition,
          "the edition button names the " + std::to_string(EditionShown(qorvex)) + "th edition, wanted the " +
              std::to_string(edition) + "th");
    CheckEmptyCaseShown(context, qorvex);
}

// The road case as it stood before a question answered No.
static void CheckRoadCaseKept(Context& context, const Qorvex& qorvex) {
    // Looks at each thing a Yes would have changed: edition, categories, edits, result box,
    // clipboard and stage window. The values must stay in step with those RoadCase produces.
    Check(context, EditionShown(qorvex) == 8, "the edition changed");
    CheckText(context, "category boxes", "T1 T1b N0 M0", TickedCategories(context, qorvex));
    CheckText(context, "solid edit", "12", EditText(context, qorvex, SolidSizeEditControl));
    CheckText(context, "whole edit", "25", EditText(context, qorvex, WholeSizeEditControl));
    CheckText(context, "result box", RoadResult(), ResultText(context, qorvex));
    CheckText(context, "clipboard", RoadResult(), Clipboard(context));
    Check(context, IsWindowVisible(qorvex.stage), "the stage window was hidden");
}

// The new-case button lies in the top strip between the edition button and
// "終了" and covers no other control.
static void CheckNewCaseButtonPlace(Context& context, const Qorvex& qorvex) {
    HWND button = Control(context, qorvex, NewCaseButton);
    CheckText(context, "new-case button", "新規症例", TextOf(button));
    // All three rectangles are taken in the parent's coordinates, so the window's place on the
    // desktop does not matter.
    RECT place = RectInParent(button);
    RECT edition = RectInParent(Control(context, qorvex, EditionButton));
    RECT exit = RectInParent(Control(context, qorvex, ExitButton));
    Check(context, place.top >= 0 && place.bottom <= 60, "the new-case button leaves the top strip");
    // Touching edges pass, because the right side of a RECT lies just outside the control.
    Check(context, place.left >= edition.right && place.right <= exit.left,
          "the new-case button (x " + std::to_string(place.left) + "-" + std::to_string(place.right) +
              ") is not between the edition button and 終了");
    CheckClearOfOtherControls(context, qorvex, button, "the new-case button");
}

// The hand-over question of the running copy, shown without a press of the
// driver's, checked and answered.
static void AnswerHandOverQuestion(Context& context, const Qorvex& qorvex, const std::string& caseReceived,
                                   int answer, HWND except = nullptr) {
    // Waits on its own, since no press of the driver's leads to this box. The except window is
    // skipped: a question answered a moment ago may still be closing and would otherwise be taken
    // for the new one.
    HWND box = WaitForMessageBox(qorvex.process.info.dwProcessId, 10000, except);
    Require(context, box != nullptr, "no question of the running copy within 10 s");
    // Read before it is answered, because the caption and text are gone once the box closes.
    MessageBoxSeen seen = ReadMessageBox(box);
    seen.answer = answer;
    Require(context, AnswerMessageBox(box, answer),
            "the question \"" + Utf8(seen.caption) + "\" did not take the answer");
    // Builds by hand the result a press would have given, so that CheckBoxes can compare this box
    // as it does the others. With no press to wait for, returned is simply set.
    PressResult result;
    result.returned = true;
    result.boxes.push_back(seen);
    // Kept in a variable because the expectation below holds a pointer into it, which must stay
    // valid until CheckBoxes is done.
    std::string text = HandOverText(caseReceived);
    CheckBoxes(context, qorvex, result, {{handOverCaption, text.c_str(), "YESNO", "question", answer}},
               "the hand-over");
}

// No message box comes within a second: a hand-over is shown at once.
static void CheckNoQuestion(Context& context, const Qorvex& qorvex, const std::string& when) {
    // Proves only that nothing came within this second, so callers first wait for the effect of
    // the hand-over where one is expected.
    HWND box = WaitForMessageBox(qorvex.process.info.dwProcessId, 1000);
    if (box != nullptr) {
        MessageBoxSeen seen = ReadMessageBox(box);
        Fail(context, when + ": an unexpected message box \"" + Utf8(seen.caption) + "\": \"" +
                          Utf8(seen.text) + "\"");
        // The first button found will do, as the check has already failed; IDOK stands in when no
        // button could be read.
        AnswerMessageBox(box, seen.buttons.empty() ? IDOK : seen.buttons.front());
    }
}

// Sends the bytes as the program's hand-over would, with the identifier;
// the receiver's answer, or -1 when it gave none within 5 s.
static long SendCopyData(HWND window, ULONG_PTR identifier, const std::string* bytes) {
    // A null bytes pointer sends a message with no data at all. The structure and the bytes may
    // live on the caller's side because the message is sent, not posted: Windows copies the data
    // for the receiver during the call.
    COPYDATASTRUCT data = {};
    data.dwData = identifier;
    // Counts the characters alone; the closing zero of the string is not sent.
    data.cbData = bytes ? static_cast<DWORD>(bytes->size()) : 0;
    data.lpData = bytes ? const_cast<char*>(bytes->data()) : nullptr;
    DWORD_PTR answer = 0;
    if (!SendMessageTimeoutA(window, WM_COPYDATA, reinterpret_cast<WPARAM>(DriverWindow()),
                             reinterpret_cast<LPARAM>(&data), SMTO_NORMAL, 5000, &answer)) {
        // Differs from both answers, 0 for refused and 1 for taken, so a receiver that stays
        // silent fails a check for either.
        return -1;
    }
    return static_cast<long>(answer);
}

// Each case starts its own running copy. In the hand-over cases "first" is the copy under test;
// the second one is there to deliver its switches, and the checks read the first.
void NewCase(Context& context) {
    // A start is the next patient's: the last one's result goes.
    RunCase(context, "a start empties the clipboard of the last copy's result", [&] {
        {
            // The inner block ends this copy before the next start. Were it still running, the
            // next start would be a second copy beside it and not a new session.
            Qorvex earlier;
            Start(context, earlier, "");
            RoadCase(context, earlier);
            CheckResultMarked(context);
            CloseAndCheckExit(context, earlier);
        }
        // Shows that the result outlives the copy that made it, so the emptying seen below is the
        // work of the new start and not of the exit.
        CheckText(context, "clipboard after the earlier copy ended", RoadResult(), Clipboard(context));
        Qorvex qorvex;
        // The clipboard has to reach this start as the earlier copy left it, or there would be
        // nothing for the program to empty.
        StartKeepingClipboard(context, qorvex);
        // Polled, because the emptying may come a little after the window is ready. On success the
        // wait ends as soon as the list is empty.
        Check(
            context, WaitUntil([&] { return Formats(context).empty(); }, 10000),
            "the clipboard still holds the formats" + FormatList(Formats(context)) + " 10 s after the start");
        PressExpecting(context, qorvex, StageButton,
                       {{"Ｔ 項目", "Ｔ項目　のチェックをして下さい", "OK", "question", IDOK}},
                       "Stage　表示 with no T");
        CheckText(context, "result box", "stage: ", ResultText(context, qorvex));
        // The refused command must not put anything on the clipboard either, not even the bare
        // "stage: " now in the result box.
        CheckClipboardEmpty(context, "after the refused Stage");
    });

    RunCase(context, "a refused Stage leaves another program's text", [&] {
        Qorvex qorvex;
        Start(context, qorvex, "");
        WriteForeignText(context);
        // Leaves out M0, which a plain start has ticked, so that the missing M is what stops the
        // command.
        SetCategories(context, qorvex, "T1b N0");
        PressExpecting(context, qorvex, StageButton,
                       {{"Ｍ 項目", "Ｍ項目の　チェックをして下さい", "OK", "question", IDOK}},
                       "Stage　表示 with no M");
        CheckText(context, "clipboard after the refused Stage", foreignText, Clipboard(context));
    });

    RunCase(context, "the new-case button of a plain start asks nothing", [&] {
        Qorvex qorvex;
        Start(context, qorvex, "");
        CheckNewCaseButtonPlace(context, qorvex);
        // Written before the press: a new case empties the clipboard of the program's own result,
        // and this text must be left alone.
        WriteForeignText(context);
        PressExpecting(context, qorvex, NewCaseButton, {}, "新規症例 with nothing to lose");
        CheckPlainCase(context, qorvex, 8);
        CheckText(context, "clipboard after the new case", foreignText, Clipboard(context));
    });

    RunCase(context, "the new-case button answered No, then Yes", [&] {
        Qorvex qorvex;
        Start(context, qorvex, "");
        RoadCase(context, qorvex);
        // No comes first in the same copy, so that the check after it finds the full case, and the
        // second press shows that a No does not stop the question from being asked again.
        PressExpecting(context, qorvex, NewCaseButton, {newCaseQuestionNo}, "新規症例 answered No");
        CheckRoadCaseKept(context, qorvex);
        PressExpecting(context, qorvex, NewCaseButton, {newCaseQuestionYes}, "新規症例 answered Yes");
        CheckPlainCase(context, qorvex, 8);
        // The text there was the road case's marked copy, so it has to go together with the case.
        CheckClipboardEmpty(context, "after the new case");
        // The new case goes on as any other.
        RoadCase(context, qorvex);
    });

    RunCase(context, "the new-case button in the 9th stays in the 9th", [&] {
        Qorvex qorvex;
        Start(context, qorvex, "/E=9");
        // Placement is checked in the 9th as well, since the edition button beside it shows
        // different text.
        CheckNewCaseButtonPlace(context, qorvex);
        ShowPane(context, qorvex, 'T');
        TickCodes(context, qorvex, "206");  // not confirmed: still a tick to lose
        PressExpecting(context, qorvex, NewCaseButton, {newCaseQuestionYes}, "新規症例 in the 9th");
        CheckPlainCase(context, qorvex, 9);
        // The tick on 206 was never confirmed, so an empty result and plain categories would not
        // show whether it is gone; the pane itself has to be opened.
        ShowPaneAndCheckTicks(context, qorvex, 'T', "T pane of the new case", "");
    });

    RunCase(context, "an edition switch empties a Qorvex result, not another program's text", [&] {
        // Declared before qorvex and therefore destroyed after it, so it is in place for the whole
        // life of the copy whose edition is switched.
        SavedEditionForgotten forgotten;
        Qorvex qorvex;
        Start(context, qorvex, "");
        RoadCase(context, qorvex);
        const ExpectedBox toNinth = {"TNM 版", "TNM 第9版に切り替えますか？\n入力中の症例は消去されます。",
                                     "YESNO", "question", IDYES};
        PressExpecting(context, qorvex, EditionButton, {toNinth}, "the edition button");
        // The driver keeps its own note of the edition, which the switch does not touch, so it is
        // read again from the button before the helpers are used further.
        qorvex.edition = EditionShown(qorvex);
        CheckPlainCase(context, qorvex, 9);
        CheckClipboardEmpty(context, "after the switch to the 9th");
        // The same switch, now with text that is not the program's: in one direction the clipboard
        // is emptied, in the other it must be kept.
        WriteForeignText(context);
        const ExpectedBox toEighth = {"TNM 版", "TNM 第8版に切り替えますか？\n入力中の症例は消去されます。",
                                      "YESNO", "question", IDYES};
        PressExpecting(context, qorvex, EditionButton, {toEighth}, "the edition button in the 9th");
        CheckText(context, "clipboard after the switch back", foreignText, Clipboard(context));
    });

    RunCase(context, "a second start with switches, nothing to lose", [&] {
        Qorvex first;
        Start(context, first, "");
        WriteForeignText(context);
        RunSecondCopy(context, "/C=40 /W=45 /N=N2");
        // Waits for the sizes before looking for a question, as the second copy may have ended
        // before the first has redrawn. This also proves that the case was shown without an answer
        // from anyone.
        Require(context, WaitForSizes(first, "40", "45", 5000),
                "the running copy does not show 40 and 45 within 5 s");
        CheckNoQuestion(context, first, "a hand-over with nothing to lose");
        CheckText(context, "category boxes", "N2 M0", TickedCategories(context, first));
        // The sizes received fill the edits but are not confirmed, so no result and no T category
        // may appear yet.
        CheckText(context, "result box", "", ResultText(context, first));
        CheckText(context, "clipboard", foreignText, Clipboard(context));
        // N2 from the switches ticks the category alone. It does not say which lymph node finding
        // is behind it, so no row of the N pane may be ticked.
        ShowPaneAndCheckTicks(context, first, 'N', "N pane of the case received", "");
    });

    RunCase(context, "a second start with switches answered Yes", [&] {
        SavedEditionForgotten forgotten;
        Qorvex first;
        Start(context, first, "");
        RoadCase(context, first);
        // Differs from the road case in edition, both sizes and N, so any value left over from the
        // old case would show.
        RunSecondCopy(context, "/E=9 /C=8 /W=20 /N=N2b");
        AnswerHandOverQuestion(context, first, "TNM第9版　充実成分径 8mm　病変全体径 20mm　N2b", IDYES);
        // The answer is taken before the case is replaced, so the new sizes are waited for rather
        // than read at once.
        Require(context, WaitForSizes(first, "8", "20", 5000),
                "the running copy does not show 8 and 20 within 5 s");
        Check(context, EditionShown(first) == 9, "the case received is not in the 9th edition");
        first.edition = 9;
        CheckText(context, "category boxes", "N2b M0", TickedCategories(context, first));
        CheckText(context, "result box", "", ResultText(context, first));
        Check(context, !IsWindowVisible(first.stage), "the stage window is visible");
        CheckClipboardEmpty(context, "after the case received");
        // -1 stands for no saved edition: the edition came with one case and must not become the
        // choice for later starts.
        Check(context, SavedEdition() == -1, "the /E=9 of the case received was saved");
        // The case received goes on to its stage: T1a N2b M0 is IIIA in the 9th.
        SetCategories(context, first, "T1a N2b M0");
        PressExpecting(context, first, StageButton, {}, "Stage　表示 of the case received");
        // Takes the text up to the first line break, since this check is about the stage and its
        // edition mark, not the lines below it.
        CheckText(context, "stage line",
                  "stage： " + PublishedStage(9, "T1a", "N2b", "M0") + " , T1a, N2b, M0 (TNM第9版)",
                  ResultText(context, first).substr(0, ResultText(context, first).find("\r\n")));
    });

    RunCase(context, "a second start with switches answered No", [&] {
        Qorvex first;
        Start(context, first, "");
        RoadCase(context, first);
        RunSecondCopy(context, "/C=40 /W=45 /N=N2");
        // The question must name the case that was offered, although the No that follows means it
        // is never shown.
        AnswerHandOverQuestion(context, first, "TNM第8版　充実成分径 40mm　病変全体径 45mm　N2", IDNO);
        CheckRoadCaseKept(context, first);
    });

    RunCase(context, "a second start without switches keeps the case", [&] {
        Qorvex first;
        Start(context, first, "");
        RoadCase(context, first);
        // Two starts, because a command line can lack switches in two ways: nothing at all, or
        // words that are no switch. Neither is a case to hand over.
        RunSecondCopy(context, "");
        RunSecondCopy(context, "patient 0012345");
        CheckNoQuestion(context, first, "a second start without switches");
        CheckRoadCaseKept(context, first);
    });

    RunCase(context, "a hand-over while a message box is open waits for its command", [&] {
        Qorvex first;
        Start(context, first, "");
        RoadCase(context, first);
        // The new-case question opens and stays open meanwhile.
        PostMessageA(Control(context, first, NewCaseButton), BM_CLICK, 0, 0);
        // This window is kept, since it is needed three times: for its caption, for its answer and
        // as the box to skip later.
        HWND question = WaitForMessageBox(first.process.info.dwProcessId, 10000);
        Require(context, question != nullptr, "the new-case question did not open within 10 s");
        CheckText(context, "the open question", "新規症例", CaptionOf(question));
        // The second copy is not held up by the open box.
        RunSecondCopy(context, "/C=40 /W=45");
        // The second copy has ended by now; this leaves the first one time to open a box wrongly
        // before the boxes are counted.
        Pause(500);
        int open = 0;
        // "#32770" is the Windows class of dialog boxes. Hidden windows of that class are not
        // counted.
        for (HWND window : TopLevelWindows(first.process.info.dwProcessId, "#32770")) {
            open += IsWindowVisible(window) ? 1 : 0;
        }
        Check(context, open == 1,
              std::to_string(open) + " message boxes open, wanted the new-case question alone");
        // No keeps the road case, so there is still something to lose and the waiting hand-over
        // must ask its own question.
        Require(context, AnswerMessageBox(question, IDNO), "the new-case question did not take No");
        // Then the hand-over's own question.
        AnswerHandOverQuestion(context, first, "TNM第8版　充実成分径 40mm　病変全体径 45mm", IDYES, question);
        Require(context, WaitForSizes(first, "40", "45", 5000),
                "the running copy does not show 40 and 45 within 5 s");
        // The switches named no N, so the received case has the plain N0 and M0, and the T1 and
        // T1b of the road case are gone.
        CheckText(context, "category boxes", "N0 M0", TickedCategories(context, first));
        CheckClipboardEmpty(context, "after the case received");
    });

    // A hand-over's question is a command under way: a later hand-over
    // waits for its answer rather than asking on top of it, and is then
    // asked about and shown in its turn.
    RunCase(context, "a hand-over while an earlier one's question is open waits for it", [&] {
        Qorvex first;
        Start(context, first, "");
        RoadCase(context, first);
        RunSecondCopy(context, "/C=40 /W=45");
        HWND question = WaitForMessageBox(first.process.info.dwProcessId, 10000);
        Require(context, question != nullptr, "the first hand-over's question did not open within 10 s");
        RunSecondCopy(context, "/C=8 /W=20");
        // Skips the question already open, so any box found here is one too many. Two seconds are
        // enough to wait for something that should not happen.
        HWND onTop = WaitForMessageBox(first.process.info.dwProcessId, 2000, question);
        if (onTop != nullptr) {
            Fail(context, "a second question \"" + Utf8(CaptionOf(onTop)) +
                              "\" opened over the first hand-over's, still unanswered");
            AnswerMessageBox(onTop, IDNO);
        }
        // Yes here and Yes below, so that both cases must appear in turn, 40 and 45 and then 8 and
        // 20; a hand-over that was dropped or overwritten would miss one.
        Require(context, AnswerMessageBox(question, IDYES),
                "the first hand-over's question did not take Yes");
        Require(context, WaitForSizes(first, "40", "45", 5000),
                "the running copy does not show 40 and 45 within 5 s");
        // The case received holds sizes: the later hand-over asks in its turn.
        AnswerHandOverQuestion(context, first, "TNM第8版　充実成分径 8mm　病変全体径 20mm", IDYES, question);
        Require(context, WaitForSizes(first, "8", "20", 5000),
                "the running copy does not show the later case, 8 and 20, within 5 s");
        CheckNoQuestion(context, first, "after the later hand-over");
    });

    // A running copy busy for a second (a loaded machine) still takes the
    // case: the second start waits for its answer rather than giving up.
    RunCase(context, "a running copy that answers a second late still takes the case", [&] {
        Qorvex first;
        Start(context, first, "");
        // The thread that owns the main window is the one that receives its messages, so stopping
        // it makes the copy look busy to any sender.
        DWORD threadId = GetWindowThreadProcessId(first.main, nullptr);
        HANDLE thread = OpenThread(THREAD_SUSPEND_RESUME, FALSE, threadId);
        Require(context, thread != nullptr,
                "the running copy's thread could not be opened: error " + std::to_string(GetLastError()));
        // SuspendThread gives the earlier suspend count, or -1 cast to DWORD when it fails, so 0
        // is a success here.
        Require(context, SuspendThread(thread) != static_cast<DWORD>(-1),
                "the running copy's thread did not stop");
        DWORD stopped = GetTickCount();
        bool resumed = false;
        // The callback runs while the second copy is being waited for, so the thread is resumed in
        // the middle of the hand-over, with the second copy still waiting.
        RunSecondCopy(context, "/C=40 /W=45", 0, [&](const Process&) {
            // The flag keeps the thread from being resumed more than once. The unsigned
            // subtraction stays right even if the tick count wraps to 0 in between.
            if (!resumed && GetTickCount() - stopped >= 1000) {
                ResumeThread(thread);
                resumed = true;
            }
        });
        // Reached when the second copy ended in under a second. The thread must be set going all
        // the same, or the copy could not answer the steps that follow.
        if (!resumed) {
            ResumeThread(thread);
        }
        CloseHandle(thread);
        // Not resumed means that the second copy gave up without waiting for the answer, which is
        // the failure this case looks for.
        Check(context, resumed, "the second copy ended before the running copy answered");
        Require(context, WaitForSizes(first, "40", "45", 5000),
                "the running copy does not show 40 and 45 within 5 s");
        CheckNoQuestion(context, first, "a hand-over answered late");
    });

    RunCase(context, "messages that are no hand-over are ignored", [&] {
        Qorvex first;
        Start(context, first, "");
        // Starts with the quoted program path, as a real command line does, and is valid by
        // itself, so each refusal below has a single cause.
        const std::string commandLine = "\"" + context.programPath + "\" /C=40 /W=45";
        // The filler alone has 32,767 characters, so with the valid command line before it the
        // message is sure to be over the limit.
        const std::string tooLong = commandLine + " " + std::string(32767, 'x');
        // Wants exactly 0: the -1 of a receiver that gave no answer must not count as a refusal.
        Check(context, SendCopyData(first.main, handOverIdentifier + 1, &commandLine) == 0,
              "a message with another identifier was taken");
        Check(context, SendCopyData(first.main, handOverIdentifier, nullptr) == 0,
              "a message with no data was taken");
        Check(context, SendCopyData(first.main, handOverIdentifier, &tooLong) == 0,
              "a message longer than 32,767 characters was taken");
        CheckNoQuestion(context, first, "messages that are no hand-over");
        // Checked before the good message is sent, so that sizes taken from a refused one cannot
        // be put down to it.
        CheckPlainCase(context, first, 8);
        // The same command line with the program's identifier is taken.
        Check(context, SendCopyData(first.main, handOverIdentifier, &commandLine) == 1,
              "the hand-over itself was not taken");
        Check(context, WaitForSizes(first, "40", "45", 5000),
              "the running copy does not show 40 and 45 within 5 s");
    });
}

}  // namespace e2e
