/*
 * Checks the tables and the starting state that BuildCatalogue puts into a Staging for the eighth
 * edition: ticks, codes, labels, code lists and stage rows, with the pixel places that belong to
 * the rows. The fixture builds the case before each test, and the tests then read it or, in the
 * last one, alter it and build again. Rows count from 1 in the tables, while the published arrays
 * that supply expected wording count from 0, so index i there answers to row i + 1. The ninth
 * edition appears just in the search by category name, which needs an Edition and no built case.
 */
#include "staging/catalogue.h"

#include <gtest/gtest.h>

#include <vector>

#include "app/main_window_content.h"
#include "panes/pane_layout.h"
#include "tests/published/published_tnm.h"
#include "tests/sjis.h"

namespace qorvex {
namespace {

class CatalogueTest : public ::testing::Test {
protected:
    // GoogleTest makes a new fixture object for each test, so a tick or size set in one test can't
    // reach another.
    void SetUp() { BuildCatalogue(staging, eighthEdition); }
    Staging staging;
};

TEST_F(CatalogueTest, StartsWithOnlyN0AndM0TickedAndInForce) {
    const DescriptorCatalogue& catalogue = staging.catalogue;
    for (int row = 1; row <= sizeRowCount; row++) EXPECT_FALSE(catalogue.sizeRows[row].ticked);
    for (int row = 1; row <= tRowCount; row++) EXPECT_FALSE(catalogue.tRows[row].ticked);
    // Row 2 of the N table is N0 (code 302) and row 1 of the M table is M0 (code 401), hence the
    // different row numbers in the two loops.
    for (int row = 1; row <= eighthEdition.nRowCount; row++)
        EXPECT_EQ(row == 2, catalogue.nRows[row].ticked) << "N row " << row;
    for (int row = 1; row <= eighthEdition.mRowCount; row++)
        EXPECT_EQ(row == 1, catalogue.mRows[row].ticked) << "M row " << row;

    // The flags in the state are held apart from the ticks above, so both are checked: a start
    // where they disagreed would show N0 ticked without its being in force, or the reverse.
    const StagingState& state = staging.state;
    EXPECT_TRUE(state.n0InForce);
    EXPECT_TRUE(state.m0InForce);
    EXPECT_FALSE(state.txInForce);
    EXPECT_FALSE(state.nxInForce);
    EXPECT_TEXT_EQ("", solidSizeText(state));
    EXPECT_TEXT_EQ("", wholeSizeText(state));
    EXPECT_EQ(0, state.solidSizeMm);
    EXPECT_EQ(0, state.wholeSizeMm);
    EXPECT_FALSE(stageFound(state));
    EXPECT_TEXT_EQ("", state.resultText);
    // The category boxes of the case start unticked and unmarked: the start
    // ticks N0 and M0 through the screen.
    for (int row = 1; row <= eighthEdition.categoryRowCount; row++) {
        EXPECT_FALSE(staging.categoryTable.categoryRows[row].ticked) << "category row " << row;
        EXPECT_FALSE(staging.categoryTable.categoryRows[row].marked) << "category row " << row;
    }
}

TEST_F(CatalogueTest, CodesAreHundredTimesTheGroupPlusTheRow) {
    const DescriptorCatalogue& catalogue = staging.catalogue;
    // The hundreds give the group (1 size, 2 T, 3 N, 4 M) and the rest the row: N row 10 is 3 *
    // 100 + 10 = 310.
    EXPECT_EQ(101, catalogue.sizeRows[1].code);
    EXPECT_EQ(109, catalogue.sizeRows[9].code);
    EXPECT_EQ(201, catalogue.tRows[1].code);
    EXPECT_EQ(224, catalogue.tRows[24].code);
    EXPECT_EQ(310, catalogue.nRows[10].code);
    EXPECT_EQ(409, catalogue.mRows[9].code);
}

// Since rows count from 1, 0 is free to mean "no such row", as categoryRowNamed returns it;
// reading row 0 then gives empty texts and no codes.
TEST_F(CatalogueTest, RowZeroOfEveryTableStaysEmpty) {
    const DescriptorCatalogue& catalogue = staging.catalogue;
    EXPECT_EQ(0, catalogue.tRows[0].code);
    EXPECT_FALSE(catalogue.tRows[0].ticked);
    EXPECT_TRUE(staging.categoryTable.categoryRows[0].codes.empty());
    EXPECT_TEXT_EQ("", catalogue.mRows[0].label);
    EXPECT_TEXT_EQ("", staging.categoryTable.categoryRows[0].category);
    EXPECT_TEXT_EQ("", staging.stageTable.stageRows[0].stage);
}

// Labels whose leading blanks or mixed widths the painting and the result
// text depend on.
TEST_F(CatalogueTest, KeepsLabelsWithTheirBlanksAndWidths) {
    const DescriptorCatalogue& catalogue = staging.catalogue;
    EXPECT_TEXT_EQ(publishedSizeLabels[2], catalogue.sizeRows[3].label);
    EXPECT_TEXT_EQ(publishedEighthMLabels[0], catalogue.mRows[1].label);
    EXPECT_TEXT_EQ(publishedEighthMLabels[2], catalogue.mRows[3].label);
    EXPECT_TEXT_EQ(publishedTLabels[3], catalogue.tRows[4].label);
    EXPECT_TEXT_EQ(publishedEighthCategoryRows[4].summary, staging.categoryTable.categoryRows[5].summary);
    EXPECT_EQ(std::vector<int>({201}), staging.categoryTable.categoryRows[1].codes);
    // Row 14 is N1. Its list passes over 305, so the codes of a category need not be consecutive;
    // the comparison also fixes their order.
    EXPECT_EQ(std::vector<int>({303, 304, 306}), staging.categoryTable.categoryRows[14].codes);
    EXPECT_TEXT_EQ(publishedEighthStageRows[5].stage, staging.stageTable.stageRows[6].stage);
    EXPECT_TEXT_EQ(publishedEighthStageRows[12].stage, staging.stageTable.stageRows[13].stage);
    EXPECT_TEXT_EQ(publishedEighthStageRows[34].stage, staging.stageTable.stageRows[35].stage);
}

TEST_F(CatalogueTest, PositionsAreThePanesAndTheCategoryListsPixels) {
    RowPlaces tPlaces = descriptorRowPlaces(eighthEdition, TBox);
    EXPECT_EQ(10, rowPlace(tPlaces, 1));
    EXPECT_EQ(380, rowPlace(tPlaces, 24));
    // Rows stand 20 pixels apart, and 30 where a new block begins, at rows 3, 8, 11, 13 and 17:
    // row 2 is at 90 and row 3 at 120.
    const int categoryY[eighthEdition.categoryRowCount] = {70,  90,  120, 140, 160, 180, 200, 230, 250, 270,
                                                           300, 320, 350, 370, 390, 410, 440, 460, 480, 500};
    for (int row = 1; row <= eighthEdition.categoryRowCount; row++)
        EXPECT_EQ(categoryY[row - 1], categoryRowY(eighthEdition, row)) << "row " << row;
}

TEST_F(CatalogueTest, EveryStagePairOfTheM0RowsIsDistinct) {
    const StageRow* rows = staging.stageTable.stageRows;
    // With no T and N pair repeated among rows 1 to 32, a T and N pair can match at most one M0
    // row, whatever their order. Starting b at a + 1 compares each pair of rows once and no row
    // with itself.
    for (int a = 1; a <= 32; a++) {
        EXPECT_TEXT_EQ("M0", stageCellText(eighthEdition, rows[a].m, false));
        for (int b = a + 1; b <= 32; b++)
            EXPECT_FALSE(rows[a].t == rows[b].t && rows[a].n == rows[b].n) << "rows " << a << " and " << b;
    }
    EXPECT_TEXT_EQ("M1a", stageCellText(eighthEdition, rows[33].m, false));
    EXPECT_TEXT_EQ("M1b", stageCellText(eighthEdition, rows[34].m, false));
    EXPECT_TEXT_EQ("M1c", stageCellText(eighthEdition, rows[35].m, false));
    EXPECT_EQ(anyCategory, rows[34].t);
    EXPECT_EQ(anyCategory, rows[34].n);
    // The same anyCategory value reads "AnyT" or "AnyN" according to the last argument, which is
    // true for the T column.
    EXPECT_TEXT_EQ("AnyT", stageCellText(eighthEdition, rows[34].t, true));
    EXPECT_TEXT_EQ("AnyN", stageCellText(eighthEdition, rows[34].n, false));
}

// A category is found by its name, in the edition that has it.
TEST_F(CatalogueTest, FindsACategoryRowByItsName) {
    struct Case {
        const Edition* edition;
        const char* category;
        int row;
    };
    // Row 0 is the answer for a name the edition lacks and for an empty one. "N2" gives 0 in the
    // ninth edition although "N2b" is found there, so the beginning of a name is not enough.
    const Case cases[] = {
        {&eighthEdition, "TX", 1},   {&eighthEdition, "T4", 12}, {&eighthEdition, "N2", 15},
        {&eighthEdition, "M1c", 20}, {&ninthEdition, "N2b", 16}, {&ninthEdition, "M1c2", 22},
        {&eighthEdition, "N2a", 0},  {&ninthEdition, "N2", 0},   {&eighthEdition, "", 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.row, categoryRowNamed(*c.edition, c.category)) << c.category << " " << c.edition->number;
}

// Which category rows each descriptor code lights: a code is a member of a
// category when its code occurs in the category's code list.
struct Membership {
    int code;
    // The names must stand in the order of the category rows, because the test joins them in that
    // order and compares the whole text.
    const char* categories;  // the categories it belongs to, joined by blanks
};

// A code may light a category together with its subdivision (104 lights T1 and T1b), share one
// with another code (202 and 203 both light Tis), or light none (101, 102, 301).
const Membership memberships[] = {
    {101, ""},       {102, ""},    {103, "T1"}, {104, "T1 T1b"}, {105, "T1 T1c"}, {106, "T2 T2a"},
    {107, "T2 T2b"}, {108, "T3"},  {109, "T4"}, {201, "TX"},     {202, "Tis"},    {203, "Tis"},
    {204, "T1mi"},   {205, "T1a"}, {206, "T2"}, {212, "T3"},     {224, "T4"},     {301, ""},
    {302, "N0"},     {306, "N1"},  {308, "N2"}, {311, "N3"},     {401, "M0"},     {406, "M1a"},
    {407, "M1b"},    {409, "M1c"},
};

// Deriving from CatalogueTest as well brings its SetUp, so the catalogue is built anew for each
// code.
class MembershipTest : public CatalogueTest, public ::testing::WithParamInterface<Membership> {};

TEST_P(MembershipTest, CodeBelongsToItsCategoriesOnly) {
    DescriptorRow row;
    row.code = GetParam().code;
    Text found;
    for (int category = 1; category <= eighthEdition.categoryRowCount; category++) {
        const CategoryRow& categoryRow = staging.categoryTable.categoryRows[category];
        // For code 104 the text grows from "" to "T1" and then "T1 T1b"; comparing it whole
        // catches a category too many as well as one missing.
        if (belongsToCategory(row, categoryRow)) found += (found.empty() ? "" : " ") + categoryRow.category;
    }
    EXPECT_TEXT_EQ(GetParam().categories, found) << "code " << GetParam().code;
}

INSTANTIATE_TEST_SUITE_P(Codes, MembershipTest, ::testing::ValuesIn(memberships));

TEST_F(CatalogueTest, BuildingAgainGivesAFreshCase) {
    staging.catalogue.tRows[5].ticked = true;
    staging.state.solidSizeMm = 40;
    staging.state.nxInForce = true;
    // Here the build meets a case already in use, unlike the one in SetUp; a tick, a diameter and
    // a flag stand for what it must clear.
    BuildCatalogue(staging, eighthEdition);
    EXPECT_FALSE(staging.catalogue.tRows[5].ticked);
    EXPECT_EQ(0, staging.state.solidSizeMm);
    EXPECT_FALSE(staging.state.nxInForce);
}

}  // namespace
}  // namespace qorvex
