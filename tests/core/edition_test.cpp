/*
 * Checks that each TNM edition carries the rows and row numbers its rules read, that a start picks
 * the right edition, and that switching edition starts a new case. The start tests feed a saved
 * value and a command line to editionAtStart. The switch tests begin from a half-entered 8th
 * edition case, register the answer to the question, run SwitchEditionCommand and then read the
 * staging, the saves and the fake port. The last test carries a switched case through the panes to
 * the clipboard text.
 */
#include "staging/edition.h"

#include <gtest/gtest.h>

#include <vector>

#include "app/command_line.h"
#include "app/edition_switch.h"
#include "panes/pane_content.h"
#include "panes/stage_window_content.h"
#include "staging/catalogue.h"
#include "staging/n_m_category_rules.h"
#include "staging/size_validation.h"
#include "staging/stage_command.h"
#include "tests/fake_port.h"
#include "tests/published/published_tnm.h"
#include "tests/sjis.h"

namespace qorvex {
namespace {

// The user's saved choice: none, a value, or a value that cannot be read;
// every save is recorded.
class FakeSettings : public EditionSettings {
public:
    // Starts as a user who has never saved: reading fails until save, saveEdition or a test sets
    // saved.
    FakeSettings() : saved(false), readable(true), value(0) {}

    // Stores a value without adding to saves, so saves holds just what came through saveEdition.
    void save(uint32_t number) {
        saved = true;
        value = number;
    }

    bool readSavedEdition(uint32_t& number) override {
        // Nothing saved and an unreadable value both return false and leave number untouched, so a
        // caller gets no hint of the stored value.
        if (!saved || !readable) return false;
        number = value;
        return true;
    }
    void saveEdition(uint32_t number) override {
        // The list keeps the order and number of saves, while save() makes the value readable by a
        // later start.
        saves.push_back(number);
        save(number);
    }

