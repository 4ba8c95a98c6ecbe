/*
 * Checks how tumour diameters and ticked T descriptors turn into ticked T categories, one of which
 * carries the mark. Two inputs feed the result: deriveSizeRows turns the diameters into size flags
 * and boxes, and confirmTDescriptors takes over the T boxes, judges them and composes the result
 * line. Both leave their outcome as flags in the catalogue, and refreshTCategoryBoxes reads those
 * flags to light the category boxes. The tests therefore look at two places that must agree, the
 * flags in Staging and the boxes in FakePort. Expected messages are registered before the call
 * under test and verified after it.
 */
#include "staging/t_category_rule.h"

#include <gtest/gtest.h>

#include <stdlib.h>

#include <string>
#include <vector>

#include "staging/catalogue.h"
#include "support/messages.h"
#include "tests/fake_port.h"
#include "tests/sjis.h"

namespace qorvex {
namespace {

// Row numbers counted from 1, in ascending order, as the helpers below collect them. An expected
// list written out of order would fail even with the right rows in it.
typedef std::vector<int> Rows;
typedef std::vector<std::string> Names;

// The T category rows as the main window lists them, with their y.
const char* const tCategoryNames[13] = {"",    "TX", "Tis", "T1",  "T1mi", "T1a", "T1b",
                                        "T1c", "T2", "T2a", "T2b", "T3",   "T4"};
const int tCategoryY[13] = {0, 70, 90, 120, 140, 160, 180, 200, 230, 250, 270, 300, 320};

// Entry 0 is skipped and rows[count] is read, so the array needs count + 1 entries.
Rows flaggedRows(const DescriptorRow* rows, int count) {
    Rows flagged;
    for (int row = 1; row <= count; row++)
        if (rows[row].ticked) flagged.push_back(row);
    return flagged;
}

// The names come out in table order, from TX up to T4. Tests rely on this when they take the last
// name as the highest category.
Names tickedCategories(const FakePort& port) {
    Names names;
    for (int row = 1; row <= 12; row++)
        if (port.ticked(CategoryBox, row)) names.push_back(tCategoryNames[row]);
    return names;
}

// The T categories that carry "**" in the case.
Names markedCategories(const Staging& staging) {
    // Reads the mark from Staging, not from the port. It returns a list although one mark is
    // expected, so that a second mark left behind makes the comparison fail.
    Names names;
    for (int row = 1; row <= 12; row++)
        if (staging.categoryTable.categoryRows[row].marked) names.push_back(tCategoryNames[row]);
    return names;
}

// Whether any box of the group was read or set ("T", "size", "category").
bool touchedGroup(const FakePort& port, const std::string& group) {
    // The space after the group name ends it, so that "T" cannot match a longer group name that
    // starts with the same letter. Either a read or a write counts as touching the group.
    return port.callIndex("setTick " + group + " ") >= 0 || port.callIndex("isTicked " + group + " ") >= 0;
}

// A warning or question box of the main window, as the tables list it.
struct Box {
    const char* caption;
    const char* text;
};

// Every box of the T rule is owned by the main window; all but the TX
// question are warnings.
void expectWarnings(FakePort& port, const std::vector<Box>& boxes) {
    for (size_t i = 0; i < boxes.size(); i++)
        port.expectMessage(MainWindowOwner, boxes[i].caption, boxes[i].text, OkButton, WarningIcon,
                           AnsweredOk);
}

void expectTxQuestion(FakePort& port, MessageAnswer answer) {
    port.expectMessage(MainWindowOwner, "TX", "TX を設定しますか？", YesNoButtons, QuestionIcon, answer);
}

class TCategoryRuleTest : public ::testing::Test {
protected:
    // The table-driven tests call BuildCatalogue again for each case and count on it to clear the
    // ticks of the case before.
    void SetUp() { BuildCatalogue(staging, eighthEdition); }

