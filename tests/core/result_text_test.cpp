/*
 * Checks the text that reports a staged case: a stage line, a size line and one line each for the
 * T, N and M descriptors. The single-line composers run first against a freshly built catalogue,
 * where flagged rows decide what is quoted. The whole text is then composed from the sizes,
 * categories and stage match in the state, so the stage must be looked up after the categories are
 * set. The last tests send that text through a fake port to the result box and the clipboard, and
 * count the retries, waits and warning when copies fail.
 */
#include "staging/result_text.h"

#include <gtest/gtest.h>

#include <stdlib.h>

#include <ostream>
#include <vector>

#include "staging/catalogue.h"
#include "staging/stage_lookup.h"
#include "tests/fake_port.h"
#include "tests/published/published_tnm.h"
#include "tests/sjis.h"

namespace qorvex {
namespace {

// googletest builds a new fixture for each test, so flags, state and recorded port calls start
// fresh every time.
class ResultTextTest : public ::testing::Test {
protected:
    void SetUp() { BuildCatalogue(staging, eighthEdition); }

    // Only these rows of the table carry the flag "1".
    static void flagOnly(DescriptorRow rows[], int rowCount, const std::vector<int>& ticked) {
        // Rows are numbered from 1, so slot 0 is left alone and the loop runs up to and including
        // rowCount.
        for (int row = 1; row <= rowCount; row++) rows[row].ticked = false;
        // The numbers index the table directly, so each must lie in 1..rowCount. Their order and
        // any repeats make no difference, and an empty list leaves every row unflagged.
        for (size_t i = 0; i < ticked.size(); i++) rows[ticked[i]].ticked = true;
    }

    // The line composed again with only these rows flagged.
    void expectComposed(Text (*compose)(const Staging&), DescriptorRow rows[], int rowCount,
                        const std::vector<int>& flagged, const char* expected) {
        // The composer reads the flags when it is called, so they are set first. The rows must
        // belong to this fixture's staging, the one the composer is given. The flags stay set
        // afterwards, until the next call replaces them.
        flagOnly(rows, rowCount, flagged);
        EXPECT_TEXT_EQ(expected, compose(staging));
    }

