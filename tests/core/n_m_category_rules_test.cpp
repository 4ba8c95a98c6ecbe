/*
 * Confirms the N and M panes against a catalogue built for the 8th or 9th edition and a FakePort
 * that stands in for the window. A test ticks pane boxes on the port, queues the message expected
 * with its answer, and runs the confirm function. It then compares the pane's boxes with the
 * catalogue's flags, and checks the category boxes, the "**" marks and the result line. The choice
 * in force is kept in staging.state between confirms, so the same ticks can settle differently
 * depending on what was confirmed before.
 */
#include "staging/n_m_category_rules.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "app/main_window_content.h"
#include "staging/catalogue.h"
#include "tests/fake_port.h"
#include "tests/sjis.h"

namespace qorvex {
namespace {

// Holds row numbers counted from 1, except where markedLines fills it with y positions.
typedef std::vector<int> Rows;

// What the user is asked or told during a confirm, and the answer given.
enum Message { NoMessage, NxQuestionYes, NxQuestionNo, N0Notice, M0Notice };

// Queues the box that the next confirm should show, together with the user's answer. It must run
// before the confirm, which acts on that answer; NoMessage queues nothing.
void expect(FakePort& port, Message message) {
    switch (message) {
        case NoMessage: break;
        case NxQuestionYes:
            port.expectMessage(MainWindowOwner, "ＮＸ", "NX を設定しますか？", YesNoButtons, QuestionIcon,
                               AnsweredYes);
            break;
        case NxQuestionNo:
            port.expectMessage(MainWindowOwner, "ＮＸ", "NX を設定しますか？", YesNoButtons, QuestionIcon,
                               AnsweredNo);
            break;
        case N0Notice:
            port.expectMessage(MainWindowOwner, "未チェック", "N0 を設定します", OkButton, NoIcon,
                               AnsweredOk);
            break;
        case M0Notice:
            port.expectMessage(MainWindowOwner, "未チェック", "Ｍ０ を設定します", OkButton, NoIcon,
                               AnsweredOk);
            break;
    }
}

// The lines of the category rows that carry "**" in the case.
Rows markedLines(const Staging& staging) {
    // Walks the categories of all groups from the top down, so an N mark comes before an M mark:
    // N0 and M0 marked in the 9th give 350, 460.
    Rows lines;
    for (int row = 1; row <= staging.edition->categoryRowCount; row++)
        if (staging.categoryTable.categoryRows[row].marked)
            lines.push_back(categoryRowY(*staging.edition, row));
    return lines;
}

// Reads rows[1] to rows[rowCount], so the array needs rowCount + 1 elements; element 0 is not
// looked at.
Rows rowsWithFlag(const DescriptorRow rows[], int rowCount) {
    Rows ticked;
    for (int row = 1; row <= rowCount; row++) {
        if (rows[row].ticked) ticked.push_back(row);
    }
    return ticked;
}

// Shared ground for the N and M tests: staging holds the flags, marks and choices in force, port
// holds the boxes and the queued messages. The helpers keep the two apart, so that a test can let
// them disagree before a confirm.
class CategoryRulesTest : public ::testing::Test {
protected:
    void SetUp() {
        // A fresh catalogue has N0 in force and no category marked. Tests that need another state
        // set it after this, since building again would overwrite it.
        BuildCatalogue(staging, eighthEdition);
        // A T category and the other group's category stand ticked; the
        // refresh must leave them alone.
        port.tick(CategoryBox, 6);
    }

    // The pane shows exactly these ticks when the user confirms.
    void tickPane(BoxGroup pane, int rowCount, const Rows& ticked) {
        // Boxes keep their ticks from one confirm to the next, so the whole pane is cleared before
        // the wanted rows are ticked. The catalogue's flags are not touched here.
        for (int row = 1; row <= rowCount; row++) port.tick(pane, row, false);
        for (size_t i = 0; i < ticked.size(); i++) port.tick(pane, ticked[i]);
    }

