#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "staging/catalogue.h"
#include "staging/stage_lookup.h"
#include "tests/published/published_tnm.h"
#include "tests/sjis.h"

namespace qorvex {
namespace {

// The match as one line per marked row, from the last row up: "T 27",
// "N 23", "found 13 TNM*" (the cells: T, N, M, * for the stage label).
std::vector<std::string> marksOf(const StageMatch& match, const Edition& edition) {
    std::vector<std::string> marks;
    std::string cellNames;
    if (match.foundCells & TCell) cellNames += "T";
    if (match.foundCells & NCell) cellNames += "N";
    if (match.foundCells & MCell) cellNames += "M";
    if (match.foundCells & StageLabelCell) cellNames += "*";
    std::string found = "found " + std::to_string(match.foundRow) + " " + cellNames;
    for (int row = edition.stageRowCount; row >= 1; row--) {
        if (match.tMatches[row]) marks.push_back("T " + std::to_string(row));
        if (match.nMatches[row]) marks.push_back("N " + std::to_string(row));
        if (match.foundRow == row) marks.push_back(found);
    }
    return marks;
}

class StageLookupTest : public ::testing::Test {
public:
    void SetUp() { BuildCatalogue(staging, eighthEdition); }

    void lookUp(const Text& t, const Text& n, const Text& m) {
        staging.state.tCategory = categoryRowNamed(*staging.edition, t);
        staging.state.nCategory = categoryRowNamed(*staging.edition, n);
        staging.state.mCategory = categoryRowNamed(*staging.edition, m);
        match = LookUpStage(staging);
        marks = marksOf(match, *staging.edition);
    }
    bool found() const { return match.foundRow != 0; }
    Text foundStage() const { return found() ? staging.stageTable.stageRows[match.foundRow].stage : Text(); }

