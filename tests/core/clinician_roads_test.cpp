// Whole cases as a clinician enters them: the panes shown one at a time,
// their confirms, the category boxes ticked by hand and the Stage command,
// through the fake screen. Each case ends in the text that goes onto the
// clipboard, the text that is pasted into the patient's record; the expected
// texts follow the published stage tables of the edition.

#include <gtest/gtest.h>

#include <vector>

#include "app/command_line.h"
#include "app/main_window_content.h"
#include "panes/pane_content.h"
#include "panes/stage_window_content.h"
#include "staging/stage_command.h"
#include "staging/t_category_rule.h"
#include "tests/fake_port.h"
#include "tests/published/published_tnm.h"
#include "tests/sjis.h"

namespace qorvex {
namespace {

typedef std::vector<int> Rows;

const BoxGroup paneGroups[paneCount] = {SizeBox, TBox, NBox, MBox};

// The five lines of a result, each ended by CR LF.
Text result(const Text& stage, const Text& size, const Text& t, const Text& n, const Text& m) {
    return stage + "\r\n" + size + "\r\n" + t + "\r\n" + n + "\r\n" + m + "\r\n";
}

const char* const plainN = "N: 所属リンパ節転移なし ,";
const char* const plainM = "M: 遠隔転移なし ,";
const char* const n1Station = "N: 同側の気管支周囲 ,";  // row 3, "N1 同側の気管支周囲"
const char* const ninthSuffix = " (TNM第9版)";

// One case on a screen of its own.
struct Road {
    Road() : paneOnShow(NoPane), withdrawn(false) {}

    void start(const Edition& edition) {
        BuildCatalogue(staging, edition);
        setPlainStartDefaults(staging, port);
        show(SizePane);
    }

    // A start by a calling program: the command line read, the size pane on
    // show with the diameters it names.
    void startWith(const Edition& edition, const Text& commandLine) {
        BuildCatalogue(staging, edition);
        ASSERT_TRUE(ReadCommandLine(staging, port, commandLine));
        noteCallerTCategory(staging, port);
        show(SizePane);
    }

    // The shell builds the pane afresh; the boxes of the pane shown before
    // are gone with it.
    void show(Pane pane) {
        for (int group = 0; group < paneCount; group++)
            for (int row = 1; row <= 24; row++) port.tick(paneGroups[group], row, false);
        if (pane == SizePane) buildSizePane(staging, port);
        if (pane == TPane) buildTPane(staging, port);
        if (pane == NPane) buildNPane(staging, port);
        if (pane == MPane) buildMPane(staging, port);
        paneOnShow = pane;
    }

    void confirmSizes(const Text& solid, const Text& whole) {
        show(SizePane);
        port.type(SolidSizeEdit, solid);
        port.type(WholeSizeEdit, whole);
        command(true);
    }

    // Shows the pane, ticks the rows beside what the pane ticked itself,
    // confirms.
    void confirm(Pane pane, const Rows& ticked) {
        show(pane);
        for (size_t i = 0; i < ticked.size(); i++) port.tick(paneGroups[pane], ticked[i]);
        command(true);
    }

    // A click on a category box is a command of its own.
    void tickCategories(const Rows& rows, bool ticked = true) {
        for (size_t i = 0; i < rows.size(); i++) {
            port.tick(CategoryBox, rows[i], ticked);
            command(false);
        }
    }

    // "Stage　表示" as the shell runs it: the command, then the stage window
    // shown or hidden, then the reason when no stage group fits.
    void pressStage() {
        if (StageCommandOnShow(staging, port, paneOnShow)) tellWhyNoStage(staging, port);
    }

    // The shell ends every command by withdrawing a result that is no
    // longer the case's; `withdrawn` tells whether the last one did.
    void command(bool confirm) {
        if (confirm) ConfirmCommand(staging, port, paneOnShow);
        withdrawn = withdrawStaleResult(staging, port);
    }

    void expectWarning(const Text& caption, const Text& text) {
        port.expectMessage(MainWindowOwner, caption, text, OkButton, WarningIcon, AnsweredOk);
    }

    void expectWhyNoStage(const Text& text) {
        port.expectMessage(MainWindowOwner, "病期", text, OkButton, InformationIcon, AnsweredOk);
    }

    Rows tickedTCategories() const {
        Rows rows;
        for (int row = firstTCategoryRow; row <= lastTCategoryRow; row++)
            if (port.ticked(CategoryBox, row)) rows.push_back(row);
        return rows;
    }