    // The user confirms the pane showing these ticks, answering as "message" says.
    void confirmShowing(BoxGroup pane, int rowCount, const Rows& ticked, Message message,
                        MovedMarks (*confirm)(Staging&, Port&)) {
        // The ticks and the queued answer must both be in place before the confirm runs. The moved
        // marks it returns are dropped; tests that check them call the confirm function directly.
        tickPane(pane, rowCount, ticked);
        expect(port, message);
        confirm(staging, port);
        port.verifyAllMessagesShown();
    }

    // The pane's boxes and the catalogue's flags agree on the rows left ticked.
    void expectTicked(BoxGroup pane, const DescriptorRow rows[], int rowCount, const Rows& ticked) {
        // Both sides are compared because the rules write the settled choice to the boxes and to
        // the flags; a row dropped from just one of them would show up here.
        EXPECT_EQ(ticked, port.tickedRows(pane));
        EXPECT_EQ(ticked, rowsWithFlag(rows, rowCount));
    }

    // The group's line is composed again and shown once in the result box.
    void expectLineShown(const char* line) {
        EXPECT_TEXT_EQ(line, staging.state.resultText);
        // Exactly one text is required, so a confirm that shows its line twice fails. The
        // assertion also stops the helper before it reads element 0 of an empty list.
        ASSERT_EQ(1u, port.resultTexts.size());
        EXPECT_TEXT_EQ(line, port.resultTexts[0]);
    }

