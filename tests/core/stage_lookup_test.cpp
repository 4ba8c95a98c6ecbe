#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "staging/catalogue.h"
#include "staging/stage_lookup.h"
#include "tests/sjis.h"

namespace qorvex {
namespace {

// Keeps every report as one line: "T 27", "N 23", "found 13 TNM*" (the
// cells: T, N, M, * for the stage label).
class RecordingPainter : public MarkPainter {
public:
    void MarkMatch(int row, StageColumn column) override {
        marks.push_back(std::string(column == TColumn ? "T " : "N ") + std::to_string(row));
    }
    void MarkFound(int row, unsigned cells) override {
        std::string cellNames;
        if (cells & TCell) cellNames += "T";
        if (cells & NCell) cellNames += "N";
        if (cells & MCell) cellNames += "M";
        if (cells & StageLabelCell) cellNames += "*";
        marks.push_back("found " + std::to_string(row) + " " + cellNames);
    }
    std::vector<std::string> marks;
};

class StageLookupTest : public ::testing::Test {
protected:
    void SetUp() { BuildCatalogue(staging); }

    void lookUp(const Text& t, const Text& n, const Text& m) {
        staging.state.tCategory = t;
        staging.state.nCategory = n;
        staging.state.mCategory = m;
        painter.marks.clear();
        LookUpStage(staging, painter);
    }

