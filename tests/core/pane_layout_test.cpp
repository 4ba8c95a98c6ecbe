#include "panes/pane_layout.h"

#include <gtest/gtest.h>

#include "app/main_window_content.h"
#include "panes/pane_content.h"

namespace qorvex {
namespace {

// A row with no place of its own stands one row step below the row before
// it, so that a row added to an edition's table is placed without a new
// place.
TEST(PaneLayoutTest, ARowBeyondThePlacesListedStandsOneStepBelowTheRowBefore) {
    const int ys[] = {20, 60};
    const RowPlaces places = {ys, 2};
    struct Case {
        int row;
        int y;
    };
    const Case cases[] = {{1, 20}, {2, 60}, {3, 90}, {4, 120}};
    for (const Case& c : cases) EXPECT_EQ(c.y, rowPlace(places, c.row)) << "row " << c.row;
}

// The M pane of either edition lists nine places (M0 at 20 down to the last
// M1c row at 290); a tenth row would stand at 320.
TEST(PaneLayoutTest, TheMPanePlacesItsNineRowsAndATenthBelowThem) {
    const Edition* editions[] = {&eighthEdition, &ninthEdition};
    for (const Edition* edition : editions) {
        RowPlaces places = descriptorRowPlaces(*edition, MBox);
        EXPECT_EQ(9, places.count);
        EXPECT_EQ(20, rowPlace(places, 1));
        EXPECT_EQ(290, rowPlace(places, 9));
        EXPECT_EQ(320, rowPlace(places, 10));
    }
}

// The category list's rows stand 20 apart at its end; a row beyond the
// edition's list stands 20 below its last.
TEST(PaneLayoutTest, ACategoryRowBeyondTheListStandsARowBelowTheLast) {
    EXPECT_EQ(500, categoryRowY(eighthEdition, 20));
    EXPECT_EQ(520, categoryRowY(eighthEdition, 21));
    EXPECT_EQ(540, categoryRowY(ninthEdition, 22));
    EXPECT_EQ(560, categoryRowY(ninthEdition, 23));
}

}  // namespace
}  // namespace qorvex