    Staging staging;
    FakePort port;
};

// ---- TextAfterLastSpace ----

struct AfterSpaceCase {
    const char* text;
    const char* after;
};

// googletest finds this overload through the namespace of its argument and uses it to name a case
// in its output. The conversion to UTF-8 keeps the Japanese text readable there.
void PrintTo(const AfterSpaceCase& c, std::ostream* out) {
    *out << toUtf8(c.text);
}

class TextAfterLastSpaceTest : public ::testing::TestWithParam<AfterSpaceCase> {};

TEST_P(TextAfterLastSpaceTest, GivesTheTextAfterTheLastAsciiSpace) {
    EXPECT_TEXT_EQ(GetParam().after, TextAfterLastSpace(GetParam().text));
}

// Text without any space gives "", not the whole text, and so does text that ends in a space. Runs
// of spaces need no special care, since only the last one counts: "M0  遠隔転移なし" still gives the
// bare label.
INSTANTIATE_TEST_SUITE_P(Cases, TextAfterLastSpaceTest,
                         ::testing::Values(AfterSpaceCase{"N1 同側の肺門", "同側の肺門"},
                                           AfterSpaceCase{"  _  胸膜の結節", "胸膜の結節"},
                                           AfterSpaceCase{"M0  遠隔転移なし", "遠隔転移なし"},
                                           AfterSpaceCase{"a b c", "c"}, AfterSpaceCase{"同側の肺門", ""},
                                           AfterSpaceCase{"N1 ", ""}, AfterSpaceCase{"", ""},
                                           // A full-width blank is no ASCII space.
                                           AfterSpaceCase{"N1 同側　肺門", "同側　肺門"}));

// ---- The four descriptor lines ----

struct SizeCase {
    const char* solid;
    const char* whole;
    const char* line;
};

void PrintTo(const SizeCase& c, std::ostream* out) {
    *out << "\"" << c.solid << "\", \"" << c.whole << "\"";
}

// The base fixture is already a googletest Test, so only the parameter interface is added.
// TestWithParam would bring in a second Test base.
class SizeLineTest : public ResultTextTest, public ::testing::WithParamInterface<SizeCase> {};

TEST_P(SizeLineTest, NamesTheDiametersEntered) {
    // "" is a diameter not given.
    staging.state.solidSizeGiven = *GetParam().solid != 0;
    // atoi gives 0 for "" as well as for "0", so the millimetres cannot tell the two apart. Only
    // the given flag set above does.
    staging.state.solidSizeMm = atoi(GetParam().solid);
    staging.state.wholeSizeGiven = *GetParam().whole != 0;
    staging.state.wholeSizeMm = atoi(GetParam().whole);

    EXPECT_TEXT_EQ(GetParam().line, ComposeSizeLine(staging));
}

// The comma belongs to the solid part: it stays when the whole diameter is missing, and is absent
// when only the whole one is given. A diameter of 0 that was given is printed like any other.
INSTANTIATE_TEST_SUITE_P(Cases, SizeLineTest,
                         ::testing::Values(SizeCase{"", "", "Size:"},
                                           SizeCase{"", "20", "Size:全体径:20(mm)"},
                                           SizeCase{"12", "", "Size:充実成分径:12(mm)  ,"},
                                           SizeCase{"12", "20", "Size:充実成分径:12(mm)  ,全体径:20(mm)"},
                                           SizeCase{"0", "0", "Size:充実成分径:0(mm)  ,全体径:0(mm)"}));

TEST_F(ResultTextTest, TLineQuotesWholeLabelsInRowOrder) {
    // Flagged as 3 then 2, yet row 2 is quoted first: the line follows the table, not the order of
    // ticking. Each label brings its own " ,", the last one too.
    flagOnly(staging.catalogue.tRows, tRowCount, {3, 2});
    flagOnly(staging.catalogue.sizeRows, sizeRowCount, {4});  // size rows never appear
    EXPECT_TEXT_EQ("T: Tis 上皮内癌 ,Tis 上皮内癌；肺野型（充実成分径=0cm かつ 病変全体径≦3cm） ,",
                   ComposeTLine(staging));

    expectComposed(ComposeTLine, staging.catalogue.tRows, tRowCount, {6, 13, 24},
                   "T: T2 主気管支浸潤 ,T3 胸壁への浸潤 ,T4 椎体への浸潤 ,");

    // With nothing flagged the prefix remains, with its trailing space.
    expectComposed(ComposeTLine, staging.catalogue.tRows, tRowCount, {}, "T: ");
    // Composing changes nothing of the case, the result box included.
    EXPECT_TEXT_EQ("", staging.state.resultText);
    EXPECT_TRUE(port.calls.empty());
}

TEST_F(ResultTextTest, NLineQuotesLabelsWithoutTheirCategory) {
    // The start state: N0 alone.
    EXPECT_TEXT_EQ("N: 所属リンパ節転移なし ,", ComposeNLine(staging));

    // Unlike the T line, these labels lose their leading category, so "N1 同側の肺内" would show as
    // "同側の肺内".
    expectComposed(ComposeNLine, staging.catalogue.nRows, eighthEdition.nRowCount, {1, 6, 11},
                   "N: 所属リンパ節評価不能 ,同側の肺門 ,鎖骨上窩 ,");

    expectComposed(ComposeNLine, staging.catalogue.nRows, eighthEdition.nRowCount, {}, "N: ");

    // A label without a space contributes only the separator.
    staging.catalogue.nRows[3].label = "N1同側";
    // Nothing follows a last space in "N1同側", so the quoted part is "". The prefix "N: " and the
    // separator " ," then meet, which gives the two spaces expected here.
    expectComposed(ComposeNLine, staging.catalogue.nRows, eighthEdition.nRowCount, {3}, "N:  ,");
}

TEST_F(ResultTextTest, MLineQuotesLabelsWithoutTheirCategory) {
    EXPECT_TEXT_EQ("M: 遠隔転移なし ,", ComposeMLine(staging));

    expectComposed(
        ComposeMLine, staging.catalogue.mRows, eighthEdition.mRowCount, {2, 3, 5, 9},
        "M: 対側肺内の副腫瘍結節 ,胸膜の結節 ,悪性胸水(同側・対側) ,肺以外の多臓器への多発遠隔転移 ,");

    expectComposed(ComposeMLine, staging.catalogue.mRows, eighthEdition.mRowCount, {}, "M: ");
}

// ---- The whole text ----

class ComposeResultTest : public ResultTextTest {
protected:
    // A case after a lookup that matched T1b, N0, M0.
    void SetUp() {
        // The base must build the catalogue first, because setUpCase ticks one of its rows and
        // finds the categories by name in the edition it put in force.
        ResultTextTest::SetUp();
        setUpCase();
    }
    // Kept apart from SetUp so that a test can rebuild the catalogue, also for another edition,
    // and then lay the same case over it.
    void setUpCase() {
        staging.state.solidSizeGiven = true;
        staging.state.solidSizeMm = 12;
        staging.state.wholeSizeGiven = true;
        staging.state.wholeSizeMm = 25;
        // Size row 4 is the row that a solid diameter of 12 mm flags. It is ticked to show that it
        // adds nothing to the T line.
        staging.catalogue.sizeRows[4].ticked = true;
        staging.state.tCategory = categoryRowNamed(*staging.edition, "T1b");
        staging.state.nCategory = categoryRowNamed(*staging.edition, "N0");
        staging.state.mCategory = categoryRowNamed(*staging.edition, "M0");
        lookUp();
    }
    // The lookup of the categories set: the published stage of T1b N0 M0.
    void lookUp() { staging.state.stageMatch = LookUpStage(staging); }
};

// A found stage is written after a full-width colon, while the "stage: ?" of a case without one
// has an ASCII colon. Every line ends in CR LF, the last one included.
const Text foundText = "stage： " + publishedStageLabel(8, "T1b", "N0", "M0") +
                       " , T1b, N0, M0\r\n"
                       "Size:充実成分径:12(mm)  ,全体径:25(mm)\r\n"
                       "T: \r\n"
                       "N: 所属リンパ節転移なし ,\r\n"
                       "M: 遠隔転移なし ,\r\n";

TEST_F(ComposeResultTest, ShowsTheFiveLinesAndCopiesThem) {
    EXPECT_TEXT_EQ(foundText, ComposeResult(staging));
    EXPECT_TRUE(port.calls.empty());

    showAndCopyResult(staging, port);

    EXPECT_TEXT_EQ(foundText, staging.state.resultText);
    // ASSERT ends the test here when nothing was recorded, so the index below never reads an empty
    // list.
    ASSERT_EQ(1u, port.resultTexts.size());
    EXPECT_TEXT_EQ(foundText, port.resultTexts[0]);
    // The first copy takes: no second one.
    ASSERT_EQ(1u, port.clipboardCopies.size());
    EXPECT_TEXT_EQ(foundText, port.clipboard);
}

TEST_F(ComposeResultTest, LinesFollowTheFlagsOfTheMoment) {
    staging.state.tCategory = categoryRowNamed(*staging.edition, "T2a");
    staging.state.nCategory = categoryRowNamed(*staging.edition, "N1");
    // Looks up again for T2a N1 M0; the match stored by SetUp is still that of T1b N0 M0.
    lookUp();
    flagOnly(staging.catalogue.tRows, tRowCount, {11});
    flagOnly(staging.catalogue.nRows, eighthEdition.nRowCount, {3, 4});

    EXPECT_TEXT_EQ("stage： " + publishedStageLabel(8, "T2a", "N1", "M0") +
                       " , T2a, N1, M0\r\n"
                       "Size:充実成分径:12(mm)  ,全体径:25(mm)\r\n"
                       "T: T2 臓側胸膜浸潤 ,\r\n"
                       "N: 同側の気管支周囲 ,同側の肺内 ,\r\n"
                       "M: 遠隔転移なし ,\r\n",
                   ComposeResult(staging));
}

TEST_F(ComposeResultTest, NoStageFoundStillGivesTheOtherLines) {
    // An empty match alone turns the stage line into "stage: ?", although the categories T1b, N0
    // and M0 are still set.
    staging.state.stageMatch = StageMatch();
    // The state still holds 12 and 25 mm. Clearing the given flags is enough to leave a bare
    // "Size:".
    staging.state.solidSizeGiven = false;
    staging.state.wholeSizeGiven = false;

    showAndCopyResult(staging, port);

    const char* expected =
        "stage: ?\r\n"
        "Size:\r\n"
        "T: \r\n"
        "N: 所属リンパ節転移なし ,\r\n"
        "M: 遠隔転移なし ,\r\n";
    EXPECT_TEXT_EQ(expected, port.resultTexts.back());
    EXPECT_TEXT_EQ(expected, port.clipboard);
}

// Beside the categories staged, a line names a finding that adds up when its
// category is the one staged or below it, and any other descriptor only when
// its category is exactly the one staged.
TEST_F(ComposeResultTest, NamesOnlyTheDescriptorsThatAgreeWithTheCategoriesStaged) {
    struct Case {
        const char* name;
        std::vector<int> tRows;
        std::vector<int> nRows;
        std::vector<int> mRows;
        const char* t;
        const char* n;
        const char* m;
        const char* lines;  // the T, N and M lines
    };
    // With T3 staged, rows 6 (T2) and 13 (T3) are both named. With T2b staged, row 13 lies above
    // it and drops out. With M1c staged, row 3 (M1a) stays as a finding that adds up, but row 7
    // (M1b) drops out although it is lower.
    const Case cases[] = {
        {"the findings that gave the categories",
         {6, 13},
         {3, 10},
         {2, 9},
         "T3",
         "N3",
         "M1c",
         "T: T2 主気管支浸潤 ,T3 胸壁への浸潤 ,\r\nN: 同側の気管支周囲 ,前斜角筋 ,\r\n"
         "M: 対側肺内の副腫瘍結節 ,肺以外の多臓器への多発遠隔転移 ,\r\n"},
        {"findings above the categories staged", {13}, {5}, {2}, "T2b", "N1", "M0", "T: \r\nN: \r\nM: \r\n"},
        {"the start's N0 and M0 beside hand-ticked categories",
         {},
         {2},
         {1},
         "T2b",
         "N3",
         "M1c",
         "T: \r\nN: \r\nM: \r\n"},
        {"TX, Tis, T1mi and T1a only as the T staged",
         {1},
         {2},
         {1},
         "TX",
         "N0",
         "M0",
         "T: TX 潜伏癌 ,\r\nN: 所属リンパ節転移なし ,\r\nM: 遠隔転移なし ,\r\n"},
        {"Tis beside T1a",
         {3},
         {2},
         {1},
         "T1a",
         "N0",
         "M0",
         "T: \r\nN: 所属リンパ節転移なし ,\r\nM: 遠隔転移なし ,\r\n"},
        {"T1mi beside T1",
         {4},
         {2},
         {1},
         "T1",
         "N0",
         "M0",
         "T: \r\nN: 所属リンパ節転移なし ,\r\nM: 遠隔転移なし ,\r\n"},
        {"T1a beside T1b",
         {5},
         {2},
         {1},
         "T1b",
         "N0",
         "M0",
         "T: \r\nN: 所属リンパ節転移なし ,\r\nM: 遠隔転移なし ,\r\n"},
        {"M1b beside M1c, M1a findings below it",
         {},
         {2},
         {3, 7, 8},
         "T1b",
         "N0",
         "M1c",
         "T: \r\nN: 所属リンパ節転移なし ,\r\nM: 胸膜の結節 ,肺以外の一臓器への多発遠隔転移 ,\r\n"},
        {"M1b as the M staged",
         {},
         {2},
         {4, 7},
         "T1b",
         "N0",
         "M1b",
         "T: \r\nN: 所属リンパ節転移なし ,\r\nM: 心膜の結節 ,肺以外の一臓器への単発遠隔転移 ,\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each round starts from a new catalogue, so no flag of the round before carries over.
        BuildCatalogue(staging, eighthEdition);
        setUpCase();
        port.clearRecords();
        flagOnly(staging.catalogue.tRows, tRowCount, c.tRows);
        flagOnly(staging.catalogue.nRows, eighthEdition.nRowCount, c.nRows);
        flagOnly(staging.catalogue.mRows, eighthEdition.mRowCount, c.mRows);
        // These must come after setUpCase, which sets T1b, N0 and M0. The stage is not looked up
        // again, so the stage line may not fit these categories; the comparison below leaves it
        // out.
        staging.state.tCategory = categoryRowNamed(*staging.edition, c.t);
        staging.state.nCategory = categoryRowNamed(*staging.edition, c.n);
        staging.state.mCategory = categoryRowNamed(*staging.edition, c.m);
        Text text = ComposeResult(staging);
        // The first "T: " starts the T line, as neither the stage line nor the size line contains
        // it. Everything from there to the end is compared.
        size_t tLine = text.find("T: ");
        ASSERT_NE(Text::npos, tLine);
        EXPECT_TEXT_EQ(c.lines, text.substr(tLine));
    }

    // A confirm still shows all that its pane ticked, staged or not.
    flagOnly(staging.catalogue.mRows, eighthEdition.mRowCount, {1, 7});
    // M1b is still staged from the last round. M0 is named here all the same, because the choice
    // by category is made in ComposeResult and not in the single-line composer.
    EXPECT_TEXT_EQ("M: 遠隔転移なし ,肺以外の一臓器への単発遠隔転移 ,", ComposeMLine(staging));
}

// The 9th names itself at the end of the stage line, found or not; the other
// lines are the 8th's.
TEST_F(ComposeResultTest, NinthEditionEndsTheStageLineWithItsName) {
    const Text sizeLine = "Size:充実成分径:12(mm)  ,全体径:25(mm)";
    BuildCatalogue(staging, ninthEdition);
    // Must follow the rebuild, so that the categories and the stage are found in the 9th edition.
    setUpCase();
    EXPECT_TEXT_EQ(
        Text("stage： " + publishedStageLabel(9, "T1b", "N0", "M0") + " , T1b, N0, M0 (TNM第9版)\r\n") +
            sizeLine + "\r\nT: \r\nN: 所属リンパ節転移なし ,\r\nM: 遠隔転移なし ,\r\n",
        ComposeResult(staging));

    staging.state.stageMatch = StageMatch();
    EXPECT_TEXT_EQ(Text("stage: ? (TNM第9版)\r\n") + sizeLine +
                       "\r\nT: \r\nN: 所属リンパ節転移なし ,\r\nM: 遠隔転移なし ,\r\n",
                   ComposeResult(staging));
}

TEST_F(ComposeResultTest, CopiesOnceMoreWhenTheFirstCopyFails) {
    // Only the first copy has a queued outcome; once the queue is empty, the fake port lets copies
    // succeed.
    port.queueCopyOutcome(false);

    showAndCopyResult(staging, port);

    // Failed attempts are recorded too, so the count is of tries, not of successes.
    ASSERT_EQ(2u, port.clipboardCopies.size());
    EXPECT_TEXT_EQ(foundText, port.clipboardCopies[0]);
    EXPECT_TEXT_EQ(foundText, port.clipboardCopies[1]);
    EXPECT_TEXT_EQ(foundText, port.clipboard);
}

const char* const copyFailedText =
    "結果をクリップボードにコピーできませんでした。もう一度「Stage　表示」を押して下さい。";

// Another program holds the clipboard for a while: after the two quick tries
// the copy is tried again after each short wait, about a second in all.
TEST_F(ComposeResultTest, KeepsTryingForAboutASecondWhileTheClipboardIsHeld) {
    struct Case {
        int failedCopies;
        size_t copies;
        int waitedMilliseconds;
    };
    // Two tries come without a wait, then one wait of 100 ms goes before each further try. Five
    // failures thus mean six copies and four waits, 400 ms. Eleven failures mean twelve copies and
    // ten waits, 1000 ms, with the last try succeeding.
    const Case cases[] = {{2, 3, 100}, {5, 6, 400}, {11, 12, 1000}};
    for (size_t i = 0; i < sizeof cases / sizeof cases[0]; i++) {
        SCOPED_TRACE(cases[i].failedCopies);
        // A port of its own for each round keeps the copies and waits from adding up across
        // rounds.
        FakePort held;
        for (int copy = 0; copy < cases[i].failedCopies; copy++) held.queueCopyOutcome(false);

        showAndCopyResult(staging, held);

        EXPECT_EQ(cases[i].copies, held.clipboardCopies.size());
        EXPECT_EQ(cases[i].waitedMilliseconds, held.waitedMilliseconds);
        EXPECT_TEXT_EQ(foundText, held.clipboard);
        // No wait before the second try, one before each later try.
        EXPECT_EQ(2, held.callIndex("waitBeforeRetry") - held.callIndex("copyToClipboard"));
        EXPECT_TRUE(held.shownMessages.empty());
    }
}

TEST_F(ComposeResultTest, TellsTheUserWhenTheCopyNeverTook) {
    // Earlier content on the clipboard shows below that failed copies leave it untouched.
    port.clipboard = "an earlier patient";
    // Twelve failures use up every try: the two quick ones and the ten that follow a wait.
    for (int copy = 0; copy < 12; copy++) port.queueCopyOutcome(false);
    // Announced before the call, since the warning comes up while showAndCopyResult is still
    // running.
    port.expectMessage(MainWindowOwner, "クリップボード", copyFailedText, OkButton, WarningIcon, AnsweredOk);

    showAndCopyResult(staging, port);

    EXPECT_EQ(12u, port.clipboardCopies.size());
    EXPECT_EQ(1000, port.waitedMilliseconds);
    EXPECT_TEXT_EQ("an earlier patient", port.clipboard);
    // The result box shows the text in any case, before the warning.
    EXPECT_TEXT_EQ(foundText, port.resultTexts.back());
    // callIndex gives -1 for a call that was never made, so a missing warning fails this check and
    // the next one too.
    EXPECT_LT(port.callIndex("setResultText", true), port.callIndex("showMessage"));
    EXPECT_LT(port.callIndex("copyToClipboard", true), port.callIndex("showMessage"));
}

}  // namespace
}  // namespace qorvex
