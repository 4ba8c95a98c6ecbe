#include "staging/size_validation.h"

#include <gtest/gtest.h>

#include <stdlib.h>

#include <string>
#include <vector>

#include "staging/catalogue.h"
#include "staging/stage_command.h"
#include "staging/stage_lookup.h"
#include "staging/t_category_rule.h"
#include "tests/fake_port.h"
#include "tests/published/published_tnm.h"
#include "tests/sjis.h"

namespace qorvex {
namespace {

typedef std::vector<int> Rows;

const char* const solidCaption = "？　充実成分径　？";
const char* const wholeCaption = "？　病変全体径　？";

Rows flaggedRows(const DescriptorRow* rows, int count) {
    Rows flagged;
    for (int row = 1; row <= count; row++)
        if (rows[row].ticked) flagged.push_back(row);
    return flagged;
}

void expectRefusal(FakePort& port, const char* caption) {
    port.expectMessage(SizePaneOwner, caption, "入力を確認して下さい", OkButton, NoIcon, AnsweredOk);
}

void expectSameQuestion(FakePort& port, MessageAnswer answer) {
    port.expectMessage(SizePaneOwner, wholeCaption, "充実成分径 と同じにしますか？", YesNoButtons,
                       QuestionIcon, answer);
}

std::string rowList(const Rows& rows) {
    std::string list;
    for (size_t i = 0; i < rows.size(); i++) list += " " + std::to_string(rows[i]);
    return list.empty() ? " none" : list;
}

// The category rows that carry "**".
Rows markedRows(const Staging& staging) {
    Rows marked;
    for (int row = 1; row <= staging.edition->categoryRowCount; row++)
        if (staging.categoryTable.categoryRows[row].marked) marked.push_back(row);
    return marked;
}

// Everything of the case that a size confirm may change, readable in a
// failure.
std::string caseOf(const Staging& staging, const FakePort& port) {
    const StagingState& state = staging.state;
    return "solid \"" + toUtf8(solidSizeText(state)) + "\" " + std::to_string(state.solidSizeMm) +
           " mm, whole \"" + toUtf8(wholeSizeText(state)) + "\" " + std::to_string(state.wholeSizeMm) +
           " mm; size rows" + rowList(flaggedRows(staging.catalogue.sizeRows, sizeRowCount)) + "; T rows" +
           rowList(flaggedRows(staging.catalogue.tRows, tRowCount)) + "; size boxes" +
           rowList(port.tickedRows(SizeBox)) + "; category boxes" + rowList(port.tickedRows(CategoryBox)) +
           "; marked" + rowList(markedRows(staging)) + "; result \"" + toUtf8(state.resultText) + "\"";
}

class SizeValidationTest : public ::testing::Test {
protected:
    void SetUp() { BuildCatalogue(staging, eighthEdition); }

    void confirm(FakePort& port, const Text& solid, const Text& whole) {
        port.type(SolidSizeEdit, solid);
        port.type(WholeSizeEdit, whole);
        confirmSizes(staging, port);
    }

    Rows sizeFlags() const { return flaggedRows(staging.catalogue.sizeRows, sizeRowCount); }

    // The Stage command; the text it puts on the clipboard.
    Text stage(FakePort& port) {
        EXPECT_TRUE(StageCommand(staging, port));
        return port.clipboard;
    }

