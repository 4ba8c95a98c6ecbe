// What is pasted agrees with what the clinician entered, sees and was sent,
// in the 8th and the 9th edition: a start leaves no earlier patient's result
// on the clipboard; switches given and not taken are named in one message
// and leave their group unticked; command lines are read as Windows programs
// write them; diameters with a fraction are rounded; a lone T2 is staged as
// T2a without a tick; a command that changes the case withdraws the result
// of the last Stage; sizes that would set TX ask first; and Stage refuses
// while the pane on show holds entries not confirmed. The stage labels are
// those of the published stage tables.
#include <algorithm>
#include <vector>

#include "tests/e2e/qorvex_screen.h"

namespace e2e {

// The Size line of the case used most here, 12 mm solid and 25 mm whole. RoadResult builds the
// full text round it.
static const char* const roadSize = "Size:充実成分径:12(mm)  ,全体径:25(mm)";
static const char* const plainN = "N: 所属リンパ節転移なし ,";
static const char* const plainM = "M: 遠隔転移なし ,";
// Stands for text some other program has copied. Finding it unchanged later shows that the copy
// under test neither cleared nor replaced it.
static const char* const foreignText = "ID 0012345 (another program)";

// The values run caption, text, button set, icon and the answer to give. The N, M and T questions
// are what Stage asks when no category of that group is ticked.
static const ExpectedBox nQuestion = {"Ｎ 項目", "Ｎ項目　のチェックをして下さい", "OK", "question", IDOK};
static const ExpectedBox mQuestion = {"Ｍ 項目", "Ｍ項目の　チェックをして下さい", "OK", "question", IDOK};
static const ExpectedBox tQuestion = {"Ｔ 項目", "Ｔ項目　のチェックをして下さい", "OK", "question", IDOK};
static const ExpectedBox sameAsSolidYes = {"？　病変全体径　？", "充実成分径 と同じにしますか？", "YESNO",
                                           "question", IDYES};
static const ExpectedBox txYes = {"TX", "TX を設定しますか？", "YESNO", "question", IDYES};
// The same box as txYes with the other answer, for the case in which the clinician declines TX.
static const ExpectedBox txNo = {"TX", "TX を設定しますか？", "YESNO", "question", IDNO};
// Stage's refusal while the pane on show differs from what was confirmed. OK only closes it; the
// entries are still there to be confirmed.
static const ExpectedBox notConfirmed = {
    "未確定の入力",
    "確定されていない入力があります。\n"
    "表示中の入力欄の内容を「確　　定　：　チェック」で確定してから、もう一度「Stage　表示」を押して下さい。",
    "OK", "question", IDOK};

// Why a switch was not taken, as the message names it.
static const char* const eighthT = "TNM第8版の T 分類にない値です";
static const char* const eighthN = "TNM第8版の N 分類にない値です";
static const char* const eighthM = "TNM第8版の M 分類にない値です";
static const char* const ninthN = "TNM第9版の N 分類にない値です";
static const char* const ninthM = "TNM第9版の M 分類にない値です";
// The limit applies after rounding: 999.4 is taken as 999, while 999.5 and 1000 are refused.
static const char* const notADiameter = "0 から 999 までの数値ではありません";
static const char* const notAnEdition = "8 または 9 ではありません";
// Used for a repeated /T, /N or /E in the cases below, whether or not the first one was taken.
static const char* const givenAgain = "2 度目以降の指定です（最初の指定だけを読みます）";

// An edition as the cases loop over it: the number to compare and to look stages up with, the
// switch that starts it, and the word for case names.
struct Edition {
    int number;
    const char* switches;  // what starts a copy in it
    const char* name;
};

// The 8th needs no switch; it is what a plain start shows.
static const Edition editions[] = {{8, "", "8th"}, {9, "/E=9", "9th"}};

// The stage line of a result: the 9th's names its edition.
static std::string StageLine(int edition, const std::string& stage) {
    // The suffix comes after the categories, at the very end of the line: "stage： ... , T1b, N0,
    // M0 (TNM第9版)".
    return "stage： " + stage + (edition == 9 ? " (TNM第9版)" : "");
}

static std::string FirstLine(const std::string& text) {
    // Without a line break find gives npos, and substr then returns the whole text.
    return text.substr(0, text.find("\r\n"));
}

static std::string RoadResult(int edition) {
    // The complete text Stage must produce for 12 / 25 mm with the N0 and M0 of a plain start. It
    // serves both as the result wanted after Stage and as the earlier result that must be gone
    // after a change.
    return FiveLines(StageLine(edition, PublishedStage(edition, "T1b", "N0", "M0") + " , T1b, N0, M0"),
                     roadSize, "T: ", plainN, plainM);
}

// ---- the clipboard

static UINT ResultFormat() {
    // Windows gives the same number to every program in the session that registers this name, so
    // the driver gets the number the program under test uses. The private format is what tells a
    // Qorvex result from other text.
    return RegisterClipboardFormatA("Qorvex result");
}

static std::vector<UINT> Formats(Context& context) {
    // For places where an unreadable clipboard should fail the case. ResultGone lists the formats
    // itself, because it has to be able to answer false and be asked again.
    std::vector<UINT> formats;
    std::string why;
    Require(context, ClipboardFormats(formats, why), "listing the clipboard formats: ", why);
    return formats;
}

static bool HasFormat(const std::vector<UINT>& formats, UINT format) {
    return std::find(formats.begin(), formats.end(), format) != formats.end();
}

// Each number is preceded by a blank, and an empty list gives " none", so callers can append the
// result directly to the word "formats".
static std::string FormatList(const std::vector<UINT>& formats) {
    std::string list;
    for (UINT format : formats) {
        list += " " + std::to_string(format);
    }
    return list.empty() ? " none" : list;
}

// The clipboard holds no Qorvex result, nor the text of the one it held.
static bool ResultGone(const std::string& earlier) {
    // Reports nothing to the context, so it can be polled. A clipboard that cannot be listed
    // counts as not gone, and so does one with the private format. Without the format, the text
    // decides: no text at all is gone, text equal to the earlier result is not, and neither is
    // text that cannot be read.
    std::vector<UINT> formats;
    std::string why;
    if (!ClipboardFormats(formats, why) || HasFormat(formats, ResultFormat())) {
        return false;
    }
    std::string text;
    // Comparing the text catches a program that removes its private format but leaves the plain
    // text behind, which could still be pasted.
    return !HasFormat(formats, CF_TEXT) || (ReadClipboardText(text, why) && text != earlier);
}

static void CheckResultGone(Context& context, const std::string& earlier, const std::string& when) {
    if (ResultGone(earlier)) {
        return;
    }
    // The clipboard is read once more for the message, so it names the formats and the text found.
    // The text is read only when CF_TEXT is listed, and hasText keeps it out of the message when
    // the reading fails.
    std::vector<UINT> formats = Formats(context);
    std::string text;
    std::string why;
    bool hasText = HasFormat(formats, CF_TEXT) && ReadClipboardText(text, why);
    Fail(context, "the clipboard " + when + " still holds a Qorvex result: formats" + FormatList(formats) +
                      " (the private format is " + std::to_string(ResultFormat()) + ")" +
                      (hasText ? ", text \"" + Utf8(text) + "\"" : ""));
}

// Neither the clipboard nor the result box still offers the earlier result
// to be pasted.
static void CheckWithdrawn(Context& context, const Qorvex& qorvex, const std::string& earlier,
                           const std::string& when) {
    // A result can be pasted from two places, the clipboard and the result box, and a change of
    // the case must clear both. The box need not be empty, only different from the earlier result,
    // because a confirm may already show new sizes there.
    CheckResultGone(context, earlier, when);
    Check(context, ResultText(context, qorvex) != earlier,
          "the result box " + when + " still shows the earlier result");
}

static void CheckResultMarked(Context& context, const std::string& when) {
    // The matching check for a result that must be there. It makes later checks of its removal
    // mean something: a format that never arrived could not be taken away.
    std::vector<UINT> formats = Formats(context);
    Require(context, HasFormat(formats, ResultFormat()),
            "the clipboard " + when + " lacks the private format: formats" + FormatList(formats));
}

static void WriteForeignText(Context& context) {
    std::string why;
    Require(context, WriteClipboardText(foreignText, why), "writing the clipboard: ", why);
    // Makes sure of the starting point: had the driver's own text carried the private format, the
    // program could rightly take it for its own result.
    Require(context, !HasFormat(Formats(context), ResultFormat()),
            "the driver's own text carries the program's format");
}

// ---- starts and message boxes

// Starts a copy with the switches and leaves the clipboard as it is.
static void StartKeepingClipboard(Context& context, Qorvex& qorvex, const std::string& switches) {
    // The program path is quoted so that blanks in it do not split it. A start without switches
    // gets no trailing blank.
    std::string commandLine = "\"" + context.programPath + "\"" + (switches.empty() ? "" : " " + switches);
    std::string why;
    Require(context, StartProcess(qorvex.process, context.programPath, commandLine, false, why), "", why);
    bool ready = WaitForMainWindow(qorvex, 30000, why);
    // Set before the Require, so it is recorded even when the start has failed and the case ends
    // there. A good start sets it back to false.
    context.programBroken = !ready;
    Require(context, ready, "start with [" + commandLine + "]: ", why);
}

// No message box of the copy comes within the bound: the switches' message
// is posted once the main window shows, and comes at once.
static void CheckNoMessageBox(Context& context, const Qorvex& qorvex, const std::string& when,
                              DWORD milliseconds = 3000) {
    // Passing means that nothing came, so a good run uses up the whole time given. Callers pass a
    // shorter one where a box would have to come at once.
    HWND box = WaitForMessageBox(qorvex.process.info.dwProcessId, milliseconds);
    if (box != nullptr) {
        MessageBoxSeen seen = ReadMessageBox(box);
        Fail(context, when + ": an unexpected message box \"" + Utf8(seen.caption) + "\": \"" +
                          Utf8(seen.text) + "\"");
        // The box is answered even though the case has failed, so it does not stay open and block
        // the program. The first button it offers is pressed, or OK when none could be read.
        AnswerMessageBox(box, seen.buttons.empty() ? IDOK : seen.buttons.front());
    }
}

// A switch the program must report. The word is kept as the message prints it, which for a long
// switch is the shortened form and not what was typed.
struct Dropped {
    std::string word;  // as the message shows it
    const char* reason;
};

// The lines of the message that name the switches not taken.
static std::string SwitchLines(const std::vector<Dropped>& dropped) {
    // Each line begins with its own line break, so the block can follow the message's opening text
    // directly. The order of the vector is the order wanted in the message.
    std::string lines;
    for (const Dropped& d : dropped) {
        lines += "\n・" + d.word + "　：　" + d.reason;
    }
    return lines;
}

// The one message naming the switches not taken, answered OK; no second
// message follows.
static void AnswerSwitchesMessage(Context& context, const Qorvex& qorvex,
                                  const std::vector<Dropped>& dropped) {
    // The wait for a second box has to come after the answer, since the first box would be found
    // otherwise.
    AnswerSwitchesNotTaken(context, qorvex, SwitchLines(dropped));
    // A second message would follow the first at once.
    CheckNoMessageBox(context, qorvex, "after the message about the switches", 1000);
}

// Confirms the diameters in the size pane; no message box.
static void ConfirmSizes(Context& context, const Qorvex& qorvex, const std::string& solid,
                         const std::string& whole) {
    // Brings up the size pane first, because callers may have another one on show. The empty list
    // makes any question from the confirm a failure, so sizes that lead to one are typed and
    // confirmed step by step instead.
    ShowPane(context, qorvex, 'S');
    TypeSizes(context, qorvex, solid, whole);
    PressExpecting(context, qorvex, ConfirmButton, {}, "confirming " + solid + " and " + whole);
}

// 12 and 25 confirmed and staged: the stage window shows, the result is on
// the clipboard with the private format.
static void StageRoadCase(Context& context, const Qorvex& qorvex) {
    // Needs a copy with the N0 and M0 of a plain start and the stage window hidden, since Stage
    // toggles the window. The expected text follows the edition stored in qorvex, so one helper
    // serves both editions.
    ConfirmSizes(context, qorvex, "12", "25");
    PressExpecting(context, qorvex, StageButton, {}, "Stage of 12 and 25");
    CheckResultAndClipboard(context, qorvex, RoadResult(qorvex.edition), " of 12 and 25");
    CheckResultMarked(context, "after Stage");
    Require(context, IsWindowVisible(qorvex.stage), "the stage window is not shown after Stage");
}

// ---- a start after 終了

static void StartsAfterClose(Context& context) {
    // Two starts in a row: the first stages a case and is closed, the second must clear what the
    // first left behind. The last two members are the diameters the second start must show.
    struct Restart {
        const char* name;
        const char* earlier;  // switches of the copy that staged
        const char* later;    // switches of the next start
        const char* solidShown;
        const char* wholeShown;
    };
    const Restart restarts[] = {
        {"a plain start after the exit button takes the last result off the clipboard", "", "", "", ""},
        {"a start with switches after the exit button in the 9th takes the last result off the clipboard",
         "/E=9", "/E=9 /C=12 /W=25 /N=N0", "12", "25"},
    };
    for (const Restart& r : restarts) {
        RunCase(context, r.name, [&] {
            // Kept outside the block because the first copy is gone by the time its edition is
            // needed for the text of its result.
            int edition = 8;
            {
                // The inner block ends the life of the first copy's object before the second
                // start, so the two never overlap and the second is a fresh start, not a
                // hand-over.
                Qorvex earlier;
                Start(context, earlier, r.earlier);
                edition = earlier.edition;
                StageRoadCase(context, earlier);
                CloseAndCheckExit(context, earlier);
            }
            const std::string last = RoadResult(edition);
            // Closing must leave the result on the clipboard. Without this the next check would
            // pass even if the new start did nothing.
            Require(context, Clipboard(context) == last && HasFormat(Formats(context), ResultFormat()),
                    "the last patient's result did not stay on the clipboard after the exit button");
            Qorvex qorvex;
            StartKeepingClipboard(context, qorvex, r.later);
            // A bound with room: the start has taken it off before its window shows.
            WaitUntil([&] { return ResultGone(last); }, 5000);
            CheckResultGone(context, last, "after the next start");
            // The start clears the old result but must still take its own switches: empty fields
            // after a plain start, 12 and 25 after /C=12 /W=25.
            CheckText(context, "solid edit", r.solidShown, EditText(context, qorvex, SolidSizeEditControl));
            CheckText(context, "whole edit", r.wholeShown, EditText(context, qorvex, WholeSizeEditControl));
            ConfirmSizes(context, qorvex, "12", "25");
            // The confirm uses the same diameters as the last patient's case. Even so only Stage
            // may put a result on the clipboard, so the old text must not return.
            CheckResultGone(context, last, "after the next start's confirm");
            CloseAndCheckExit(context, qorvex);
        });
    }

    RunCase(context, "a start leaves another program's text on the clipboard", [&] {
        // Written once for all three starts, so the text also has to survive the closing of each
        // copy in between.
        WriteForeignText(context);
        const char* const starts[] = {"", "/C=12 /W=25 /T=T1b", "/E=9 /N=N1"};
        for (const char* switches : starts) {
            Qorvex qorvex;
            StartKeepingClipboard(context, qorvex, switches);
            CheckText(context, std::string("clipboard after the start [") + switches + "]", foreignText,
                      Clipboard(context));
            CloseAndCheckExit(context, qorvex);
        }
    });
}

// ---- switches given and not taken

static void SwitchesNotTaken(Context& context) {
    // One start with at least one switch the program must refuse. A row holds the message
    // expected, what the refused group looks like afterwards, and how Stage behaves. Rows with
    // neither a question nor a stage line do not press Stage at all.
    struct NotTaken {
        const char* name;
        std::string switches;
        int edition;
        std::vector<Dropped> dropped;
        const char* categories;
        const char* solid;
        const char* whole;
        // Zero when no pane is to be looked at, as in the rows whose refused switch belongs to no
        // empty group.
        char emptyPane;                    // 'N' or 'M': the pane of the group not taken, shown with no tick
        // Points to one of the boxes defined at the top. Only one is expected even when two groups
        // are empty: with N and M both missing the row expects the M question, with T and N
        // missing the T question.
        const ExpectedBox* stageQuestion;  // what Stage then asks, none when null
        std::string stageLine;             // the stage line when Stage stages, "" for none
    };
    std::string twentyN;
    std::string eighteenN;
    // Twenty full-width letters make a value of 40 bytes, 43 with "/N=" in front, so the word is
    // too long to be shown whole. Eighteen are what is left of it in the message.
    for (int i = 0; i < 20; ++i) {
        twentyN += "Ｎ";
        eighteenN += i < 18 ? "Ｎ" : "";
    }
    // Three bytes of "/T=" and 37 letters are exactly 40, the longest word that is still shown
    // without a cut.
    const std::string fortyBytes = "/T=" + std::string(37, 'x');
    // A switch not taken gives no group the N0 or M0 of a plain start: each
    // case sends the groups it does not test itself.
    const NotTaken cases[] = {
        {"/N=N2a in the 8th",
         "/E=8 /T=T1b /N=N2a /M=M0",
         8,
         {{"/N=N2a", eighthN}},
         "T1b M0",
         "",
         "",
         'N',
         &nQuestion,
         ""},
        {"/M=M1c1 in the 8th",
         "/E=8 /T=T1b /M=M1c1 /N=N0",
         8,
         {{"/M=M1c1", eighthM}},
         "T1b N0",
         "",
         "",
         'M',
         &mQuestion,
         ""},
        {"/N=N2 in the 9th",
         "/E=9 /T=T1b /N=N2 /M=M0",
         9,
         {{"/N=N2", ninthN}},
         "T1b M0",
         "",
         "",
         'N',
         &nQuestion,
         ""},
        {"/M=M1c in the 9th",
         "/E=9 /T=T1b /M=M1c /N=N0",
         9,
         {{"/M=M1c", ninthM}},
         "T1b N0",
         "",
         "",
         'M',
         &mQuestion,
         ""},
        {"full-width N1",
         "/T=T1b /N=Ｎ１ /M=M0",
         8,
         {{"/N=Ｎ１", eighthN}},
         "T1b M0",
         "",
         "",
         'N',
         &nQuestion,
         ""},
        // The ideographic space is no blank: "/W=25" is part of the value of /C.
        {"a value with an ideographic space after it",
         "/T=T1b /C=12　/W=25 /N=N0 /M=M0",
         8,
         {{"/C=12　/W=25", notADiameter}},
         "T1b N0 M0",
         "",
         "",
         0,
         nullptr,
         "stage： " + PublishedStage(8, "T1b", "N0", "M0") + " , T1b, N0, M0"},
        {"/T=T1a /T=T3: the first is taken",
         "/T=T1a /T=T3 /N=N0 /M=M0",
         8,
         {{"/T=T3", givenAgain}},
         "T1a N0 M0",
         "",
         "",
         0,
         nullptr,
         "stage： " + PublishedStage(8, "T1a", "N0", "M0") + " , T1a, N0, M0"},
        {"several in the 9th, named in the order given",
         "/E=9 /C=1000 /N=N2 /X=1 /M=M1c /foo /T=T1b /E=8 /W=25",
         9,
         {{"/C=1000", notADiameter}, {"/N=N2", ninthN}, {"/M=M1c", ninthM}, {"/E=8", givenAgain}},
         "T1b",
         "",
         "25",
         'N',
         &mQuestion,
         ""},
        {"an edition that is none, and 999.5 out of range",
         "/E=7 /T=T1b /C=999.5 /W=999.4 /N=N0 /M=M0",
         8,
         {{"/E=7", notAnEdition}, {"/C=999.5", notADiameter}},
         "T1b N0 M0",
         "",
         "999",
         0,
         nullptr,
         ""},
        // 40 bytes are shown whole; a longer word is cut on a character
        // boundary (39 bytes, as a double-byte character would end at 41).
        {"long words cut at 40 bytes",
         fortyBytes + " /N=" + twentyN + " /M=M0",
         8,
         {{fortyBytes, eighthT}, {"/N=" + eighteenN + "…", eighthN}},
         "M0",
         "",
         "",
         'N',
         &tQuestion,
         ""},
        // The first occurrence is read even when it is not taken; a repeat
        // is one whatever the case of its letter.
        {"a first /N not taken, then /n again",
         "/T=T1b /N=N9 /n=N1 /M=M0",
         8,
         {{"/N=N9", eighthN}, {"/n=N1", givenAgain}},
         "T1b M0",
         "",
         "",
         'N',
         &nQuestion,
         ""},
        // The second byte of 表 is 0x5C, a backslash on its own: it does not
        // escape the closing quote.
        {"a double-byte character before a closing quote",
         "\"/N=表\" /T=T1b /M=M0",
         8,
         {{"/N=表", eighthN}},
         "T1b M0",
         "",
         "",
         'N',
         &nQuestion,
         ""},
    };
    for (const NotTaken& c : cases) {
        RunCase(context, std::string("not taken: ") + c.name, [&] {
            // Declared before the copy, so it is destroyed after it.
            SavedEditionForgotten forgotten;
            Qorvex qorvex;
            Start(context, qorvex, c.switches);
            // The message is answered before anything else is looked at, because it stands in
            // front of the main window.
            AnswerSwitchesMessage(context, qorvex, c.dropped);
            // Required and not just checked: the categories and questions expected below belong to
            // this edition.
            Require(context, qorvex.edition == c.edition,
                    "the copy shows the " + std::to_string(qorvex.edition) + "th edition, wanted the " +
                        std::to_string(c.edition) + "th");
            Require(context, PaneShown(qorvex) == 'S', "the size pane is not shown after the start");
            // Switches that were taken must have their effect beside the refused one: with /N=N2a
            // refused, T1b and M0 are still ticked, and N has no tick.
            CheckText(context, "category boxes", c.categories, TickedCategories(context, qorvex));
            CheckText(context, "solid edit", c.solid, EditText(context, qorvex, SolidSizeEditControl));
            CheckText(context, "whole edit", c.whole, EditText(context, qorvex, WholeSizeEditControl));
            // Looks into the pane as well as at the category boxes, so that a finding left ticked
            // there for the refused group is noticed.
            if (c.emptyPane != 0) {
                ShowPaneAndCheckTicks(context, qorvex, c.emptyPane,
                                      std::string(1, c.emptyPane) + " pane of the group not taken", "");
            }
            if (c.stageQuestion != nullptr) {
                PressExpecting(context, qorvex, StageButton, {*c.stageQuestion}, "Stage");
                Check(context, !IsWindowVisible(qorvex.stage), "the refused Stage showed the stage window");
            }
            // The first line is enough here: it shows that the switches that were taken are the
            // ones staged.
            if (!c.stageLine.empty()) {
                PressExpecting(context, qorvex, StageButton, {}, "Stage");
                CheckText(context, "stage line", c.stageLine, FirstLine(ResultText(context, qorvex)));
            }
        });
    }

    RunCase(context, "empty and unknown switches: no message", [&] {
        Qorvex qorvex;
        // An empty switch counts as not given: the /C after it is the first.
        Start(context, qorvex, "/X=1 /foo /C= /T=T1b /W=25 -x /C=12");
        // Unknown words and an empty /C= bring no message, unlike a value that is wrong.
        CheckNoMessageBox(context, qorvex, "a start with empty and unknown switches");
        // Nothing was refused, so the N0 and M0 of a plain start are filled in beside the T1b. In
        // the rows above a single refused switch is enough to prevent that.
        CheckText(context, "category boxes", "T1b N0 M0", TickedCategories(context, qorvex));
        CheckText(context, "solid edit", "12", EditText(context, qorvex, SolidSizeEditControl));
        CheckText(context, "whole edit", "25", EditText(context, qorvex, WholeSizeEditControl));
    });

    RunCase(context, "not taken in a hand-over: named once the case is shown", [&] {
        Qorvex first;
        Start(context, first, "");
        // A second copy passes its switches to the one already running, which has to show the case
        // and name the refused switch itself.
        RunSecondCopy(context, "/C=40 /W=45 /N=N2a");
        AnswerSwitchesMessage(context, first, {{"/N=N2a", eighthN}});
        // The fields are waited for, since the case arrives from another process and may not be
        // shown yet.
        Require(context, WaitForSizes(first, "40", "45", 5000),
                "the running copy does not show 40 and 45 within 5 s");
        // Nor an M0 of a plain start: a switch was not taken.
        CheckText(context, "category boxes", "", TickedCategories(context, first));
        // Neither /M nor a valid /N was sent, so both panes must be empty, not only the one whose
        // switch was refused.
        ShowPaneAndCheckTicks(context, first, 'M', "M pane beside a switch not taken", "");
        ShowPaneAndCheckTicks(context, first, 'N', "N pane of the group not taken", "");
    });

    // The case received replaces one that held entries: the question first,
    // then, once the case is shown, the message in the edition it came in.
    RunCase(context, "not taken in a hand-over answered Yes, in the 9th", [&] {
        SavedEditionForgotten forgotten;
        Qorvex first;
        Start(context, first, "");
        // Gives the running copy a staged case, so the hand-over has something to replace and must
        // ask first.
        StageRoadCase(context, first);
        RunSecondCopy(context, "/E=9 /C=40 /W=45 /N=N2 /M=M0");
        // The order matters: the question about the new case comes first, and the message about
        // the refused switch only after Yes. The caption tells the two apart.
        HWND question = WaitForMessageBox(first.process.info.dwProcessId, 10000);
        Require(context, question != nullptr, "no question of the running copy within 10 s");
        CheckText(context, "the question's caption", "新しい症例", CaptionOf(question));
        Require(context, AnswerMessageBox(question, IDYES), "the question did not take Yes");
        AnswerSwitchesMessage(context, first, {{"/N=N2", ninthN}});
        Require(context, WaitForSizes(first, "40", "45", 5000),
                "the running copy does not show 40 and 45 within 5 s");
        // The copy was started in the 8th edition and the case received brings its own, so the
        // edition is read again from the window.
        first.edition = EditionShown(first);
        Require(context, first.edition == 9, "the case received is not shown in the 9th edition");
        // This M0 was sent as /M=M0. It is not filled in by default, because the refused /N rules
        // that out.
        CheckText(context, "category boxes", "M0", TickedCategories(context, first));
        ShowPaneAndCheckTicks(context, first, 'N', "N pane of the group not taken", "");
        // The staged case was in the 8th edition, so that is the text that must have left the
        // clipboard.
        CheckResultGone(context, RoadResult(8), "after the case received");
    });
}

// ---- command lines as Windows programs write them

static void CommandLines(Context& context) {
    // A complete command line as another program would pass it, including its program name or the
    // lack of one, and the case it must open.
    struct Line {
        const char* name;
        const char* commandLine;  // "@" stands for the quoted program path
        int edition;
        const char* categories;
        const char* solid;
        const char* whole;
        std::string stageLine;  // after Stage, none when ""
    };
    // Quotes may enclose a whole switch or only its value, a tab separates words as a blank does,
    // and letters count in either case. Without a program name the first word must still be read
    // as a switch: /T=T1b there has to give T1b.
    const Line lines[] = {
        {"a quoted switch", "@ \"/N=N1\"", 8, "N1 M0", "", "", ""},
        {"a quoted value", "@ /N=\"N1\" /C=\"12\"", 8, "N1 M0", "12", "", ""},
        {"lower case", "@ /t=t1b /w=25", 8, "T1b N0 M0", "", "25", ""},
        {"lower case in the 9th", "@ /e=9 /n=n2a /m=m1c2", 9, "N2a M1c2", "", "", ""},
        {"tabs between the words", "@\t/T=T1b\t/C=12", 8, "T1b N0 M0", "12", "", ""},
        {"no program name", "/T=T1b /N=N1 /M=M1a", 8, "T1b N1 M1a", "", "",
         "stage： " + PublishedStage(8, "T1b", "N1", "M1a") + " , T1b, N1, M1a"},
        {"no program name, in the 9th", "/E=9 /T=T1b /N=N2b /M=M0", 9, "T1b N2b M0", "", "",
         "stage： " + PublishedStage(9, "T1b", "N2b", "M0") + " , T1b, N2b, M0 (TNM第9版)"},
    };
    for (const Line& c : lines) {
        RunCase(context, std::string("command line: ") + c.name, [&] {
            std::string commandLine;
            // Copies the line byte by byte and puts the quoted program path in place of '@'. No
            // row may therefore use '@' for anything else.
            for (const char* at = c.commandLine; *at != '\0'; ++at) {
                commandLine += *at == '@' ? "\"" + context.programPath + "\"" : std::string(1, *at);
            }
            Qorvex qorvex;
            // The line is handed over complete, since a helper that puts the program path in front
            // could not produce the rows without a program name.
            StartWithCommandLine(context, qorvex, commandLine);
            CheckNoMessageBox(context, qorvex, "the start with [" + commandLine + "]");
            Require(context, qorvex.edition == c.edition,
                    "the copy shows the " + std::to_string(qorvex.edition) + "th edition, wanted the " +
                        std::to_string(c.edition) + "th");
            Require(context, PaneShown(qorvex) == 'S', "the size pane is not shown after the start");
            CheckText(context, "category boxes", c.categories, TickedCategories(context, qorvex));
            CheckText(context, "solid edit", c.solid, EditText(context, qorvex, SolidSizeEditControl));
            CheckText(context, "whole edit", c.whole, EditText(context, qorvex, WholeSizeEditControl));
            // Run for the rows without a program name, which send T, N and M themselves, so the
            // stage shows that all three were read.
            if (!c.stageLine.empty()) {
                PressExpecting(context, qorvex, StageButton, {}, "Stage");
                CheckText(context, "stage line", c.stageLine, FirstLine(ResultText(context, qorvex)));
            }
        });
    }
}

// ---- diameters with a fraction

static void RoundedDiameters(Context& context) {
    // A fractional solid diameter beside a whole one of 35 mm, with the rounded value, the size
    // box, the categories and the stage that must follow from it.
    struct Rounded {
        const char* solid;
        const char* solidStaged;
        const char* sizeBoxes;
        const char* categories;
        const char* staged;  // what Stage stages
    };
    // The three values lie on both sides of the rounding point next to the 30 mm limit. 30.5 goes
    // up to 31 and is staged T2a, 30.4 goes down to 30 and stays T1c, so rounding the wrong way
    // would change the stage.
    const Rounded rounded[] = {
        {"30.9", "31", "106", "T2 T2a N0 M0", "T2a N0 M0"},
        {"30.5", "31", "106", "T2 T2a N0 M0", "T2a N0 M0"},
        {"30.4", "30", "105", "T1 T1c N0 M0", "T1c N0 M0"},
    };
    for (const Edition& edition : editions) {
        for (const Rounded& r : rounded) {
            // Each diameter is entered in both ways, typed and by switch, in both editions: twelve
            // cases in all that must agree.
            for (int fromCommandLine = 0; fromCommandLine <= 1; ++fromCommandLine) {
                std::string name = std::string(r.solid) + " / 35 mm " +
                                   (fromCommandLine ? "from /C= /W=" : "typed") + " in the " + edition.name;
                RunCase(context, name, [&] {
                    Qorvex qorvex;
                    std::string switches = edition.switches;
                    if (fromCommandLine) {
                        // The blank is added only after an edition switch, giving "/E=9 /C=30.9
                        // /W=35" in the 9th and "/C=30.9 /W=35" in the 8th.
                        switches += std::string(switches.empty() ? "" : " ") + "/C=" + r.solid + " /W=35";
                    }
                    Start(context, qorvex, switches);
                    Require(context, qorvex.edition == edition.number, "the copy shows another edition");
                    if (fromCommandLine) {
                        CheckNoMessageBox(context, qorvex, "the start with /C=" + std::string(r.solid));
                        // A diameter from the command line must already show rounded before any
                        // confirm. A typed one is checked after the confirm.
                        CheckText(context, "solid edit after the start", r.solidStaged,
                                  EditText(context, qorvex, SolidSizeEditControl));
                        PressExpecting(context, qorvex, ConfirmButton, {}, "the size confirm");
                    } else {
                        ConfirmSizes(context, qorvex, r.solid, "35");
                    }
                    CheckText(context, "solid edit", r.solidStaged,
                              EditText(context, qorvex, SolidSizeEditControl));
                    CheckText(context, "whole edit", "35", EditText(context, qorvex, WholeSizeEditControl));
                    CheckText(context, "size boxes", r.sizeBoxes, TickedCodes(context, qorvex));
                    CheckText(context, "category boxes", r.categories, TickedCategories(context, qorvex));
                    PressExpecting(context, qorvex, StageButton, {}, "Stage");
                    // The Size line must name the rounded diameter, so the pasted text agrees with
                    // the field and with the stage.
                    CheckResultAndClipboard(
                        context, qorvex,
                        FiveLines(PublishedStageLine(edition.number, r.staged),
                                  std::string("Size:充実成分径:") + r.solidStaged + "(mm)  ,全体径:35(mm)",
                                  "T: ", plainN, plainM),
                        "");
                });
            }
        }
    }
}

// A case handed over to the running copy is rounded as a start's is; its
// switches are read as a start reads them (lower case, quoted).
static void RoundedInHandOver(Context& context) {
    // Switches given to a second copy and what the running one must then show and stage.
    struct HandOver {
        const char* switches;
        int edition;
        const char* solidShown;
        const char* categories;
        const char* staged;  // what Stage stages
    };
    const HandOver handOvers[] = {
        {"/c=30.9 \"/W=35\"", 8, "31", "T2 T2a N0 M0", "T2a N0 M0"},
        {"/E=9 /C=\"30.4\" /w=35", 9, "30", "T1 T1c N0 M0", "T1c N0 M0"},
    };
    for (const HandOver& h : handOvers) {
        RunCase(context, std::string("handed over: ") + h.switches, [&] {
            SavedEditionForgotten forgotten;
            Qorvex first;
            // The running copy begins in the default edition in both rows. The second row
            // therefore also checks that a case received can change it to the 9th.
            Start(context, first, "");
            RunSecondCopy(context, h.switches);
            // The rounded value is waited for, not the one sent: "/c=30.9" has to appear as 31.
            Require(context, WaitForSizes(first, h.solidShown, "35", 5000),
                    std::string("the running copy does not show ") + h.solidShown + " and 35 within 5 s");
            CheckNoMessageBox(context, first, "the case handed over");
            // Read again before it is compared, because the value stored at the start may be out
            // of date after the hand-over.
            first.edition = EditionShown(first);
            Require(context, first.edition == h.edition,
                    "the case received is shown in the " + std::to_string(first.edition) + "th edition");
            // The diameters received are only shown so far; this confirm is what turns them into T
            // categories.
            PressExpecting(context, first, ConfirmButton, {}, "the size confirm of the case received");
            CheckText(context, "solid edit", h.solidShown, EditText(context, first, SolidSizeEditControl));
            CheckText(context, "category boxes", h.categories, TickedCategories(context, first));
            PressExpecting(context, first, StageButton, {}, "Stage of the case received");
            CheckResultAndClipboard(
                context, first,
                FiveLines(PublishedStageLine(h.edition, h.staged),
                          std::string("Size:充実成分径:") + h.solidShown + "(mm)  ,全体径:35(mm)",
                          "T: ", plainN, plainM),
                "");
        });
    }
}

// The ends of the range: above 0 and below 0.5 is 1 mm, a fraction up to
// 999.4 is 999 mm, from 999.5 the diameter is refused; 5.6 is 6 mm, above
// the T1mi band, in the T1a one.
static void RangeEnds(Context& context) {
    // A pair of typed diameters at an edge of the range, with the rounded fields, the boxes and
    // the Size line they must give.
    struct End {
        const char* solid;
        const char* whole;
        const char* solidShown;
        const char* wholeShown;
        const char* sizeBoxes;
        const char* categories;
        const char* sizeLine;
    };
    // 0.4 becomes 1 mm and not 0, which ticks 102 and 103 together and so T1 without a
    // subdivision. 5.6 becomes 6 mm and ticks 103 alone, which gives T1a.
    const End ends[] = {
        {"0.4", "20", "1", "20", "102 103", "T1 N0 M0", "Size:充実成分径:1(mm)  ,全体径:20(mm)"},
        {"5.6", "20", "6", "20", "103", "T1 T1a N0 M0", "Size:充実成分径:6(mm)  ,全体径:20(mm)"},
        {"999.4", "999.4", "999", "999", "109", "T4 N0 M0", "Size:充実成分径:999(mm)  ,全体径:999(mm)"},
    };
    for (const End& e : ends) {
        RunCase(context, std::string(e.solid) + " / " + e.whole + " mm", [&] {
            Qorvex qorvex;
            Start(context, qorvex, "");
            ConfirmSizes(context, qorvex, e.solid, e.whole);
            CheckText(context, "solid edit", e.solidShown, EditText(context, qorvex, SolidSizeEditControl));
            CheckText(context, "whole edit", e.wholeShown, EditText(context, qorvex, WholeSizeEditControl));
            CheckText(context, "size boxes", e.sizeBoxes, TickedCodes(context, qorvex));
            CheckText(context, "category boxes", e.categories, TickedCategories(context, qorvex));
            // After a confirm the result box holds the Size line by itself; the other lines come
            // with Stage.
            CheckText(context, "result box", e.sizeLine, ResultText(context, qorvex));
        });
    }

    RunCase(context, "999.5 mm refused", [&] {
        Qorvex qorvex;
        Start(context, qorvex, "");
        // Typed without showing the pane first, as a start already shows the size pane.
        TypeSizes(context, qorvex, "999.5", "20");
        PressExpecting(context, qorvex, ConfirmButton,
                       {{"？　充実成分径　？", "入力を確認して下さい", "OK", "none", IDOK}},
                       "the size confirm");
        // The refusal must change nothing: the N0 and M0 of the start remain, and no T category or
        // size box is ticked.
        CheckText(context, "category boxes", "N0 M0", TickedCategories(context, qorvex));
        CheckText(context, "size boxes", "", TickedCodes(context, qorvex));
    });
}

// ---- in each edition: a lone T2, a change after Stage, TX from the sizes, entries not confirmed

static void LoneT2(Context& context, const Edition& edition) {
    RunCase(context, std::string("a lone T2 staged as T2a without a tick, in the ") + edition.name, [&] {
        Qorvex qorvex;
        Start(context, qorvex, edition.switches);
        // T2 is ticked by hand without T2a or T2b, so Stage has to choose the subdivision.
        SetCategories(context, qorvex, "T2 N0 M0");
        PressExpecting(context, qorvex, StageButton, {}, "Stage of a hand-ticked T2");
        CheckResultAndClipboard(
            context, qorvex,
            FiveLines(StageLine(edition.number,
                                PublishedStage(edition.number, "T2a", "N0", "M0") + " , T2a, N0, M0"),
                      "Size:", "T: ", plainN, plainM),
            " of T2");
        // The result says T2a, but the boxes must stay as the clinician ticked them.
        CheckText(context, "category boxes after Stage", "T2 N0 M0", TickedCategories(context, qorvex));
        // A second case in the same copy: nothing of the T2a chosen before may remain, neither in
        // the text nor in the boxes.
        SetCategories(context, qorvex, "T1c N0 M0");
        PressExpecting(context, qorvex, StageButton, {}, "Stage of T1c");
        CheckResultAndClipboard(
            context, qorvex,
            FiveLines(StageLine(edition.number,
                                PublishedStage(edition.number, "T1c", "N0", "M0") + " , T1c, N0, M0"),
                      "Size:", "T: ", plainN, plainM),
            " of T1c");
        CheckText(context, "category boxes after the second Stage", "T1c N0 M0",
                  TickedCategories(context, qorvex));
    });
}

static void ChangeAfterStage(Context& context, const Edition& edition) {
    RunCase(context, std::string("a confirm after Stage withdraws its result, in the ") + edition.name, [&] {
        Qorvex qorvex;
        Start(context, qorvex, edition.switches);
        StageRoadCase(context, qorvex);
        // 55 mm moves the case from T1b to T3, so the result staged before would now be wrong if
        // pasted.
        ConfirmSizes(context, qorvex, "55", "60");
        CheckText(context, "category boxes", "T3 N0 M0", TickedCategories(context, qorvex));
        // Checked before the next Stage, as that would overwrite the old result and hide a failure
        // to withdraw it.
        CheckWithdrawn(context, qorvex, RoadResult(edition.number), "after the confirm of 55 and 60");
        Check(context, !IsWindowVisible(qorvex.stage), "the stage window still shows the earlier stage");
        // The confirm has hidden the window, so this press shows it. Had it stayed open, the press
        // would have toggled it off.
        PressExpecting(context, qorvex, StageButton, {}, "Stage of 55 and 60");
        CheckResultAndClipboard(
            context, qorvex,
            FiveLines(
                StageLine(edition.number, PublishedStage(edition.number, "T3", "N0", "M0") + " , T3, N0, M0"),
                "Size:充実成分径:55(mm)  ,全体径:60(mm)", "T: ", plainN, plainM),
            " of 55 and 60");
        Check(context, IsWindowVisible(qorvex.stage), "the stage window is not shown after the next Stage");
    });

    RunCase(
        context, std::string("a hand tick after Stage withdraws its result, in the ") + edition.name, [&] {
            Qorvex qorvex;
            Start(context, qorvex, edition.switches);
            StageRoadCase(context, qorvex);
            // T1 and T1b are kept and only N changes, so a single changed group must be enough to
            // withdraw the result.
            SetCategories(context, qorvex, "T1 T1b N1 M0");
            CheckWithdrawn(context, qorvex, RoadResult(edition.number), "after the hand ticks of N1");
            Check(context, !IsWindowVisible(qorvex.stage), "the stage window still shows the earlier stage");
            PressExpecting(context, qorvex, StageButton, {}, "Stage of N1");
            // The sizes were confirmed and keep their line, while N1 was ticked by hand and has no
            // finding to name, so the N line is bare.
            CheckResultAndClipboard(
                context, qorvex,
                FiveLines(StageLine(edition.number,
                                    PublishedStage(edition.number, "T1b", "N1", "M0") + " , T1b, N1, M0"),
                          roadSize, "T: ", "N: ", plainM),
                " of N1");
            // Another program's text stays when the case changes.
            WriteForeignText(context);
            // The result staged last is no longer on the clipboard, so withdrawing it must hide
            // the window but leave the other program's text alone.
            ConfirmSizes(context, qorvex, "55", "60");
            CheckText(context, "clipboard after the confirm", foreignText, Clipboard(context));
            Check(context, !IsWindowVisible(qorvex.stage), "the stage window still shows the earlier stage");
        });
}

static void SizesThatSetTx(Context& context, const Edition& edition) {
    RunCase(context, std::string("solid 0, whole as the solid: TX asked, Yes, in the ") + edition.name, [&] {
        Qorvex qorvex;
        Start(context, qorvex, edition.switches);
        // The whole diameter is left empty, which makes the confirm ask whether it equals the
        // solid one. Yes makes both 0, and that would set TX, so the second question follows.
        TypeSizes(context, qorvex, "0", "");
        PressExpecting(context, qorvex, ConfirmButton, {sameAsSolidYes, txYes}, "the size confirm of 0");
        CheckText(context, "whole edit", "0", EditText(context, qorvex, WholeSizeEditControl));
        CheckText(context, "category boxes", "TX N0 M0", TickedCategories(context, qorvex));
        PressExpecting(context, qorvex, StageButton, {}, "Stage of TX");
        CheckText(
            context, "stage line",
            StageLine(edition.number, PublishedStage(edition.number, "TX", "N0", "M0") + " , TX, N0, M0"),
            FirstLine(ResultText(context, qorvex)));
    });

    RunCase(context, std::string("solid 0, whole as the solid: TX asked, No, in the ") + edition.name, [&] {
        Qorvex qorvex;
        Start(context, qorvex, edition.switches);
        // The same entries, but TX is declined. The copy must then drop the whole diameter it had
        // filled in and must not tick TX.
        TypeSizes(context, qorvex, "0", "");
        PressExpecting(context, qorvex, ConfirmButton, {sameAsSolidYes, txNo}, "the size confirm of 0");
        // The solid 0 was typed by the clinician and stays; the whole diameter came from the
        // answer to the first question and goes.
        CheckText(context, "solid edit", "0", EditText(context, qorvex, SolidSizeEditControl));
        CheckText(context, "whole edit, left empty to be typed", "",
                  EditText(context, qorvex, WholeSizeEditControl));
        std::string ticked = TickedCategories(context, qorvex);
        // Blanks are put round the list, so " TX " matches a complete name at its start, middle or
        // end.
        Check(context, (" " + ticked + " ").find(" TX ") == std::string::npos,
              "TX is ticked after No: category boxes [" + ticked + "]");
        ShowPaneAndCheckTicks(context, qorvex, 'T', "T pane after No", "");
        // The whole diameter typed then is confirmed as any other.
        ConfirmSizes(context, qorvex, "0", "20");
        // With a whole diameter of 20 the solid 0 is an ordinary entry: two size boxes fit, 101
        // and 103, and T1 is ticked without a subdivision.
        CheckText(context, "size boxes of 0 and 20", "101 103", TickedCodes(context, qorvex));
        CheckText(context, "category boxes of 0 and 20", "T1 N0 M0", TickedCategories(context, qorvex));
    });
}

static void EntriesNotConfirmed(Context& context, const Edition& edition) {
    RunCase(context,
            std::string("Stage refused while a typed diameter is not confirmed, in the ") + edition.name,
            [&] {
                Qorvex qorvex;
                Start(context, qorvex, edition.switches);
                StageRoadCase(context, qorvex);
                // Hides the window but leaves the result on the clipboard. The refused Stage that
                // follows can then be seen both to withdraw that result and to keep the window
                // hidden.
                PressExpecting(context, qorvex, StageButton, {}, "Stage that hides the stage window");
                Require(context, !IsWindowVisible(qorvex.stage),
                        "the second Stage did not hide the stage window");
                TypeSizes(context, qorvex, "45", "50");
                PressExpecting(context, qorvex, StageButton, {notConfirmed}, "Stage with 45 typed");
                // The old result belongs to 12 / 25 mm while the fields show 45 / 50, so it must
                // not remain to be pasted.
                CheckWithdrawn(context, qorvex, RoadResult(edition.number), "after the refused Stage");
                Check(context, !IsWindowVisible(qorvex.stage), "the refused Stage showed the stage window");
                // The refusal must not reset the fields: the confirm below works on 45 and 50 as
                // they were typed, and gives T2b.
                CheckText(context, "solid edit kept", "45", EditText(context, qorvex, SolidSizeEditControl));
                CheckText(context, "whole edit kept", "50", EditText(context, qorvex, WholeSizeEditControl));
                PressExpecting(context, qorvex, ConfirmButton, {}, "confirming 45 and 50");
                CheckText(context, "category boxes", "T2 T2b N0 M0", TickedCategories(context, qorvex));
                PressExpecting(context, qorvex, StageButton, {}, "Stage of 45 and 50");
                CheckResultAndClipboard(
                    context, qorvex,
                    FiveLines(StageLine(edition.number,
                                        PublishedStage(edition.number, "T2b", "N0", "M0") + " , T2b, N0, M0"),
                              "Size:充実成分径:45(mm)  ,全体径:50(mm)", "T: ", plainN, plainM),
                    " of 45 and 50");
            });

    RunCase(context, std::string("Stage refused while an N tick is not confirmed, in the ") + edition.name,
            [&] {
                Qorvex qorvex;
                Start(context, qorvex, edition.switches);
                ConfirmSizes(context, qorvex, "12", "25");
                // Nothing has been staged yet, so there is no result to withdraw and the refused
                // Stage has no reason to touch the clipboard.
                WriteForeignText(context);
                ShowPane(context, qorvex, 'N');
                TickCodes(context, qorvex, "303");
                // The pane on show decides: 303 is ticked in it but not confirmed, although the
                // sizes were confirmed before.
                PressExpecting(context, qorvex, StageButton, {notConfirmed}, "Stage with 303 ticked");
                CheckText(context, "clipboard after the refused Stage", foreignText, Clipboard(context));
                Check(context, !IsWindowVisible(qorvex.stage), "the refused Stage showed the stage window");
                CheckText(context, "N ticks kept", "303", TickedCodes(context, qorvex));
                PressExpecting(context, qorvex, ConfirmButton, {}, "the N confirm of 303");
                CheckText(context, "category boxes", "T1 T1b N1 M0", TickedCategories(context, qorvex));
                PressExpecting(context, qorvex, StageButton, {}, "Stage of N1");
                // N1 comes from the pane this time, so the N line names the finding. The case with
                // the hand tick expects it bare.
                CheckResultAndClipboard(
                    context, qorvex,
                    FiveLines(StageLine(edition.number,
                                        PublishedStage(edition.number, "T1b", "N1", "M0") + " , T1b, N1, M0"),
                              roadSize, "T: ", "N: 同側の気管支周囲 ,", plainM),
                    " of N1");
            });
}

// What differs is the diameter, not the text: one that rounds to the
// diameter confirmed is no entry left to confirm; an emptied field is one.
static void DiametersAsConfirmed(Context& context) {
    RunCase(context, "Stage with a typed diameter that rounds to the one confirmed", [&] {
        Qorvex qorvex;
        Start(context, qorvex, "");
        ConfirmSizes(context, qorvex, "12", "25");
        // 12.4 rounds to 12, the diameter already confirmed, so Stage must go ahead without a
        // question.
        TypeSizes(context, qorvex, "12.4", "25");
        PressExpecting(context, qorvex, StageButton, {}, "Stage with 12.4 typed over the 12 confirmed");
        // The full text for 12 / 25 mm is wanted, so no trace of the 12.4 may reach the Size line.
        CheckResultAndClipboard(context, qorvex, RoadResult(8), "");
    });

    RunCase(context, "Stage refused while a confirmed diameter's field is emptied", [&] {
        Qorvex qorvex;
        Start(context, qorvex, "");
        ConfirmSizes(context, qorvex, "12", "25");
        // The solid diameter is unchanged and the whole one removed. An empty field differs from
        // the 25 confirmed and must not be read as no change.
        TypeSizes(context, qorvex, "12", "");
        PressExpecting(context, qorvex, StageButton, {notConfirmed}, "Stage with the whole field emptied");
        Check(context, !IsWindowVisible(qorvex.stage), "the refused Stage showed the stage window");
        std::vector<UINT> formats = Formats(context);
        // Wants no format of any kind, so it relies on the clipboard being empty before the press.
        Check(context, formats.empty(),
              "the refused Stage put the formats" + FormatList(formats) + " on the clipboard");
    });
}

// The other panes: a T confirm after Stage withdraws its result; an M tick
// not confirmed refuses Stage.
static void OtherPanes(Context& context) {
    RunCase(context, "a T confirm after Stage withdraws its result", [&] {
        Qorvex qorvex;
        Start(context, qorvex, "");
        StageRoadCase(context, qorvex);
        // 212 is a T finding that gives T3 although the sizes say T1b, so the stage changes
        // without a new diameter.
        ConfirmPaneTicks(context, qorvex, 'T', "212", "the T confirm of 212");
        CheckWithdrawn(context, qorvex, RoadResult(8), "after the T confirm");
        Check(context, !IsWindowVisible(qorvex.stage), "the stage window still shows the earlier stage");
        PressExpecting(context, qorvex, StageButton, {}, "Stage of T3");
        // Only the stage line is compared: it shows that the confirmed T3 has replaced the T1b of
        // the result withdrawn.
        CheckText(context, "stage line", "stage： " + PublishedStage(8, "T3", "N0", "M0") + " , T3, N0, M0",
                  FirstLine(ResultText(context, qorvex)));
    });

    RunCase(context, "Stage refused while an M tick is not confirmed", [&] {
        Qorvex qorvex;
        Start(context, qorvex, "");
        ConfirmSizes(context, qorvex, "12", "25");
        ShowPane(context, qorvex, 'M');
        // Ticked but not confirmed, like the N tick above, to show that the M pane is watched too.
        // The sizes are confirmed, so this tick is the one thing left open.
        TickCodes(context, qorvex, "402");
        PressExpecting(context, qorvex, StageButton, {notConfirmed}, "Stage with 402 ticked");
        Check(context, !IsWindowVisible(qorvex.stage), "the refused Stage showed the stage window");
        std::vector<UINT> formats = Formats(context);
        Check(context, formats.empty(),
              "the refused Stage put the formats" + FormatList(formats) + " on the clipboard");
    });
}

// Runs the groups one after another. The clipboard belongs to the whole session, so the cases must
// not run side by side: one would find or erase the text of another. The groups inside the loop
// repeat the same steps in the 8th and the 9th edition; those outside it choose their editions
// themselves.
void WhatIsPasted(Context& context) {
    StartsAfterClose(context);
    SwitchesNotTaken(context);
    CommandLines(context);
    RoundedDiameters(context);
    RangeEnds(context);
    RoundedInHandOver(context);
    for (const Edition& edition : editions) {
        LoneT2(context, edition);
        ChangeAfterStage(context, edition);
        SizesThatSetTx(context, edition);
        EntriesNotConfirmed(context, edition);
    }
    DiametersAsConfirmed(context);
    OtherPanes(context);
}

}  // namespace e2e
