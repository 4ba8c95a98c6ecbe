/*
 * Runs the staging commands against a FakePort and checks when a case may give way to an empty
 * one, what becomes of a result left on the clipboard, and how a second start's command line
 * reaches the running copy. Many of the tests build a PlainStart, change its staging or port, run
 * one command and look at both again. Entries are held in two places, the port's edits and boxes
 * and the staging's catalogue and state, so the tests set either one alone. A question has to be
 * queued before the command that asks it. The command-line, message-reading and mailbox tests at
 * the end work on text and counters and need no staging.
 */
#include "staging/new_case.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/command_line.h"
#include "app/edition_switch.h"
#include "app/hand_over.h"
#include "panes/stage_window_content.h"
#include "staging/earlier_result.h"
#include "staging/stage_command.h"
#include "tests/fake_port.h"
#include "tests/sjis.h"

namespace qorvex {
namespace {

// Box rows, counted from 1. In the category boxes of the 8th edition 6 is T1b, 13 N0, 15 N2, 16
// N3, 17 M0 and 20 M1c, while in the 9th 17 is N3 and 18 M0. A bare row number therefore means
// something only together with its edition.
typedef std::vector<int> Rows;

const char* const newCaseQuestion = "入力中の症例を消去して、新しい症例を始めますか？";
// The hand-over's question with the case received named in it.
Text handOverQuestion(const Text& caseReceived) {
    return "呼び出し元から新しい症例を受け取りました。\n\n受け取った症例：" + caseReceived +
           "\n\n入力中の症例を消去して、受け取った症例を表示しますか？";
}
const char* const resultLeftText =
    "クリップボードに前の結果が残っています。貼り付ける前に、クリップボードの内容を確かめて下さい。";
// Goes in through copyToClipboard, which marks the clipboard as holding a result; text put in with
// putForeignText has no such mark and has to be left alone.
const char* const earlierResult =
    "stage： 　ⅠA2期 , T1b, N0, M0\r\nSize:充実成分径:12(mm)  ,全体径:25(mm)\r\nT: \r\n"
    "N: 所属リンパ節転移なし ,\r\nM: 遠隔転移なし ,\r\n";

// The saved edition: none, or the one saved; every save is recorded.
class FakeSettings : public EditionSettings {
public:
    FakeSettings() : saved(0) {}
    // Zero stands for no saved edition; number is then left as the caller had it, and the return
    // value alone tells that there is nothing to use.
    bool readSavedEdition(uint32_t& number) override {
        if (saved == 0) return false;
        number = saved;
        return true;
    }
    // Only recorded: saved keeps its value, so a read after a save still gives what the test set.
    // The hand-over tests expect this list to stay empty, because a case received in another
    // edition must not change the edition the user saved.
    void saveEdition(uint32_t number) override { saves.push_back(number); }

    uint32_t saved;
    std::vector<uint32_t> saves;
};

// A case as a plain start shows it: the edition's tables, N0 and M0 ticked,
// the size pane on show with empty edits.
class PlainStart {
public:
    explicit PlainStart(const Edition& edition = eighthEdition) {
        // The catalogue has to be built first, since the defaults tick rows that are looked up in
        // the edition's tables.
        BuildCatalogue(staging, edition);
        setPlainStartDefaults(staging, port);
        // Drops the calls made while setting up, so that a later search of the records finds only
        // what the command under test did. The ticks themselves stay: a 9th edition start still
        // shows rows 13 and 18.
        port.clearRecords();
    }

    // A Qorvex result copied by an earlier case.
    void copyEarlierResult() { ASSERT_TRUE(port.copyToClipboard(earlierResult)); }

    bool stageCommand() { return StageCommand(staging, port); }

    // Queues the question together with the answer it will get, so it must be called before the
    // command runs.
    void expectQuestion(const char* caption, const Text& text, MessageAnswer answer) {
        port.expectMessage(MainWindowOwner, caption, text, YesNoButtons, QuestionIcon, answer);
    }

    // The case is a plain start again, in the edition.
    void expectPlainCase(const Edition& edition) {
        // Compares addresses, so the staging must point at the very Edition object given and not
        // at an equal copy. This and the checks below look at the staging alone; what the port's
        // boxes show is not covered here.
        EXPECT_EQ(&edition, staging.edition);
        EXPECT_TEXT_EQ("", solidSizeText(staging.state));
        EXPECT_TEXT_EQ("", wholeSizeText(staging.state));
        EXPECT_EQ(0, staging.state.tCategory);
        // The tick in the catalogue and the in-force flag in the state are stored apart, so a
        // reset that restores only one of them has to fail here.
        EXPECT_TRUE(staging.catalogue.nRows[staging.edition->n0Row].ticked);
        EXPECT_TRUE(staging.catalogue.mRows[staging.edition->m0Row].ticked);
        EXPECT_TRUE(staging.state.n0InForce);
        EXPECT_TRUE(staging.state.m0InForce);
        // Rows count from 1 up to and including tRowCount; index 0 is not a row.
        for (int row = 1; row <= tRowCount; row++) EXPECT_FALSE(staging.catalogue.tRows[row].ticked);
        EXPECT_FALSE(staging.state.txInForce);
    }