    Staging staging;
    RecordingPainter painter;
};

TEST_F(StageLookupTest, M1RowIsFoundByItsMCellAloneWithoutTOrNMarks) {
    lookUp("T2a", "N1", "M1b");
    EXPECT_TRUE(staging.state.stageFound);
    EXPECT_TEXT_EQ("ⅣA期", staging.state.stageText);
    EXPECT_EQ(std::vector<std::string>({"found 34 M*"}), painter.marks);
}

TEST_F(StageLookupTest, MarksEveryMatchingCellAndTheFoundRowInDescendingOrder) {
    const std::vector<std::string> expected = {
        "T 27", "N 23",          "N 21", "T 19", "N 14", "T 13",
        "N 13", "found 13 TNM*", "N 12", "N 11", "N 10", "T 8",
    };
    lookUp("T2a", "N1", "M0");
    EXPECT_TRUE(staging.state.stageFound);
    EXPECT_TEXT_EQ("ⅡＢ期", staging.state.stageText);
    EXPECT_EQ(expected, painter.marks);

    // A repaint repeats the same lookup with the same outcome.
    staging.state.stageText = "stage: ...";
    lookUp("T2a", "N1", "M0");
    EXPECT_TRUE(staging.state.stageFound);
    EXPECT_TEXT_EQ("ⅡＢ期", staging.state.stageText);
    EXPECT_EQ(expected, painter.marks);
}

TEST_F(StageLookupTest, T1WithN0IsStageIA) {
    lookUp("T1", "N0", "M0");
    EXPECT_TRUE(staging.state.stageFound);
    EXPECT_TEXT_EQ("ⅠＡ期", staging.state.stageText);
    EXPECT_EQ(std::vector<std::string>({"N 22", "N 15", "N 9", "N 8", "N 7", "N 6", "N 5", "N 4", "T 3",
                                        "N 3", "found 3 TNM*", "N 2", "N 1"}),
              painter.marks);
}

TEST_F(StageLookupTest, UnmatchedCombinationLeavesTheStageTextAsItWas) {
    staging.state.stageFound = true;
    staging.state.stageText = "ⅠＡ期 T1 N0 M0";
    lookUp("Tis", "N1", "M0");
    EXPECT_FALSE(staging.state.stageFound);
    EXPECT_TEXT_EQ("ⅠＡ期 T1 N0 M0", staging.state.stageText);
    EXPECT_EQ(std::vector<std::string>({"N 23", "N 21", "N 14", "N 13", "N 12", "N 11", "N 10", "T 2"}),
              painter.marks);
}

TEST_F(StageLookupTest, AnyMCategoryOtherThanM1IsLookedUpAsM0) {
    lookUp("T3", "N2", "M0");
    const std::vector<std::string> m0Marks = painter.marks;
    ASSERT_TRUE(staging.state.stageFound);
    EXPECT_TEXT_EQ("ⅢＢ期", staging.state.stageText);

    const char* const otherCategories[] = {"", "M1", "m1b", "M1b ", "Ｍ１ｂ", "MX"};
    for (const char* m : otherCategories) {
        staging.state.stageText.clear();
        lookUp("T3", "N2", m);
        EXPECT_TRUE(staging.state.stageFound) << "mCategory \"" << toUtf8(m) << "\"";
        EXPECT_TEXT_EQ("ⅢＢ期", staging.state.stageText) << "mCategory \"" << toUtf8(m) << "\"";
        EXPECT_EQ(m0Marks, painter.marks) << "mCategory \"" << toUtf8(m) << "\"";
    }
}

struct StageCase {
    const char* t;
    const char* n;
    const char* m;
    const char* stage;
};

// The stage table row by row, as the stage window lists it.
const StageCase stageCases[stageRowCount + 1] = {
    {"", "", "", ""},
    {"TX", "N0", "M0", "潜伏癌"},
    {"Tis", "N0", "M0", "　０期"},
    {"T1", "N0", "M0", "ⅠＡ期"},
    {"T1mi", "N0", "M0", "　ⅠA1期"},
    {"T1a", "N0", "M0", "　ⅠA1期"},
    {"T1b", "N0", "M0", "　ⅠA2期"},
    {"T1c", "N0", "M0", "　ⅠA3期"},
    {"T2a", "N0", "M0", "ⅠＢ期"},
    {"T2b", "N0", "M0", "ⅡＡ期"},
    {"T1a", "N1", "M0", "ⅡＢ期"},
    {"T1b", "N1", "M0", "ⅡＢ期"},
    {"T1c", "N1", "M0", "ⅡＢ期"},
    {"T2a", "N1", "M0", "ⅡＢ期"},
    {"T2b", "N1", "M0", "ⅡＢ期"},
    {"T3", "N0", "M0", "ⅡＢ期"},
    {"T1a", "N2", "M0", "ⅢＡ期"},
    {"T1b", "N2", "M0", "ⅢＡ期"},
    {"T1c", "N2", "M0", "ⅢＡ期"},
    {"T2a", "N2", "M0", "ⅢＡ期"},
    {"T2b", "N2", "M0", "ⅢＡ期"},
    {"T3", "N1", "M0", "ⅢＡ期"},
    {"T4", "N0", "M0", "ⅢＡ期"},
    {"T4", "N1", "M0", "ⅢＡ期"},
    {"T1a", "N3", "M0", "ⅢＢ期"},
    {"T1b", "N3", "M0", "ⅢＢ期"},
    {"T1c", "N3", "M0", "ⅢＢ期"},
    {"T2a", "N3", "M0", "ⅢＢ期"},
    {"T2b", "N3", "M0", "ⅢＢ期"},
    {"T3", "N2", "M0", "ⅢＢ期"},
    {"T4", "N2", "M0", "ⅢＢ期"},
    {"T3", "N3", "M0", "ⅢＣ期"},
    {"T4", "N3", "M0", "ⅢＣ期"},
    {"AnyT", "AnyN", "M1a", "ⅣA期"},
    {"AnyT", "AnyN", "M1b", "ⅣA期"},
    {"AnyT", "AnyN", "M1c", "ⅣB期"},
};

TEST_F(StageLookupTest, EveryRowIsFoundForItsOwnCategories) {
    for (int row = 1; row <= stageRowCount; row++) {
        const StageCase& c = stageCases[row];
        staging.state.stageText.clear();
        lookUp(c.t, c.n, c.m);
        EXPECT_TRUE(staging.state.stageFound) << "row " << row;
        EXPECT_TEXT_EQ(c.stage, staging.state.stageText) << "row " << row;

        std::string found = "found " + std::to_string(row) + (row >= 33 ? " M*" : " TNM*");
        int foundReports = 0;
        for (const std::string& mark : painter.marks) {
            if (mark.compare(0, 6, "found ") == 0) {
                EXPECT_EQ(found, mark) << "row " << row;
                foundReports++;
            }
        }
        EXPECT_EQ(1, foundReports) << "row " << row;
    }
}

}  // namespace
}  // namespace qorvex