    Staging staging;
    StageMatch match;
    std::vector<std::string> marks;
};

// The published stage of t, n, m: the label of the published table's row
// that holds them, "" for none.
const char* publishedStageOf(const Staging& staging, const Text& t, const Text& n, const Text& m) {
    const PublishedEdition& edition = publishedEdition(staging.edition->number);
    int row = publishedStageRow(edition, t.c_str(), n.c_str(), m.c_str());
    return row ? edition.stageRows[row - 1].stage : "";
}

// The published categories of a group ('T', 'N' or 'M') of the case's
// edition, in their published order.
std::vector<Text> publishedCategories(const Staging& staging, char group) {
    const PublishedEdition& edition = publishedEdition(staging.edition->number);
    std::vector<Text> names;
    for (int row = 0; row < edition.categoryRowCount; row++)
        if (edition.categoryRows[row].category[0] == group)
            names.push_back(edition.categoryRows[row].category);
    return names;
}

// TX, Tis, T1 (not split by size) and T1mi are grouped with N0 alone.
const char* const n0Only[] = {"TX", "Tis", "T1", "T1mi"};

bool isN0Only(const Text& t) {
    for (const char* n0OnlyT : n0Only)
        if (t == n0OnlyT) return true;
    return false;
}

// The marks the lookup must give, from the published table, last row up:
// for an M1 category the row that lists it alone, by its M cell; else every
// M0 row whose T cell, whose N cell or whose three cells hold the case's.
std::vector<std::string> publishedMarks(const Staging& staging, const Text& t, const Text& n, const Text& m) {
    const PublishedEdition& edition = publishedEdition(staging.edition->number);
    std::vector<std::string> marks;
    for (int row = edition.stageRowCount; row >= 1; row--) {
        const PublishedStageRow& published = edition.stageRows[row - 1];
        if (m != "M0" && m == published.m)
            return std::vector<std::string>(1, "found " + std::to_string(row) + " M*");
    }
    for (int row = edition.stageRowCount; row >= 1; row--) {
        const PublishedStageRow& published = edition.stageRows[row - 1];
        if (Text(published.m) != "M0") continue;
        if (t == published.t) marks.push_back("T " + std::to_string(row));
        if (n == published.n) marks.push_back("N " + std::to_string(row));
        if (t == published.t && n == published.n) marks.push_back("found " + std::to_string(row) + " TNM*");
    }
    return marks;
}

TEST_F(StageLookupTest, M1RowIsFoundByItsMCellAloneWithoutTOrNMarks) {
    lookUp("T2a", "N1", "M1b");
    EXPECT_TRUE(found());
    EXPECT_TEXT_EQ(publishedStageOf(staging, "T2a", "N1", "M1b"), foundStage());
    EXPECT_EQ(publishedMarks(staging, "T2a", "N1", "M1b"), marks);
    EXPECT_EQ(1u, marks.size());
}

TEST_F(StageLookupTest, MarksEveryMatchingCellAndTheFoundRowInDescendingOrder) {
    const std::vector<std::string> expected = publishedMarks(staging, "T2a", "N1", "M0");
    lookUp("T2a", "N1", "M0");
    EXPECT_TRUE(found());
    EXPECT_TEXT_EQ(publishedStageOf(staging, "T2a", "N1", "M0"), foundStage());
    EXPECT_EQ(expected, marks);

    // The lookup reads the case and changes nothing of it.
    EXPECT_FALSE(stageFound(staging.state));
    lookUp("T2a", "N1", "M0");
    EXPECT_EQ(expected, marks);
}

TEST_F(StageLookupTest, T1WithN0IsStageIA) {
    lookUp("T1", "N0", "M0");
    EXPECT_TRUE(found());
    EXPECT_TEXT_EQ(publishedStageOf(staging, "T1", "N0", "M0"), foundStage());
    EXPECT_EQ(publishedMarks(staging, "T1", "N0", "M0"), marks);
}

TEST_F(StageLookupTest, UnmatchedCombinationFindsNoRowAndKeepsItsMatches) {
    lookUp("Tis", "N1", "M0");
    EXPECT_FALSE(found());
    EXPECT_EQ(0u, match.foundCells);
    EXPECT_EQ(publishedMarks(staging, "Tis", "N1", "M0"), marks);
    EXPECT_FALSE(marks.empty());
}

TEST_F(StageLookupTest, AnyMCategoryOtherThanM1IsLookedUpAsM0) {
    lookUp("T3", "N2", "M0");
    const std::vector<std::string> m0Marks = marks;
    ASSERT_TRUE(found());
    EXPECT_TEXT_EQ(publishedStageOf(staging, "T3", "N2", "M0"), foundStage());

    const char* const otherCategories[] = {"", "M1", "m1b", "M1b ", "Ｍ１ｂ", "MX"};
    for (const char* m : otherCategories) {
        lookUp("T3", "N2", m);
        EXPECT_TRUE(found()) << "mCategory \"" << toUtf8(m) << "\"";
        EXPECT_TEXT_EQ(publishedStageOf(staging, "T3", "N2", "M0"), foundStage())
            << "mCategory \"" << toUtf8(m) << "\"";
        EXPECT_EQ(m0Marks, marks) << "mCategory \"" << toUtf8(m) << "\"";
    }
}

// Looks up t, n, m and checks the stage the published table gives them, and
// that exactly one row was marked found, a row that holds the categories
// looked up.
void expectPublishedStage(StageLookupTest& test, const Text& t, const Text& n, const Text& m) {
    SCOPED_TRACE(toUtf8(t + " " + n + " " + m));
    const char* stage = publishedStageOf(test.staging, t, n, m);
    ASSERT_STRNE("", stage) << "the published table stages every combination looked up here";
    test.lookUp(t, n, m);
    EXPECT_TRUE(test.found());
    EXPECT_TEXT_EQ(stage, test.foundStage());

    int foundReports = 0;
    for (const std::string& mark : test.marks) {
        if (mark.compare(0, 6, "found ") != 0) continue;
        foundReports++;
        int row = std::stoi(mark.substr(6));
        ASSERT_GE(row, 1);
        ASSERT_LE(row, test.staging.edition->stageRowCount);
        const StageRow& found = test.staging.stageTable.stageRows[row];
        EXPECT_TEXT_EQ(stage, found.stage);
        if (m == "M0") {
            EXPECT_EQ(" TNM*", mark.substr(mark.find(' ', 6)));
            EXPECT_TEXT_EQ(t, stageCellText(*test.staging.edition, found.t, true));
            EXPECT_TEXT_EQ(n, stageCellText(*test.staging.edition, found.n, false));
        } else {
            EXPECT_EQ(" M*", mark.substr(mark.find(' ', 6)));
            EXPECT_TEXT_EQ(m, stageCellText(*test.staging.edition, found.m, false));
        }
    }
    EXPECT_EQ(1, foundReports);
}

// Every T split by size (and T3, T4) beside every N category: the published
// M0 table, each cell.
void expectEveryM0Cell(StageLookupTest& test) {
    for (const Text& t : publishedCategories(test.staging, 'T')) {
        if (isN0Only(t) || t == "T2") continue;
        for (const Text& n : publishedCategories(test.staging, 'N')) expectPublishedStage(test, t, n, "M0");
    }
}

// Every T category the boxes can give (all but the lone T2) beside every N
// and every M1 category: the M1 rows, whatever T and N.
void expectEveryM1Row(StageLookupTest& test) {
    for (const Text& t : publishedCategories(test.staging, 'T')) {
        if (t == "T2") continue;
        for (const Text& n : publishedCategories(test.staging, 'N'))
            for (const Text& m : publishedCategories(test.staging, 'M'))
                if (m != "M0") expectPublishedStage(test, t, n, m);
    }
}

TEST_F(StageLookupTest, M0GivesThePublishedStageOfEveryTAndN) {
    expectEveryM0Cell(*this);
}

TEST_F(StageLookupTest, OccultStage0AndIAGroupsWithN0) {
    for (const char* t : n0Only) expectPublishedStage(*this, t, "N0", "M0");
}

TEST_F(StageLookupTest, M1aAndM1bAreIVAAndM1cIsIVBWhateverTAndNAre) {
    expectEveryM1Row(*this);
}

// TX, Tis, T1 and T1mi are grouped with N0 only; with nodes they stay
// unstaged, and so does any T that is not a category of the table.
TEST_F(StageLookupTest, NoGroupForTheN0OnlyCategoriesWithNodes) {
    for (const char* t : n0Only) {
        for (const Text& n : publishedCategories(staging, 'N')) {
            if (n == "N0") continue;
            SCOPED_TRACE(std::string(t) + " " + n);
            lookUp(t, n, "M0");
            EXPECT_FALSE(found());
        }
    }
    lookUp("T2", "N0", "M0");
    EXPECT_FALSE(found());
}

class NinthStageLookupTest : public StageLookupTest {
public:
    void SetUp() { BuildCatalogue(staging, ninthEdition); }
};

TEST_F(NinthStageLookupTest, M0GivesThePublishedStageOfEveryTAndN) {
    expectEveryM0Cell(*this);
}

TEST_F(NinthStageLookupTest, KeepsTheOccultStage0AndIAGroupsWithN0) {
    for (const char* t : n0Only) expectPublishedStage(*this, t, "N0", "M0");
}

TEST_F(NinthStageLookupTest, M1aAndM1bAreIVAAndM1c1AndM1c2AreIVBWhateverTAndNAre) {
    expectEveryM1Row(*this);
}

// The 8th's undivided N2 and M1c are no categories of the 9th: N2 stays
// unstaged, M1c is looked up as M0 like any other unknown M.
TEST_F(NinthStageLookupTest, NoGroupForTheN0OnlyCategoriesWithNodesNorForTheUndividedN2) {
    for (const char* t : n0Only) {
        for (const Text& n : publishedCategories(staging, 'N')) {
            if (n == "N0") continue;
            SCOPED_TRACE(std::string(t) + " " + n);
            lookUp(t, n, "M0");
            EXPECT_FALSE(found());
        }
    }
    lookUp("T2", "N0", "M0");
    EXPECT_FALSE(found());
    lookUp("T1a", "N2", "M0");
    EXPECT_FALSE(found());

    lookUp("T1a", "N0", "M1c");
    EXPECT_TRUE(found());
    EXPECT_TEXT_EQ(publishedStageOf(staging, "T1a", "N0", "M0"), foundStage());
}

}  // namespace
}  // namespace qorvex