    Staging staging;
    FakePort port;
};

// ---- N pane ----

struct NCase {
    const char* name;
    // What an earlier confirm settled. It decides whether a ticked NX or N0 counts as new or as
    // already in force.
    bool nxInForce;
    bool n0InForce;
    // N rows of the 8th: 1 is NX, 2 is N0, and 3 to 11 are the descriptors.
    Rows tickedAtConfirm;
    Message message;
    Rows tickedAfter;  // boxes and flags alike
    bool nxInForceAfter;
    bool n0InForceAfter;
    // Category rows 13 to 16, which are N0, N1, N2 and N3 in the 8th.
    Rows nCategoriesTicked;
    int markY;          // 0: no mark
    const char* nLine;  // 0: the N line is not composed again
};

// The later choice wins. Rows 2 and 5 ticked with N0 in force make row 5 the new one: N0 goes, and
// category 15 is marked at y 390. The same ticks without N0 in force make N0 the new one: row 5
// goes, and category 13 is marked at y 350. The cases that ask the NX question expect no new N
// line, whichever way it is answered.
const NCase nCases[] = {
    {"nothing ticked gives N0",
     false,
     false,
     {},
     N0Notice,
     {2},
     false,
     true,
     {13},
     350,
     "N: 所属リンパ節転移なし ,"},
    {"nothing ticked also ends an NX in force",
     true,
     false,
     {},
     N0Notice,
     {2},
     false,
     true,
     {13},
     350,
     "N: 所属リンパ節転移なし ,"},
    {"settled N0 gives way to a new descriptor",
     false,
     true,
     {2, 5},
     NoMessage,
     {5},
     false,
     false,
     {15},
     390,
     "N: 気管分岐下 ,"},
    {"newly ticked N0 replaces the descriptors",
     false,
     false,
     {2, 5},
     NoMessage,
     {2},
     false,
     true,
     {13},
     350,
     "N: 所属リンパ節転移なし ,"},
    {"N1 and N3: only the highest is marked",
     false,
     false,
     {3, 10},
     NoMessage,
     {3, 10},
     false,
     false,
     {14, 16},
     410,
     "N: 同側の気管支周囲 ,前斜角筋 ,"},
    {"several descriptors of one category",
     false,
     false,
     {3, 4, 6},
     NoMessage,
     {3, 4, 6},
     false,
     false,
     {14},
     370,
     "N: 同側の気管支周囲 ,同側の肺内 ,同側の肺門 ,"},
    {"N0 unticked by the user", false, true, {8}, NoMessage, {8}, false, false, {15}, 390, "N: 同側の縦隔 ,"},
    {"NX with a descriptor, Yes: NX alone", false, true, {1, 3}, NxQuestionYes, {1}, true, false, {}, 0, 0},
    {"NX with a descriptor, No: NX dropped",
     false,
     false,
     {1, 3},
     NxQuestionNo,
     {3},
     false,
     false,
     {14},
     370,
     0},
    {"NX with N0, No: N0 stays in force", false, true, {1, 2}, NxQuestionNo, {2}, false, true, {13}, 350, 0},
    {"NX alone, No: nothing is left ticked", false, false, {1}, NxQuestionNo, {}, false, false, {}, 0, 0},
    {"NX in force confirmed again",
     true,
     false,
     {1},
     NoMessage,
     {1},
     true,
     false,
     {},
     0,
     "N: 所属リンパ節評価不能 ,"},
    {"N0 replaces an NX in force",
     true,
     false,
     {1, 2},
     NoMessage,
     {2},
     false,
     true,
     {13},
     350,
     "N: 所属リンパ節転移なし ,"},
    {"a descriptor replaces an NX in force",
     true,
     false,
     {1, 11},
     NoMessage,
     {11},
     false,
     false,
     {16},
     410,
     "N: 鎖骨上窩 ,"},
};

// googletest finds this by its argument type and prints the case's name in place of the raw bytes
// of the struct.
void PrintTo(const NCase& c, std::ostream* out) {
    *out << c.name;
}

class NRuleTest : public CategoryRulesTest, public ::testing::WithParamInterface<NCase> {};

TEST_P(NRuleTest, SettlesTicksCategoriesAndMark) {
    const NCase& c = GetParam();
    // Set after SetUp has built the catalogue, so these values stand in for an earlier confirm.
    staging.state.nxInForce = c.nxInForce;
    staging.state.n0InForce = c.n0InForce;
    // A text the rules never compose, so the end of the test can tell a line left alone from one
    // composed again.
    staging.state.resultText = "N: before";
    port.tick(CategoryBox, 14);  // a stale N category
    // M0 of the 8th, outside the N group: an N confirm has to leave it ticked.
    port.tick(CategoryBox, 17);
    confirmShowing(NBox, eighthEdition.nRowCount, c.tickedAtConfirm, c.message, confirmNDescriptors);

    expectTicked(NBox, staging.catalogue.nRows, eighthEdition.nRowCount, c.tickedAfter);
    EXPECT_EQ(c.nxInForceAfter, staging.state.nxInForce);
    EXPECT_EQ(c.n0InForceAfter, staging.state.n0InForce);

    // Starts as the single row 6 from SetUp. The N rows lie between it and row 17, so appending in
    // this order gives the ascending list that tickedRows returns: N1 with N3 becomes 6, 14, 16,
    // 17.
    Rows categories(1, 6);
    categories.insert(categories.end(), c.nCategoriesTicked.begin(), c.nCategoriesTicked.end());
    categories.push_back(17);
    EXPECT_EQ(categories, port.tickedRows(CategoryBox));

    // The whole category table is searched, so a second mark in any group fails the test too.
    EXPECT_EQ(c.markY == 0 ? Rows() : Rows(1, c.markY), markedLines(staging));

    if (c.nLine) {
        expectLineShown(c.nLine);
    } else {
        EXPECT_TEXT_EQ("N: before", staging.state.resultText);
        EXPECT_TRUE(port.resultTexts.empty());
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, NRuleTest, ::testing::ValuesIn(nCases));

TEST_F(CategoryRulesTest, NConfirmMarksOnlyTheHighestAndTellsWhenTheMarkMoved) {
    staging.state.n0InForce = false;
    tickPane(NBox, eighthEdition.nRowCount, {3, 10});

    // The return value names the group whose mark moved. Here it goes from no mark to N3, category
    // 16 at y 410; N1 is ticked as well but stays unmarked.
    EXPECT_EQ(MovedMarks(NCategoryGroup), confirmNDescriptors(staging, port));
    EXPECT_EQ(Rows{410}, markedLines(staging));
    // The same ticks confirmed again: the mark stays.
    EXPECT_EQ(MovedMarks(0), confirmNDescriptors(staging, port));
    EXPECT_EQ(Rows{410}, markedLines(staging));
}

TEST_F(CategoryRulesTest, NRulesRememberTheSettledChoiceBetweenConfirms) {
    // Start state: N0 settled. The user adds 305: it replaces N0.
    tickPane(NBox, eighthEdition.nRowCount, {2, 5});
    confirmNDescriptors(staging, port);
    EXPECT_EQ(Rows{5}, port.tickedRows(NBox));
    EXPECT_FALSE(staging.state.n0InForce);

    // N0 ticked again with 305 still ticked: now N0 wins.
    port.tick(NBox, 2);
    // Drops the records of the first confirm but keeps the boxes, so rows 2 and 5 are both still
    // ticked for the next one.
    port.clearRecords();
    confirmNDescriptors(staging, port);
    EXPECT_EQ(Rows{2}, port.tickedRows(NBox));
    EXPECT_EQ(Rows{2}, rowsWithFlag(staging.catalogue.nRows, eighthEdition.nRowCount));
    EXPECT_TRUE(staging.state.n0InForce);
    EXPECT_EQ(Rows{350}, markedLines(staging));

    // NX after Yes is kept without a second question.
    tickPane(NBox, eighthEdition.nRowCount, {1, 2});
    expect(port, NxQuestionYes);
    confirmNDescriptors(staging, port);
    port.verifyAllMessagesShown();
    EXPECT_EQ(Rows{1}, port.tickedRows(NBox));
    // No message is queued for this second confirm: NX is in force now, and row 1 is the single
    // row ticked.
    confirmNDescriptors(staging, port);
    EXPECT_EQ(Rows{1}, port.tickedRows(NBox));
    EXPECT_TRUE(staging.state.nxInForce);
}

// NX answered Yes unticks every other N row, up to the edition's last: row
// 11 "N3 鎖骨上窩" of the 8th, row 12 of the 9th.
TEST_F(CategoryRulesTest, NXAnsweredYesUnticksEveryOtherRowUpToTheLast) {
    struct Case {
        const Edition* edition;
        // Written out as a number rather than read from the edition, so the test itself fixes the
        // last row at 11 and 12.
        int rowCount;
        Rows besideNX;
    };
    const Case cases[] = {
        {&eighthEdition, 11, {11}},
        {&eighthEdition, 11, {2, 11}},
        {&eighthEdition, 11, {2, 3, 4, 5, 6, 7, 8, 9, 10, 11}},
        {&ninthEdition, 12, {12}},
        {&ninthEdition, 12, {2, 12}},
        {&ninthEdition, 12, {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "edition " << c.edition->number << ", NX with rows "
                                          << ::testing::PrintToString(c.besideNX));
        // Building again ends the NX accepted in the previous case. With NX still in force the
        // rules would not ask, and the queued question would stay unshown.
        BuildCatalogue(staging, *c.edition);
        port.clearRecords();
        // Parentheses make one element of value 1, the NX row; braces would make two elements.
        Rows ticked(1, 1);
        ticked.insert(ticked.end(), c.besideNX.begin(), c.besideNX.end());
        confirmShowing(NBox, c.rowCount, ticked, NxQuestionYes, confirmNDescriptors);
        expectTicked(NBox, staging.catalogue.nRows, c.rowCount, Rows{1});
        EXPECT_TRUE(staging.state.nxInForce);
        EXPECT_FALSE(staging.state.n0InForce);
        // NX leaves the whole N group without a category, so just the T category from SetUp
        // remains.
        EXPECT_EQ(Rows{6}, port.tickedRows(CategoryBox));
    }
}

TEST_F(CategoryRulesTest, NRefreshReadsThePaneBoxesNotTheFlags) {
    // The flags still say N0 alone; the pane shows 304 ticked.
    tickPane(NBox, eighthEdition.nRowCount, {4});

    // Called by itself, with no confirm to bring the flags into line first. Row 4 is an N1
    // descriptor and gives category 14 at y 370; going by the flags would give N0, category 13 at
    // y 350.
    refreshNCategoryBoxes(staging, port);

    EXPECT_EQ((Rows{6, 14}), port.tickedRows(CategoryBox));
    EXPECT_EQ(Rows{370}, markedLines(staging));
}

// ---- M pane ----

struct MCase {
    const char* name;
    // The M pane has no counterpart to NX, so this is the one choice carried over. Its value
    // afterwards needs no field, because the test derives it from the M0 box.
    bool m0InForce;
    Rows tickedAtConfirm;
    Message message;
    Rows tickedAfter;
    Rows mCategoriesTicked;
    int markY;
    const char* mLine;
};

// M0 follows the pattern of N0. Rows 1 and 7 with M0 in force leave row 7, category 19 at y 480;
// without it they leave row 1, category 17 at y 440. Rows 8 and 9 share one category, so both stay
// in the line while a single box, 20, is ticked.
const MCase mCases[] = {
    {"nothing ticked gives M0", false, {}, M0Notice, {1}, {17}, 440, "M: 遠隔転移なし ,"},
    {"M0 alone comes into force", false, {1}, NoMessage, {1}, {17}, 440, "M: 遠隔転移なし ,"},
    {"settled M0 gives way to a new descriptor",
     true,
     {1, 7},
     NoMessage,
     {7},
     {19},
     480,
     "M: 肺以外の一臓器への単発遠隔転移 ,"},
    {"newly ticked M0 replaces the descriptors",
     false,
     {1, 7},
     NoMessage,
     {1},
     {17},
     440,
     "M: 遠隔転移なし ,"},
    {"M0 unticked by the user", true, {3}, NoMessage, {3}, {18}, 460, "M: 胸膜の結節 ,"},
    {"M1a and M1c: only the highest is marked",
     false,
     {2, 8},
     NoMessage,
     {2, 8},
     {18, 20},
     500,
     "M: 対側肺内の副腫瘍結節 ,肺以外の一臓器への多発遠隔転移 ,"},
    {"both M1c descriptors",
     false,
     {8, 9},
     NoMessage,
     {8, 9},
     {20},
     500,
     "M: 肺以外の一臓器への多発遠隔転移 ,肺以外の多臓器への多発遠隔転移 ,"},
};

void PrintTo(const MCase& c, std::ostream* out) {
    *out << c.name;
}

class MRuleTest : public CategoryRulesTest, public ::testing::WithParamInterface<MCase> {};

TEST_P(MRuleTest, SettlesTicksCategoriesAndMark) {
    const MCase& c = GetParam();
    staging.state.m0InForce = c.m0InForce;
    // N0 of the 8th, outside the M group: an M confirm has to leave it ticked.
    port.tick(CategoryBox, 13);
    port.tick(CategoryBox, 19);  // a stale M category
    confirmShowing(MBox, eighthEdition.mRowCount, c.tickedAtConfirm, c.message, confirmMDescriptors);

    expectTicked(MBox, staging.catalogue.mRows, eighthEdition.mRowCount, c.tickedAfter);
    // M0 is in force exactly when its box, row 1, is left ticked.
    EXPECT_EQ(port.ticked(MBox, 1), staging.state.m0InForce);

    Rows categories = {6, 13};
    categories.insert(categories.end(), c.mCategoriesTicked.begin(), c.mCategoriesTicked.end());
    EXPECT_EQ(categories, port.tickedRows(CategoryBox));

    // Every M case ends with one mark, since a pane without ticks falls back to M0.
    EXPECT_EQ(Rows(1, c.markY), markedLines(staging));

    expectLineShown(c.mLine);
}

INSTANTIATE_TEST_SUITE_P(Cases, MRuleTest, ::testing::ValuesIn(mCases));

TEST_F(CategoryRulesTest, MConfirmMarksOnlyTheHighestAndTellsWhenTheMarkMoved) {
    staging.state.m0InForce = false;
    tickPane(MBox, eighthEdition.mRowCount, {2, 8});

    EXPECT_EQ(MovedMarks(MCategoryGroup), confirmMDescriptors(staging, port));
    EXPECT_EQ(Rows{500}, markedLines(staging));

    // With M1c unticked the highest category left is M1a, so the mark moves back from y 500 to y
    // 460, and this is reported as a move as well.
    tickPane(MBox, eighthEdition.mRowCount, {2});
    EXPECT_EQ(MovedMarks(MCategoryGroup), confirmMDescriptors(staging, port));
    EXPECT_EQ(Rows{460}, markedLines(staging));
}

// ---- The 9th edition: N2a/N2b by stations, M1c1/M1c2 by organ systems ----

// N rows of the 9th: 5 "N2 気管分岐下", 8 one ipsilateral mediastinal
// station, 9 several; N categories 13 N0, 14 N1, 15 N2a, 16 N2b, 17 N3.
// M categories: 18 M0, 19 M1a, 20 M1b, 21 M1c1, 22 M1c2.
struct NinthCase {
    const char* name;
    BoxGroup pane;
    // Also the ticks expected afterwards: none of these cases ticks NX, N0 or M0, so no row is
    // dropped and no message is queued.
    Rows tickedAtConfirm;
    Rows categoriesTicked;  // of the pane's group
    // The extra N row pushes the M categories down: M1b is at y 500 here, against 480 in the 8th.
    int markY;
    const char* line;
};

void PrintTo(const NinthCase& c, std::ostream* out) {
    *out << c.name;
}

class NinthCategoryRulesTest : public CategoryRulesTest, public ::testing::WithParamInterface<NinthCase> {
protected:
    void SetUp() {
        // This SetUp replaces the base one, which would build the 8th edition, so the T category
        // has to be ticked here again.
        BuildCatalogue(staging, ninthEdition);
        port.tick(CategoryBox, 6);
    }
};

// N2a and N2b exclude each other: row 5 or row 8 alone gives category 15 at y 390, but both
// together give 16 at y 410 and leave 15 unticked. M1c1 and M1c2 do not: rows 8 and 9 of the M
// pane tick both 21 and 22, and the mark goes to the higher one at y 540.
const NinthCase ninthCases[] = {
    {"subcarinal alone is N2a", NBox, {5}, {15}, 390, "N: 気管分岐下 ,"},
    {"one mediastinal station is N2a", NBox, {8}, {15}, 390, "N: 同側の縦隔（1ステーション） ,"},
    {"several mediastinal stations are N2b", NBox, {9}, {16}, 410, "N: 同側の縦隔（複数ステーション） ,"},
    {"subcarinal and one mediastinal station are N2b, not N2a",
     NBox,
     {5, 8},
     {16},
     410,
     "N: 気管分岐下 ,同側の縦隔（1ステーション） ,"},
    {"subcarinal and several stations are N2b",
     NBox,
     {5, 9},
     {16},
     410,
     "N: 気管分岐下 ,同側の縦隔（複数ステーション） ,"},
    {"every N2 row is N2b",
     NBox,
     {5, 8, 9},
     {16},
     410,
     "N: 気管分岐下 ,同側の縦隔（1ステーション） ,同側の縦隔（複数ステーション） ,"},
    {"N1 with one station",
     NBox,
     {3, 8},
     {14, 15},
     390,
     "N: 同側の気管支周囲 ,同側の縦隔（1ステーション） ,"},
    {"N2a with N3: N3 is marked", NBox, {5, 12}, {15, 17}, 430, "N: 気管分岐下 ,鎖骨上窩 ,"},
    {"contralateral mediastinum is N3", NBox, {10}, {17}, 430, "N: 対側の縦隔 ,"},
    {"N1 alone", NBox, {6}, {14}, 370, "N: 同側の肺門 ,"},
    {"multiple metastases in one organ system are M1c1",
     MBox,
     {8},
     {21},
     520,
     "M: 胸腔外の一臓器への多発遠隔転移 ,"},
    {"in several organ systems M1c2", MBox, {9}, {22}, 540, "M: 胸腔外の多臓器への多発遠隔転移 ,"},
    {"both M1c rows: M1c2 is marked",
     MBox,
     {8, 9},
     {21, 22},
     540,
     "M: 胸腔外の一臓器への多発遠隔転移 ,胸腔外の多臓器への多発遠隔転移 ,"},
    {"M1b", MBox, {7}, {20}, 500, "M: 胸腔外の一臓器への単発遠隔転移 ,"},
    {"M1a with M1c1", MBox, {4, 8}, {19, 21}, 520, "M: 心膜の結節 ,胸腔外の一臓器への多発遠隔転移 ,"},
};

// The N2 stations decide between N2a and N2b; the organ systems between
// M1c1 and M1c2.
TEST_P(NinthCategoryRulesTest, SettlesTicksTheNinthsCategoriesAndMark) {
    const NinthCase& c = GetParam();
    // The pane picks the flag table, the row count and the confirm function; the three must belong
    // to the same group.
    bool nPane = c.pane == NBox;
    const DescriptorRow* rows = nPane ? staging.catalogue.nRows : staging.catalogue.mRows;
    int rowCount = nPane ? ninthEdition.nRowCount : ninthEdition.mRowCount;
    confirmShowing(c.pane, rowCount, c.tickedAtConfirm, NoMessage,
                   nPane ? confirmNDescriptors : confirmMDescriptors);

    expectTicked(c.pane, rows, rowCount, c.tickedAtConfirm);
    // The descriptor ticked in each case ends the N0 or M0 that was in force.
    EXPECT_FALSE(nPane ? staging.state.n0InForce : staging.state.m0InForce);
    Rows categories(1, 6);
    categories.insert(categories.end(), c.categoriesTicked.begin(), c.categoriesTicked.end());
    EXPECT_EQ(categories, port.tickedRows(CategoryBox));
    EXPECT_EQ(Rows(1, c.markY), markedLines(staging));
    expectLineShown(c.line);
}

INSTANTIATE_TEST_SUITE_P(Cases, NinthCategoryRulesTest, ::testing::ValuesIn(ninthCases));

// NX, N0 and M0 and their messages are the 8th's.
TEST_F(NinthCategoryRulesTest, KeepsTheNXQuestionAndTheN0AndM0Notices) {
    // This test runs once without a parameter, so it must not call GetParam. Its three confirms
    // build on each other, each starting from the state the one before left.
    confirmShowing(NBox, ninthEdition.nRowCount, {1, 9}, NxQuestionYes, confirmNDescriptors);
    EXPECT_EQ(Rows{1}, port.tickedRows(NBox));
    EXPECT_TRUE(staging.state.nxInForce);
    EXPECT_EQ(Rows{6}, port.tickedRows(CategoryBox));

    port.clearRecords();
    // An empty pane ends the NX just accepted and falls back to N0, category 13 at y 350.
    confirmShowing(NBox, ninthEdition.nRowCount, {}, N0Notice, confirmNDescriptors);
    EXPECT_EQ((Rows{6, 13}), port.tickedRows(CategoryBox));
    EXPECT_EQ(Rows{350}, markedLines(staging));

    port.clearRecords();
    confirmShowing(MBox, ninthEdition.mRowCount, {}, M0Notice, confirmMDescriptors);
    // The M confirm adds M0, category 18, and leaves the N group's box as the previous confirm set
    // it.
    EXPECT_EQ((Rows{6, 13, 18}), port.tickedRows(CategoryBox));
    EXPECT_EQ((Rows{350, 460}), markedLines(staging));  // N0 stays marked beside M0
}

}  // namespace
}  // namespace qorvex
