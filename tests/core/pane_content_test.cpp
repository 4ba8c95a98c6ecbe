/*
 * Checks what each descriptor pane shows: where its boxes and labels stand, how the labels read,
 * and which ticks and edit texts reach the port when the pane is built. The fixture's tests start
 * from a Staging holding the 8th edition's catalogue, change row flags or state, call a build
 * function with a FakePort and compare what the port recorded. They also follow the in-force flags
 * of the state, because building the T, N or M pane can change them. The last tests leave the
 * panes and work out which part of a painted label lies inside the client area.
 */
#include "panes/pane_content.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/fake_port.h"
#include "tests/published/published_tnm.h"
#include "tests/sjis.h"

namespace qorvex {
namespace {

// Row numbers count from 1, as the catalogue's rows do, and are listed in ascending order.
typedef std::vector<int> Rows;

// GoogleTest makes a new fixture object for each test, so a flag set in one test never reaches the
// next. A test that needs a second start state builds its own Staging and FakePort.
class PaneContentTest : public ::testing::Test {
protected:
    PaneContentTest() { BuildCatalogue(staging, eighthEdition); }

    // It returns a reference, so a flag set through it changes the very catalogue the build
    // functions read.
    DescriptorCatalogue& catalogue() { return staging.catalogue; }

    Staging staging;
    FakePort port;
};

// Boxes and labels of one pane against its rows: same y, box x and label x
// by column, label text the published one (texts[0] is row 1's).
void expectLayout(const std::vector<PaneBox>& boxes, const std::vector<Label>& labels,
                  const char* const* texts, const int* ys, int count, int lastLeftRow, int leftBoxX,
                  int rightBoxX) {
    // The sizes are asserted before any indexing. A failed ASSERT leaves only this helper, not the
    // test that called it, so the caller's later checks still run.
    ASSERT_EQ(static_cast<size_t>(count), boxes.size());
    ASSERT_EQ(static_cast<size_t>(count), labels.size());
    for (int row = 1; row <= count; row++) {
        SCOPED_TRACE(row);
        // In the T pane the last left row is 14: row 14 has its box at x 20 and its label at 40,
        // row 15 its box at 280 and its label at 300.
        int boxX = row <= lastLeftRow ? leftBoxX : rightBoxX;
        EXPECT_EQ(boxX, boxes[row - 1].x);
        EXPECT_EQ(ys[row - 1], boxes[row - 1].y);
        EXPECT_EQ(boxX + 20, labels[row - 1].x);
        EXPECT_EQ(ys[row - 1], labels[row - 1].y);
        EXPECT_TEXT_EQ(texts[row - 1], labels[row - 1].text);
    }
}

TEST_F(PaneContentTest, TPaneHasTwoColumns) {
    // Fourteen places of the left column come first, then ten of the right one, which starts again
    // at 160. The helper reads the list through a pointer by row number, so it must hold tRowCount
    // entries.
    const int ys[] = {10,  40,  60,  90,  120, 160, 180, 200, 230, 250, 280, 300,
                      330, 360, 160, 180, 200, 230, 250, 280, 300, 330, 360, 380};
    expectLayout(paneBoxes(staging, TPane), paneLabels(staging, TPane), publishedTLabels, ys, tRowCount, 14,
                 20, 280);
    // One label is also compared with text written here, so that the published list is not the
    // only witness.
    EXPECT_TEXT_EQ("TX 潜伏癌", paneLabels(staging, TPane)[0].text);
}

TEST_F(PaneContentTest, NMAndSizePanesHaveOneColumn) {
    const int nYs[] = {20, 50, 80, 110, 140, 170, 190, 220, 240, 270, 290};
    const int mYs[] = {20, 60, 90, 120, 150, 180, 220, 260, 290};
    const int sizeYs[] = {70, 100, 130, 150, 170, 200, 220, 250, 280};
    {
        SCOPED_TRACE("N pane");
        // With the row count as the last left row, no row moves to a second column: boxes stand at
        // x 130 and labels at 150.
        expectLayout(paneBoxes(staging, NPane), paneLabels(staging, NPane), publishedEighthNLabels, nYs,
                     eighthEdition.nRowCount, eighthEdition.nRowCount, 130, 130);
    }
    {
        SCOPED_TRACE("M pane");
        expectLayout(paneBoxes(staging, MPane), paneLabels(staging, MPane), publishedEighthMLabels, mYs,
                     eighthEdition.mRowCount, eighthEdition.mRowCount, 130, 130);
    }
    {
        SCOPED_TRACE("size pane");
        expectLayout(paneBoxes(staging, SizePane), paneLabels(staging, SizePane), publishedSizeLabels, sizeYs,
                     sizeRowCount, sizeRowCount, 130, 130);
    }
    // Leading blanks are part of the label and are drawn.
    EXPECT_TEXT_EQ("  _  胸膜の結節", paneLabels(staging, MPane)[2].text);
    // The five blanks in front must survive, since they indent the row under the one above.
    EXPECT_TEXT_EQ("     充実成分径≦1cm", paneLabels(staging, SizePane)[2].text);
}

TEST_F(PaneContentTest, NoPaneHasNeitherBoxesNorLabels) {
    EXPECT_TRUE(paneBoxes(staging, NoPane).empty());
    EXPECT_TRUE(paneLabels(staging, NoPane).empty());
}

TEST_F(PaneContentTest, NinthEditionNPaneSplitsTheMediastinalRowAndMPaneTheM1cRows) {
    // The fixture has already built the 8th edition, so this also shows that building again on the
    // same Staging replaces the earlier rows.
    BuildCatalogue(staging, ninthEdition);
    // The first nine places are those of the 8th. Then 260, 290 and 310 stand where the 8th has
    // 270 and 290, which makes room for the twelfth row.
    const int nYs[] = {20, 50, 80, 110, 140, 170, 190, 220, 240, 260, 290, 310};
    const int mYs[] = {20, 60, 90, 120, 150, 180, 220, 260, 290};
    expectLayout(paneBoxes(staging, NPane), paneLabels(staging, NPane), publishedNinthNLabels, nYs, 12, 12,
                 130, 130);
    expectLayout(paneBoxes(staging, MPane), paneLabels(staging, MPane), publishedNinthMLabels, mYs, 9, 9, 130,
                 130);

    // Catalogue rows count from 1 and the published list from 0, hence the index one lower.
    for (int row = 1; row <= 12; row++)
        EXPECT_TEXT_EQ(publishedNinthNLabels[row - 1], catalogue().nRows[row].label);
    EXPECT_TEXT_EQ("M1b 胸腔外の一臓器への単発遠隔転移", catalogue().mRows[7].label);
    EXPECT_TEXT_EQ("M1c1 胸腔外の一臓器への多発遠隔転移", catalogue().mRows[8].label);
    EXPECT_TEXT_EQ("M1c2 胸腔外の多臓器への多発遠隔転移", catalogue().mRows[9].label);
    EXPECT_EQ(312, catalogue().nRows[12].code);

    // Building the pane ticks the flagged rows of the 9th, the twelfth too.
    catalogue().nRows[12].ticked = true;
    buildNPane(staging, port);
    // Row 2 is ticked without being set here, because N0 is flagged in the start state.
    EXPECT_EQ(Rows({2, 12}), port.tickedRows(NBox));
}

TEST_F(PaneContentTest, TPaneTicksFlaggedRowsAndSettlesAFlaggedTX) {
    // Row 1 is TX. Its flag does two things when the pane is built: it ticks the box and puts TX
    // in force, while row 13 only gets its tick.
    catalogue().tRows[1].ticked = true;
    catalogue().tRows[13].ticked = true;
    catalogue().tRows[20].ticked = false;
    buildTPane(staging, port);
    EXPECT_EQ(Rows({1, 13}), port.tickedRows(TBox));
    EXPECT_TRUE(staging.state.txInForce);
}

TEST_F(PaneContentTest, TPaneLeavesTXInForceAloneWithoutATXFlag) {
    // Both earlier values are tried, so a build that wrote either constant would fail in one of
    // the two rounds.
    const bool before[] = {false, true};
    for (int i = 0; i < 2; i++) {
        Staging fresh;
        BuildCatalogue(fresh, eighthEdition);
        fresh.catalogue.tRows[6].ticked = true;
        fresh.state.txInForce = before[i];
        FakePort freshPort;
        buildTPane(fresh, freshPort);
        EXPECT_EQ(Rows({6}), freshPort.tickedRows(TBox));
        EXPECT_EQ(before[i], fresh.state.txInForce);
    }
}

TEST_F(PaneContentTest, NPaneTicksFlaggedRowsAndResetsNXInForce) {
    // Both values are the opposite of what the build must leave, so the checks below can pass only
    // if buildNPane writes them.
    staging.state.nxInForce = true;
    staging.state.n0InForce = false;
    buildNPane(staging, port);
    EXPECT_EQ(Rows({2}), port.tickedRows(NBox));  // start state: N0
    EXPECT_FALSE(staging.state.nxInForce);
    EXPECT_TRUE(staging.state.n0InForce);

    Staging other;
    BuildCatalogue(other, eighthEdition);
    // Now NX is flagged and N0 is not. The NX box is ticked, yet nxInForce still ends false,
    // unlike the T pane, where a flagged TX is put in force.
    other.catalogue.nRows[1].ticked = true;
    other.catalogue.nRows[2].ticked = false;
    other.state.nxInForce = true;
    FakePort otherPort;
    buildNPane(other, otherPort);
    EXPECT_EQ(Rows({1}), otherPort.tickedRows(NBox));
    EXPECT_FALSE(other.state.nxInForce);  // NX is asked about again
    EXPECT_FALSE(other.state.n0InForce);
}

TEST_F(PaneContentTest, MPaneSettlesAFlaggedM0AndOtherwiseLeavesIt) {
    // Row 1, M0, is flagged in the start state, so building the pane must turn this back to true.
    staging.state.m0InForce = false;
    buildMPane(staging, port);
    EXPECT_EQ(Rows({1}), port.tickedRows(MBox));
    EXPECT_TRUE(staging.state.m0InForce);

    const bool before[] = {false, true};
    for (int i = 0; i < 2; i++) {
        Staging fresh;
        BuildCatalogue(fresh, eighthEdition);
        fresh.catalogue.mRows[1].ticked = false;
        fresh.catalogue.mRows[7].ticked = true;
        fresh.state.m0InForce = before[i];
        // These are the values buildNPane would overwrite. They must come through the M pane
        // unchanged.
        fresh.state.nxInForce = true;
        fresh.state.n0InForce = false;
        FakePort freshPort;
        buildMPane(fresh, freshPort);
        EXPECT_EQ(Rows({7}), freshPort.tickedRows(MBox));
        EXPECT_EQ(before[i], fresh.state.m0InForce);
        EXPECT_TRUE(fresh.state.nxInForce);  // not the M pane's business
        EXPECT_FALSE(fresh.state.n0InForce);
    }
}

TEST_F(PaneContentTest, SizePaneShowsTheDiametersThenTheSizeRows) {
    staging.state.solidSizeGiven = true;
    staging.state.solidSizeMm = 12;
    staging.state.wholeSizeGiven = true;
    staging.state.wholeSizeMm = 25;
    catalogue().sizeRows[4].ticked = true;
    catalogue().sizeRows[1].ticked = false;
    buildSizePane(staging, port);
    // The whole call list is compared, so the order counts: the whole diameter, then the solid
    // one, then the ticks. An extra call would fail too.
    std::vector<std::string> expected;
    expected.push_back("setEditText whole \"25\"");
    expected.push_back("setEditText solid \"12\"");
    expected.push_back("setTick size 4 ticked");
    EXPECT_EQ(expected, port.calls);
}

TEST_F(PaneContentTest, SizePaneLeavesEmptyDiametersAlone) {
    // The given flag decides whether a diameter is written, so the solid edit gets no call at all,
    // not even one with an empty text.
    staging.state.solidSizeGiven = false;
    staging.state.wholeSizeGiven = true;
    staging.state.wholeSizeMm = 20;
    buildSizePane(staging, port);
    EXPECT_TEXT_EQ("20", port.edit(WholeSizeEdit));
    std::vector<std::string> expected(1, "setEditText whole \"20\"");
    EXPECT_EQ(expected, port.calls);  // start state: no size row flagged

    Staging empty;
    BuildCatalogue(empty, eighthEdition);
    FakePort emptyPort;
    buildSizePane(empty, emptyPort);
    EXPECT_TRUE(emptyPort.calls.empty());
}

TEST_F(PaneContentTest, BuildingWritesNoFlag) {
    // This must be a copy, not a reference: the builds work on the original, and a reference would
    // be compared with itself.
    DescriptorCatalogue before = catalogue();
    buildTPane(staging, port);
    buildNPane(staging, port);
    buildMPane(staging, port);
    buildSizePane(staging, port);
    for (int row = 1; row <= tRowCount; row++)
        EXPECT_EQ(before.tRows[row].ticked, catalogue().tRows[row].ticked);
    for (int row = 1; row <= eighthEdition.nRowCount; row++)
        EXPECT_EQ(before.nRows[row].ticked, catalogue().nRows[row].ticked);
    for (int row = 1; row <= eighthEdition.mRowCount; row++)
        EXPECT_EQ(before.mRows[row].ticked, catalogue().mRows[row].ticked);
    for (int row = 1; row <= sizeRowCount; row++)
        EXPECT_EQ(before.sizeRows[row].ticked, catalogue().sizeRows[row].ticked);
}

// A label painted at (650, 320) in a client area of 988 x 560, as the main
// window paints a summary; the expected parts are worked out by hand.
struct ShownCase {
    const char* name;
    int y;
    int textWidth;
    int right;
    int bottom;
    bool cut;
};

// A label 338 wide ends at 650 + 338 = 988, exactly the edge, and is whole. At 339 it would end at
// 989, so right is held at 988 and cut is set. With a height of 14, a top of 546 ends at 560 and
// fits, while 550 would end at 564 and is cut.
const ShownCase shownCases[] = {
    {"fits", 320, 100, 750, 334, false},
    {"ends at the right edge", 320, 338, 988, 334, false},
    {"one pixel past the right edge", 320, 339, 988, 334, true},
    {"far past the right edge", 320, 900, 988, 334, true},
    {"ends at the bottom edge", 546, 100, 750, 560, false},
    {"past the bottom edge", 550, 100, 750, 560, true},
};

TEST(LabelShownTest, ThePartInsideTheClientAreaAndWhetherTheRestIsCut) {
    for (size_t i = 0; i < sizeof(shownCases) / sizeof(shownCases[0]); i++) {
        const ShownCase& c = shownCases[i];
        Label label = {650, c.y, "summary"};
        LabelShown shown = labelShown(label, c.textWidth, 14, 988, 560);
        EXPECT_EQ(650, shown.left) << c.name;
        EXPECT_EQ(c.y, shown.top) << c.name;
        EXPECT_EQ(c.right, shown.right) << c.name;
        EXPECT_EQ(c.bottom, shown.bottom) << c.name;
        EXPECT_EQ(c.cut, shown.cut) << c.name;
    }
}

// A cut label's tooltip stays 30 s, not the 5 s Windows gives a tip by
// default: the long T4 summary can be read to its end.
TEST(LabelShownTest, TheTipOfACutLabelStaysThirtySeconds) {
    EXPECT_EQ(30000, labelTipShownMilliseconds);
}

}  // namespace
}  // namespace qorvex