    Staging staging;
    FakePort port;
};

// ---- what a plain start does not hold

TEST(CaseGoesBeyondPlainStartTest, APlainStartHoldsNothingToLose) {
    // The rows that do not count as entries, N0 and M0, are looked up in the edition, so both
    // editions are tried.
    const Edition* editions[] = {&eighthEdition, &ninthEdition};
    for (size_t i = 0; i < 2; i++) {
        PlainStart start(*editions[i]);
        EXPECT_FALSE(caseGoesBeyondPlainStart(start.staging, start.port))
            << "edition " << editions[i]->number;
        // The pane on show may show the start's N0 and M0 too.
        start.port.tick(NBox, start.staging.edition->n0Row);
        start.port.tick(MBox, start.staging.edition->m0Row);
        EXPECT_FALSE(caseGoesBeyondPlainStart(start.staging, start.port))
            << "edition " << editions[i]->number;
    }
}

TEST(CaseGoesBeyondPlainStartTest, EveryEntryBeyondAPlainStartCounts) {
    struct Case {
        const char* name;
        // A plain function pointer is enough, because the lambdas below capture nothing and
        // convert to it.
        void (*enter)(PlainStart& start);
    };
    // An entry may still sit in the port's edits and boxes, or already be in the catalogue or the
    // state. A check that skips one of these would let a case be cleared without a question, so
    // the cases cover them one at a time.
    const Case cases[] = {
        {"solid diameter typed", [](PlainStart& s) { s.port.type(SolidSizeEdit, "8"); }},
        {"whole diameter typed", [](PlainStart& s) { s.port.type(WholeSizeEdit, "20"); }},
        {"solid diameter confirmed",
         [](PlainStart& s) {
             s.staging.state.solidSizeGiven = true;
             // Zero on purpose: the given flag makes this an entry, so a test for a diameter above
             // zero would miss it.
             s.staging.state.solidSizeMm = 0;
         }},
        {"whole diameter confirmed",
         [](PlainStart& s) {
             s.staging.state.wholeSizeGiven = true;
             s.staging.state.wholeSizeMm = 20;
         }},
        {"size row", [](PlainStart& s) { s.staging.catalogue.sizeRows[4].ticked = true; }},
        {"T descriptor", [](PlainStart& s) { s.staging.catalogue.tRows[txRow].ticked = true; }},
        {"N descriptor", [](PlainStart& s) { s.staging.catalogue.nRows[3].ticked = true; }},
        {"NX descriptor",
         [](PlainStart& s) { s.staging.catalogue.nRows[s.staging.edition->nxRow].ticked = true; }},
        {"M descriptor",
         [](PlainStart& s) { s.staging.catalogue.mRows[s.staging.edition->m1bRow].ticked = true; }},
        {"T box of the pane on show", [](PlainStart& s) { s.port.tick(TBox, 24); }},
        {"size box of the pane on show", [](PlainStart& s) { s.port.tick(SizeBox, 1); }},
        {"N box of the pane on show", [](PlainStart& s) { s.port.tick(NBox, 11); }},
        {"M box of the pane on show", [](PlainStart& s) { s.port.tick(MBox, 2); }},
        {"T category box", [](PlainStart& s) { s.port.tick(CategoryBox, 1); }},
        {"N3 category box", [](PlainStart& s) { s.port.tick(CategoryBox, 16); }},
        {"M1c category box", [](PlainStart& s) { s.port.tick(CategoryBox, 20); }},
        {"a result",
         [](PlainStart& s) { s.staging.state.tCategory = categoryRowNamed(*s.staging.edition, "T1b"); }},
    };
    for (size_t i = 0; i < sizeof cases / sizeof cases[0]; i++) {
        SCOPED_TRACE(cases[i].name);
        // A new start for each case, so that the one entry made has to be enough by itself and
        // nothing carries over from the case before.
        PlainStart start;
        cases[i].enter(start);
        EXPECT_TRUE(caseGoesBeyondPlainStart(start.staging, start.port));
    }
}

// The start's own ticks are the edition's: in the 9th, N0 is row 13 and M0
// row 18; row 17, M0 of the 8th, is N3 there.
TEST(CaseGoesBeyondPlainStartTest, TheStartsTicksAreThoseOfTheEditionInForce) {
    PlainStart ninth(ninthEdition);
    EXPECT_EQ(Rows({13, 18}), ninth.port.tickedRows(CategoryBox));
    ninth.port.tick(CategoryBox, 17);
    EXPECT_TRUE(caseGoesBeyondPlainStart(ninth.staging, ninth.port));
    PlainStart ninthN2b(ninthEdition);
    // Ticked in the catalogue only; the category boxes still show the start's own 13 and 18, so
    // the answer has to come from the catalogue.
    ninthN2b.staging.catalogue.nRows[12].ticked = true;
    EXPECT_TRUE(caseGoesBeyondPlainStart(ninthN2b.staging, ninthN2b.port));
}

// The start already has N0 and M0, so T1b completes a case that can be staged. Once row 6 is
// unticked the category boxes look like a plain start again, and only what the Stage command left
// behind can make the case count.
TEST(CaseGoesBeyondPlainStartTest, AStageShownIsAResult) {
    PlainStart start;
    start.port.tick(CategoryBox, 6);  // T1b
    ASSERT_TRUE(start.stageCommand());
    // The T box unticked again: the result is still in the result box.
    start.port.tick(CategoryBox, 6, false);
    EXPECT_TRUE(caseGoesBeyondPlainStart(start.staging, start.port));
}

// ---- an earlier result on the clipboard

TEST(ForgetEarlierResultTest, EmptiesAResultAndLeavesAnythingElse) {
    PlainStart withResult;
    withResult.copyEarlierResult();
    forgetEarlierResult(withResult.staging, withResult.port);
    EXPECT_TEXT_EQ("", withResult.port.clipboard);
    EXPECT_FALSE(withResult.port.clipboardHoldsResult);

    // Text that is not a marked result must come through unchanged, or the user would lose
    // something copied elsewhere.
    PlainStart withForeignText;
    withForeignText.port.putForeignText("ID 0012345");
    forgetEarlierResult(withForeignText.staging, withForeignText.port);
    EXPECT_TEXT_EQ("ID 0012345", withForeignText.port.clipboard);
}

TEST(ForgetEarlierResultTest, AHeldClipboardIsTriedAgainForAboutASecond) {
    PlainStart start;
    start.copyEarlierResult();
    // One queued outcome is used up per try; when the five failures are spent, the next try
    // succeeds.
    for (int i = 0; i < 5; i++) start.port.queueForgetOutcome(false);
    forgetEarlierResult(start.staging, start.port);
    EXPECT_TEXT_EQ("", start.port.clipboard);
    EXPECT_EQ(400, start.port.waitedMilliseconds);  // two at once, three after a wait, the sixth takes
}

TEST(ForgetEarlierResultTest, AResultThatStaysIsToldToTheUser) {
    PlainStart start;
    start.copyEarlierResult();
    // Exactly as many failures as there are tries. A thirteenth try would find the queue empty and
    // succeed, and the check below that the result is still on the clipboard would then fail.
    for (int i = 0; i < 12; i++) start.port.queueForgetOutcome(false);
    start.port.expectMessage(MainWindowOwner, "クリップボード", resultLeftText, OkButton, WarningIcon,
                             AnsweredOk);
    forgetEarlierResult(start.staging, start.port);
    start.port.verifyAllMessagesShown();
    EXPECT_TEXT_EQ(earlierResult, start.port.clipboard);
    // Twelve tries with the first two back to back leave ten waits, so 1000 ms is 100 ms a wait.
    // The same step gives the 400 ms of the test above: four waits before the sixth try.
    EXPECT_EQ(1000, start.port.waitedMilliseconds);
    int tries = 0;
    // Adds the comparison as 0 or 1, which counts the calls of that name.
    for (size_t i = 0; i < start.port.calls.size(); i++) tries += start.port.calls[i] == "forgetCopiedResult";
    EXPECT_EQ(12, tries);
    // The warning belongs after the tries; shown earlier, it could tell of a result that a later
    // try still takes off.
    EXPECT_LT(start.port.callIndex("forgetCopiedResult", true), start.port.callIndex("showMessage"));
}

// Each refusal of the Stage command, a Qorvex result on the clipboard
// (emptied) or another program's text (left), before the message is shown.
TEST(ForgetEarlierResultTest, EveryRefusedStageTakesAnEarlierResultOff) {
    struct Case {
        const char* name;
        Rows ticked;
        // Tells the last two cases apart: both tick only rows 6 and 17, and the NX row of the
        // catalogue decides whether the message says that NX is ticked or that no N is chosen.
        bool nxFlagged;
        const char* caption;
        const char* text;
    };
    const Case cases[] = {
        {"no M", Rows({6, 13}), false, "Ｍ 項目", "Ｍ項目の　チェックをして下さい"},
        {"no T", Rows({13, 17}), false, "Ｔ 項目", "Ｔ項目　のチェックをして下さい"},
        {"NX", Rows({6, 17}), true, "Ｎ 項目", "ＮX　にチェックがされています"},
        {"no N", Rows({6, 17}), false, "Ｎ 項目", "Ｎ項目　のチェックをして下さい"},
    };
    for (size_t i = 0; i < sizeof cases / sizeof cases[0]; i++) {
        for (int foreign = 0; foreign <= 1; foreign++) {
            SCOPED_TRACE(std::string(cases[i].name) + (foreign ? ", foreign text" : ", Qorvex result"));
            PlainStart start;
            // Takes off the start's own N0 and M0 as well, so that exactly the rows of the case
            // are ticked. The 8th edition, which the start uses here, has 20 category rows.
            for (int row = 1; row <= 20; row++) start.port.tick(CategoryBox, row, false);
            for (size_t r = 0; r < cases[i].ticked.size(); r++)
                start.port.tick(CategoryBox, cases[i].ticked[r]);
            start.staging.catalogue.nRows[start.staging.edition->nxRow].ticked = cases[i].nxFlagged;
            if (foreign)
                start.port.putForeignText("ID 0012345");
            else
                start.copyEarlierResult();
            // The earlier result was itself put there by a copy; without clearing the records, the
            // check at the end that the refused command copied nothing would find that copy.
            start.port.clearRecords();
            start.port.expectMessage(MainWindowOwner, cases[i].caption, cases[i].text, OkButton, QuestionIcon,
                                     AnsweredOk);
            EXPECT_FALSE(start.stageCommand());
            start.port.verifyAllMessagesShown();
            EXPECT_TEXT_EQ(foreign ? "ID 0012345" : "", start.port.clipboard);
            int forgotten = start.port.callIndex("forgetCopiedResult");
            // callIndex gives -1 for a call that was not made, and -1 would pass the "before the
            // message" comparison below, so the call has to be shown to exist first.
            ASSERT_LE(0, forgotten);
            EXPECT_LT(forgotten, start.port.callIndex("showMessage"));
            EXPECT_TRUE(start.port.clipboardCopies.empty());
        }
    }
}

TEST(ForgetEarlierResultTest, AStageShownReplacesWhatIsThereWithItsOwnResult) {
    PlainStart start;
    start.port.putForeignText("ID 0012345");
    start.port.tick(CategoryBox, 6);
    ASSERT_TRUE(start.stageCommand());
    EXPECT_TRUE(start.port.clipboardHoldsResult);
    // The copy of the new result replaces whatever was on the clipboard, so nothing is emptied
    // beforehand.
    EXPECT_EQ(-1, start.port.callIndex("forgetCopiedResult"));
}

// The switch asks even on a plain start, where the new-case button would not. Two starts that
// differ only in the answer show that the result on the clipboard goes with the case that is
// cleared and stays with the one that is kept.
TEST(ForgetEarlierResultTest, AnEditionSwitchTakesAnEarlierResultOffOnYesOnly) {
    FakeSettings settings;
    PlainStart no;
    no.copyEarlierResult();
    no.expectQuestion("TNM 版", "TNM 第9版に切り替えますか？\n入力中の症例は消去されます。", AnsweredNo);
    EXPECT_FALSE(SwitchEditionCommand(no.staging, no.port, settings));
    EXPECT_TEXT_EQ(earlierResult, no.port.clipboard);

    PlainStart yes;
    yes.copyEarlierResult();
    yes.expectQuestion("TNM 版", "TNM 第9版に切り替えますか？\n入力中の症例は消去されます。", AnsweredYes);
    EXPECT_TRUE(SwitchEditionCommand(yes.staging, yes.port, settings));
    EXPECT_TEXT_EQ("", yes.port.clipboard);
}

// ---- the new-case button

TEST(NewCaseCommandTest, NothingToLoseStartsANewCaseWithoutAsking) {
    const Edition* editions[] = {&eighthEdition, &ninthEdition};
    for (size_t i = 0; i < 2; i++) {
        SCOPED_TRACE(editions[i]->number);
        PlainStart start(*editions[i]);
        // A result on the clipboard is not an entry of the case: it raises no question, yet it is
        // emptied when the new case begins.
        start.copyEarlierResult();
        EXPECT_TRUE(NewCaseCommand(start.staging, start.port));
        EXPECT_TRUE(start.port.shownMessages.empty());
        start.expectPlainCase(*editions[i]);
        EXPECT_TEXT_EQ("", start.port.clipboard);
    }
}

TEST(NewCaseCommandTest, YesClearsTheCaseInTheSameEdition) {
    PlainStart start(ninthEdition);
    start.port.type(SolidSizeEdit, "8");
    start.staging.state.solidSizeGiven = true;
    start.staging.state.solidSizeMm = 8;
    start.staging.state.wholeSizeGiven = true;
    start.staging.state.wholeSizeMm = 20;
    start.staging.catalogue.tRows[txRow].ticked = true;
    start.staging.state.txInForce = true;
    // N0 is taken away so that the start's defaults have to be put back; a command that merely
    // cleared the entries would leave the new case without N0.
    start.staging.catalogue.nRows[start.staging.edition->n0Row].ticked = false;
    start.staging.state.n0InForce = false;
    start.staging.state.tCategory = categoryRowNamed(*start.staging.edition, "T1a");
    start.copyEarlierResult();
    start.expectQuestion("新規症例", newCaseQuestion, AnsweredYes);
    EXPECT_TRUE(NewCaseCommand(start.staging, start.port));
    start.port.verifyAllMessagesShown();
    start.expectPlainCase(ninthEdition);
    EXPECT_TEXT_EQ("", start.port.clipboard);
}

TEST(NewCaseCommandTest, NoChangesNothing) {
    PlainStart start;
    start.staging.state.solidSizeGiven = true;
    start.staging.state.solidSizeMm = 8;
    start.staging.catalogue.tRows[t1aRow].ticked = true;
    start.copyEarlierResult();
    // Removes the copy just made from the records, so that the two -1 checks below speak of the
    // command alone.
    start.port.clearRecords();
    start.expectQuestion("新規症例", newCaseQuestion, AnsweredNo);
    EXPECT_FALSE(NewCaseCommand(start.staging, start.port));
    start.port.verifyAllMessagesShown();
    EXPECT_TEXT_EQ("8", solidSizeText(start.staging.state));
    EXPECT_TRUE(start.staging.catalogue.tRows[t1aRow].ticked);
    EXPECT_TEXT_EQ(earlierResult, start.port.clipboard);
    EXPECT_EQ(-1, start.port.callIndex("forgetCopiedResult"));
    // A No must not touch the boxes at all, not even to set a tick to the value it already has.
    EXPECT_EQ(-1, start.port.callIndex("setTick"));
}

// ---- a second start's hand-over

TEST(HandOverTest, ASecondStartHandsOverOnlyWithASwitch) {
    struct Case {
        const char* commandLine;
        bool handsOver;
    };
    // A switch counts only with a letter the program knows and a value after the equals sign. /E=
    // is enough alone, although it names just an edition. The text may begin with the program's
    // path, quoted or not, or with the switch itself.
    const Case cases[] = {
        {"", false},
        {"abc", false},
        {"\"C:\\Program Files\\Qorvex\\Qorvex.exe\"", false},
        {"\"C:\\Program Files\\Qorvex\\Qorvex.exe\" ", false},
        {"Qorvex.exe patient", false},
        {"Qorvex.exe /C=", false},               // no value
        {"Qorvex.exe /c=12", true},              // either case
        {"Qorvex.exe \"/N=N1\"", true},          // quoted
        {"/T=T1b", true},                        // without the program's name
        {"Qorvex.exe /X=12", false},             // no switch of the program
        {"\"C:\\a /C=12\\Qorvex.exe\"", false},  // inside the program's path
        {"Qorvex.exe /C=40", true},
        {"Qorvex.exe /W=45", true},
        {"Qorvex.exe /N=N2", true},
        {"Qorvex.exe /M=M1a", true},
        {"Qorvex.exe /T=T4", true},
        {"Qorvex.exe /E=9", true},
        {"\"C:\\Program Files\\Qorvex\\Qorvex.exe\" /C=40 /W=45 /N=N2", true},
    };
    for (size_t i = 0; i < sizeof cases / sizeof cases[0]; i++) {
        EXPECT_EQ(cases[i].handsOver, commandLineHandsOverCase(cases[i].commandLine)) << cases[i].commandLine;
    }
}

// The limit is 32,767 UTF-16 units, whatever the number of bytes, so the texts below sit just at
// it and just above it in characters of one, two, three and four bytes. A limit on bytes would
// refuse the three-byte text, which has 98,301 of them and must be accepted.
TEST(HandOverTest, OnlyAMessageOfOursWithACommandLineIsRead) {
    const Text line = "Qorvex.exe /C=40";
    const Text longest(longestCommandLine, 'a');
    const Text tooLong(longestCommandLine + 1, 'a');
    Text twoByte;  // the ANSI form of an earlier version
    // Has no u8 prefix, unlike the texts below, so the character takes the two bytes of the ANSI
    // code page and the whole text 65,534 bytes.
    for (int i = 0; i < longestCommandLine; i++) twoByte += "症";
    const Text twoByteTooLong = twoByte + "a";
    Text threeBytes;  // one UTF-16 unit each
    for (int i = 0; i < longestCommandLine; i++) threeBytes += u8"症";
    const Text threeBytesTooLong = threeBytes + "a";
    Text fourBytes;  // two UTF-16 units each
    // Half of 32,767 rounds down to 16,383 characters, or 32,766 units. One more letter makes
    // 32,767, which is accepted; one more four-byte character makes 32,768, which is refused.
    for (int i = 0; i < longestCommandLine / 2; i++) fourBytes += u8"𠮷";
    const Text fourBytesAndOne = fourBytes + "a";
    const Text fourBytesTooLong = fourBytes + u8"𠮷";
    // The bytes of this path are Shift-JIS and do not form valid UTF-8, so the text has to be
    // refused rather than read as garbled characters.
    const Text shiftJisAsUtf8 = "q.exe /O=C:\\記録\\r.json";
    // The length is given because a plain C string would end at the NUL: 10 characters before it,
    // the NUL itself and 6 after it make 17.
    const Text withNul("Qorvex.exe\0 /C=40", 17);
    struct Case {
        const char* name;
        // Kept at 64 bits, because one case sets bit 32 on top of the right identifier; a
        // comparison cut down to 32 bits would take that message for one of ours.
        uint64_t identifier;
        const Text* text;  // null: no data
        size_t size;
        HandedOverForm read;
    };
    const Case cases[] = {
        {"ours", handOverIdentifier, &line, line.size(), Utf8HandOver},
        {"an earlier version's", ansiHandOverIdentifier, &line, line.size(), AnsiHandOver},
        {"another identifier", handOverIdentifier + 1, &line, line.size(), NoHandOver},
        {"another identifier's high half", handOverIdentifier | (uint64_t(1) << 32), &line, line.size(),
         NoHandOver},
        {"no data", handOverIdentifier, NULL, 0, NoHandOver},
        {"no bytes", handOverIdentifier, &line, 0, NoHandOver},
        {"a NUL inside", handOverIdentifier, &withNul, withNul.size(), NoHandOver},
        {"a NUL inside the ANSI form", ansiHandOverIdentifier, &withNul, withNul.size(), NoHandOver},
        {"32,767 characters", handOverIdentifier, &longest, longest.size(), Utf8HandOver},
        {"32,768 characters", handOverIdentifier, &tooLong, tooLong.size(), NoHandOver},
        {"32,767 three-byte characters", handOverIdentifier, &threeBytes, threeBytes.size(), Utf8HandOver},
        {"32,768 characters, three-byte but one", handOverIdentifier, &threeBytesTooLong,
         threeBytesTooLong.size(), NoHandOver},
        {"32,767 UTF-16 units, in four-byte characters but one", handOverIdentifier, &fourBytesAndOne,
         fourBytesAndOne.size(), Utf8HandOver},
        {"32,768 UTF-16 units, in four-byte characters", handOverIdentifier, &fourBytesTooLong,
         fourBytesTooLong.size(), NoHandOver},
        {"Shift-JIS sent as UTF-8", handOverIdentifier, &shiftJisAsUtf8, shiftJisAsUtf8.size(), NoHandOver},
        {"32,767 two-byte characters, ANSI", ansiHandOverIdentifier, &twoByte, twoByte.size(), AnsiHandOver},
        {"32,768 characters, two-byte but one, ANSI", ansiHandOverIdentifier, &twoByteTooLong,
         twoByteTooLong.size(), NoHandOver},
    };
    for (size_t i = 0; i < sizeof cases / sizeof cases[0]; i++) {
        SCOPED_TRACE(cases[i].name);
        // Filled beforehand to show that a refused message leaves the caller's text as it was.
        Text read = "untouched";
        const void* data = cases[i].text ? cases[i].text->data() : NULL;
        EXPECT_EQ(cases[i].read, readHandedOverCommandLine(cases[i].identifier, data, cases[i].size, read));
        if (cases[i].read != NoHandOver)
            EXPECT_TRUE(read == *cases[i].text);
        else
            EXPECT_TEXT_EQ("untouched", read);
    }
}

// The running copy with nothing to lose shows the case as a start with
// that command line shows it, without asking: the shell reads the command
// line into the new case as at a start.
TEST(HandOverTest, NothingToLoseShowsTheCaseReceivedWithoutAsking) {
    FakeSettings settings;
    PlainStart running;
    running.copyEarlierResult();
    const Text commandLine = "\"C:\\Qorvex\\Qorvex.exe\" /C=40 /W=45 /N=N2";
    // This step only clears the case and settles the edition; the diameters and the N category
    // enter the new case when ReadCommandLine is given the same line below.
    ASSERT_TRUE(HandOverCommand(running.staging, running.port, settings, commandLine));
    EXPECT_TRUE(running.port.shownMessages.empty());
    EXPECT_TEXT_EQ("", running.port.clipboard);
    for (int row = 1; row <= 20; row++) running.port.tick(CategoryBox, row, false);  // the boxes made anew
    EXPECT_TRUE(ReadCommandLine(running.staging, running.port, commandLine));

    // A first start with that command line.
    Staging started;
    // Has its own staging and port, so that nothing of the running copy can reach the case it is
    // compared with.
    FakePort startedPort;
    BuildCatalogue(started, eighthEdition);
    // setPlainStartDefaults is not called for this start, yet its ticks must equal the running
    // copy's rows 15 and 17, so reading the command line has to supply M0 itself.
    EXPECT_TRUE(ReadCommandLine(started, startedPort, commandLine));
    EXPECT_TEXT_EQ("40", solidSizeText(running.staging.state));
    EXPECT_EQ(45, running.staging.state.wholeSizeMm);
    EXPECT_EQ(startedPort.tickedRows(CategoryBox), running.port.tickedRows(CategoryBox));
    EXPECT_EQ(Rows({15, 17}), running.port.tickedRows(CategoryBox));  // N2 and the start's M0
    // N2 from the command line has to displace the start's N0 in both the catalogue and the state,
    // or the case would hold two N categories.
    EXPECT_FALSE(running.staging.catalogue.nRows[running.staging.edition->n0Row].ticked);
    EXPECT_FALSE(running.staging.state.n0InForce);
    EXPECT_TRUE(settings.saves.empty());
}

TEST(HandOverTest, TheCaseReceivedIsInTheEditionAStartWouldUse) {
    struct Case {
        const char* commandLine;
        uint32_t saved;
        const Edition* running;
        const Edition* received;
    };
    // An edition named with /E= comes first, then the saved one, then the 8th. /E=7 names neither
    // edition and, with nothing saved, ends at the 8th. The running edition differs from the
    // expected one in all the cases, so a hand-over that simply kept it would fail.
    const Case cases[] = {
        {"Qorvex.exe /E=9 /C=12", 0, &eighthEdition, &ninthEdition},
        {"Qorvex.exe /E=8 /C=12", 9, &ninthEdition, &eighthEdition},
        {"Qorvex.exe /C=12", 9, &eighthEdition, &ninthEdition},
        {"Qorvex.exe /C=12", 0, &ninthEdition, &eighthEdition},
        {"Qorvex.exe /E=7 /C=12", 0, &ninthEdition, &eighthEdition},
    };
    for (size_t i = 0; i < sizeof cases / sizeof cases[0]; i++) {
        SCOPED_TRACE(cases[i].commandLine);
        FakeSettings settings;
        settings.saved = cases[i].saved;
        PlainStart running(*cases[i].running);
        EXPECT_TRUE(HandOverCommand(running.staging, running.port, settings, cases[i].commandLine));
        EXPECT_EQ(cases[i].received, running.staging.edition);
        EXPECT_TRUE(settings.saves.empty());
    }
}

TEST(HandOverTest, YesClearsTheCaseForTheOneReceived) {
    FakeSettings settings;
    PlainStart running;
    running.staging.state.solidSizeGiven = true;
    running.staging.state.solidSizeMm = 12;
    running.staging.state.wholeSizeGiven = true;
    running.staging.state.wholeSizeMm = 30;
    running.staging.catalogue.sizeRows[4].ticked = true;
    running.port.tick(CategoryBox, 6);
    running.copyEarlierResult();
    running.expectQuestion("新しい症例", handOverQuestion("TNM第9版　N2b"), AnsweredYes);
    EXPECT_TRUE(HandOverCommand(running.staging, running.port, settings, "Qorvex.exe /E=9 /N=N2b"));
    running.port.verifyAllMessagesShown();
    // The case is still plain although the line says N2b: clearing and reading the command line
    // are separate steps, and this test stops after the first.
    running.expectPlainCase(ninthEdition);
    // Checked here because expectPlainCase does not look at the size rows.
    EXPECT_FALSE(running.staging.catalogue.sizeRows[4].ticked);
    EXPECT_TEXT_EQ("", running.port.clipboard);
}

TEST(HandOverTest, NoKeepsTheCase) {
    FakeSettings settings;
    PlainStart running;
    // A single box of the pane, not yet taken into the catalogue, is enough to make the hand-over
    // ask.
    running.port.tick(TBox, 13);
    running.copyEarlierResult();
    running.port.clearRecords();
    running.expectQuestion("新しい症例", handOverQuestion("TNM第9版　充実成分径 40mm"), AnsweredNo);
    EXPECT_FALSE(HandOverCommand(running.staging, running.port, settings, "Qorvex.exe /E=9 /C=40"));
    running.port.verifyAllMessagesShown();
    // The /E=9 of the refused line must have no effect either: the edition may change only after a
    // Yes.
    EXPECT_EQ(&eighthEdition, running.staging.edition);
    EXPECT_TRUE(running.port.ticked(TBox, 13));
    EXPECT_TEXT_EQ(earlierResult, running.port.clipboard);
    EXPECT_EQ(-1, running.port.callIndex("forgetCopiedResult"));
}

// A second start waits up to 5 s for the running copy to take its command
// line, so that a copy slow to answer (a second or more on a loaded
// machine) still takes the case rather than the start ending with 2.
TEST(HandOverTest, ASecondStartWaitsFiveSecondsForTheRunningCopy) {
    EXPECT_EQ(5000u, handOverWaitMilliseconds);
}

// receiveHandOver only stores the line. takeDueHandOver gives it out and empties the mailbox in
// the same step, so a caller that asks twice does not start the same case twice.
TEST(HandOverMailboxTest, AHandOverArrivingWhileNoCommandRunsIsDueAtOnce) {
    HandOverMailbox mailbox;
    Text commandLine;
    EXPECT_FALSE(takeDueHandOver(mailbox, commandLine));
    receiveHandOver(mailbox, "Qorvex.exe /C=40");
    ASSERT_TRUE(takeDueHandOver(mailbox, commandLine));
    EXPECT_TEXT_EQ("Qorvex.exe /C=40", commandLine);
    EXPECT_FALSE(takeDueHandOver(mailbox, commandLine)) << "taken once only";
}

// Commands nest, so the mailbox has to count them: two begun and one ended still leaves one under
// way, and the case must not be replaced beneath it. endCommand returns true only when the last
// one has ended and a line is waiting, which tells the caller to take it now.
TEST(HandOverMailboxTest, AHandOverWaitsUntilTheCommandsUnderWayHaveEnded) {
    HandOverMailbox mailbox;
    Text commandLine;
    beginCommand(mailbox);  // a command shows a message box
    beginCommand(mailbox);  // a command within it
    receiveHandOver(mailbox, "Qorvex.exe /C=40");
    EXPECT_FALSE(takeDueHandOver(mailbox, commandLine));
    EXPECT_FALSE(endCommand(mailbox));
    EXPECT_FALSE(takeDueHandOver(mailbox, commandLine));
    EXPECT_TRUE(endCommand(mailbox));
    ASSERT_TRUE(takeDueHandOver(mailbox, commandLine));
    EXPECT_TEXT_EQ("Qorvex.exe /C=40", commandLine);
    // A command that ends with nothing waiting has nothing to take up.
    beginCommand(mailbox);
    EXPECT_FALSE(endCommand(mailbox));
}

// The mailbox holds one line, not a queue: the /C=12 that comes second replaces /C=40, and after
// it has been taken nothing is left.
TEST(HandOverMailboxTest, ALaterHandOverTakesThePlaceOfOneWaiting) {
    HandOverMailbox mailbox;
    Text commandLine;
    beginCommand(mailbox);
    receiveHandOver(mailbox, "Qorvex.exe /C=40");
    receiveHandOver(mailbox, "Qorvex.exe /C=12");
    EXPECT_TRUE(endCommand(mailbox));
    ASSERT_TRUE(takeDueHandOver(mailbox, commandLine));
    EXPECT_TEXT_EQ("Qorvex.exe /C=12", commandLine);
    EXPECT_FALSE(takeDueHandOver(mailbox, commandLine));
}

}  // namespace
}  // namespace qorvex