    // The diameters as a size confirm leaves them.
    void setSizes(const Text& solid, const Text& whole) {
        // An empty text and "0" both leave 0 mm, since atoi gives 0 for an empty string. Only the
        // given flags tell them apart, so both must be set along with the numbers.
        staging.state.solidSizeGiven = !solid.empty();
        staging.state.wholeSizeGiven = !whole.empty();
        staging.state.solidSizeMm = atoi(solid.c_str());
        staging.state.wholeSizeMm = atoi(whole.c_str());
    }

    // Sets flags in the catalogue without ticking a box in the port, as if an earlier confirm had
    // left them. It never clears a flag, so ticks add up within a test.
    void flag(DescriptorRow* rows, const Rows& ticked) {
        for (size_t i = 0; i < ticked.size(); i++) rows[ticked[i]].ticked = true;
    }

    // Ticks the T pane's boxes as the user would, then confirms.
    void confirmT(const Rows& ticked) {
        // Only the port's boxes are ticked here. The flags in the catalogue have to come from the
        // confirm itself, which is what the callers check.
        for (size_t i = 0; i < ticked.size(); i++) port.tick(TBox, ticked[i]);
        confirmTDescriptors(staging, port);
    }

    Rows tFlags() const { return flaggedRows(staging.catalogue.tRows, tRowCount); }
    Rows sizeFlags() const { return flaggedRows(staging.catalogue.sizeRows, sizeRowCount); }