    Staging staging;
};

TEST_F(SizeValidationTest, ConfirmNormalisesTheDiametersThenDerivesComposesAndRefreshes) {
    FakePort port;
    confirm(port, "12.4", " ２５ ");

    const StagingState& state = staging.state;
    EXPECT_TEXT_EQ("12", solidSizeText(state));
    EXPECT_TEXT_EQ("25", wholeSizeText(state));
    EXPECT_EQ(12, state.solidSizeMm);
    EXPECT_EQ(25, state.wholeSizeMm);
    EXPECT_TEXT_EQ("12", port.edit(SolidSizeEdit));
    EXPECT_TEXT_EQ("25", port.edit(WholeSizeEdit));

    EXPECT_EQ(Rows{4}, sizeFlags());
    EXPECT_EQ(Rows{4}, port.tickedRows(SizeBox));
    EXPECT_TEXT_EQ("Size:充実成分径:12(mm)  ,全体径:25(mm)", state.resultText);
    ASSERT_EQ(1u, port.resultTexts.size());
    EXPECT_TEXT_EQ(state.resultText, port.resultTexts[0]);
    EXPECT_EQ((Rows{3, 6}), port.tickedRows(CategoryBox));  // T1, T1b
    EXPECT_EQ(Rows{6}, markedRows(staging));                // T1b

    // Whole read before solid; then the rows are derived, the line shown and
    // the boxes refreshed.
    ASSERT_LE(2u, port.calls.size());
    EXPECT_EQ("editText whole", port.calls[0]);
    EXPECT_EQ("editText solid", port.calls[1]);
    EXPECT_LT(port.callIndex("setEditText ", true), port.callIndex("setTick size "));
    EXPECT_LT(port.callIndex("setTick size ", true), port.callIndex("setResultText"));
    EXPECT_LT(port.callIndex("setResultText"), port.callIndex("setTick category "));
}

// What a clinician types through the Japanese input method reads as the
// digits it shows; anything that is not a plain number is refused, never
// read as 0 or as its leading digits.
TEST(DiameterTest, TypedTextReadsAsAPlainNumberOrIsRefused) {
    struct Case {
        std::string typed;
        DiameterReading reading;
        const char* text;
        int mm;
    };
    const Case cases[] = {
        {"12", AcceptedDiameter, "12", 12},
        {"１２", AcceptedDiameter, "12", 12},
        {"２５", AcceptedDiameter, "25", 25},
        // Rounded to the nearest whole millimetre, a half up, as sizes are
        // recorded for staging; the text is the millimetres taken.
        {"１２．９", AcceptedDiameter, "13", 13},
        {"1２.５", AcceptedDiameter, "13", 13},
        {"  12\t", AcceptedDiameter, "12", 12},
        {"　１５　", AcceptedDiameter, "15", 15},
        {"30.4", AcceptedDiameter, "30", 30},
        {"30.5", AcceptedDiameter, "31", 31},
        {"30.9", AcceptedDiameter, "31", 31},
        {"5.6", AcceptedDiameter, "6", 6},
        {"10.6", AcceptedDiameter, "11", 11},
        {"70.5", AcceptedDiameter, "71", 71},
        // Above 0 and below 0.5 is 1 mm: a solid part that is there.
        {"0.4", AcceptedDiameter, "1", 1},
        {"0.00001", AcceptedDiameter, "1", 1},
        {"0", AcceptedDiameter, "0", 0},
        {"0.000", AcceptedDiameter, "0", 0},
        {".5", AcceptedDiameter, "1", 1},
        {"3.", AcceptedDiameter, "3", 3},
        {"0012.50", AcceptedDiameter, "13", 13},
        {"999", AcceptedDiameter, "999", 999},
        {"999.4", AcceptedDiameter, "999", 999},
        {"９９９", AcceptedDiameter, "999", 999},
        {"1000", RefusedDiameter, "", 0},
        {"999.5", RefusedDiameter, "", 0},
        // Read from the digits, as a person reads them: a long fraction just
        // under a half never rounds up, as its sum in floating point would.
        {"12.49999999999999999", AcceptedDiameter, "12", 12},
        {"\t\t.999999999999999\t\t", AcceptedDiameter, "1", 1},
        {"１０．４９９９９９９９９９９９９９９９", AcceptedDiameter, "10", 10},
        {"998.99999999999999", AcceptedDiameter, "999", 999},
        {"999.000", AcceptedDiameter, "999", 999},
        {"999.49999999999999999", AcceptedDiameter, "999", 999},
        {"999.9999999999999999", RefusedDiameter, "", 0},
        {std::string(400, '9'), RefusedDiameter, "", 0},
        {"00000000000000000000000012", AcceptedDiameter, "12", 12},
        {"abc", RefusedDiameter, "", 0},
        {"2.5cm", RefusedDiameter, "", 0},
        {"12mm", RefusedDiameter, "", 0},
        {"１２ｍｍ", RefusedDiameter, "", 0},
        {"\"12\"", RefusedDiameter, "", 0},
        {"1 2", RefusedDiameter, "", 0},
        {"１　２", RefusedDiameter, "", 0},
        {"+12", RefusedDiameter, "", 0},
        {"-5", RefusedDiameter, "", 0},
        {"－５", RefusedDiameter, "", 0},
        {"-0", RefusedDiameter, "", 0},
        {"1e3", RefusedDiameter, "", 0},
        {"1,000", RefusedDiameter, "", 0},
        {"1.2.3", RefusedDiameter, "", 0},
        {"１．２．３", RefusedDiameter, "", 0},
        {".", RefusedDiameter, "", 0},
        {"&H1F", RefusedDiameter, "", 0},
        {"12\r\n", RefusedDiameter, "", 0},
        {"12\x82", RefusedDiameter, "", 0},  // a lead byte without its second byte
        {"", EmptyDiameter, "", 0},
        {" \t ", EmptyDiameter, "", 0},
        {"　", EmptyDiameter, "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("typed \"" + toUtf8(c.typed.substr(0, 30)) + "\"");
        Diameter diameter = readDiameter(c.typed);
        EXPECT_EQ(c.reading, diameter.reading);
        EXPECT_TEXT_EQ(c.text, diameter.text);
        EXPECT_EQ(c.mm, diameter.mm);
    }
}

// After a refusal the case is exactly what the accepted confirm before it
// left: the diameters, the size rows, the T category boxes and the result.
TEST_F(SizeValidationTest, ARefusedConfirmLeavesTheCaseAsItWas) {
    struct Case {
        const char* solid;
        std::string whole;
        const char* caption;
    };
    const Case cases[] = {
        {"", "20", solidCaption},
        {"　", "20", solidCaption},
        {"", "abc", solidCaption},  // the solid diameter is told first
        {"abc", "25", solidCaption},
        {"2.5cm", "25", solidCaption},
        {"12mm", "25", solidCaption},
        {"-5", "20", solidCaption},
        {"1000", "25", solidCaption},
        {"999.5", "", solidCaption},
        {"1000", "1000", solidCaption},
        {"12", "abc", wholeCaption},
        {"12", "2.5cm", wholeCaption},
        {"12", "25mm", wholeCaption},
        {"12", "-5", wholeCaption},
        {"12", "1000", wholeCaption},
        {"12", std::string(400, '9'), wholeCaption},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("solid \"") + toUtf8(c.solid) + "\", whole \"" + c.whole.substr(0, 12) +
                     "\"");
        BuildCatalogue(staging, eighthEdition);
        FakePort port;
        confirm(port, "12", "25");
        staging.state.resultText = "stage： " + publishedStageLabel(8, "T1b", "N0", "M0") + " , T1b, N0, M0";
        const std::string before = caseOf(staging, port);
        port.clearRecords();
        expectRefusal(port, c.caption);

        confirm(port, c.solid, c.whole);
        port.verifyAllMessagesShown();

        EXPECT_EQ(before, caseOf(staging, port));
        // Only the message: no box, no mark, no result text, no edit written.
        EXPECT_EQ(1u, port.shownMessages.size());
        EXPECT_EQ(-1, port.callIndex("setTick"));
        EXPECT_EQ(-1, port.callIndex("setEditText"));
        EXPECT_TRUE(port.resultTexts.empty());
        // What was typed stays, to be corrected.
        EXPECT_TEXT_EQ(c.solid, port.edit(SolidSizeEdit));
        EXPECT_TEXT_EQ(c.whole, port.edit(WholeSizeEdit));
    }
}

TEST_F(SizeValidationTest, ARefusedFirstConfirmLeavesTheStartingCase) {
    FakePort port;
    port.tick(CategoryBox, 13);
    port.tick(CategoryBox, 17);
    const std::string before = caseOf(staging, port);
    expectRefusal(port, solidCaption);
    confirm(port, "abc", "25");
    port.verifyAllMessagesShown();
    EXPECT_EQ(before, caseOf(staging, port));
    EXPECT_TEXT_EQ("", solidSizeText(staging.state));
    EXPECT_TEXT_EQ("", wholeSizeText(staging.state));
}

// The reports of a case: the diameters typed in full width stage as typed,
// and a refused confirm cannot put its value under the stage of the sizes
// taken before it.
TEST_F(SizeValidationTest, TheStageAndTheSizeLineFollowOnlyAcceptedDiameters) {
    const Text road = "stage： " + publishedStageLabel(8, "T1b", "N0", "M0") +
                      " , T1b, N0, M0\r\nSize:充実成分径:12(mm)  ,全体径:25(mm)\r\nT: \r\n"
                      "N: 所属リンパ節転移なし ,\r\nM: 遠隔転移なし ,\r\n";
    FakePort port;
    port.tick(CategoryBox, 13);
    port.tick(CategoryBox, 17);
    confirm(port, "１２", "２５");
    EXPECT_EQ((Rows{3, 6, 13, 17}), port.tickedRows(CategoryBox));  // T1, T1b
    EXPECT_TEXT_EQ(road, stage(port));

    struct Refused {
        const char* solid;
        const char* whole;
        const char* caption;
    };
    const Refused refused[] = {
        {"1000", "25", solidCaption}, {"12", "abc", wholeCaption}, {"", "25", solidCaption}};
    for (const Refused& sizes : refused) {
        SCOPED_TRACE(std::string("solid \"") + sizes.solid + "\", whole \"" + sizes.whole + "\"");
        expectRefusal(port, sizes.caption);
        confirm(port, sizes.solid, sizes.whole);
        port.verifyAllMessagesShown();
        port.clipboard = Text();
        EXPECT_TEXT_EQ(road, stage(port));
    }
}

// A refused whole diameter after solid 0 must not leave 0 mm for the TX
// question to take as both diameters 0.
TEST_F(SizeValidationTest, TxAfterARefusedConfirmStillSeesTheAcceptedDiameters) {
    FakePort port;
    confirm(port, "0", "25");
    expectRefusal(port, wholeCaption);
    confirm(port, "0", "abc");
    port.tick(TBox, 1);
    port.expectMessage(MainWindowOwner, "TX", "TX を設定しますか？", YesNoButtons, QuestionIcon, AnsweredYes);
    port.expectMessage(MainWindowOwner, "サイズの確認！", "充実成分径：0　全体径：25", OkButton, WarningIcon,
                       AnsweredOk);
    confirmTDescriptors(staging, port);
    port.verifyAllMessagesShown();
    EXPECT_FALSE(staging.catalogue.tRows[1].ticked);
    EXPECT_FALSE(staging.state.txInForce);
}

TEST_F(SizeValidationTest, AMissingOrSmallerWholeDiameterMayTakeTheSolidOne) {
    struct Case {
        const char* solid;
        const char* whole;
        bool asked;
        MessageAnswer answer;
        const char* solidAfter;  // in the state and in its edit box
        const char* wholeAfter;
        Rows sizeRows;
        bool tx;
        MessageAnswer txAnswer;  // AnsweredOk: TX is not asked about
    };
    const Case cases[] = {
        {"15", "", true, AnsweredYes, "15", "15", {4}, false, AnsweredOk},
        {"15", "", true, AnsweredNo, "15", "", {4}, false, AnsweredOk},
        {"15", "10", true, AnsweredYes, "15", "15", {4}, false, AnsweredOk},
        {"15", "10", true, AnsweredNo, "15", "10", {4}, false, AnsweredOk},
        {"15", "14.4", true, AnsweredNo, "15", "14", {4}, false, AnsweredOk},
        {"15", "14.5", false, AnsweredOk, "15", "15", {4}, false, AnsweredOk},  // 15 once rounded
        {"15", "15", false, AnsweredOk, "15", "15", {4}, false, AnsweredOk},
        {"15", "0", true, AnsweredNo, "15", "0", {4}, false, AnsweredOk},
        // Diameters of 0 and 0 set TX only once TX has been asked about, as
        // the T pane asks; No leaves the whole diameter to be typed.
        {"0", "0", true, AnsweredYes, "0", "0", {}, true, AnsweredYes},
        {"0", "0", true, AnsweredNo, "0", "0", {}, true, AnsweredYes},
        {"0", "0", true, AnsweredYes, "0", "", {1, 3}, false, AnsweredNo},
        {"0", "", true, AnsweredYes, "0", "0", {}, true, AnsweredYes},
        {"0", "", true, AnsweredYes, "0", "", {1, 3}, false, AnsweredNo},
        {"0", "", true, AnsweredNo, "0", "", {1, 3}, false, AnsweredOk},
        {"12.9", "", true, AnsweredYes, "13", "13", {4}, false, AnsweredOk},
        {"12.9", "20", false, AnsweredOk, "13", "20", {4}, false, AnsweredOk},
        {"0.4", "20", false, AnsweredOk, "1", "20", {2, 3}, false, AnsweredOk},  // 1 mm: T1mi, not Tis
        {"１２", "２５", false, AnsweredOk, "12", "25", {4}, false, AnsweredOk},
        {" 15 ", "　", true, AnsweredNo, "15", "", {4}, false, AnsweredOk},  // blanks alone are an empty
                                                                             // diameter
        {"１５", "", true, AnsweredYes, "15", "15", {4}, false, AnsweredOk},
        {"5", "30", false, AnsweredOk, "5", "30", {2, 3}, false, AnsweredOk},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("solid \"") + c.solid + "\", whole \"" + c.whole + "\"");
        BuildCatalogue(staging, eighthEdition);
        FakePort port;
        if (c.asked) expectSameQuestion(port, c.answer);
        if (c.txAnswer != AnsweredOk)
            port.expectMessage(SizePaneOwner, "TX", "TX を設定しますか？", YesNoButtons, QuestionIcon,
                               c.txAnswer);

        confirm(port, c.solid, c.whole);
        port.verifyAllMessagesShown();

        EXPECT_TEXT_EQ(c.solidAfter, solidSizeText(staging.state));
        EXPECT_TEXT_EQ(c.wholeAfter, wholeSizeText(staging.state));
        EXPECT_TEXT_EQ(c.solidAfter, port.edit(SolidSizeEdit));
        EXPECT_TEXT_EQ(c.wholeAfter, port.edit(WholeSizeEdit));
        EXPECT_EQ(c.sizeRows, sizeFlags());
        EXPECT_EQ(c.sizeRows, port.tickedRows(SizeBox));
        EXPECT_EQ(c.tx, staging.catalogue.tRows[1].ticked);
    }
}

