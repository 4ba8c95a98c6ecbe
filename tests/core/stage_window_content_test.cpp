#include "panes/stage_window_content.h"

#include <gtest/gtest.h>

#include <vector>

#include "staging/stage_command.h"
#include "staging/stage_lookup.h"
#include "tests/fake_port.h"
#include "tests/published/published_tnm.h"
#include "tests/sjis.h"

namespace qorvex {
namespace {

typedef std::vector<int> Rows;

struct StageWindow {
    explicit StageWindow(const Edition& edition = eighthEdition) { BuildCatalogue(staging, edition); }

    void tickCategories(const Rows& rows) {
        for (size_t i = 0; i < rows.size(); i++) port.tick(CategoryBox, rows[i]);
    }
    void setCategories(const char* t, const char* n, const char* m) {
        staging.state.tCategory = categoryRowNamed(*staging.edition, t);
        staging.state.nCategory = categoryRowNamed(*staging.edition, n);
        staging.state.mCategory = categoryRowNamed(*staging.edition, m);
    }
    void expectCategories(const char* t, const char* n, const char* m) {
        EXPECT_TEXT_EQ(t, categoryOfRow(*staging.edition, staging.state.tCategory));
        EXPECT_TEXT_EQ(n, categoryOfRow(*staging.edition, staging.state.nCategory));
        EXPECT_TEXT_EQ(m, categoryOfRow(*staging.edition, staging.state.mCategory));
    }
    bool stageCommand() { return StageCommand(staging, port); }
    // What the stage window paints of the case now.
    std::vector<ColouredText> painted() const { return stageWindowTexts(staging); }
    std::vector<ColouredText> paintedAt(int x) const {
        std::vector<ColouredText> found;
        std::vector<ColouredText> all = painted();
        for (size_t i = 0; i < all.size(); i++)
            if (all[i].x == x) found.push_back(all[i]);
        return found;
    }
    std::vector<ColouredText> paintedIn(TextColour colour) const {
        std::vector<ColouredText> found;
        std::vector<ColouredText> all = painted();
        for (size_t i = 0; i < all.size(); i++)
            if (all[i].colour == colour) found.push_back(all[i]);
        return found;
    }