    bool saved;
    bool readable;
    uint32_t value;
    std::vector<uint32_t> saves;
};

TEST(EditionTest, EachEditionNamesItselfOnTheButton) {
    EXPECT_TEXT_EQ("TNM 第8版", eighthEdition.buttonText);
    EXPECT_TEXT_EQ("TNM 第9版", ninthEdition.buttonText);
    // Editions are compared by address: each is one shared object, so a copy would fail here.
    EXPECT_EQ(&ninthEdition, &otherEdition(eighthEdition));
    EXPECT_EQ(&eighthEdition, &otherEdition(ninthEdition));
    EXPECT_EQ(&eighthEdition, editionNumbered(8));
    EXPECT_EQ(&ninthEdition, editionNumbered(9));
    EXPECT_EQ(NULL, editionNumbered(0));
    EXPECT_EQ(NULL, editionNumbered(10));
    // As "/E=" names them.
    EXPECT_EQ(&eighthEdition, editionNamed("8"));
    EXPECT_EQ(&ninthEdition, editionNamed("9"));
    EXPECT_EQ(NULL, editionNamed(""));
    // The name is matched as text and not as a number: "08" is refused though it would parse to 8.
    EXPECT_EQ(NULL, editionNamed("08"));
    EXPECT_EQ(NULL, editionNamed("10"));
}

// The rows of each edition as its tables print them, and the rows the rules
// name: the N category rows N0 to N3 (the 9th: N0, N1, N2a, N2b, N3), the M
// category rows M0 to M1c (M1c2), the last row of the N pane "N3 鎖骨上窩",
// the M pane's M1b row, and the stage list's last M0 row before M1a.
TEST(EditionTest, EachEditionHasItsRowsAndNamesTheOnesTheRulesRead) {
    struct Case {
        const Edition* edition;
        int nRows;
        int mRows;
        int categoryRows;
        int stageRows;
        int firstNCategoryRow;
        int lastNCategoryRow;
        int firstMCategoryRow;
        int m1bCategoryRow;
        const char* lastMCategory;
        int lastM0StageRow;
        const char* m1bLabel;
    };
    // The columns add up: the 8th has 12 T, 4 N and 4 M rows, so N starts at 13, M at 17 and the
    // list ends at 20. The 9th has 12, 5 and 5, which gives 13, 18 and 22.
    const Case cases[] = {
        {&eighthEdition, 11, 9, 20, 35, 13, 16, 17, 19, "M1c", 32, "M1b 肺以外の一臓器への単発遠隔転移"},
        {&ninthEdition, 12, 9, 22, 43, 13, 17, 18, 20, "M1c2", 39, "M1b 胸腔外の一臓器への単発遠隔転移"},
    };
    for (const Case& c : cases) {
        const Edition& edition = *c.edition;
        SCOPED_TRACE(edition.number);
        EXPECT_EQ(c.nRows, edition.nRowCount);
        EXPECT_EQ(c.mRows, edition.mRowCount);
        EXPECT_EQ(c.categoryRows, edition.categoryRowCount);
        EXPECT_EQ(c.stageRows, edition.stageRowCount);
        EXPECT_EQ(c.firstNCategoryRow, edition.firstNCategoryRow);
        // N0 heads the N group, so one expected number serves both fields; M0 and the M group are
        // checked alike below.
        EXPECT_EQ(c.firstNCategoryRow, edition.n0CategoryRow);
        EXPECT_EQ(c.lastNCategoryRow, edition.lastNCategoryRow);
        EXPECT_EQ(c.firstMCategoryRow, edition.firstMCategoryRow);
        EXPECT_EQ(c.firstMCategoryRow, edition.m0CategoryRow);
        EXPECT_EQ(c.m1bCategoryRow, edition.m1bCategoryRow);
        // Rows are numbered from 1, so the row count is also the number of the last row.
        EXPECT_EQ(c.categoryRows, edition.lastMCategoryRow);
        EXPECT_EQ(c.lastM0StageRow, edition.lastM0StageRow);

        Staging staging;
        BuildCatalogue(staging, edition);
        const CategoryRow* categories = staging.categoryTable.categoryRows;
        // The row just before the first N row must be the last T row, which catches a boundary
        // that is off by one.
        EXPECT_TEXT_EQ("T4", categories[c.firstNCategoryRow - 1].category);
        EXPECT_TEXT_EQ("N0", categories[c.firstNCategoryRow].category);
        EXPECT_TEXT_EQ("N3", categories[c.lastNCategoryRow].category);
        EXPECT_TEXT_EQ("M0", categories[c.firstMCategoryRow].category);
        EXPECT_TEXT_EQ("M1a", categories[c.firstMCategoryRow + 1].category);
        EXPECT_TEXT_EQ("M1b", categories[c.m1bCategoryRow].category);
        EXPECT_TEXT_EQ(c.lastMCategory, categories[c.categoryRows].category);
        EXPECT_TEXT_EQ("N3 鎖骨上窩", staging.catalogue.nRows[c.nRows].label);
        // Pane rows and category rows are numbered apart: the 8th's M1b is row 7 of the M pane but
        // row 19 of the category list.
        EXPECT_TEXT_EQ(c.m1bLabel, staging.catalogue.mRows[edition.m1bRow].label);
        const StageRow* stages = staging.stageTable.stageRows;
        EXPECT_TEXT_EQ("M0", stageCellText(edition, stages[c.lastM0StageRow].m, false));
        // The two neighbouring rows pin the boundary from both sides: in the 8th, row 32 is still
        // M0 and row 33 is M1a.
        EXPECT_TEXT_EQ("M1a", stageCellText(edition, stages[c.lastM0StageRow + 1].m, false));
        EXPECT_TEXT_EQ(c.lastMCategory, stageCellText(edition, stages[c.stageRows].m, false));
    }
}

// The saved value as the registry may hold it, and "/E=" on the command line.
struct StartCase {
    const char* name;
    bool saved;
    bool readable;
    uint32_t value;
    const char* commandLine;
    int expected;
};

const StartCase startCases[] = {
    {"nothing saved: the 8th", false, true, 0, "q.exe", 8},
    {"saved 9", true, true, 9, "q.exe", 9},
    {"saved 8", true, true, 8, "q.exe", 8},
    {"saved another value: the 8th", true, true, 7, "q.exe", 8},
    {"saved a value far out: the 8th", true, true, 0xFFFFFFFFu, "q.exe", 8},
    {"saved but unreadable: the 8th", true, false, 9, "q.exe", 8},
    {"/E=9 over nothing saved", false, true, 0, "q.exe /E=9", 9},
    {"/E=8 over a saved 9", true, true, 9, "q.exe /E=8", 8},
    {"/E=9 over a saved 8", true, true, 8, "q.exe /C=12 /E=9", 9},
    {"another /E= value is ignored", true, true, 9, "q.exe /E=10", 9},
};

// GoogleTest finds this overload through the type's namespace and prints the case's name in place
// of its raw bytes.
void PrintTo(const StartCase& c, std::ostream* out) {
    *out << c.name;
}

class EditionAtStartTest : public ::testing::TestWithParam<StartCase> {};

TEST_P(EditionAtStartTest, UsesTheCommandLineThenTheSavedChoiceThenTheEighthAndSavesNothing) {
    const StartCase& c = GetParam();
    FakeSettings settings;
    settings.saved = c.saved;
    settings.readable = c.readable;
    settings.value = c.value;
    const Edition& edition = editionAtStart(settings, editionChosenOnCommandLine(c.commandLine));
    EXPECT_EQ(c.expected, edition.number);
    // A choice on the command line holds for that start alone: "/E=8" over a saved 9 must leave
    // the 9 stored.
    EXPECT_TRUE(settings.saves.empty());
}

INSTANTIATE_TEST_SUITE_P(Cases, EditionAtStartTest, ::testing::ValuesIn(startCases));

class SwitchEditionTest : public ::testing::Test {
protected:
    void SetUp() {
        // The catalogue is built first because the ticks below are set on its rows.
        BuildCatalogue(staging, eighthEdition);
        // A case under way: a T descriptor, a diameter, N1 in place of N0.
        staging.catalogue.tRows[5].ticked = true;
        staging.catalogue.nRows[2].ticked = false;
        staging.catalogue.nRows[3].ticked = true;
        staging.state.n0InForce = false;
        staging.state.solidSizeGiven = true;
        staging.state.solidSizeMm = 15;
        staging.state.solidSizeMm = 15;
    }