// Diameters beyond what 8 bits hold keep their band.
TEST_F(SizeValidationTest, LargeDiametersUpTo999GiveT4) {
    const char* const diameters[] = {"256", "300", "999"};
    for (const char* diameter : diameters) {
        SCOPED_TRACE(diameter);
        BuildCatalogue(staging, eighthEdition);
        FakePort port;
        confirm(port, diameter, diameter);
        EXPECT_EQ(atoi(diameter), staging.state.solidSizeMm);
        EXPECT_TEXT_EQ(diameter, port.edit(SolidSizeEdit));
        EXPECT_EQ(Rows{9}, sizeFlags());
        EXPECT_EQ(Rows{12}, port.tickedRows(CategoryBox));
        EXPECT_EQ(Rows{12}, markedRows(staging));  // T4
    }
}

TEST_F(SizeValidationTest, SizeConfirmWarnsOfATisThatNoLongerFits) {
    FakePort port;
    staging.catalogue.tRows[3].ticked = true;
    port.expectMessage(MainWindowOwner, "　確認！", "Tis ：チェック済みです", OkButton, WarningIcon,
                       AnsweredOk);
    confirm(port, "12", "25");
    port.verifyAllMessagesShown();
    EXPECT_TRUE(staging.catalogue.tRows[3].ticked);
    EXPECT_EQ((Rows{2, 3, 6}), port.tickedRows(CategoryBox));  // Tis, T1, T1b
}

}  // namespace
}  // namespace qorvex