    Staging staging;
    FakePort port;
};

Text firstLine(const Text& text) {
    size_t end = text.find('\n');
    return end == Text::npos ? text : text.substr(0, end + 1);
}

class StageWindowTest : public ::testing::Test, public StageWindow {};

void expectDrawn(const ColouredText& drawn, int x, int y, const Text& text, TextColour colour) {
    EXPECT_EQ(x, drawn.x);
    EXPECT_EQ(y, drawn.y);
    EXPECT_TEXT_EQ(text, drawn.text);
    EXPECT_EQ(colour, drawn.colour);
}

// The stage lists as the published tables list their groups
// (tests/published/published_tnm.h): the stages in their order, and within a
// stage the (T, N) cells by T. Row 3, T1 with N0, is the group of a T1 whose
// band is not known.
typedef PublishedStageRow ListedStageRow;
const ListedStageRow* const eighthPublishedList = publishedEighthStageRows;
const ListedStageRow* const ninthPublishedList = publishedNinthStageRows;

// The y of a row of the list from 10 down: 18 pixels a row in the 8th, 14
// (the label font's height) in the 9th.
const int eighthRowHeight = 18;
const int ninthRowHeight = 14;
int listY(int rowHeight, int row) {
    return 10 + rowHeight * (row - 1);
}

// The texts the 8th's list paints before any mark: a T and an N cell per
// row, a label per group, an M cell per M1 row, all from the published table.
size_t eighthListTexts() {
    const PublishedEdition& edition = publishedEighthEdition;
    size_t texts = 0;
    for (int row = 1; row <= edition.stageRowCount; row++) {
        const ListedStageRow& listed = edition.stageRows[row - 1];
        texts += 2;
        if (row == 1 || Text(listed.stage) != edition.stageRows[row - 2].stage) texts++;
        if (Text(listed.m) != "M0") texts++;
    }
    return texts;
}

// The stage line of the categories, their stage from the published table.
Text publishedStageLine(const char* t, const char* n, const char* m) {
    int row = publishedStageRow(publishedEighthEdition, t, n, m);
    if (row == 0) return "stage: ?";
    return Text("stage： ") + eighthPublishedList[row - 1].stage + " , " + t + ", " + n + ", " + m;
}

TEST_F(StageWindowTest, RowsAre18PixelsApartFrom10) {
    EXPECT_EQ(10, stageRowPosition(eighthEdition, 1));
    EXPECT_EQ(28, stageRowPosition(eighthEdition, 2));
    EXPECT_EQ(622, stageRowPosition(eighthEdition, 35));
}

TEST_F(StageWindowTest, ListShowsEveryRowInBlackAndEachStageLabelOnce) {
    // A case without a Stage command: the list alone.
    std::vector<ColouredText> list = painted();
    ASSERT_EQ(eighthListTexts(), list.size());
    for (size_t i = 0; i < list.size(); i++) EXPECT_EQ(black, list[i].colour);

    // A label at the first row of each group.
    std::vector<int> labelRows;
    for (int row = 1; row <= publishedEighthEdition.stageRowCount; row++)
        if (row == 1 || Text(eighthPublishedList[row - 1].stage) != eighthPublishedList[row - 2].stage)
            labelRows.push_back(row);
    std::vector<ColouredText> labels = paintedAt(50);
    ASSERT_EQ(labelRows.size(), labels.size());
    for (size_t i = 0; i < labels.size(); i++) {
        SCOPED_TRACE(labelRows[i]);
        expectDrawn(labels[i], 50, listY(eighthRowHeight, labelRows[i]),
                    eighthPublishedList[labelRows[i] - 1].stage, black);
    }

    std::vector<ColouredText> tCells = paintedAt(120);
    std::vector<ColouredText> nCells = paintedAt(170);
    ASSERT_EQ(35u, tCells.size());
    ASSERT_EQ(35u, nCells.size());
    for (int row = 1; row <= 35; row++) {
        SCOPED_TRACE(row);
        expectDrawn(tCells[row - 1], 120, listY(eighthRowHeight, row), eighthPublishedList[row - 1].t, black);
        expectDrawn(nCells[row - 1], 170, listY(eighthRowHeight, row), eighthPublishedList[row - 1].n, black);
    }

    // Only the M1 rows show their M cell, after the rest of the list.
    std::vector<ColouredText> all = painted();
    ASSERT_LE(3u, all.size());
    const size_t last = all.size() - 1;
    expectDrawn(all[last - 2], 220, 586, eighthPublishedList[32].m, black);
    expectDrawn(all[last - 1], 220, 604, eighthPublishedList[33].m, black);
    expectDrawn(all[last], 220, 622, eighthPublishedList[34].m, black);
    EXPECT_EQ(3u, paintedAt(220).size());
}

TEST_F(StageWindowTest, SingleMatchesAreRedAfterTheList) {
    staging.state.stageMatch.tMatches[13] = true;
    staging.state.stageMatch.nMatches[10] = true;
    std::vector<ColouredText> marks = paintedIn(red);
    ASSERT_EQ(2u, marks.size());
    expectDrawn(marks[0], 120, 226, eighthPublishedList[12].t, red);
    expectDrawn(marks[1], 170, 172, eighthPublishedList[9].n, red);
    std::vector<ColouredText> all = painted();
    ASSERT_EQ(eighthListTexts() + 2, all.size());
    expectDrawn(all[all.size() - 2], 120, 226, eighthPublishedList[12].t, red);
}

TEST_F(StageWindowTest, FoundRowIsMagentaWithItsMarkWhereThePassPutsIt) {
    staging.state.stageMatch.foundRow = 34;
    staging.state.stageMatch.foundCells = MCell | StageLabelCell;
    std::vector<ColouredText> found = paintedIn(magenta);
    ASSERT_EQ(2u, found.size());
    expectDrawn(found[0], 220, 604, eighthPublishedList[33].m, magenta);
    expectDrawn(found[1], 35, 604, Text("** ") + eighthPublishedList[33].stage, magenta);

    staging.state.stageMatch.foundRow = 11;
    staging.state.stageMatch.foundCells = StageLabelCell | TCell | NCell | MCell;
    staging.state.stageMatch.tMatches[11] = true;
    found = paintedIn(magenta);
    ASSERT_EQ(4u, found.size());
    // Row 11 shows its repeated label although the list leaves it out.
    expectDrawn(found[0], 32, 190, Text("** ") + eighthPublishedList[10].stage, magenta);
    expectDrawn(found[1], 120, 190, eighthPublishedList[10].t, magenta);
    expectDrawn(found[2], 170, 190, eighthPublishedList[10].n, magenta);
    expectDrawn(found[3], 220, 190, eighthPublishedList[10].m, magenta);
    // The found row's magenta comes after its red match, and so stands over it.
    std::vector<ColouredText> all = painted();
    EXPECT_EQ(magenta, all.back().colour);
    EXPECT_EQ(red, all[all.size() - 5].colour);
}

// The index among the painted texts of the found-row mark "** " of row of
// the 8th's list, or -1.
int foundMarkIndex(const StageWindow& window, int row) {
    std::vector<ColouredText> all = window.painted();
    for (size_t i = 0; i < all.size(); i++) {
        const ColouredText& drawn = all[i];
        if (drawn.x == 32 && drawn.y == listY(eighthRowHeight, row) && drawn.colour == magenta &&
            drawn.text == Text("** ") + eighthPublishedList[row - 1].stage)
            return static_cast<int>(i);
    }
    return -1;
}

// The whole list is painted in black first, then the marks over it: no
// black text comes after the first coloured one, and the found row's mark
// is among the coloured ones.
TEST(StageWindowPaintTest, PaintsTheWholeListBeforeTheMarks) {
    StageWindow window;
    window.tickCategories(Rows({6, 13, 17}));
    ASSERT_TRUE(window.stageCommand());

    std::vector<ColouredText> paint = window.painted();
    size_t firstColoured = 0;
    while (firstColoured < paint.size() && paint[firstColoured].colour == black) firstColoured++;
    EXPECT_EQ(eighthListTexts(), firstColoured);  // the whole list first
    for (size_t i = firstColoured; i < paint.size(); i++) {
        SCOPED_TRACE(i);
        EXPECT_NE(black, paint[i].colour);
    }
    EXPECT_LE(static_cast<int>(firstColoured), foundMarkIndex(window, 6));
}

// One Stage press looks up once: the match in the case is the lookup's.
TEST(StageCommandTest, KeepsTheLookupsMatchInTheCase) {
    StageWindow window;
    window.tickCategories(Rows({6, 13, 17}));
    ASSERT_TRUE(window.stageCommand());
    const StageMatch& match = window.staging.state.stageMatch;
    EXPECT_EQ(publishedStageRow(publishedEighthEdition, "T1b", "N0", "M0"), match.foundRow);
    EXPECT_EQ(unsigned(StageLabelCell | TCell | NCell | MCell), match.foundCells);
    // Every M0 row of the published list whose T cell is T1b, and no other.
    int t1bRows = 0;
    for (int row = 1; row <= publishedEighthEdition.stageRowCount; row++) {
        const ListedStageRow& listed = eighthPublishedList[row - 1];
        bool t1b = Text(listed.m) == "M0" && Text(listed.t) == "T1b";
        t1bRows += t1b ? 1 : 0;
        EXPECT_EQ(t1b, match.tMatches[row]) << row;
    }
    EXPECT_EQ(4, t1bRows);
    EXPECT_TEXT_EQ(window.port.resultTexts.back(), window.staging.state.resultText);
}

TEST(StageCommandTest, RefusesMissingInputInOrderAndKeepsNoStage) {
    struct Case {
        const char* name;
        Rows ticked;
        bool nxFlagged;
        const char* caption;
        const char* text;
    };
    const Case cases[] = {
        {"no M", Rows({6, 13}), true, "Ｍ 項目", "Ｍ項目の　チェックをして下さい"},
        {"no T", Rows({13, 17}), true, "Ｔ 項目", "Ｔ項目　のチェックをして下さい"},
        {"NX", Rows({6, 13, 17}), true, "Ｎ 項目", "ＮX　にチェックがされています"},
        {"no N", Rows({6, 17}), false, "Ｎ 項目", "Ｎ項目　のチェックをして下さい"},
    };
    for (size_t i = 0; i < sizeof cases / sizeof cases[0]; i++) {
        SCOPED_TRACE(cases[i].name);
        StageWindow window;
        window.tickCategories(cases[i].ticked);
        window.staging.catalogue.nRows[1].ticked = cases[i].nxFlagged;
        window.setCategories("T3", "N2", "M1a");
        window.port.expectMessage(MainWindowOwner, cases[i].caption, cases[i].text, OkButton, QuestionIcon,
                                  AnsweredOk);
        EXPECT_FALSE(window.stageCommand());
        window.port.verifyAllMessagesShown();
        EXPECT_EQ(1u, window.port.shownMessages.size());
        ASSERT_EQ(1u, window.port.resultTexts.size());
        EXPECT_TEXT_EQ("stage: ", window.port.resultTexts[0]);
        window.expectCategories("", "", "");                     // the last stage is not this case's
        EXPECT_EQ(0, window.staging.state.stageMatch.foundRow);  // no lookup
        EXPECT_TEXT_EQ("stage: ", window.staging.state.resultText);
        EXPECT_TRUE(window.port.clipboardCopies.empty());
    }
}

// A refused command leaves no stage behind for a repaint of the stage
// window: neither its own nor the last one, which is no longer the case's.
TEST(StageCommandTest, RepaintAfterARefusedCommandMarksNoStage) {
    StageWindow window;
    window.tickCategories(Rows({6, 13, 17}));
    ASSERT_TRUE(window.stageCommand());
    window.port.tick(CategoryBox, 6, false);
    window.port.expectMessage(MainWindowOwner, "Ｔ 項目", "Ｔ項目　のチェックをして下さい", OkButton,
                              QuestionIcon, AnsweredOk);
    EXPECT_FALSE(window.stageCommand());
    EXPECT_EQ(-1, foundMarkIndex(window, 6));  // not the T1b N0 M0 of the last case
    EXPECT_EQ(-1, foundMarkIndex(window, 1));  // nor the TX N0 of the refused command
}

TEST(StageCommandTest, LooksUpTheHighestTickedCategoryOfEachGroup) {
    struct Case {
        Rows ticked;
        const char* t;
        const char* n;
        const char* m;
    };
    const Case cases[] = {
        {Rows({6, 13, 17}), "T1b", "N0", "M0"},
        {Rows({8, 10, 11, 13, 14, 17}), "T3", "N1", "M0"},
        {Rows({1, 3, 4, 13, 17, 19}), "T1mi", "N0", "M1b"},
        {Rows({2, 14, 17}), "Tis", "N1", "M0"},
    };
    for (size_t i = 0; i < sizeof cases / sizeof cases[0]; i++) {
        const Text stageLine = publishedStageLine(cases[i].t, cases[i].n, cases[i].m);
        SCOPED_TRACE(toUtf8(stageLine));
        StageWindow window;
        window.tickCategories(cases[i].ticked);
        EXPECT_TRUE(window.stageCommand());
        window.expectCategories(cases[i].t, cases[i].n, cases[i].m);
        ASSERT_LE(2u, window.port.resultTexts.size());
        EXPECT_TEXT_EQ("stage: ", window.port.resultTexts[0]);
        EXPECT_TEXT_EQ(stageLine + "\r\n", firstLine(window.port.resultTexts.back()));
        EXPECT_TEXT_EQ(stageLine + "\r\n", firstLine(window.port.clipboard));
        EXPECT_TRUE(window.port.shownMessages.empty());
    }
}

TEST(StageCommandTest, T2IsStagedAsT2a) {
    StageWindow window;
    window.tickCategories(Rows({8, 13, 17}));
    EXPECT_TRUE(window.stageCommand());
    EXPECT_FALSE(window.port.ticked(CategoryBox, 9));  // no tick the clinician did not make
    window.expectCategories("T2a", "N0", "M0");
    EXPECT_TEXT_EQ("stage： " + publishedStageLabel(8, "T2a", "N0", "M0") + " , T2a, N0, M0\r\n",
                   firstLine(window.port.clipboard));

    // Beside a higher T, T2 is not what is staged.
    StageWindow higher;
    higher.tickCategories(Rows({8, 10, 13, 17}));
    EXPECT_TRUE(higher.stageCommand());
    higher.expectCategories("T2b", "N0", "M0");
}

TEST(StageCommandTest, MarksTheFoundRowOnTheStageWindow) {
    StageWindow window;
    window.tickCategories(Rows({6, 13, 17}));
    window.stageCommand();
    EXPECT_LE(0, foundMarkIndex(window, 6));
}

// The 43 rows end above the 8th's last row: the list fits the same window.
TEST(NinthStageWindowTest, ListsThePublishedRowsInTheirOrderWithinTheEighthsHeight) {
    StageWindow window(ninthEdition);
    EXPECT_EQ(10, stageRowPosition(ninthEdition, 1));
    EXPECT_EQ(24, stageRowPosition(ninthEdition, 2));
    EXPECT_EQ(598, stageRowPosition(ninthEdition, 43));
    EXPECT_LE(stageRowPosition(ninthEdition, 43) + 14, stageRowPosition(eighthEdition, 35) + 18);

    std::vector<ColouredText> tCells = window.paintedAt(120);
    std::vector<ColouredText> nCells = window.paintedAt(170);
    ASSERT_EQ(43u, tCells.size());
    ASSERT_EQ(43u, nCells.size());
    for (int row = 1; row <= 43; row++) {
        SCOPED_TRACE(row);
        expectDrawn(tCells[row - 1], 120, listY(ninthRowHeight, row), ninthPublishedList[row - 1].t, black);
        expectDrawn(nCells[row - 1], 170, listY(ninthRowHeight, row), ninthPublishedList[row - 1].n, black);
    }

    // Each stage is named once, on the first of its rows.
    std::vector<ColouredText> labels = window.paintedAt(50);
    std::vector<int> labelRows;
    for (int row = 1; row <= 43; row++)
        if (row == 1 || Text(ninthPublishedList[row - 1].stage) != ninthPublishedList[row - 2].stage)
            labelRows.push_back(row);
    ASSERT_EQ(labelRows.size(), labels.size());
    for (size_t i = 0; i < labels.size(); i++) {
        SCOPED_TRACE(labelRows[i]);
        expectDrawn(labels[i], 50, listY(ninthRowHeight, labelRows[i]),
                    ninthPublishedList[labelRows[i] - 1].stage, black);
    }

    // Only the M1 rows show their M cell.
    std::vector<ColouredText> mCells = window.paintedAt(220);
    ASSERT_EQ(4u, mCells.size());
    for (int i = 0; i < 4; i++)
        expectDrawn(mCells[i], 220, listY(ninthRowHeight, 40 + i), ninthPublishedList[39 + i].m, black);
}

// Each row of the published list is the one the lookup finds for its cells,
// marked where the list shows it; the M1 rows are found by their M cell
// whatever T and N are.
TEST(StageWindowListTest, MarksTheFoundRowOfEveryListedCombinationAtItsPlace) {
    struct Case {
        const Edition* edition;
        const ListedStageRow* list;
        int rowCount;
        int rowHeight;
        const char* nOfTheM1Rows;
    };
    const Case cases[] = {
        {&eighthEdition, eighthPublishedList, publishedEighthEdition.stageRowCount, eighthRowHeight, "N2"},
        {&ninthEdition, ninthPublishedList, publishedNinthEdition.stageRowCount, ninthRowHeight, "N2b"},
    };
    for (const Case& c : cases) {
        for (int row = 1; row <= c.rowCount; row++) {
            const ListedStageRow& listed = c.list[row - 1];
            SCOPED_TRACE(::testing::Message() << "edition " << c.edition->number << ", row " << row << " "
                                              << listed.t << " " << listed.n << " " << listed.m);
            StageWindow window(*c.edition);
            bool m1 = Text(listed.m) != "M0";
            window.setCategories(m1 ? "T2a" : listed.t, m1 ? c.nOfTheM1Rows : listed.n, listed.m);
            window.staging.state.stageMatch = LookUpStage(window.staging);
            ASSERT_TRUE(stageFound(window.staging.state));
            EXPECT_TEXT_EQ(
                listed.stage,
                window.staging.stageTable.stageRows[window.staging.state.stageMatch.foundRow].stage);

            std::vector<ColouredText> found = window.paintedIn(magenta);
            const int y = listY(c.rowHeight, row);
            const Text mark = Text("** ") + listed.stage;
            if (m1) {
                ASSERT_EQ(2u, found.size());
                expectDrawn(found[0], 220, y, listed.m, magenta);
                expectDrawn(found[1], 35, y, mark, magenta);
            } else {
                ASSERT_EQ(4u, found.size());
                expectDrawn(found[0], 32, y, mark, magenta);
                expectDrawn(found[1], 120, y, listed.t, magenta);
                expectDrawn(found[2], 170, y, listed.n, magenta);
                expectDrawn(found[3], 220, y, listed.m, magenta);
            }
        }
    }
}

// Category boxes of the 9th: 6 T1b, 10 T2b, 12 T4, 14 N1, 15 N2a, 16 N2b,
// 18 M0, 21 M1c1, 22 M1c2.
TEST(NinthStageCommandTest, LooksUpTheNinthsGroupsAndNamesTheEdition) {
    struct Case {
        Rows ticked;
        Text stageLine;
    };
    const Case cases[] = {
        {Rows({6, 14, 18}),
         "stage： " + publishedStageLabel(9, "T1b", "N1", "M0") + " , T1b, N1, M0 (TNM第9版)"},
        {Rows({6, 16, 18}),
         "stage： " + publishedStageLabel(9, "T1b", "N2b", "M0") + " , T1b, N2b, M0 (TNM第9版)"},
        {Rows({10, 15, 16, 18}),
         "stage： " + publishedStageLabel(9, "T2b", "N2b", "M0") + " , T2b, N2b, M0 (TNM第9版)"},
        {Rows({12, 15, 18, 21}),
         "stage： " + publishedStageLabel(9, "T4", "N2a", "M1c1") + " , T4, N2a, M1c1 (TNM第9版)"},
        // N3, the 9th's fifth N category, is read; it is the highest beside N2b.
        {Rows({5, 17, 18}),
         "stage： " + publishedStageLabel(9, "T1a", "N3", "M0") + " , T1a, N3, M0 (TNM第9版)"},
        {Rows({5, 16, 17, 18}),
         "stage： " + publishedStageLabel(9, "T1a", "N3", "M0") + " , T1a, N3, M0 (TNM第9版)"},
        {Rows({11, 17, 18}),
         "stage： " + publishedStageLabel(9, "T3", "N3", "M0") + " , T3, N3, M0 (TNM第9版)"},
        {Rows({7, 17, 22}),
         "stage： " + publishedStageLabel(9, "T1c", "N3", "M1c2") + " , T1c, N3, M1c2 (TNM第9版)"},
        {Rows({2, 15, 18}), "stage: ? (TNM第9版)"},
    };
    for (size_t i = 0; i < sizeof cases / sizeof cases[0]; i++) {
        SCOPED_TRACE(toUtf8(cases[i].stageLine));
        StageWindow window(ninthEdition);
        window.tickCategories(cases[i].ticked);
        EXPECT_TRUE(window.stageCommand());
        EXPECT_TEXT_EQ(Text(cases[i].stageLine) + "\r\n", firstLine(window.port.clipboard));
        EXPECT_TRUE(window.port.shownMessages.empty());
    }
}

// T1b N1 M0 is row 10 of the published list.
TEST(NinthStageCommandTest, MarksTheFoundRowAtItsNinthEditionPlace) {
    StageWindow window(ninthEdition);
    window.tickCategories(Rows({6, 14, 18}));
    ASSERT_TRUE(window.stageCommand());
    std::vector<ColouredText> found = window.paintedIn(magenta);
    ASSERT_EQ(4u, found.size());
    expectDrawn(found[0], 32, 136, "** " + publishedStageLabel(9, "T1b", "N1", "M0"), magenta);
    expectDrawn(found[1], 120, 136, "T1b", magenta);
    expectDrawn(found[2], 170, 136, "N1", magenta);
    expectDrawn(found[3], 220, 136, "M0", magenta);
}

// The stage window (300 x 680) beside a main window of 994 x 560. Each
// expected place is worked out by hand from the rule: right of the main
// window when the work area has room for 300 pixels there, else left of it,
// else 100 pixels right of its left edge; level with its top; then moved
// into the work area.
struct PlaceCase {
    const char* name;
    ScreenRectangle mainWindow;
    ScreenRectangle workArea;
    int x;
    int y;
};

const PlaceCase placeCases[] = {
    {"wide screen: on the right", {463, 260, 1457, 820}, {0, 0, 1920, 1080}, 1457, 260},
    {"room on the right to the pixel", {0, 0, 994, 560}, {0, 0, 1294, 1000}, 994, 0},
    {"no room on the right: on the left", {900, 100, 1894, 660}, {0, 0, 1920, 1040}, 600, 100},
    {"room on the left to the pixel", {300, 0, 1294, 560}, {0, 0, 1293, 1000}, 0, 0},
    {"narrow screen, centred: over the main window", {143, 232, 1137, 792}, {0, 0, 1280, 1024}, 243, 232},
    {"one pixel short on each side", {1, 0, 995, 560}, {0, 0, 1294, 1000}, 101, 0},
    {"low main window: raised above the taskbar", {143, 400, 1137, 960}, {0, 0, 1280, 984}, 243, 304},
    {"main window above the screen: at the top", {143, -50, 1137, 510}, {0, 0, 1280, 1024}, 243, 0},
    {"work area smaller than the windows: inside it, top first",
     {250, 50, 1244, 610},
     {0, 0, 600, 600},
     300,
     0},
    {"monitor left of the primary one", {-1500, 100, -506, 660}, {-1920, 0, 0, 1040}, -506, 100},
    {"main window off the screen's left: at the screen's edge",
     {-1200, 100, -206, 660},
     {0, 0, 1280, 1024},
     0,
     100},
    {"work area below a top taskbar", {143, 0, 1137, 560}, {0, 40, 1280, 1024}, 243, 40},
};

TEST(StageWindowPlaceTest, BesideTheMainWindowWhereThereIsRoomAndAlwaysOnTheScreen) {
    for (size_t i = 0; i < sizeof(placeCases) / sizeof(placeCases[0]); i++) {
        const PlaceCase& c = placeCases[i];
        ScreenPoint place = stageWindowPlace(c.mainWindow, 300, 680, c.workArea, 96);
        EXPECT_EQ(c.x, place.x) << c.name;
        EXPECT_EQ(c.y, place.y) << c.name;
    }
}

// The size is the window's own: a larger window needs more room beside.
TEST(StageWindowPlaceTest, RoomIsMeasuredByTheWindowsOwnSize) {
    ScreenRectangle mainWindow = {463, 260, 1457, 820};
    ScreenRectangle workArea = {0, 0, 1920, 1080};
    ScreenPoint wide = stageWindowPlace(mainWindow, 464, 400, workArea, 96);
    EXPECT_EQ(563, wide.x);  // neither 463 on the right nor 463 on the left hold 464
    EXPECT_EQ(260, wide.y);
    ScreenPoint fits = stageWindowPlace(mainWindow, 463, 400, workArea, 96);
    EXPECT_EQ(1457, fits.x);
}

// With no room on either side the offset of 100 pixels at 96 DPI scales
// with the main window's DPI: 125 at 120 % and 150 at 150 %, where the
// windows are as much larger (a 1491-pixel main window and a 450-pixel
// stage window leave no room beside on a 1920-pixel screen).
TEST(StageWindowPlaceTest, OverTheMainWindowByTheOffsetScaledToItsDpi) {
    struct Case {
        int dpi;
        ScreenRectangle mainWindow;
        int width;
        int height;
        ScreenRectangle workArea;
        int x;
        int y;
    };
    const Case cases[] = {
        {96, {143, 232, 1137, 792}, 300, 680, {0, 0, 1280, 1024}, 243, 232},
        {120, {100, 0, 1343, 700}, 375, 850, {0, 0, 1600, 1200}, 225, 0},
        {144, {215, 40, 1706, 880}, 450, 1020, {0, 0, 1920, 1200}, 365, 40},
    };
    for (size_t i = 0; i < sizeof(cases) / sizeof(cases[0]); i++) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.dpi);
        ScreenPoint place = stageWindowPlace(c.mainWindow, c.width, c.height, c.workArea, c.dpi);
        EXPECT_EQ(c.x, place.x);
        EXPECT_EQ(c.y, place.y);
    }
}

}  // namespace
}  // namespace qorvex