    Staging staging;
    FakePort port;
};

// deriveSizeRows

TEST_F(TCategoryRuleTest, SizeRowsFollowTheBandsOfTheSolidDiameter) {
    struct Case {
        const char* solid;
        const char* whole;
        Rows sizeRows;
    };
    // Row 3 stands for a solid part up to 10, row 4 up to 20, row 5 up to 30, row 6 up to 40, row
    // 7 up to 50, row 8 up to 70 and row 9 for more. Rows 1 and 2 come on top of row 3 when the
    // whole is at most 30: row 1 for solid 0, row 2 for solid 1 to 5. So 5 / 30 gives rows 2 and
    // 3, while 5 / 31 gives row 3 alone. A whole diameter left empty still passes the limit of 30.
    const Case cases[] = {
        {"0", "25", {1, 3}}, {"0", "30", {1, 3}}, {"0", "31", {3}},  {"0", "", {1, 3}}, {"1", "30", {2, 3}},
        {"5", "30", {2, 3}}, {"5", "31", {3}},    {"6", "20", {3}},  {"10", "40", {3}}, {"11", "40", {4}},
        {"20", "40", {4}},   {"21", "40", {5}},   {"30", "40", {5}}, {"31", "40", {6}}, {"40", "40", {6}},
        {"41", "50", {7}},   {"50", "50", {7}},   {"51", "60", {8}}, {"70", "70", {8}}, {"71", "80", {9}},
        {"300", "300", {9}}, {"999", "999", {9}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("solid ") + c.solid + ", whole " + c.whole);
        BuildCatalogue(staging, eighthEdition);
        // A port of its own for each case, so that boxes and messages of one case cannot satisfy
        // or spoil the checks of the next.
        FakePort fresh;
        flag(staging.catalogue.tRows, {1});  // an earlier TX gives way to the sizes
        setSizes(c.solid, c.whole);
        deriveSizeRows(staging, fresh);
        EXPECT_EQ(c.sizeRows, sizeFlags());
        EXPECT_EQ(c.sizeRows, fresh.tickedRows(SizeBox));
        EXPECT_EQ(Rows(), tFlags());
        EXPECT_TRUE(fresh.shownMessages.empty());
    }
}

TEST_F(TCategoryRuleTest, BothDiametersZeroSetTxAndNoSizeRow) {
    // Row 4 is set in both places beforehand, to show that the zero diameters clear an old size
    // row and don't merely refrain from setting one.
    port.tick(SizeBox, 4);
    flag(staging.catalogue.sizeRows, {4});
    setSizes("0", "0");
    deriveSizeRows(staging, port);
    EXPECT_EQ(Rows(), sizeFlags());
    EXPECT_EQ(Rows(), port.tickedRows(SizeBox));
    EXPECT_EQ(Rows{1}, tFlags());
    // The T pane is not open during a size confirm: TX changes in its flag.
    EXPECT_FALSE(touchedGroup(port, "T"));

    // The next T pane counts the TX as settled, so a T confirm keeps it
    // without asking.
    staging.state.txInForce = true;
    confirmT({1});
    EXPECT_EQ(Rows{1}, tFlags());
    EXPECT_TRUE(staging.state.txInForce);
    EXPECT_EQ(Names{"TX"}, tickedCategories(port));
    EXPECT_EQ(Names{"TX"}, markedCategories(staging));
}

TEST_F(TCategoryRuleTest, SizeConfirmWarnsOfTisOrT1miThatNoLongerFitAndKeepsThem) {
    struct Case {
        Rows tRows;
        const char* solid;
        const char* whole;
        std::vector<Box> warnings;
    };
    const Box tis = {"　確認！", "Tis ：チェック済みです"};
    const Box t1mi = {"　確認！", "T1mi ：チェック済みです"};
    // Row 3 fits only solid 0 with a whole of at most 30, row 4 only solid 1 to 5 with the same
    // whole. So 0 / 31 warns of Tis because of the whole, and 0 / 10 warns of T1mi because there
    // is no solid part. When both rows fail, as at 40 / 50, Tis is warned of first.
    const Case cases[] = {
        {{3}, "0", "25", {}},
        {{3}, "12", "25", {tis}},
        {{3}, "0", "31", {tis}},
        {{4}, "3", "20", {}},
        {{4}, "12", "25", {t1mi}},
        {{4}, "0", "10", {t1mi}},
        {{3, 4}, "40", "50", {tis, t1mi}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("solid ") + c.solid + ", whole " + c.whole);
        BuildCatalogue(staging, eighthEdition);
        FakePort fresh;
        expectWarnings(fresh, c.warnings);
        flag(staging.catalogue.tRows, c.tRows);
        setSizes(c.solid, c.whole);
        deriveSizeRows(staging, fresh);
        fresh.verifyAllMessagesShown();
        // The confirm of the sizes warns but leaves the T ticks alone; dropping them is left to
        // the T confirm.
        EXPECT_EQ(c.tRows, tFlags());
        // The size boxes are set before the user is warned.
        if (!c.warnings.empty()) {
            EXPECT_LT(fresh.callIndex("setTick size ", true), fresh.callIndex("showMessage"));
        }
    }
}

// refreshTCategoryBoxes

TEST_F(TCategoryRuleTest, EveryTickedCodeLightsItsCategoriesAndTheHighestIsMarked) {
    struct Case {
        bool tRow;  // else a size row
        int row;
        Names categories;
    };
    // Size rows 3 to 7 light the general category together with its subdivision, whereas a T row
    // lights a single one: T row 5 gives T1a without T1. Size rows 1 and 2 light nothing by
    // themselves.
    const Case cases[] = {
        {false, 1, {}},
        {false, 2, {}},
        {false, 3, {"T1", "T1a"}},  // 1 cm or less, and neither Tis nor T1mi
        {false, 4, {"T1", "T1b"}},
        {false, 5, {"T1", "T1c"}},
        {false, 6, {"T2", "T2a"}},
        {false, 7, {"T2", "T2b"}},
        {false, 8, {"T3"}},
        {false, 9, {"T4"}},
        {true, 1, {"TX"}},
        {true, 2, {"Tis"}},
        {true, 3, {"Tis"}},
        {true, 4, {"T1mi"}},
        {true, 5, {"T1a"}},
        {true, 6, {"T2"}},
        {true, 7, {"T4"}},
        {true, 8, {"T4"}},
        {true, 9, {"T2"}},
        {true, 10, {"T2"}},
        {true, 11, {"T2"}},
        {true, 12, {"T3"}},
        {true, 13, {"T3"}},
        {true, 14, {"T4"}},
        {true, 15, {"T3"}},
        {true, 16, {"T4"}},
        {true, 17, {"T4"}},
        {true, 18, {"T3"}},
        {true, 19, {"T4"}},
        {true, 20, {"T3"}},
        {true, 21, {"T4"}},
        {true, 22, {"T4"}},
        {true, 23, {"T4"}},
        {true, 24, {"T4"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.tRow ? "T row " : "size row ") + std::to_string(c.row));
        BuildCatalogue(staging, eighthEdition);
        FakePort fresh;
        flag(c.tRow ? staging.catalogue.tRows : staging.catalogue.sizeRows, {c.row});
        refreshTCategoryBoxes(staging, fresh);
        EXPECT_EQ(c.categories, tickedCategories(fresh));
        // The last name is the highest, as the names are in table order. The empty case is split
        // off because back() on an empty vector is undefined.
        EXPECT_EQ(c.categories.empty() ? Names() : Names{c.categories.back()}, markedCategories(staging));
    }
}

TEST_F(TCategoryRuleTest, ASolidPartOfOneCmOrLessIsT1aUnlessTisOrT1miFitOrTisIsConfirmed) {
    struct Case {
        const char* name;
        Rows sizeRows;
        Rows tRows;
        Names categories;
    };
    // Size row 1 or 2 next to row 3 holds T1a back, so only T1 is lit and marked. T row 3 also
    // takes T1 away, but only while size row 1 says it fits; without that row Tis, T1 and T1a
    // stand side by side. T row 2 does the same against size row 3 without needing row 1, yet it
    // does not hold back T1b from size row 4.
    const Case cases[] = {
        {"8 / 20", {3}, {}, {"T1", "T1a"}},
        {"0 / 20 fits Tis", {1, 3}, {}, {"T1"}},
        {"3 / 20 fits T1mi", {2, 3}, {}, {"T1"}},
        {"0 / 20 with the pulmonary Tis confirmed", {1, 3}, {3}, {"Tis"}},
        {"8 / 20 with Tis in situ", {3}, {2}, {"Tis"}},
        {"0 / 35 with a pulmonary Tis that no longer fits", {3}, {3}, {"Tis", "T1", "T1a"}},
        {"3 / 20 with T1mi", {2, 3}, {4}, {"T1", "T1mi"}},
        {"8 / 20 with a T1mi that no longer fits", {3}, {4}, {"T1", "T1mi", "T1a"}},
        {"12 / 20 with Tis in situ", {4}, {2}, {"Tis", "T1", "T1b"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BuildCatalogue(staging, eighthEdition);
        FakePort fresh;
        flag(staging.catalogue.sizeRows, c.sizeRows);
        flag(staging.catalogue.tRows, c.tRows);
        refreshTCategoryBoxes(staging, fresh);
        EXPECT_EQ(c.categories, tickedCategories(fresh));
        EXPECT_EQ(Names{c.categories.back()}, markedCategories(staging));
    }
}

TEST_F(TCategoryRuleTest, SizesThatDropTxEndItsForce) {
    flag(staging.catalogue.tRows, {1});
    staging.state.txInForce = true;
    setSizes("12", "30");
    // A solid part of 12 sets size row 4, which removes the TX flag and must end its force too.
    // Otherwise the confirm below would accept a new TX without asking.
    deriveSizeRows(staging, port);
    EXPECT_EQ(Rows(), tFlags());
    EXPECT_FALSE(staging.state.txInForce);

    // TX ticked again is asked about and checked against the diameters.
    expectTxQuestion(port, AnsweredYes);
    expectWarnings(port, {{"サイズの確認！", "充実成分径：12　全体径：30"}});
    // The answer is yes, but 12 / 30 is not both 0, so the warning follows and TX is dropped. Size
    // row 4 is still flagged from the earlier call, hence T1 and T1b.
    confirmT({1});
    port.verifyAllMessagesShown();
    EXPECT_EQ(Rows(), tFlags());
    EXPECT_EQ((Names{"T1", "T1b"}), tickedCategories(port));
}

TEST_F(TCategoryRuleTest, OnlyTheHighestGetsTheMarkAndTheRefreshTellsWhenItMoved) {
    flag(staging.catalogue.tRows, {6});     // T2
    flag(staging.catalogue.sizeRows, {4});  // T1 and T1b
    // The return value names the groups whose mark has moved, and 0 means that none has.
    EXPECT_EQ(MovedMarks(TCategoryGroup), refreshTCategoryBoxes(staging, port));

    EXPECT_EQ((Names{"T1", "T1b", "T2"}), tickedCategories(port));
    EXPECT_EQ(Names{"T2"}, markedCategories(staging));
    // The same ticks again: the mark stays where it is.
    EXPECT_EQ(MovedMarks(0), refreshTCategoryBoxes(staging, port));
    EXPECT_EQ(Names{"T2"}, markedCategories(staging));

    // With T2 gone the mark falls back to T1b, not T1, because T1b stands later in the table.
    staging.catalogue.tRows[6].ticked = false;
    EXPECT_EQ(MovedMarks(TCategoryGroup), refreshTCategoryBoxes(staging, port));
    EXPECT_EQ(Names{"T1b"}, markedCategories(staging));
    // The N and M marks are no part of the T group.
    for (int row = 13; row <= 20; row++) EXPECT_FALSE(staging.categoryTable.categoryRows[row].marked);
}

TEST_F(TCategoryRuleTest, RefreshUnticksTheTBoxesFirstAndLeavesTheOtherGroups) {
    port.tick(CategoryBox, 12);                    // T4 by hand
    port.tick(CategoryBox, 13);                    // N0
    port.tick(CategoryBox, 17);                    // M0
    staging.catalogue.sizeRows[4].ticked = false;  // as a refused size confirm leaves it
    // No flag is set at this point, so the T4 ticked by hand has nothing to support it and goes
    // out, while the N and M boxes keep their ticks.
    refreshTCategoryBoxes(staging, port);
    EXPECT_EQ(Names(), tickedCategories(port));
    EXPECT_TRUE(port.ticked(CategoryBox, 13));
    EXPECT_TRUE(port.ticked(CategoryBox, 17));
    EXPECT_EQ(Names(), markedCategories(staging));
}

// confirmTDescriptors

TEST_F(TCategoryRuleTest, TConfirmCopiesTheBoxesThenComposesTheLineThenRefreshes) {
    flag(staging.catalogue.sizeRows, {4});  // T1, T1b from an earlier size confirm
    flag(staging.catalogue.tRows, {9});     // an earlier tick the user has taken away
    // Rows 6 and 13 replace the old row 9 instead of joining it. The size flag survives, so its T1
    // and T1b are lit beside T2 and T3. An old row 9 would also light T2 and so go unnoticed among
    // the categories; the check of the flags is what catches it.
    confirmT({6, 13});

    EXPECT_EQ((Rows{6, 13}), tFlags());
    EXPECT_EQ((Rows{6, 13}), port.tickedRows(TBox));
    EXPECT_EQ(Rows{4}, sizeFlags());
    EXPECT_EQ((Names{"T1", "T1b", "T2", "T3"}), tickedCategories(port));
    EXPECT_EQ(Names{"T3"}, markedCategories(staging));

    // The line holds the T rows in row order, with a comma after the last one too. Size row 4 is
    // flagged but adds nothing to it.
    EXPECT_TEXT_EQ("T: T2 主気管支浸潤 ,T3 胸壁への浸潤 ,", staging.state.resultText);
    // An assert, not an expect, because the next check reads element 0 and must not run on an
    // empty list.
    ASSERT_EQ(1u, port.resultTexts.size());
    EXPECT_TEXT_EQ(staging.state.resultText, port.resultTexts[0]);
    EXPECT_LT(port.callIndex("setTick T ", true), port.callIndex("setResultText"));
    EXPECT_LT(port.callIndex("setResultText"), port.callIndex("setTick category "));
    EXPECT_FALSE(touchedGroup(port, "size"));
}

TEST_F(TCategoryRuleTest, TxIsKeptOnlyWhenSettledAndAlone) {
    struct Case {
        // The three-digit numbers in the names are 200 plus the row, so 206 is row 6.
        const char* name;
        bool txInForce;
        Rows ticked;
        const char* solid;
        const char* whole;
        std::vector<MessageAnswer> questions;  // answers to the TX question
        std::vector<Box> warnings;
        Rows tRows;
        bool txInForceAfter;
        Names categories;
    };
    const Box sizes = {"サイズの確認！", "充実成分径：12　全体径：30"};
    const Box solidZero = {"サイズの確認！", "充実成分径：0　全体径：25"};
    const Box wholeZero = {"サイズの確認！", "充実成分径：25　全体径：0"};
    // A yes with no diameters, or with both 0, keeps TX and removes the other ticks: rows 1 and 6
    // become row 1. A yes against 12 / 30 drops TX and keeps row 6. TX in force is neither asked
    // about nor checked, so it stays even with 12 / 30, but it gives way to other ticks: rows 1 to
    // 5 and 12 end as row 12 alone.
    const Case cases[] = {
        {"only TX, No", false, {1}, "", "", {AnsweredNo}, {}, {}, false, {}},
        {"only TX, Yes, no diameters", false, {1}, "", "", {AnsweredYes}, {}, {1}, true, {"TX"}},
        {"only TX, Yes, both 0", false, {1}, "0", "0", {AnsweredYes}, {}, {1}, true, {"TX"}},
        {"only TX, Yes, solid 12", false, {1}, "12", "30", {AnsweredYes}, {sizes}, {}, false, {}},
        // Only one diameter 0 is not both 0.
        {"only TX, Yes, solid 0 whole 25", false, {1}, "0", "25", {AnsweredYes}, {solidZero}, {}, false, {}},
        {"only TX, Yes, solid 25 whole 0", false, {1}, "25", "0", {AnsweredYes}, {wholeZero}, {}, false, {}},
        {"TX and 206, Yes, no diameters", false, {1, 6}, "", "", {AnsweredYes}, {}, {1}, true, {"TX"}},
        {"TX and 206, No", false, {1, 6}, "", "", {AnsweredNo}, {}, {6}, false, {"T2"}},
        {"TX and 206, Yes, solid 12", false, {1, 6}, "12", "30", {AnsweredYes}, {sizes}, {6}, false, {"T2"}},
        {"TX in force, alone", true, {1}, "12", "30", {}, {}, {1}, true, {"TX"}},
        {"TX in force, with 201 and 212", true, {1, 2, 3, 4, 5, 12}, "", "", {}, {}, {12}, false, {"T3"}},
        {"TX in force, untick it", true, {}, "", "", {}, {}, {}, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BuildCatalogue(staging, eighthEdition);
        FakePort fresh;
        staging.state.txInForce = c.txInForce;
        setSizes(c.solid, c.whole);
        // The question is registered ahead of the warnings because the warning about the diameters
        // comes only after a yes.
        for (MessageAnswer answer : c.questions) expectTxQuestion(fresh, answer);
        expectWarnings(fresh, c.warnings);
        for (int row : c.ticked) fresh.tick(TBox, row);
        confirmTDescriptors(staging, fresh);
        fresh.verifyAllMessagesShown();
        EXPECT_EQ(c.tRows, tFlags());
        EXPECT_EQ(c.tRows, fresh.tickedRows(TBox));
        EXPECT_EQ(c.txInForceAfter, staging.state.txInForce);
        EXPECT_EQ(c.categories, tickedCategories(fresh));
        EXPECT_EQ(c.categories.empty() ? Names() : Names{c.categories.back()}, markedCategories(staging));
    }
}

TEST_F(TCategoryRuleTest, TisT1miAndT1aAreJudgedWhenHighest) {
    struct Case {
        Rows ticked;
        const char* solid;
        const char* whole;
        std::vector<Box> warnings;
        Rows tRows;
        Rows sizeRows;  // flags only: the size pane is not open
    };
    // The two notices of a missing size share their text and differ only in the caption, so each
    // case must name the right one.
    const Box missing = {"　サイズ確認！", "　サイズ未入力です"};
    const Box t1aMissing = {"サイズの確認！", "　サイズ未入力です"};
    const Box inSitu = {"チェック確認！", "上皮内癌　にチェック済み"};
    const Box minimal = {"チェック確認！", "微少浸潤腺癌　にチェック済み"};
    // Only the highest of rows 3 to 5 is judged. If it is row 3, a missing size warns but keeps
    // the tick, while row 4 or 5 loses it. Row 5 needs a given solid part of at most 10, and even
    // then yields to a ticked row 2, 3 or 4: rows 2 and 5 at 8 / 20 end as row 2. A higher row
    // such as 7 or 24 clears the lower ones without a warning. A fitting row 3 or 4 also sets size
    // flag 1 or 2.
    const Case cases[] = {
        // Tis of the pulmonary type
        {{3}, "0", "30", {}, {3}, {1}},
        {{3}, "1", "20", {{"　サイズ確認！", "充実成分径：1　全体径：20"}}, {}, {}},
        {{3}, "0", "31", {{"　サイズ確認！", "充実成分径：0　全体径：31"}}, {}, {}},
        {{3}, "", "", {missing}, {3}, {}},
        {{3}, "0", "", {missing}, {3}, {}},
        // T1mi
        {{4}, "5", "30", {}, {4}, {2}},
        {{4}, "1", "10", {}, {4}, {2}},
        // no solid part: the pulmonary Tis, not T1mi
        {{4}, "0", "10", {{"サイズの確認！", "充実成分径：0　全体径：10"}}, {}, {}},
        {{4}, "0", "20", {{"サイズの確認！", "充実成分径：0　全体径：20"}}, {}, {}},
        {{4}, "6", "30", {{"サイズの確認！", "充実成分径：6　全体径：30"}}, {}, {}},
        {{4}, "5", "31", {{"サイズの確認！", "充実成分径：5　全体径：31"}}, {}, {}},
        {{4}, "", "", {missing}, {}, {}},
        {{4}, "3", "", {missing}, {}, {}},
        {{3, 4}, "", "", {missing}, {3}, {}},  // row 203 is not judged
        // T1a: the whole diameter plays no part
        {{5}, "10", "", {}, {5}, {}},
        {{5}, "0", "90", {}, {5}, {}},
        {{5}, "11", "40", {{"サイズの確認！", "充実成分径：11"}}, {}, {}},
        {{5}, "", "20", {t1aMissing}, {}, {}},
        {{2, 5}, "8", "20", {inSitu}, {2}, {}},
        {{3, 5}, "8", "20", {inSitu}, {3}, {}},
        {{4, 5}, "8", "20", {minimal}, {4}, {}},
        {{2, 3, 4, 5}, "12", "", {{"サイズの確認！", "充実成分径：12"}}, {2, 3, 4}, {}},
        // Tis alone and the rows above T1a
        {{2}, "", "", {}, {2}, {}},
        {{2, 3, 4, 5, 7}, "", "", {}, {7}, {}},
        {{3, 24}, "0", "20", {}, {24}, {}},
    };
    for (const Case& c : cases) {
        std::string ticked;
        for (int row : c.ticked) ticked += std::to_string(row) + " ";
        SCOPED_TRACE("rows " + ticked + "solid \"" + c.solid + "\" whole \"" + c.whole + "\"");
        BuildCatalogue(staging, eighthEdition);
        FakePort fresh;
        setSizes(c.solid, c.whole);
        expectWarnings(fresh, c.warnings);
        for (int row : c.ticked) fresh.tick(TBox, row);
        confirmTDescriptors(staging, fresh);
        fresh.verifyAllMessagesShown();
        EXPECT_EQ(c.tRows, tFlags());
        // A tick that was refused has to leave the box on screen as well as the flag, or the next
        // confirm would read it again.
        EXPECT_EQ(c.tRows, fresh.tickedRows(TBox));
        EXPECT_EQ(c.sizeRows, sizeFlags());
        EXPECT_EQ(Rows(), fresh.tickedRows(SizeBox));
    }
}

TEST_F(TCategoryRuleTest, SizesTextJoinsBothDiameters) {
    // The text is taken from the message table, so its wording and its places for the values are
    // tested together. Empty values leave the labels standing with nothing after them.
    const char* sizesText = messageNamed(SizesDoNotFitWarning).text;
    EXPECT_TEXT_EQ("充実成分径：12　全体径：30", filledText(sizesText, "12", "30"));
    EXPECT_TEXT_EQ("充実成分径：　全体径：", filledText(sizesText, "", ""));
}

}  // namespace
}  // namespace qorvex
