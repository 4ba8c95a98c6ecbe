// The stage window names every stage group once, however the stage table
// holds its rows: shown on stage tables edited as a stage cell is edited,
// a row given another group's stage or moved away from its group.
#include <gtest/gtest.h>

#include <vector>

#include "panes/stage_window_content.h"
#include "staging/catalogue.h"
#include "staging/stage_command.h"
#include "tests/fake_port.h"
#include "tests/published/published_tnm.h"
#include "tests/sjis.h"

namespace qorvex {
namespace {

// The stage groups of the published 8th and 9th tables, in their order:
// each group's label at its first row of the published stage table.
std::vector<Text> publishedGroupsOf(const PublishedEdition& edition) {
    std::vector<Text> groups;
    for (int row = 0; row < edition.stageRowCount; row++)
        if (groups.empty() || groups.back() != edition.stageRows[row].stage)
            groups.push_back(edition.stageRows[row].stage);
    return groups;
}

const int labelX = 50;
const int tCellX = 120;
const int foundLabelX = 32;  // the T/N pass's "** " mark

std::vector<ColouredText> paintedAt(const std::vector<ColouredText>& texts, int x, TextColour colour) {
    std::vector<ColouredText> found;
    for (size_t i = 0; i < texts.size(); i++)
        if (texts[i].x == x && texts[i].colour == colour) found.push_back(texts[i]);
    return found;
}

// Row `from` of the case's stage table moved to stand before row `before`.
void moveStageRow(Staging& staging, int from, int before) {
    StageRow* rows = staging.stageTable.stageRows;
    StageRow moved = rows[from];
    for (int row = from; row < before - 1; row++) rows[row] = rows[row + 1];
    rows[before - 1] = moved;
}

// Every published group is named exactly once, and every row of the list
// stands under the label of its own group: the label nearest above its T
// cell, which the list paints row by row in the table's order.
void expectOneLabelPerGroup(const Staging& staging) {
    std::vector<ColouredText> texts = stageWindowTexts(staging);
    std::vector<ColouredText> labels = paintedAt(texts, labelX, black);
    const std::vector<Text> publishedGroups = publishedGroupsOf(publishedEdition(staging.edition->number));
    ASSERT_EQ(publishedGroups.size(), labels.size());
    for (size_t group = 0; group < publishedGroups.size(); group++) {
        int named = 0;
        for (size_t i = 0; i < labels.size(); i++)
            if (labels[i].text == publishedGroups[group]) named++;
        EXPECT_EQ(1, named) << toUtf8(publishedGroups[group]);
    }
    std::vector<ColouredText> tCells = paintedAt(texts, tCellX, black);
    ASSERT_EQ(static_cast<size_t>(staging.edition->stageRowCount), tCells.size());
    for (int row = 1; row <= staging.edition->stageRowCount; row++) {
        SCOPED_TRACE(row);
        const ColouredText* above = NULL;
        for (size_t i = 0; i < labels.size(); i++)
            if (labels[i].y <= tCells[row - 1].y && (above == NULL || labels[i].y > above->y))
                above = &labels[i];
        ASSERT_TRUE(above != NULL);
        EXPECT_TEXT_EQ(staging.stageTable.stageRows[row].stage, above->text);
    }
}

// T1c N1 M0, a IIB of the 8th's row 12, given IIIA: the group IIB keeps one
// label, IIIA has one, and the found row is marked where its cells stand.
TEST(StageGroupLabelsTest, ARowGivenAnotherGroupsStageLeavesOneLabelPerGroup) {
    Staging staging;
    BuildCatalogue(staging, eighthEdition);
    const int t1cN1Row = 12;
    staging.stageTable.stageRows[t1cN1Row].stage = "ⅢＡ期";
    expectOneLabelPerGroup(staging);

    FakePort port;
    port.tick(CategoryBox, categoryRowNamed(eighthEdition, "T1c"));
    port.tick(CategoryBox, categoryRowNamed(eighthEdition, "N1"));
    port.tick(CategoryBox, categoryRowNamed(eighthEdition, "M0"));
    ASSERT_TRUE(StageCommand(staging, port));
    ASSERT_EQ(t1cN1Row, staging.state.stageMatch.foundRow);
    std::vector<ColouredText> texts = stageWindowTexts(staging);
    std::vector<ColouredText> foundT = paintedAt(texts, tCellX, magenta);
    ASSERT_EQ(1u, foundT.size());
    EXPECT_EQ(paintedAt(texts, tCellX, black)[t1cN1Row - 1].y, foundT[0].y);
    EXPECT_TEXT_EQ("** ⅢＡ期", paintedAt(texts, foundLabelX, magenta).at(0).text);
}

// T2a N1 M0, a IIB of the 9th's row 16, moved among the IIIA rows.
TEST(StageGroupLabelsTest, ARowMovedAwayFromItsGroupLeavesOneLabelPerGroup) {
    Staging staging;
    BuildCatalogue(staging, ninthEdition);
    const int t2aN1Row = 16;
    const int firstIIIBRow = 28;
    ASSERT_TEXT_EQ("ⅢＢ期", staging.stageTable.stageRows[firstIIIBRow].stage);
    moveStageRow(staging, t2aN1Row, firstIIIBRow);
    ASSERT_TEXT_EQ("ⅡＢ期", staging.stageTable.stageRows[firstIIIBRow - 1].stage);
    expectOneLabelPerGroup(staging);
}

}  // namespace
}  // namespace qorvex
