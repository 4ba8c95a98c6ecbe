#include "app/main_window_content.h"

#include <gtest/gtest.h>

#include "app/main_window_layout.h"

#include <vector>

#include "tests/fake_port.h"
#include "tests/published/published_tnm.h"
#include "tests/sjis.h"

namespace qorvex {
namespace {

typedef std::vector<int> Rows;

// Every pane's controls hold something to confirm, so a rule that ran
// besides the chosen one would leave its line in the result box or tick its
// category boxes.
struct EveryPaneFilledIn {
    EveryPaneFilledIn() {
        BuildCatalogue(staging, eighthEdition);
        port.type(SolidSizeEdit, "12");
        port.type(WholeSizeEdit, "25");
        port.tick(TBox, 6);  // T2 主気管支浸潤
        port.tick(NBox, 5);  // N2 気管分岐下
        port.tick(MBox, 7);  // M1b 肺以外の一臓器への単発遠隔転移
    }

    Staging staging;
    FakePort port;
};

TEST(ConfirmCommandTest, RunsOnlyTheRuleOfThePaneOnShow) {
    struct Case {
        Pane pane;
        const char* resultLine;
        Rows categoryBoxes;
    };
    const Case cases[] = {
        {SizePane, "Size:充実成分径:12(mm)  ,全体径:25(mm)", Rows({3, 6})},
        {TPane, "T: T2 主気管支浸潤 ,", Rows({8})},
        {NPane, "N: 気管分岐下 ,", Rows({15})},
        {MPane, "M: 肺以外の一臓器への単発遠隔転移 ,", Rows({19})},
    };
    for (size_t i = 0; i < sizeof cases / sizeof cases[0]; i++) {
        SCOPED_TRACE(paneWindowNames[cases[i].pane]);
        EveryPaneFilledIn panes;
        ConfirmCommand(panes.staging, panes.port, cases[i].pane);
        ASSERT_EQ(1u, panes.port.resultTexts.size());
        EXPECT_TEXT_EQ(cases[i].resultLine, panes.port.resultTexts[0]);
        EXPECT_EQ(cases[i].categoryBoxes, panes.port.tickedRows(CategoryBox));
    }
}

TEST(ConfirmCommandTest, DoesNothingBeforeAPaneIsShown) {
    EveryPaneFilledIn panes;
    ConfirmCommand(panes.staging, panes.port, NoPane);
    EXPECT_TRUE(panes.port.calls.empty());
}

TEST(ConfirmCommandTest, PaneNames) {
    EXPECT_TEXT_EQ("ScheckWnd", paneWindowNames[SizePane]);
    EXPECT_TEXT_EQ("TcheckWnd", paneWindowNames[TPane]);
    EXPECT_TEXT_EQ("NcheckWnd", paneWindowNames[NPane]);
    EXPECT_TEXT_EQ("McheckWnd", paneWindowNames[MPane]);
}

TEST(CategoryRowLabelsTest, CategoryAndSummaryOfEveryRowAtTheRowsY) {
    Staging staging;
    BuildCatalogue(staging, eighthEdition);
    const int ys[] = {70,  90,  120, 140, 160, 180, 200, 230, 250, 270,
                      300, 320, 350, 370, 390, 410, 440, 460, 480, 500};
    std::vector<Label> labels = categoryRowLabels(staging);
    ASSERT_EQ(40u, labels.size());
    for (int row = 1; row <= eighthEdition.categoryRowCount; row++) {
        SCOPED_TRACE(row);
        const Label& category = labels[2 * (row - 1)];
        const Label& summary = labels[2 * (row - 1) + 1];
        EXPECT_EQ(600, category.x);
        EXPECT_EQ(ys[row - 1], category.y);
        EXPECT_TEXT_EQ(publishedEighthCategoryRows[row - 1].category, category.text);
        EXPECT_EQ(650, summary.x);
        EXPECT_EQ(ys[row - 1], summary.y);
        EXPECT_TEXT_EQ(publishedEighthCategoryRows[row - 1].summary, summary.text);
    }
    EXPECT_TEXT_EQ("TX", labels[0].text);
    EXPECT_TEXT_EQ("潜伏癌", labels[1].text);
    EXPECT_TEXT_EQ("M1c", labels[38].text);
    EXPECT_TEXT_EQ("　　充実成分径≦1cm", labels[9].text);  // T1a keeps its ideographic spaces
}

// The 9th's 22 rows keep the 8th's x and spacing; the two added rows make the
// list 40 pixels longer at most.
TEST(CategoryRowLabelsTest, NinthEditionHasTwentyTwoRowsInTheEighthsManner) {
    Staging staging;
    BuildCatalogue(staging, ninthEdition);
    const char* const categories[] = {"TX",  "Tis", "T1",  "T1mi", "T1a",  "T1b", "T1c", "T2",
                                      "T2a", "T2b", "T3",  "T4",   "N0",   "N1",  "N2a", "N2b",
                                      "N3",  "M0",  "M1a", "M1b",  "M1c1", "M1c2"};
    std::vector<Label> labels = categoryRowLabels(staging);
    ASSERT_EQ(44u, labels.size());
    for (int row = 1; row <= 22; row++) {
        SCOPED_TRACE(row);
        EXPECT_EQ(600, labels[2 * (row - 1)].x);
        EXPECT_TEXT_EQ(categories[row - 1], labels[2 * (row - 1)].text);
        EXPECT_EQ(650, labels[2 * row - 1].x);
        // Readable: no closer than the 8th's closest rows.
        if (row > 1) {
            EXPECT_LE(labels[2 * (row - 2)].y + 20, labels[2 * (row - 1)].y);
        }
    }
    EXPECT_LE(labels[42].y, 500 + 40);
    EXPECT_TEXT_EQ("同側縦隔,気管分岐下リンパ節（単一ステーション）", labels[29].text);
    EXPECT_TEXT_EQ("同側縦隔,気管分岐下リンパ節（複数ステーション）", labels[31].text);
    EXPECT_TEXT_EQ("胸腔外の一臓器への単発遠隔転移", labels[39].text);
    EXPECT_TEXT_EQ("胸腔外の一臓器への多発遠隔転移", labels[41].text);
    EXPECT_TEXT_EQ("胸腔外の多臓器への多発遠隔転移", labels[43].text);

    // The T rows are the 8th's.
    Staging eighth;
    BuildCatalogue(eighth, eighthEdition);
    std::vector<Label> eighthLabels = categoryRowLabels(eighth);
    for (int i = 0; i < 24; i++) {
        EXPECT_EQ(eighthLabels[i].y, labels[i].y);
        EXPECT_TEXT_EQ(eighthLabels[i].text, labels[i].text);
    }
}

// Wine's default frame of the main window: 3-pixel borders and a 19-pixel
// caption at 96 DPI; at 144 DPI a 28-pixel caption, the borders unscaled.
const NonClientFrame frameAt96 = {6, 25};
const NonClientFrame frameAt144 = {6, 34};
// A frame that scales with the DPI, as Windows scales it.
NonClientFrame frameScaledTo(int dpi) {
    NonClientFrame frame = {frameAt96.width * dpi / 96, frameAt96.height * dpi / 96};
    return frame;
}

// The window holds the whole category list of the edition in force: the 8th
// keeps its 560, the 9th's two more rows make it at most 40 taller, and the
// white band reaches below the last row's box in both.
TEST(MainWindowLayoutTest, HeightAndWhiteBandFollowTheCategoryList) {
    struct Case {
        const Edition* edition;
        int height;
        int bandBottom;
    };
    const Case cases[] = {{&eighthEdition, 560, 530}, {&ninthEdition, 600, 570}};
    for (size_t i = 0; i < sizeof cases / sizeof cases[0]; i++) {
        SCOPED_TRACE(cases[i].edition->number);
        MainWindowLayout layout = mainWindowLayout(*cases[i].edition);
        EXPECT_EQ(cases[i].height, mainWindowSize(*cases[i].edition, 96, frameAt96, frameAt96).height);
        EXPECT_EQ(cases[i].bandBottom, layout.whiteBandBottom);
        const int boxHeight = 14;
        int lastRowY = categoryRowY(*cases[i].edition, cases[i].edition->categoryRowCount);
        EXPECT_LE(lastRowY + boxHeight, layout.whiteBandBottom);
    }
}

// At 150 % every size is 1.5 times the window's 994 x 560 (600 in the 9th):
// the category column and "終了" at x 896 stay inside the window.
TEST(MainWindowLayoutTest, SizeScalesWithTheDpiInEachEdition) {
    struct Case {
        const Edition* edition;
        int dpi;
        NonClientFrame frame;
        int width;
        int height;
    };
    const Case cases[] = {
        {&eighthEdition, 96, frameAt96, 994, 560},
        {&eighthEdition, 144, frameAt144, 1491, 840},
        {&eighthEdition, 120, frameScaledTo(120), 1243, 700},
        {&ninthEdition, 96, frameAt96, 994, 600},
        {&ninthEdition, 144, frameAt144, 1491, 900},
        {&ninthEdition, 192, frameScaledTo(192), 1988, 1200},
    };
    for (size_t i = 0; i < sizeof cases / sizeof cases[0]; i++) {
        SCOPED_TRACE(cases[i].edition->number);
        SCOPED_TRACE(cases[i].dpi);
        WindowSize size = mainWindowSize(*cases[i].edition, cases[i].dpi, frameAt96, cases[i].frame);
        EXPECT_EQ(cases[i].width, size.width);
        EXPECT_EQ(cases[i].height, size.height);
    }
}

// A frame that takes more at the DPI than its size at 96 DPI scaled (a
// caption of 39 pixels and borders of 8 at 144 DPI) makes the window as much
// larger: its client area holds the layout's 988 x 535 at 1.5 times, 1482 x
// 803.
TEST(MainWindowLayoutTest, AFrameLargerThanScaledLeavesTheClientAreaWhole) {
    const NonClientFrame wide = {16, 47};
    WindowSize size = mainWindowSize(eighthEdition, 144, frameAt96, wide);
    EXPECT_EQ(1482 + 16, size.width);
    EXPECT_EQ(803 + 47, size.height);
}

// A start puts the window's corner half an 800 x 600 window, scaled, left
// of and above the screen's middle: at 150 % on a 1920 x 1200 screen the
// whole 1491-pixel window is on the screen.
TEST(MainWindowLayoutTest, FirstPlaceIsLeftOfAndAboveTheMiddleByScaledHalves) {
    struct Case {
        int screenWidth;
        int screenHeight;
        int dpi;
        int x;
        int y;
    };
    const Case cases[] = {
        {1280, 1024, 96, 240, 212},  {1920, 1080, 96, 560, 240},  {1281, 1025, 96, 240, 212},
        {1920, 1200, 144, 360, 150}, {2560, 1600, 192, 480, 200}, {1600, 1200, 120, 300, 225},
    };
    for (size_t i = 0; i < sizeof cases / sizeof cases[0]; i++) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.dpi);
        SCOPED_TRACE(c.screenWidth);
        ScreenPoint place = mainWindowFirstPlace(c.screenWidth, c.screenHeight, c.dpi);
        EXPECT_EQ(c.x, place.x);
        EXPECT_EQ(c.y, place.y);
    }
    ScreenPoint place = mainWindowFirstPlace(1920, 1200, 144);
    WindowSize size = mainWindowSize(eighthEdition, 144, frameAt96, frameAt144);
    EXPECT_LE(place.x + size.width, 1920);
    EXPECT_LE(place.y + size.height, 1200);
}

// Activated while minimised (Alt+Tab without restoring it) the window keeps
// the focus itself: a key typed then reaches no field of the case it hides.
// Restored, or activated as it stands, the control left gets it back.
TEST(ActivationFocusTest, MinimisedTheFocusStaysOffTheFields) {
    EXPECT_EQ(KeepFocusOnWindow, activationFocus(true, true));
    EXPECT_EQ(RestoreFocusedControl, activationFocus(true, false));
    EXPECT_EQ(RememberFocusedControl, activationFocus(false, false));
    EXPECT_EQ(RememberFocusedControl, activationFocus(false, true));
}

}  // namespace
}  // namespace qorvex
