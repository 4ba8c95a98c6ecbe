#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "staging/catalogue.h"
#include "staging/stage_lookup.h"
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

TEST_F(StageLookupTest, M1RowIsFoundByItsMCellAloneWithoutTOrNMarks) {
    lookUp("T2a", "N1", "M1b");
    EXPECT_TRUE(found());
    EXPECT_TEXT_EQ("ⅣA期", foundStage());
    EXPECT_EQ(std::vector<std::string>({"found 34 M*"}), marks);
}

TEST_F(StageLookupTest, MarksEveryMatchingCellAndTheFoundRowInDescendingOrder) {
    const std::vector<std::string> expected = {
        "T 27", "N 23",          "N 21", "T 19", "N 14", "T 13",
        "N 13", "found 13 TNM*", "N 12", "N 11", "N 10", "T 8",
    };
    lookUp("T2a", "N1", "M0");
    EXPECT_TRUE(found());
    EXPECT_TEXT_EQ("ⅡＢ期", foundStage());
    EXPECT_EQ(expected, marks);

    // The lookup reads the case and changes nothing of it.
    EXPECT_FALSE(stageFound(staging.state));
    lookUp("T2a", "N1", "M0");
    EXPECT_EQ(expected, marks);
}

TEST_F(StageLookupTest, T1WithN0IsStageIA) {
    lookUp("T1", "N0", "M0");
    EXPECT_TRUE(found());
    EXPECT_TEXT_EQ("ⅠＡ期", foundStage());
    EXPECT_EQ(std::vector<std::string>({"N 22", "N 15", "N 9", "N 8", "N 7", "N 6", "N 5", "N 4", "T 3",
                                        "N 3", "found 3 TNM*", "N 2", "N 1"}),
              marks);
}

TEST_F(StageLookupTest, UnmatchedCombinationFindsNoRowAndKeepsItsMatches) {
    lookUp("Tis", "N1", "M0");
    EXPECT_FALSE(found());
    EXPECT_EQ(0u, match.foundCells);
    EXPECT_EQ(std::vector<std::string>({"N 23", "N 21", "N 14", "N 13", "N 12", "N 11", "N 10", "T 2"}),
              marks);
}

TEST_F(StageLookupTest, AnyMCategoryOtherThanM1IsLookedUpAsM0) {
    lookUp("T3", "N2", "M0");
    const std::vector<std::string> m0Marks = marks;
    ASSERT_TRUE(found());
    EXPECT_TEXT_EQ("ⅢＢ期", foundStage());

    const char* const otherCategories[] = {"", "M1", "m1b", "M1b ", "Ｍ１ｂ", "MX"};
    for (const char* m : otherCategories) {
        lookUp("T3", "N2", m);
        EXPECT_TRUE(found()) << "mCategory \"" << toUtf8(m) << "\"";
        EXPECT_TEXT_EQ("ⅢＢ期", foundStage()) << "mCategory \"" << toUtf8(m) << "\"";
        EXPECT_EQ(m0Marks, marks) << "mCategory \"" << toUtf8(m) << "\"";
    }
}

// The published stage groups of the 8th edition (AJCC/UICC, IASLC), by
// their usual names.
enum PublishedStage { Occult, Stage0, IA, IA1, IA2, IA3, IB, IIA, IIB, IIIA, IIIB, IIIC, IVA, IVB };

// The label the program shows for each published stage.
const char* labelOf(PublishedStage stage) {
    switch (stage) {
        case Occult: return "潜伏癌";
        case Stage0: return "　０期";
        case IA: return "ⅠＡ期";
        case IA1: return "　ⅠA1期";
        case IA2: return "　ⅠA2期";
        case IA3: return "　ⅠA3期";
        case IB: return "ⅠＢ期";
        case IIA: return "ⅡＡ期";
        case IIB: return "ⅡＢ期";
        case IIIA: return "ⅢＡ期";
        case IIIB: return "ⅢＢ期";
        case IIIC: return "ⅢＣ期";
        case IVA: return "ⅣA期";
        case IVB: return "ⅣB期";
    }
    return "";
}

const char* const nColumns[4] = {"N0", "N1", "N2", "N3"};

// M0: T x N -> stage, as the published table prints it.
struct PublishedRow {
    const char* t;
    PublishedStage byN[4];
};

const PublishedRow publishedM0Table[] = {
    {"T1a", {IA1, IIB, IIIA, IIIB}},  {"T1b", {IA2, IIB, IIIA, IIIB}}, {"T1c", {IA3, IIB, IIIA, IIIB}},
    {"T2a", {IB, IIB, IIIA, IIIB}},   {"T2b", {IIA, IIB, IIIA, IIIB}}, {"T3", {IIB, IIIA, IIIB, IIIC}},
    {"T4", {IIIA, IIIA, IIIB, IIIC}},
};

// The N0 groups beside the matrix: occult carcinoma, carcinoma in situ, a T1
// whose size is not known to its band, and minimally invasive carcinoma.
struct PublishedCase {
    const char* t;
    const char* n;
    PublishedStage stage;
};

const PublishedCase publishedN0Groups[] = {
    {"TX", "N0", Occult},
    {"Tis", "N0", Stage0},
    {"T1", "N0", IA},
    {"T1mi", "N0", IA1},
};

// Every T category the boxes can give.
const char* const tCategories[] = {"TX", "Tis", "T1", "T1mi", "T1a", "T1b", "T1c", "T2a", "T2b", "T3", "T4"};