    Staging staging;
    FakePort port;
    Pane paneOnShow;
    bool withdrawn;
};

class ClinicianRoad : public ::testing::Test, public Road {};

// T category rows: 3 T1, 5 T1a, 6 T1b.
const int t1Row = 3;
const int t1aRow = 5;
const int t1bRow = 6;

// A solid part of 10 mm or less that fits neither Tis nor T1mi is T1a.
TEST_F(ClinicianRoad, ASmallSolidPartThatIsNeitherTisNorT1miIsT1a) {
    struct Case {
        const char* solid;
        const char* whole;
        const char* sizeLine;
    };
    const Case cases[] = {
        {"8", "20", "Size:充実成分径:8(mm)  ,全体径:20(mm)"},
        {"10", "40", "Size:充実成分径:10(mm)  ,全体径:40(mm)"},
        {"3", "40", "Size:充実成分径:3(mm)  ,全体径:40(mm)"},
        {"0", "35", "Size:充実成分径:0(mm)  ,全体径:35(mm)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("solid ") + c.solid + ", whole " + c.whole);
        Road road;
        road.start(eighthEdition);
        road.confirmSizes(c.solid, c.whole);
        EXPECT_EQ((Rows{t1Row, t1aRow}), road.tickedTCategories());
        road.pressStage();
        EXPECT_TEXT_EQ(result("stage： " + publishedStageLabel(8, "T1a", "N0", "M0") + " , T1a, N0, M0",
                              c.sizeLine, "T: ", plainN, plainM),
                       road.port.clipboard);
    }
}

TEST_F(ClinicianRoad, EightByTwentyWithN1IsIIBInTheEighthAndIIAInTheNinth) {
    struct Case {
        const Edition* edition;
        Text stage;
    };
    const Case cases[] = {
        {&eighthEdition, "stage： " + publishedStageLabel(8, "T1a", "N1", "M0") + " , T1a, N1, M0"},
        {&ninthEdition, "stage： " + publishedStageLabel(9, "T1a", "N1", "M0") + " , T1a, N1, M0 (TNM第9版)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.edition->number);
        Road road;
        road.start(*c.edition);
        road.confirmSizes("8", "20");
        road.confirm(NPane, {3});
        road.pressStage();
        EXPECT_TEXT_EQ(result(c.stage, "Size:充実成分径:8(mm)  ,全体径:20(mm)", "T: ", n1Station, plainM),
                       road.port.clipboard);
    }
}

// Sizes that fit Tis or T1mi leave the choice to the T pane: T1 until then.
TEST_F(ClinicianRoad, SizesThatFitTisOrT1miStillGiveT1) {
    const char* const cases[][2] = {{"0", "20"}, {"3", "20"}, {"5", "30"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("solid ") + c[0] + ", whole " + c[1]);
        Road road;
        road.start(eighthEdition);
        road.confirmSizes(c[0], c[1]);
        EXPECT_EQ(Rows{t1Row}, road.tickedTCategories());
        road.pressStage();
        EXPECT_EQ(0u, road.port.clipboard.find("stage： " + publishedStageLabel(8, "T1", "N0", "M0") +
                                               " , T1, N0, M0\r\n"));
    }
}

TEST_F(ClinicianRoad, AConfirmedTisIsNotOutrankedByTheSizeBand) {
    start(eighthEdition);
    confirmSizes("0", "20");
    confirm(TPane, {3});  // accepted: no message
    pressStage();
    EXPECT_TEXT_EQ(result("stage： " + publishedStageLabel(8, "Tis", "N0", "M0") + " , Tis, N0, M0",
                          "Size:充実成分径:0(mm)  ,全体径:20(mm)",
                          "T: Tis 上皮内癌；肺野型（充実成分径=0cm かつ 病変全体径≦3cm） ,", plainN, plainM),
                   port.clipboard);
}

TEST_F(ClinicianRoad, TisInSituIsNotOutrankedByASmallSolidPart) {
    start(eighthEdition);
    confirmSizes("8", "20");
    confirm(TPane, {2});
    EXPECT_EQ(Rows{2}, tickedTCategories());  // Tis alone
    pressStage();
    EXPECT_TEXT_EQ(result("stage： " + publishedStageLabel(8, "Tis", "N0", "M0") + " , Tis, N0, M0",
                          "Size:充実成分径:8(mm)  ,全体径:20(mm)", "T: Tis 上皮内癌 ,", plainN, plainM),
                   port.clipboard);
}

TEST_F(ClinicianRoad, APulmonaryTisThatNoLongerFitsTheSizesGivesWayToT1a) {
    start(eighthEdition);
    confirmSizes("0", "20");
    confirm(TPane, {3});
    expectWarning("　確認！", "Tis ：チェック済みです");
    confirmSizes("0", "35");
    pressStage();
    // The Tis still ticked contradicts the T1a staged, so the T line leaves it out.
    EXPECT_TEXT_EQ(result("stage： " + publishedStageLabel(8, "T1a", "N0", "M0") + " , T1a, N0, M0",
                          "Size:充実成分径:0(mm)  ,全体径:35(mm)", "T: ", plainN, plainM),
                   port.clipboard);
}

TEST_F(ClinicianRoad, T1miNeedsASolidPart) {
    start(eighthEdition);
    confirmSizes("0", "20");
    expectWarning("サイズの確認！", "充実成分径：0　全体径：20");
    confirm(TPane, {4});
    port.verifyAllMessagesShown();
    EXPECT_FALSE(staging.catalogue.tRows[4].ticked);
    EXPECT_FALSE(port.ticked(TBox, 4));
    EXPECT_EQ(Rows{t1Row}, tickedTCategories());
}

TEST_F(ClinicianRoad, HandTickedCategoriesDropTheDescriptorsOfThePlainStart) {
    struct Case {
        const Edition* edition;
        Rows categories;
        Text stage;
    };
    const Case cases[] = {
        {&eighthEdition,
         {10, 16, 20},
         "stage： " + publishedStageLabel(8, "T2b", "N3", "M1c") + " , T2b, N3, M1c"},
        {&ninthEdition,
         {10, 16, 22},
         "stage： " + publishedStageLabel(9, "T2b", "N2b", "M1c2") + " , T2b, N2b, M1c2 (TNM第9版)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.edition->number);
        Road road;
        road.start(*c.edition);
        road.tickCategories(c.categories);
        road.pressStage();
        EXPECT_TEXT_EQ(result(c.stage, "Size:", "T: ", "N: ", "M: "), road.port.clipboard);
    }
}

TEST_F(ClinicianRoad, DescriptorsThatGaveTheCategoriesAreAllNamed) {
    start(eighthEdition);
    confirmSizes("45", "50");
    confirm(TPane, {6, 13});    // T2 主気管支浸潤, T3 胸壁への浸潤
    confirm(NPane, {3, 10});    // N1 and N3
    confirm(MPane, {2, 5, 9});  // M1a findings and M1c
    pressStage();
    EXPECT_TEXT_EQ(result("stage： " + publishedStageLabel(8, "T3", "N3", "M1c") + " , T3, N3, M1c",
                          "Size:充実成分径:45(mm)  ,全体径:50(mm)", "T: T2 主気管支浸潤 ,T3 胸壁への浸潤 ,",
                          "N: 同側の気管支周囲 ,前斜角筋 ,",
                          "M: 対側肺内の副腫瘍結節 ,悪性胸水(同側・対側) ,肺以外の多臓器への多発遠隔転移 ,"),
                   port.clipboard);
}

TEST_F(ClinicianRoad, AFindingAboveTheCategoryStagedIsLeftOut) {
    start(eighthEdition);
    confirm(TPane, {13});               // T3 胸壁への浸潤
    confirm(NPane, {5});                // N2 気管分岐下
    port.tick(CategoryBox, 11, false);  // T3 taken away by hand
    tickCategories({10});               // T2b
    port.tick(CategoryBox, 15, false);  // N2 taken away by hand
    tickCategories({14});               // N1
    pressStage();
    EXPECT_TEXT_EQ(result("stage： " + publishedStageLabel(8, "T2b", "N1", "M0") + " , T2b, N1, M0",
                          "Size:", "T: ", "N: ", plainM),
                   port.clipboard);
}

TEST_F(ClinicianRoad, ASingleMetastasisIsNotNamedBesideMultipleOnes) {
    struct Case {
        const Edition* edition;
        Rows mRows;
        Text stage;
        const char* mLine;
    };
    const Case cases[] = {
        {&eighthEdition,
         {7, 8},
         "stage： " + publishedStageLabel(8, "T1b", "N0", "M1c") + " , T1b, N0, M1c",
         "M: 肺以外の一臓器への多発遠隔転移 ,"},
        {&ninthEdition,
         {7, 8, 9},
         "stage： " + publishedStageLabel(9, "T1b", "N0", "M1c2") + " , T1b, N0, M1c2 (TNM第9版)",
         "M: 胸腔外の多臓器への多発遠隔転移 ,"},
        {&ninthEdition,
         {3, 7, 8},
         "stage： " + publishedStageLabel(9, "T1b", "N0", "M1c1") + " , T1b, N0, M1c1 (TNM第9版)",
         "M: 胸膜の結節 ,胸腔外の一臓器への多発遠隔転移 ,"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stage);
        Road road;
        road.start(*c.edition);
        road.confirmSizes("12", "20");
        road.confirm(MPane, c.mRows);
        road.pressStage();
        EXPECT_TEXT_EQ(result(c.stage, "Size:充実成分径:12(mm)  ,全体径:20(mm)", "T: ", plainN, c.mLine),
                       road.port.clipboard);
    }
}

TEST_F(ClinicianRoad, TxIsAskedAgainAfterTheSizesDroppedIt) {
    start(eighthEdition);
    port.expectMessage(MainWindowOwner, "TX", "TX を設定しますか？", YesNoButtons, QuestionIcon, AnsweredYes);
    confirm(TPane, {1});
    EXPECT_TRUE(staging.state.txInForce);

    confirmSizes("12", "30");
    EXPECT_FALSE(staging.catalogue.tRows[1].ticked);
    EXPECT_FALSE(staging.state.txInForce);

    port.expectMessage(MainWindowOwner, "TX", "TX を設定しますか？", YesNoButtons, QuestionIcon, AnsweredYes);
    expectWarning("サイズの確認！", "充実成分径：12　全体径：30");
    confirm(TPane, {1});
    port.verifyAllMessagesShown();
    EXPECT_EQ((Rows{t1Row, t1bRow}), tickedTCategories());
    pressStage();
    EXPECT_TEXT_EQ(result("stage： " + publishedStageLabel(8, "T1b", "N0", "M0") + " , T1b, N0, M0",
                          "Size:充実成分径:12(mm)  ,全体径:30(mm)", "T: ", plainN, plainM),
                   port.clipboard);
}

TEST_F(ClinicianRoad, NoStageGroupSaysWhyAfterTheResult) {
    start(eighthEdition);
    confirmSizes("0", "20");
    confirm(NPane, {3});
    port.clearRecords();
    expectWhyNoStage(
        "T1 の細分類が決まっていないため、病期を決められません。\n"
        "T 入力欄で Tis・T1mi・T1a のうち当てはまる所見を確定して下さい。");
    pressStage();
    port.verifyAllMessagesShown();
    EXPECT_TEXT_EQ(result("stage: ?", "Size:充実成分径:0(mm)  ,全体径:20(mm)", "T: ", n1Station, plainM),
                   port.clipboard);
    // The result box and the clipboard have the text before the box is shown.
    EXPECT_LT(port.callIndex("copyToClipboard", true), port.callIndex("showMessage"));
    EXPECT_LT(port.callIndex("setResultText", true), port.callIndex("showMessage"));
}

TEST_F(ClinicianRoad, NoStageGroupNamesTheTAndNRead) {
    struct Case {
        const Edition* edition;
        const char* solid;
        const char* whole;
        Rows tRows;
        Rows nRows;
        const char* text;
    };
    const Case cases[] = {
        {&eighthEdition,
         "3",
         "20",
         {4},
         {3},
         "T1mi と N1 の組み合わせは病期の表にありません。\nT と N の所見を確かめて下さい。"},
        {&eighthEdition,
         "0",
         "20",
         {3},
         {11},
         "Tis と N3 の組み合わせは病期の表にありません。\nT と N の所見を確かめて下さい。"},
        {&ninthEdition,
         "0",
         "20",
         {3},
         {5},
         "Tis と N2a の組み合わせは病期の表にありません。\nT と N の所見を確かめて下さい。"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Road road;
        road.start(*c.edition);
        road.confirmSizes(c.solid, c.whole);
        road.confirm(TPane, c.tRows);
        road.confirm(NPane, c.nRows);
        road.expectWhyNoStage(c.text);
        road.pressStage();
        road.port.verifyAllMessagesShown();
        EXPECT_EQ(0u, road.port.clipboard.find(Text("stage: ?") + c.edition->resultSuffix + "\r\n"));
    }
}

TEST_F(ClinicianRoad, OccultCarcinomaWithNodesNamesTx) {
    start(eighthEdition);
    port.expectMessage(SizePaneOwner, "？　病変全体径　？", "充実成分径 と同じにしますか？", YesNoButtons,
                       QuestionIcon, AnsweredYes);
    port.expectMessage(SizePaneOwner, "TX", "TX を設定しますか？", YesNoButtons, QuestionIcon, AnsweredYes);
    confirmSizes("0", "0");
    confirm(NPane, {6});
    expectWhyNoStage("TX と N1 の組み合わせは病期の表にありません。\nT と N の所見を確かめて下さい。");
    pressStage();
    port.verifyAllMessagesShown();
    EXPECT_TEXT_EQ(result("stage: ?", "Size:充実成分径:0(mm)  ,全体径:0(mm)", "T: TX 潜伏癌 ,",
                          "N: 同側の肺門 ,", plainM),
                   port.clipboard);
}

TEST_F(ClinicianRoad, AStageGroupFoundShowsNoBox) {
    start(ninthEdition);
    confirmSizes("12", "20");
    pressStage();
    EXPECT_EQ(0u, port.shownMessages.size());
    EXPECT_EQ(0u, port.clipboard.find("stage： " + publishedStageLabel(9, "T1b", "N0", "M0") +
                                      " , T1b, N0, M0 (TNM第9版)\r\n"));
}

// A lone T2 is staged as T2a, and no tick of T2a is left behind to outlive
// the T2 the clinician takes back.
TEST_F(ClinicianRoad, ALoneT2IsStagedAsT2aWithoutATickOfItsOwn) {
    const int t2Row = 8;
    const int t2aRow = 9;
    const int t1cRow = 7;
    start(eighthEdition);
    tickCategories({t2Row});
    pressStage();
    EXPECT_EQ(0u, port.clipboard.find("stage： " + publishedStageLabel(8, "T2a", "N0", "M0") +
                                      " , T2a, N0, M0\r\n"))
        << toUtf8(port.clipboard);
    EXPECT_FALSE(port.ticked(CategoryBox, t2aRow));
    tickCategories({t2Row}, false);
    tickCategories({t1cRow});
    pressStage();
    EXPECT_EQ(0u, port.clipboard.find("stage： " + publishedStageLabel(8, "T1c", "N0", "M0") +
                                      " , T1c, N0, M0\r\n"))
        << toUtf8(port.clipboard);
}

// After a Stage, a confirm or a tick that changes what the Stage would give
// takes the result off the clipboard and the stage off the stage window; one
// that changes nothing leaves both.
TEST_F(ClinicianRoad, AChangeAfterAStageWithdrawsItsResult) {
    struct Case {
        const Edition* edition;
        Text stageLine;
    };
    const Case cases[] = {
        {&eighthEdition, "stage： " + publishedStageLabel(8, "T1b", "N0", "M0") + " , T1b, N0, M0\r\n"},
        {&ninthEdition,
         "stage： " + publishedStageLabel(9, "T1b", "N0", "M0") + " , T1b, N0, M0 (TNM第9版)\r\n"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stageLine);
        Road road;
        road.start(*c.edition);
        road.confirmSizes("12", "25");
        road.pressStage();
        ASSERT_EQ(0u, road.port.clipboard.find(c.stageLine)) << toUtf8(road.port.clipboard);
        road.confirmSizes("12", "25");  // the same sizes again
        EXPECT_FALSE(road.withdrawn);
        EXPECT_TRUE(road.port.clipboardHoldsResult);
        road.confirmSizes("55", "60");
        EXPECT_TRUE(road.withdrawn);
        EXPECT_FALSE(road.port.clipboardHoldsResult);
        EXPECT_TRUE(road.port.clipboard.empty()) << toUtf8(road.port.clipboard);
        EXPECT_EQ(0, road.staging.state.stageMatch.foundRow);  // the stage window marks no row
        road.pressStage();
        EXPECT_EQ(0u, road.port.clipboard.find(Text("stage： " +
                                                    publishedStageLabel(c.edition->number, "T3", "N0", "M0") +
                                                    " , T3, N0, M0") +
                                               c.edition->resultSuffix))
            << toUtf8(road.port.clipboard);
        road.tickCategories({14});  // N1 by hand
        EXPECT_TRUE(road.withdrawn);
        EXPECT_FALSE(road.port.clipboardHoldsResult);
        // Nor is the result left in the result box, to be copied from there.
        EXPECT_TEXT_EQ("", road.port.resultTexts.back());
    }
}

// Another program's text stays on the clipboard whatever the withdrawal.
TEST_F(ClinicianRoad, AWithdrawalLeavesAnotherProgramsText) {
    start(eighthEdition);
    confirmSizes("12", "25");
    pressStage();
    port.putForeignText("other");
    confirmSizes("55", "60");
    EXPECT_TRUE(withdrawn);
    EXPECT_TEXT_EQ("other", port.clipboard);
}

// Sizes that fit Tis or T1mi beside a confirmed T1a: warned about as Tis and
// T1mi are, and T1a goes, so that no result names it beside them.
TEST_F(ClinicianRoad, T1aGoesWhenTheSizesComeToFitTisOrT1mi) {
    const char* const solids[] = {"0", "3"};
    for (const char* solid : solids) {
        SCOPED_TRACE(solid);
        Road road;
        road.start(eighthEdition);
        road.confirmSizes("8", "20");
        road.confirm(TPane, {t1aRow});
        road.confirm(NPane, {6});
        road.expectWarning("　確認！", "T1a ：チェック済みです");
        road.confirmSizes(solid, "20");
        road.port.verifyAllMessagesShown();
        EXPECT_FALSE(road.staging.catalogue.tRows[t1aRow].ticked);
        road.expectWhyNoStage(
            "T1 の細分類が決まっていないため、病期を決められません。\nT 入力欄で Tis・T1mi・T1a "
            "のうち当てはまる所見を確定して下さい。");
        road.pressStage();
        road.port.verifyAllMessagesShown();
        EXPECT_EQ(Text::npos, road.port.clipboard.find("T1a 充実成分径")) << toUtf8(road.port.clipboard);
        EXPECT_EQ(Text::npos, road.port.clipboard.find(", T1a,")) << toUtf8(road.port.clipboard);
    }
}

// Sizes of 30.9 mm are over 3 cm: rounded, never cut down a category.
TEST_F(ClinicianRoad, DiametersWithAFractionAreStagedAsRounded) {
    struct Case {
        const char* solid;
        const char* whole;
        Text result;
    };
    const Case cases[] = {
        {"30.9", "35",
         "stage： " + publishedStageLabel(8, "T2a", "N0", "M0") +
             " , T2a, N0, M0\r\nSize:充実成分径:31(mm)  ,全体径:35(mm)\r\n"},
        {"30.4", "35",
         "stage： " + publishedStageLabel(8, "T1c", "N0", "M0") +
             " , T1c, N0, M0\r\nSize:充実成分径:30(mm)  ,全体径:35(mm)\r\n"},
        {"50.5", "55",
         "stage： " + publishedStageLabel(8, "T3", "N0", "M0") +
             " , T3, N0, M0\r\nSize:充実成分径:51(mm)  ,全体径:55(mm)\r\n"},
        {"70.5", "75",
         "stage： " + publishedStageLabel(8, "T4", "N0", "M0") +
             " , T4, N0, M0\r\nSize:充実成分径:71(mm)  ,全体径:75(mm)\r\n"},
        {"5.6", "20",
         "stage： " + publishedStageLabel(8, "T1a", "N0", "M0") +
             " , T1a, N0, M0\r\nSize:充実成分径:6(mm)  ,全体径:20(mm)\r\n"},
        {"20.6", "25",
         "stage： " + publishedStageLabel(8, "T1c", "N0", "M0") +
             " , T1c, N0, M0\r\nSize:充実成分径:21(mm)  ,全体径:25(mm)\r\n"},
        {"40.5", "45",
         "stage： " + publishedStageLabel(8, "T2b", "N0", "M0") +
             " , T2b, N0, M0\r\nSize:充実成分径:41(mm)  ,全体径:45(mm)\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.solid);
        Road road;
        road.start(eighthEdition);
        road.confirmSizes(c.solid, c.whole);
        road.pressStage();
        EXPECT_EQ(0u, road.port.clipboard.find(c.result)) << toUtf8(road.port.clipboard);
    }
}

// What the pane on show holds and its confirm has not taken is not staged:
// the screen would show another case than the result.
TEST_F(ClinicianRoad, StageRefusesEntriesNotConfirmed) {
    const Text caption = "未確定の入力";
    const Text text =
        "確定されていない入力があります。\n表示中の入力欄の内容を「確　　定　：　チェック」で確定してから、"
        "もう一度「Stage　表示」を押して下さい。";
    struct Case {
        const Edition* edition;
        Pane pane;
        const char* solid;  // typed into the size pane when it is on show
        int tickedRow;      // ticked in a descriptor pane on show
    };
    const Case cases[] = {
        {&eighthEdition, SizePane, "45", 0},  {&eighthEdition, SizePane, "", 0},
        {&eighthEdition, SizePane, "abc", 0}, {&eighthEdition, TPane, "", 13},
        {&ninthEdition, NPane, "", 6},        {&ninthEdition, MPane, "", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("pane ") + std::to_string(c.pane) + " " + c.solid);
        Road road;
        road.start(*c.edition);
        road.confirmSizes("12", "25");
        road.pressStage();
        ASSERT_TRUE(road.port.clipboardHoldsResult);
        road.show(c.pane);
        if (c.pane == SizePane) road.port.type(SolidSizeEdit, c.solid);
        if (c.tickedRow) road.port.tick(paneGroups[c.pane], c.tickedRow);
        road.port.expectMessage(MainWindowOwner, caption, text, OkButton, QuestionIcon, AnsweredOk);
        road.pressStage();
        road.port.verifyAllMessagesShown();
        EXPECT_FALSE(road.port.clipboardHoldsResult);
        EXPECT_EQ(0, road.staging.state.tCategory);
    }
    // What the pane shows as confirmed (the same diameter written otherwise)
    // is staged.
    start(eighthEdition);
    confirmSizes("12", "25");
    port.type(SolidSizeEdit, "１２");
    pressStage();
    EXPECT_EQ(0u, port.clipboard.find("stage： " + publishedStageLabel(8, "T1b", "N0", "M0") +
                                      " , T1b, N0, M0\r\n"))
        << toUtf8(port.clipboard);
}

// A size confirm that would lower the T the caller sent or a box ticked by
// hand asks first, naming both; the diameters are confirmed either way.
const char* const tReplacedCaption = "Ｔ 分類の確認";
const char* const keepsTLine = "\n「いいえ」なら径だけを確定し、T は %1 のままにします。";

Text replaceQuestion(const char* whose, const Text& held, const Text& bySizes) {
    Text keeps = keepsTLine;
    keeps.replace(keeps.find("%1"), 2, held);
    return Text(whose) + held + " を、" + bySizes + " に変えますか？" + keeps;
}

// T category rows: 9 T2a, 10 T2b, 11 T3, 12 T4.
const int t2aRow = 9;
const int t2bRow = 10;
const int t3Row = 11;
const int t4Row = 12;

TEST_F(ClinicianRoad, ASizeConfirmAsksBeforeItLowersTheCallersT) {
    struct Case {
        const Edition* edition;
        const char* t;
        int heldRow;
        MessageAnswer answer;
        Rows tCategories;
        Text stage;
    };
    // Stage groups from the published tables: T3 N1 and T4 N1 are IIIA,
    // T2b N1 IIB in both editions; T1b N1 is IIB in the 8th, IIA in the 9th.
    const Case cases[] = {
        {&eighthEdition,
         "T3",
         t3Row,
         AnsweredNo,
         {t1Row, t1bRow, t3Row},
         "stage： " + publishedStageLabel(8, "T3", "N1", "M0") + " , T3, N1, M0"},
        {&eighthEdition,
         "T3",
         t3Row,
         AnsweredYes,
         {t1Row, t1bRow},
         "stage： " + publishedStageLabel(8, "T1b", "N1", "M0") + " , T1b, N1, M0"},
        {&eighthEdition,
         "T4",
         t4Row,
         AnsweredNo,
         {t1Row, t1bRow, t4Row},
         "stage： " + publishedStageLabel(8, "T4", "N1", "M0") + " , T4, N1, M0"},
        {&eighthEdition,
         "T2b",
         t2bRow,
         AnsweredNo,
         {t1Row, t1bRow, t2bRow},
         "stage： " + publishedStageLabel(8, "T2b", "N1", "M0") + " , T2b, N1, M0"},
        {&ninthEdition,
         "T3",
         t3Row,
         AnsweredNo,
         {t1Row, t1bRow, t3Row},
         "stage： " + publishedStageLabel(9, "T3", "N1", "M0") + " , T3, N1, M0 (TNM第9版)"},
        {&ninthEdition,
         "T3",
         t3Row,
         AnsweredYes,
         {t1Row, t1bRow},
         "stage： " + publishedStageLabel(9, "T1b", "N1", "M0") + " , T1b, N1, M0 (TNM第9版)"},
        {&ninthEdition,
         "T4",
         t4Row,
         AnsweredNo,
         {t1Row, t1bRow, t4Row},
         "stage： " + publishedStageLabel(9, "T4", "N1", "M0") + " , T4, N1, M0 (TNM第9版)"},
        {&ninthEdition,
         "T2b",
         t2bRow,
         AnsweredYes,
         {t1Row, t1bRow},
         "stage： " + publishedStageLabel(9, "T1b", "N1", "M0") + " , T1b, N1, M0 (TNM第9版)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("edition ") + std::to_string(c.edition->number) + " " + c.t + " answered " +
                     std::to_string(c.answer));
        Road road;
        road.startWith(*c.edition, Text("C:\\Qorvex\\Qorvex.exe /C=12 /W=25 /T=") + c.t + " /N=N1");
        road.port.expectMessage(SizePaneOwner, tReplacedCaption,
                                replaceQuestion("呼び出し元の ", c.t, "充実成分径 12mm による T1b"),
                                YesNoButtons, QuestionIcon, c.answer);
        road.command(true);  // Enter in the diameter's field
        road.port.verifyAllMessagesShown();
        // The diameters are taken either way.
        EXPECT_TRUE(road.staging.catalogue.sizeRows[oneToTwoCmSizeRow].ticked);
        EXPECT_TEXT_EQ("Size:充実成分径:12(mm)  ,全体径:25(mm)", road.port.resultTexts.back());
        EXPECT_EQ(c.tCategories, road.tickedTCategories());
        road.pressStage();
        EXPECT_TEXT_EQ(result(c.stage, "Size:充実成分径:12(mm)  ,全体径:25(mm)", "T: ", "N: ", plainM),
                       road.port.clipboard);
        // Kept, the caller's T is asked about again at the next confirm
        // that would lower it.
        if (c.answer == AnsweredNo) {
            road.port.expectMessage(SizePaneOwner, tReplacedCaption,
                                    replaceQuestion("呼び出し元の ", c.t, "充実成分径 8mm による T1a"),
                                    YesNoButtons, QuestionIcon, AnsweredNo);
            road.confirmSizes("8", "25");
            road.port.verifyAllMessagesShown();
            EXPECT_TRUE(road.port.ticked(CategoryBox, c.heldRow));
        }
    }
}

// The same or a higher T: the highest category decides, as it always has,
// and nothing is asked.
TEST_F(ClinicianRoad, ASizeConfirmThatGivesTheSameOrAHigherTAsksNothing) {
    struct Case {
        const Edition* edition;
        const char* commandLine;
        int highestRow;
    };
    const Case cases[] = {
        {&eighthEdition, "q.exe /C=15 /W=25 /T=T1b /N=N0", t1bRow},
        {&eighthEdition, "q.exe /C=35 /W=35 /T=T2a /N=N0", t2aRow},
        {&eighthEdition, "q.exe /C=60 /W=60 /T=T2b /N=N0", t3Row},
        {&ninthEdition, "q.exe /C=15 /W=25 /T=T1b /N=N0", t1bRow},
        {&ninthEdition, "q.exe /C=80 /W=80 /T=T3 /N=N0", t4Row},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.commandLine);
        Road road;
        road.startWith(*c.edition, c.commandLine);
        road.command(true);  // the fake port fails on any box
        road.pressStage();
        EXPECT_EQ(c.highestRow, road.staging.state.tCategory);
    }
    // A T the sizes themselves gave goes down with them, unasked.
    start(eighthEdition);
    confirmSizes("25", "25");
    confirmSizes("12", "25");
    EXPECT_EQ((Rows{t1Row, t1bRow}), tickedTCategories());
    // A T3 of the T pane (chest-wall invasion) beside a small tumour: the
    // highest decides, unasked.
    confirm(TPane, {t3ChestWallRow});
    confirmSizes("8", "25");
    pressStage();
    EXPECT_EQ(
        0u, port.clipboard.find("stage： " + publishedStageLabel(8, "T3", "N0", "M0") + " , T3, N0, M0\r\n"))
        << toUtf8(port.clipboard);
}

TEST_F(ClinicianRoad, ASizeConfirmAsksBeforeItLowersATTickedByHand) {
    const Edition* const editions[] = {&eighthEdition, &ninthEdition};
    for (const Edition* edition : editions) {
        SCOPED_TRACE(edition->number);
        Road road;
        road.start(*edition);
        road.confirmSizes("12", "25");
        road.tickCategories({t3Row});
        road.port.expectMessage(SizePaneOwner, tReplacedCaption,
                                replaceQuestion("手入力の ", "T3", "充実成分径 12mm による T1b"),
                                YesNoButtons, QuestionIcon, AnsweredNo);
        road.confirmSizes("12", "25");
        road.port.verifyAllMessagesShown();
        EXPECT_EQ((Rows{t1Row, t1bRow, t3Row}), road.tickedTCategories());
        road.port.expectMessage(SizePaneOwner, tReplacedCaption,
                                replaceQuestion("手入力の ", "T3", "充実成分径 30mm による T1c"),
                                YesNoButtons, QuestionIcon, AnsweredYes);
        road.confirmSizes("30", "30");
        road.port.verifyAllMessagesShown();
        EXPECT_EQ((Rows{t1Row, 7}), road.tickedTCategories());  // 7 T1c
    }
}

// The T pane's confirm asks as the size confirm does before the T its
// findings give replaces a higher T that the caller sent or a box ticked by
// hand; its second line says that the findings are confirmed either way.
const char* const keepsTLineOfFindings = "\n「いいえ」なら T 所見だけを確定し、T は %1 のままにします。";

Text replaceByFindingsQuestion(const char* whose, const Text& held, const Text& byFindings) {
    Text keeps = keepsTLineOfFindings;
    keeps.replace(keeps.find("%1"), 2, held);
    return Text(whose) + held + " を、" + byFindings + " に変えますか？" + keeps;
}

// T category row 8 T2, lit by the T2 findings alone and staged as T2a.
const int t2Row = 8;

TEST_F(ClinicianRoad, ATPaneConfirmAsksBeforeItLowersTheCallersT) {
    struct Case {
        const Edition* edition;
        MessageAnswer answer;
        Rows tCategories;
        Text stage;
    };
    // From the published tables: T3 N1 is IIIA, T2a N1 IIB, in both editions.
    const Case cases[] = {
        {&eighthEdition,
         AnsweredNo,
         {t2Row, t3Row},
         "stage： " + publishedStageLabel(8, "T3", "N1", "M0") + " , T3, N1, M0\r\n"},
        {&eighthEdition,
         AnsweredYes,
         {t2Row},
         "stage： " + publishedStageLabel(8, "T2a", "N1", "M0") + " , T2a, N1, M0\r\n"},
        {&ninthEdition,
         AnsweredNo,
         {t2Row, t3Row},
         "stage： " + publishedStageLabel(9, "T3", "N1", "M0") + " , T3, N1, M0 (TNM第9版)\r\n"},
        {&ninthEdition,
         AnsweredYes,
         {t2Row},
         "stage： " + publishedStageLabel(9, "T2a", "N1", "M0") + " , T2a, N1, M0 (TNM第9版)\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("edition ") + std::to_string(c.edition->number) + " answered " +
                     std::to_string(c.answer));
        Road road;
        road.startWith(*c.edition, "C:\\Qorvex\\Qorvex.exe /T=T3 /N=N1");
        road.port.expectMessage(MainWindowOwner, tReplacedCaption,
                                replaceByFindingsQuestion("呼び出し元の ", "T3", "T 所見による T2a"),
                                YesNoButtons, QuestionIcon, c.answer);
        road.confirm(TPane, {t2VisceralPleuraRow});
        road.port.verifyAllMessagesShown();
        // The findings are taken either way.
        EXPECT_TRUE(road.staging.catalogue.tRows[t2VisceralPleuraRow].ticked);
        EXPECT_EQ(c.tCategories, road.tickedTCategories());
        road.pressStage();
        EXPECT_EQ(0u, road.port.clipboard.find(c.stage)) << toUtf8(road.port.clipboard);
    }
}

// A T kept with No at the size confirm is asked about again at the T pane's
// confirm, named by the diameters when they give the higher T.
TEST_F(ClinicianRoad, ATKeptAtTheSizeConfirmIsAskedAboutAtTheTPanes) {
    startWith(eighthEdition, "C:\\Qorvex\\Qorvex.exe /C=12 /W=25 /T=T3 /N=N1");
    port.expectMessage(SizePaneOwner, tReplacedCaption,
                       replaceQuestion("呼び出し元の ", "T3", "充実成分径 12mm による T1b"), YesNoButtons,
                       QuestionIcon, AnsweredNo);
    command(true);
    port.expectMessage(MainWindowOwner, tReplacedCaption,
                       replaceByFindingsQuestion("呼び出し元の ", "T3", "充実成分径 12mm による T1b"),
                       YesNoButtons, QuestionIcon, AnsweredNo);
    confirm(TPane, {});
    port.expectMessage(MainWindowOwner, tReplacedCaption,
                       replaceByFindingsQuestion("呼び出し元の ", "T3", "T 所見による T2a"), YesNoButtons,
                       QuestionIcon, AnsweredNo);
    confirm(TPane, {t2VisceralPleuraRow});
    port.verifyAllMessagesShown();
    EXPECT_EQ((Rows{t1Row, t1bRow, t2Row, t3Row}), tickedTCategories());
    pressStage();
    EXPECT_EQ(
        0u, port.clipboard.find("stage： " + publishedStageLabel(8, "T3", "N1", "M0") + " , T3, N1, M0\r\n"))
        << toUtf8(port.clipboard);
}

TEST_F(ClinicianRoad, ATPaneConfirmAsksBeforeItLowersATTickedByHand) {
    const Edition* const editions[] = {&eighthEdition, &ninthEdition};
    for (const Edition* edition : editions) {
        SCOPED_TRACE(edition->number);
        Road road;
        road.start(*edition);
        road.tickCategories({t4Row});
        road.port.expectMessage(MainWindowOwner, tReplacedCaption,
                                replaceByFindingsQuestion("手入力の ", "T4", "T 所見による T3"), YesNoButtons,
                                QuestionIcon, AnsweredNo);
        road.confirm(TPane, {t3ChestWallRow});
        road.port.verifyAllMessagesShown();
        EXPECT_EQ((Rows{t3Row, t4Row}), road.tickedTCategories());
        road.port.expectMessage(MainWindowOwner, tReplacedCaption,
                                replaceByFindingsQuestion("手入力の ", "T4", "T 所見による T2a"),
                                YesNoButtons, QuestionIcon, AnsweredYes);
        // The chest wall taken back, the visceral pleura ticked instead.
        road.show(TPane);
        road.port.tick(TBox, t3ChestWallRow, false);
        road.port.tick(TBox, t2VisceralPleuraRow);
        road.command(true);
        road.port.verifyAllMessagesShown();
        EXPECT_EQ((Rows{t2Row}), road.tickedTCategories());
        road.pressStage();
        // T2a N0 M0 is IB in both editions.
        EXPECT_EQ(0u, road.port.clipboard.find("stage： " + publishedStageLabel(8, "T2a", "N0", "M0") +
                                               " , T2a, N0, M0"))
            << toUtf8(road.port.clipboard);
    }
}

// The same or a higher T from the findings, or no T from them at all:
// nothing is asked, and the caller's T stays where nothing replaces it.
TEST_F(ClinicianRoad, ATPaneConfirmThatGivesTheSameOrAHigherTAsksNothing) {
    struct Case {
        const char* commandLine;
        int finding;  // 0 for none
        Rows tCategories;
        Text stage;
    };
    // From the published 8th table: T3 N1 and T4 N1 are IIIA, T2a N1 IIB.
    const Case cases[] = {
        {"q.exe /T=T2a /N=N1",
         t3ChestWallRow,
         {t2aRow, t3Row},
         "stage： " + publishedStageLabel(8, "T3", "N1", "M0") + " , T3, N1, M0\r\n"},
        {"q.exe /T=T2a /N=N1",
         t2VisceralPleuraRow,
         {t2Row, t2aRow},
         "stage： " + publishedStageLabel(8, "T2a", "N1", "M0") + " , T2a, N1, M0\r\n"},
        {"q.exe /T=T3 /N=N1",
         t3ChestWallRow,
         {t3Row},
         "stage： " + publishedStageLabel(8, "T3", "N1", "M0") + " , T3, N1, M0\r\n"},
        {"q.exe /T=T4 /N=N1",
         0,
         {t4Row},
         "stage： " + publishedStageLabel(8, "T4", "N1", "M0") + " , T4, N1, M0\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.commandLine);
        Road road;
        road.startWith(eighthEdition, c.commandLine);
        road.confirm(TPane, c.finding ? Rows{c.finding} : Rows());  // the fake port fails on any box
        EXPECT_EQ(c.tCategories, road.tickedTCategories());
        road.pressStage();
        EXPECT_EQ(0u, road.port.clipboard.find(c.stage)) << toUtf8(road.port.clipboard);
    }
}

// The caller's T stays the caller's while its box is ticked, also where the
// entries came to give it too: lowered later, it is asked about. Replaced
// with Yes or unticked by hand, it is the caller's no longer.
TEST_F(ClinicianRoad, ACallersTThatTheEntriesAlsoGaveIsStillAskedAbout) {
    const int t1cRow = 7;
    // From the published 8th table: T1c N0 is IA3, T1b N0 IA2, T3 N1 IIIA.
    startWith(eighthEdition, "C:\\Qorvex\\Qorvex.exe /C=25 /W=25 /T=T1c /N=N0");
    command(true);  // 25 mm gives T1c too: nothing asked
    port.expectMessage(SizePaneOwner, tReplacedCaption,
                       replaceQuestion("呼び出し元の ", "T1c", "充実成分径 12mm による T1b"), YesNoButtons,
                       QuestionIcon, AnsweredNo);
    confirmSizes("12", "25");
    port.verifyAllMessagesShown();
    EXPECT_EQ((Rows{t1Row, t1bRow, t1cRow}), tickedTCategories());
    pressStage();
    EXPECT_EQ(0u, port.clipboard.find("stage： " + publishedStageLabel(8, "T1c", "N0", "M0") +
                                      " , T1c, N0, M0\r\n"))
        << toUtf8(port.clipboard);
    port.expectMessage(SizePaneOwner, tReplacedCaption,
                       replaceQuestion("呼び出し元の ", "T1c", "充実成分径 12mm による T1b"), YesNoButtons,
                       QuestionIcon, AnsweredYes);
    confirmSizes("12", "25");
    port.verifyAllMessagesShown();
    confirmSizes("25", "25");
    confirmSizes("12", "25");  // replaced: the sizes' own T1c goes unasked
    EXPECT_EQ((Rows{t1Row, t1bRow}), tickedTCategories());

    // The T pane's finding gave the caller's T3 too, and is taken back.
    Road road;
    road.startWith(eighthEdition, "C:\\Qorvex\\Qorvex.exe /T=T3 /N=N1");
    road.confirm(TPane, {t3ChestWallRow});
    road.port.expectMessage(MainWindowOwner, tReplacedCaption,
                            replaceByFindingsQuestion("呼び出し元の ", "T3", "T 所見による T2a"),
                            YesNoButtons, QuestionIcon, AnsweredNo);
    road.show(TPane);
    road.port.tick(TBox, t3ChestWallRow, false);
    road.port.tick(TBox, t2VisceralPleuraRow);
    road.command(true);
    road.port.verifyAllMessagesShown();
    road.pressStage();
    EXPECT_EQ(0u, road.port.clipboard.find("stage： " + publishedStageLabel(8, "T3", "N1", "M0") +
                                           " , T3, N1, M0\r\n"))
        << toUtf8(road.port.clipboard);

    // Unticked by hand, the caller's T is gone; the sizes' own goes unasked.
    Road unticked;
    unticked.startWith(eighthEdition, "C:\\Qorvex\\Qorvex.exe /C=25 /W=25 /T=T1c /N=N0");
    unticked.tickCategories({t1cRow}, false);
    unticked.command(true);
    unticked.confirmSizes("12", "25");
    EXPECT_EQ((Rows{t1Row, t1bRow}), unticked.tickedTCategories());
}

void expectWholeAsSolid(FakePort& port) {
    port.expectMessage(SizePaneOwner, "？　病変全体径　？", "充実成分径 と同じにしますか？", YesNoButtons,
                       QuestionIcon, AnsweredYes);
}

// Diameters of 0 and 0 while TX already stands settled: nothing is asked
// again, and the whole diameter stays.
TEST_F(ClinicianRoad, TxSettledByTheSizesIsNotAskedAgain) {
    start(eighthEdition);
    expectWholeAsSolid(port);
    port.expectMessage(SizePaneOwner, "TX", "TX を設定しますか？", YesNoButtons, QuestionIcon, AnsweredYes);
    confirmSizes("0", "0");
    port.verifyAllMessagesShown();
    ASSERT_TRUE(staging.state.txInForce);

    expectWholeAsSolid(port);  // a whole diameter of 0 is always asked about
    confirmSizes("0", "0");
    port.verifyAllMessagesShown();
    EXPECT_TRUE(staging.state.txInForce);
    EXPECT_TRUE(staging.state.wholeSizeGiven);
    EXPECT_TEXT_EQ("0", port.edit(WholeSizeEdit));
    pressStage();
    EXPECT_EQ(
        0u, port.clipboard.find("stage： " + publishedStageLabel(8, "TX", "N0", "M0") + " , TX, N0, M0\r\n"))
        << toUtf8(port.clipboard);
}

}  // namespace
}  // namespace qorvex
