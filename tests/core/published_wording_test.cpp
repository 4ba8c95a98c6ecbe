// Every label and summary the program paints beside a box, in both
// editions, reads as published: compared with lists written out by hand,
// not with the tables the program paints them from.
#include <gtest/gtest.h>

#include <vector>

#include "app/main_window_content.h"
#include "panes/pane_content.h"
#include "tests/published/published_tnm.h"
#include "tests/sjis.h"

namespace qorvex {
namespace {

// It works only where the array itself is in scope. On a pointer it would divide the pointer's
// size by an element's, so the structs below carry the count beside the pointer.
#define COUNT_OF(list) (sizeof(list) / sizeof((list)[0]))

// One pane of one edition with the labels expected in it, in row order.
struct PaneWording {
    const char* name;
    const Edition* edition;
    Pane pane;
    const char* const* labels;
    size_t count;
};

TEST(PublishedWordingTest, EveryDescriptorLabelOfBothEditions) {
    // The size and T lists serve both editions. The N and M panes have a list for each, because
    // their rows differ.
    const PaneWording panes[] = {
        {"8th size pane", &eighthEdition, SizePane, publishedSizeLabels, COUNT_OF(publishedSizeLabels)},
        {"8th T pane", &eighthEdition, TPane, publishedTLabels, COUNT_OF(publishedTLabels)},
        {"8th N pane", &eighthEdition, NPane, publishedEighthNLabels, COUNT_OF(publishedEighthNLabels)},
        {"8th M pane", &eighthEdition, MPane, publishedEighthMLabels, COUNT_OF(publishedEighthMLabels)},
        {"9th size pane", &ninthEdition, SizePane, publishedSizeLabels, COUNT_OF(publishedSizeLabels)},
        {"9th T pane", &ninthEdition, TPane, publishedTLabels, COUNT_OF(publishedTLabels)},
        {"9th N pane", &ninthEdition, NPane, publishedNinthNLabels, COUNT_OF(publishedNinthNLabels)},
        {"9th M pane", &ninthEdition, MPane, publishedNinthMLabels, COUNT_OF(publishedNinthMLabels)},
    };
    for (size_t i = 0; i < COUNT_OF(panes); i++) {
        const PaneWording& wording = panes[i];
        SCOPED_TRACE(wording.name);
        Staging staging;
        BuildCatalogue(staging, *wording.edition);
        std::vector<Label> painted = paneLabels(staging, wording.pane);
        // The count is asserted first: a row missing or added fails here, and the loop below never
        // reads past the painted labels.
        ASSERT_EQ(wording.count, painted.size());
        for (size_t row = 0; row < wording.count; row++) {
            // Failures name the row counted from 1, as the catalogue does.
            SCOPED_TRACE(row + 1);
            EXPECT_TEXT_EQ(wording.labels[row], painted[row].text);
        }
    }
}

// The rows expected in one edition's category list, each a category name with its summary.
struct CategoryWording {
    const Edition* edition;
    const PublishedCategoryRow* rows;
    size_t count;
};

const CategoryWording editions[] = {
    {&eighthEdition, publishedEighthCategoryRows, COUNT_OF(publishedEighthCategoryRows)},
    {&ninthEdition, publishedNinthCategoryRows, COUNT_OF(publishedNinthCategoryRows)},
};

// Each row paints its name, then its summary.
TEST(PublishedWordingTest, EveryCategoryNameAndSummaryOfBothEditions) {
    for (size_t i = 0; i < COUNT_OF(editions); i++) {
        const CategoryWording& wording = editions[i];
        SCOPED_TRACE(wording.edition->number);
        Staging staging;
        BuildCatalogue(staging, *wording.edition);
        std::vector<Label> painted = categoryRowLabels(staging);
        // Every row gives two labels, so the row at index 3 has its name at 6 and its summary at
        // 7.
        ASSERT_EQ(2 * wording.count, painted.size());
        for (size_t row = 0; row < wording.count; row++) {
            SCOPED_TRACE(wording.rows[row].category);
            EXPECT_TEXT_EQ(wording.rows[row].category, painted[2 * row].text);
            EXPECT_TEXT_EQ(wording.rows[row].summary, painted[2 * row + 1].text);
        }
    }
}

// A screen reader speaks each category box as its row reads beside it: the
// name, a space, the summary.
TEST(PublishedWordingTest, EveryCategoryBoxNameOfBothEditions) {
    for (size_t i = 0; i < COUNT_OF(editions); i++) {
        const CategoryWording& wording = editions[i];
        SCOPED_TRACE(wording.edition->number);
        Staging staging;
        BuildCatalogue(staging, *wording.edition);
        // categoryBoxName is asked by row number, so the edition must have exactly as many rows as
        // the published list before the loop runs.
        ASSERT_EQ(static_cast<int>(wording.count), staging.edition->categoryRowCount);
        for (size_t row = 0; row < wording.count; row++) {
            SCOPED_TRACE(wording.rows[row].category);
            // The list counts from 0 and categoryBoxName from 1, so the first entry is checked
            // against row 1. The expected name is joined here by hand, with one plain space.
            EXPECT_TEXT_EQ(std::string(wording.rows[row].category) + " " + wording.rows[row].summary,
                           categoryBoxName(staging, static_cast<int>(row) + 1));
        }
    }
}

}  // namespace
}  // namespace qorvex