// Looks up t, n, m and checks the stage, and that exactly one row was marked
// found, a row that holds the categories looked up.
void expectPublishedStage(StageLookupTest& test, const Text& t, const Text& n, const Text& m,
                          PublishedStage stage) {
    SCOPED_TRACE(toUtf8(t + " " + n + " " + m));
    test.lookUp(t, n, m);
    EXPECT_TRUE(test.found());
    EXPECT_TEXT_EQ(labelOf(stage), test.foundStage());

    int foundReports = 0;
    for (const std::string& mark : test.marks) {
        if (mark.compare(0, 6, "found ") != 0) continue;
        foundReports++;
        int row = std::stoi(mark.substr(6));
        ASSERT_GE(row, 1);
        ASSERT_LE(row, test.staging.edition->stageRowCount);
        const StageRow& found = test.staging.stageTable.stageRows[row];
        EXPECT_TEXT_EQ(labelOf(stage), found.stage);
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

TEST_F(StageLookupTest, M0GivesThePublishedStageOfEveryTAndN) {
    for (const PublishedRow& published : publishedM0Table)
        for (int n = 0; n < 4; n++)
            expectPublishedStage(*this, published.t, nColumns[n], "M0", published.byN[n]);
}

TEST_F(StageLookupTest, OccultStage0AndIAGroupsWithN0) {
    for (const PublishedCase& published : publishedN0Groups)
        expectPublishedStage(*this, published.t, published.n, "M0", published.stage);
}

TEST_F(StageLookupTest, M1aAndM1bAreIVAAndM1cIsIVBWhateverTAndNAre) {
    for (const char* t : tCategories) {
        for (const char* n : nColumns) {
            expectPublishedStage(*this, t, n, "M1a", IVA);
            expectPublishedStage(*this, t, n, "M1b", IVA);
            expectPublishedStage(*this, t, n, "M1c", IVB);
        }
    }
}

// TX, Tis, T1 and T1mi are grouped with N0 only; with nodes they stay
// unstaged, and so does any T that is not a category of the table.
TEST_F(StageLookupTest, NoGroupForTheN0OnlyCategoriesWithNodes) {
    const char* const n0Only[] = {"TX", "Tis", "T1", "T1mi"};
    for (const char* t : n0Only) {
        for (int n = 1; n < 4; n++) {
            SCOPED_TRACE(std::string(t) + " " + nColumns[n]);
            lookUp(t, nColumns[n], "M0");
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

const char* const ninthNColumns[5] = {"N0", "N1", "N2a", "N2b", "N3"};

// The 9th edition, M0: T x N -> stage, as the Japan Lung Cancer Society's
// table "TNM臨床病期分類（暫定UICC-9版）" prints it.
struct NinthPublishedRow {
    const char* t;
    PublishedStage byN[5];
};

const NinthPublishedRow ninthPublishedM0Table[] = {
    {"T1a", {IA1, IIA, IIB, IIIA, IIIB}},   {"T1b", {IA2, IIA, IIB, IIIA, IIIB}},
    {"T1c", {IA3, IIA, IIB, IIIA, IIIB}},   {"T2a", {IB, IIB, IIIA, IIIB, IIIB}},
    {"T2b", {IIA, IIB, IIIA, IIIB, IIIB}},  {"T3", {IIB, IIIA, IIIA, IIIB, IIIC}},
    {"T4", {IIIA, IIIA, IIIB, IIIB, IIIC}},
};

TEST_F(NinthStageLookupTest, M0GivesThePublishedStageOfEveryTAndN) {
    for (const NinthPublishedRow& published : ninthPublishedM0Table)
        for (int n = 0; n < 5; n++)
            expectPublishedStage(*this, published.t, ninthNColumns[n], "M0", published.byN[n]);
}

TEST_F(NinthStageLookupTest, KeepsTheOccultStage0AndIAGroupsWithN0) {
    for (const PublishedCase& published : publishedN0Groups)
        expectPublishedStage(*this, published.t, published.n, "M0", published.stage);
}

TEST_F(NinthStageLookupTest, M1aAndM1bAreIVAAndM1c1AndM1c2AreIVBWhateverTAndNAre) {
    for (const char* t : tCategories) {
        for (const char* n : ninthNColumns) {
            expectPublishedStage(*this, t, n, "M1a", IVA);
            expectPublishedStage(*this, t, n, "M1b", IVA);
            expectPublishedStage(*this, t, n, "M1c1", IVB);
            expectPublishedStage(*this, t, n, "M1c2", IVB);
        }
    }
}

// The 8th's undivided N2 and M1c are no categories of the 9th: N2 stays
// unstaged, M1c is looked up as M0 like any other unknown M.
TEST_F(NinthStageLookupTest, NoGroupForTheN0OnlyCategoriesWithNodesNorForTheUndividedN2) {
    const char* const n0Only[] = {"TX", "Tis", "T1", "T1mi"};
    for (const char* t : n0Only) {
        for (int n = 1; n < 5; n++) {
            SCOPED_TRACE(std::string(t) + " " + ninthNColumns[n]);
            lookUp(t, ninthNColumns[n], "M0");
            EXPECT_FALSE(found());
        }
    }
    lookUp("T2", "N0", "M0");
    EXPECT_FALSE(found());
    lookUp("T1a", "N2", "M0");
    EXPECT_FALSE(found());

    lookUp("T1a", "N0", "M1c");
    EXPECT_TRUE(found());
    EXPECT_TEXT_EQ(labelOf(IA1), foundStage());
}

}  // namespace
}  // namespace qorvex