    // Must be called before the command that asks, since the fake port needs the answer ready when
    // the question appears.
    void expectQuestion(const char* text, MessageAnswer answer) {
        port.expectMessage(MainWindowOwner, "TNM 版", text, YesNoButtons, QuestionIcon, answer);
    }

    Staging staging;
    FakePort port;
    FakeSettings settings;
};

const char* const toNinthQuestion = "TNM 第9版に切り替えますか？\n入力中の症例は消去されます。";
const char* const toEighthQuestion = "TNM 第8版に切り替えますか？\n入力中の症例は消去されます。";

TEST_F(SwitchEditionTest, YesStartsANewCaseInTheOtherEditionAndSavesIt) {
    expectQuestion(toNinthQuestion, AnsweredYes);
    EXPECT_TRUE(SwitchEditionCommand(staging, port, settings));
    port.verifyAllMessagesShown();

    EXPECT_EQ(&ninthEdition, staging.edition);
    // This vector holds one element, 9, so a second save of the same switch would fail.
    EXPECT_EQ(std::vector<uint32_t>(1, 9), settings.saves);
    EXPECT_FALSE(staging.catalogue.tRows[5].ticked);
    // N row 2 is ticked and row 3 clear again, the reverse of SetUp, so the old case's ticks are
    // gone.
    EXPECT_TRUE(staging.catalogue.nRows[2].ticked);
    EXPECT_FALSE(staging.catalogue.nRows[3].ticked);
    EXPECT_TRUE(staging.state.n0InForce);
    EXPECT_TRUE(staging.state.m0InForce);
    EXPECT_TEXT_EQ("", solidSizeText(staging.state));
    EXPECT_EQ(0, staging.state.solidSizeMm);
    // Row 16 tells the editions apart: it is N3 in the 8th and N2b in the 9th.
    EXPECT_TEXT_EQ("N2b", staging.categoryTable.categoryRows[16].category);
    EXPECT_TEXT_EQ("N2 同側の縦隔（複数ステーション）", staging.catalogue.nRows[9].label);

    // The new case starts as a plain start does, in the new edition's boxes.
    setPlainStartDefaults(staging, port);
    // Rows 13 and 18 are N0 and M0 of the 9th. The 8th's M0 number, 17, would tick N3 here.
    EXPECT_EQ(std::vector<int>({13, 18}), port.tickedRows(CategoryBox));

    // And back again.
    expectQuestion(toEighthQuestion, AnsweredYes);
    EXPECT_TRUE(SwitchEditionCommand(staging, port, settings));
    port.verifyAllMessagesShown();
    EXPECT_EQ(&eighthEdition, staging.edition);
    EXPECT_EQ(std::vector<uint32_t>({9, 8}), settings.saves);
    // Row 15 is N2 in the 8th but N2a in the 9th, so the table itself was rebuilt.
    EXPECT_TEXT_EQ("N2", staging.categoryTable.categoryRows[15].category);
}

TEST_F(SwitchEditionTest, NoClearsNothingAndSavesNothing) {
    expectQuestion(toNinthQuestion, AnsweredNo);
    EXPECT_FALSE(SwitchEditionCommand(staging, port, settings));
    port.verifyAllMessagesShown();

    EXPECT_EQ(&eighthEdition, staging.edition);
    EXPECT_TRUE(settings.saves.empty());
    EXPECT_TRUE(staging.catalogue.tRows[5].ticked);
    EXPECT_TRUE(staging.catalogue.nRows[3].ticked);
    EXPECT_FALSE(staging.state.n0InForce);
    EXPECT_TEXT_EQ("15", solidSizeText(staging.state));
    EXPECT_EQ(1u, port.calls.size()) << "only the question is asked";
}

// A switch saved at one start is the edition of the next plain start.
TEST_F(SwitchEditionTest, TheSavedSwitchIsTheNextStartsEdition) {
    expectQuestion(toNinthQuestion, AnsweredYes);
    SwitchEditionCommand(staging, port, settings);
    EXPECT_EQ(&ninthEdition, &editionAtStart(settings, editionChosenOnCommandLine("q.exe")));
    // The 9 is still saved at this point, so the 8th can come only from "/E=8".
    EXPECT_EQ(&eighthEdition, &editionAtStart(settings, editionChosenOnCommandLine("q.exe /E=8")));
}

// The user presses "TNM 第8版", answers Yes and enters a 15 mm tumour (T1b),
// one N1 descriptor and M0.
TEST_F(SwitchEditionTest, ANinthEditionCaseFromThePanesToTheClipboard) {
    expectQuestion(toNinthQuestion, AnsweredYes);
    // Stops the test on failure, as the remaining steps would otherwise run in the 8th edition.
    ASSERT_TRUE(SwitchEditionCommand(staging, port, settings));
    setPlainStartDefaults(staging, port);

    port.type(SolidSizeEdit, "15");
    port.type(WholeSizeEdit, "15");
    confirmSizes(staging, port);

    buildNPane(staging, port);
    // The default N0 row is cleared before the N1 row is ticked, so N1 is the only descriptor
    // confirmed.
    port.tick(NBox, 2, false);
    port.tick(NBox, 3);
    confirmNDescriptors(staging, port);

    buildMPane(staging, port);
    // No M box is touched: the default M0 row is what gives the "遠隔転移なし" line below.
    confirmMDescriptors(staging, port);

    ASSERT_TRUE(StageCommand(staging, port));
    port.verifyAllMessagesShown();
    // The stage comes from the published table, not from the code under test. The "T: " line stays
    // empty because T1b follows from the 15 mm size and no T descriptor was confirmed.
    EXPECT_TEXT_EQ("stage： " + publishedStageLabel(9, "T1b", "N1", "M0") +
                       " , T1b, N1, M0 (TNM第9版)\r\n"
                       "Size:充実成分径:15(mm)  ,全体径:15(mm)\r\n"
                       "T: \r\n"
                       "N: 同側の気管支周囲 ,\r\n"
                       "M: 遠隔転移なし ,\r\n",
                   port.clipboard);
}

}  // namespace
}  // namespace qorvex
