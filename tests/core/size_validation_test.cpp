#include "staging/size_validation.h"

#include <gtest/gtest.h>

#include <stdlib.h>

#include <limits>
#include <string>
#include <vector>

#include "staging/catalogue.h"
#include "tests/fake_port.h"
#include "tests/sjis.h"

namespace qorvex {
namespace {

typedef std::vector<int> Rows;

const char* const solidCaption = "？　充実成分径　？";
const char* const wholeCaption = "？　病変全体径　？";

Rows flaggedRows(const DescriptorRow* rows, int count) {
    Rows flagged;
    for (int row = 1; row <= count; row++)
        if (rows[row].flag == "1") flagged.push_back(row);
    return flagged;
}

void expectRefusal(FakePort& port, const char* caption) {
    port.expectMessage(SizePaneOwner, caption, "入力を確認して下さい", OkButton, NoIcon, AnsweredOk);
}

void expectSameQuestion(FakePort& port, MessageAnswer answer) {
    port.expectMessage(SizePaneOwner, wholeCaption, "充実成分径 と同じにしますか？", YesNoButtons,
                       QuestionIcon, answer);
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

    Staging staging;
};

TEST(DiameterTest, OnlyZeroTo999IsAcceptedAndTruncatedTowardZero) {
    const double infinity = std::numeric_limits<double>::infinity();
    struct Case {
        double diameter;
        bool accepted;
        int mm;
    };
    const Case cases[] = {
        {0, true, 0},          {0.4, true, 0},
        {12.9, true, 12},      {255, true, 255},
        {256, true, 256},      {300, true, 300},
        {999, true, 999},      {999.5, false, 0},
        {1000, false, 0},      {-0.5, false, 0},
        {-5, false, 0},        {-1e300, false, 0},
        {1e300, false, 0},     {infinity, false, 0},
        {-infinity, false, 0}, {std::numeric_limits<double>::quiet_NaN(), false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.diameter);
        EXPECT_EQ(c.accepted, isAcceptedDiameter(c.diameter));
        EXPECT_EQ(c.mm, wholeMillimetres(c.diameter));
    }
}

TEST_F(SizeValidationTest, ConfirmNormalisesTheDiametersThenDerivesComposesAndRefreshes) {
    FakePort port;
    confirm(port, "12.7", "25mm");

    const StagingState& state = staging.state;
    EXPECT_TEXT_EQ("12", state.solidSizeText);
    EXPECT_TEXT_EQ("25", state.wholeSizeText);
    EXPECT_EQ(12, state.solidSizeMm);
    EXPECT_EQ(25, state.wholeSizeMm);
    EXPECT_TEXT_EQ("12", port.edit(SolidSizeEdit));
    EXPECT_TEXT_EQ("25", port.edit(WholeSizeEdit));

    EXPECT_EQ(Rows{4}, sizeFlags());
    EXPECT_EQ(Rows{4}, port.tickedRows(SizeBox));
    EXPECT_TEXT_EQ("Size:充実成分径:12(mm)  ,全体径:25(mm)", state.sizeLine);
    ASSERT_EQ(1u, port.resultTexts.size());
    EXPECT_TEXT_EQ(state.sizeLine, port.resultTexts[0]);
    EXPECT_EQ((Rows{3, 6}), port.tickedRows(CategoryBox));  // T1, T1b
    ASSERT_EQ(13u, port.drawn.size());
    EXPECT_TEXT_EQ("**", port.drawn[7].text);  // after the blanks of T4 down to T1b
    EXPECT_EQ(180, port.drawn[7].y);

    // Whole read before solid; then the rows are derived, the line shown and
    // the boxes refreshed.
    ASSERT_LE(2u, port.calls.size());
    EXPECT_EQ("editText whole", port.calls[0]);
    EXPECT_EQ("editText solid", port.calls[1]);
    EXPECT_LT(port.callIndex("setEditText ", true), port.callIndex("setTick size "));
    EXPECT_LT(port.callIndex("setTick size ", true), port.callIndex("setResultText"));
    EXPECT_LT(port.callIndex("setResultText"), port.callIndex("setTick category "));
}

TEST_F(SizeValidationTest, RefusedDiametersClearTheSizeRowsAndStop) {
    const std::string digits400(400, '9');
    struct Case {
        const char* solid;
        std::string whole;
        const char* caption;
        int solidMm;  // as stored before the stop
        int wholeMm;
    };
    const Case cases[] = {
        {"", "20", solidCaption, 0, 20},
        {"", "1000", solidCaption, 0, 0},  // the empty solid diameter is told first
        {"-5", "20", solidCaption, 0, 20},
        {"1000", "20", solidCaption, 0, 20},
        {"999.5", "", solidCaption, 0, 0},
        {"-0.5", "20", solidCaption, 0, 20},
        {digits400.c_str(), "20", solidCaption, 0, 20},
        {"1000", "1000", solidCaption, 0, 0},
        {"12", "-5", wholeCaption, 12, 0},
        {"12", "1000", wholeCaption, 12, 0},
        {"12", "999.5", wholeCaption, 12, 0},
        {"12", digits400, wholeCaption, 12, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("solid \"") + c.solid + "\", whole \"" + c.whole.substr(0, 12) + "\"");
        BuildCatalogue(staging, eighthEdition);
        staging.catalogue.sizeRows[4].flag = "1";
        staging.catalogue.tRows[1].flag = "1";
        staging.state.sizeLine = "Size:";
        FakePort port;
        port.tick(SizeBox, 4);
        port.tick(CategoryBox, 6);
        expectRefusal(port, c.caption);

        confirm(port, c.solid, c.whole);
        port.verifyAllMessagesShown();

        for (int row = 1; row <= sizeRowCount; row++)
            EXPECT_TEXT_EQ("", staging.catalogue.sizeRows[row].flag) << "size row " << row;
        EXPECT_EQ(Rows(), port.tickedRows(SizeBox));
        // Nothing after the stop: the T rows, the category boxes, the result
        // and what was typed stay as they were.
        EXPECT_TEXT_EQ("1", staging.catalogue.tRows[1].flag);
        EXPECT_EQ(Rows{6}, port.tickedRows(CategoryBox));
        EXPECT_TRUE(port.drawn.empty());
        EXPECT_TRUE(port.resultTexts.empty());
        EXPECT_TEXT_EQ("Size:", staging.state.sizeLine);
        EXPECT_TEXT_EQ(c.solid, port.edit(SolidSizeEdit));
        EXPECT_TEXT_EQ(c.whole, port.edit(WholeSizeEdit));
        EXPECT_TEXT_EQ(c.solid, staging.state.solidSizeText);
        EXPECT_TEXT_EQ(c.whole, staging.state.wholeSizeText);
        EXPECT_EQ(c.solidMm, staging.state.solidSizeMm);
        EXPECT_EQ(c.wholeMm, staging.state.wholeSizeMm);
    }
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
    };
    const Case cases[] = {
        {"15", "", true, AnsweredYes, "15", "15", {4}, false},
        {"15", "", true, AnsweredNo, "15", "", {4}, false},
        {"15", "10", true, AnsweredYes, "15", "15", {4}, false},
        {"15", "10", true, AnsweredNo, "15", "10", {4}, false},
        {"15", "14.9", true, AnsweredNo, "15", "14", {4}, false},
        {"15", "15", false, AnsweredOk, "15", "15", {4}, false},
        {"15", "0", true, AnsweredNo, "15", "0", {4}, false},
        {"0", "0", true, AnsweredYes, "0", "0", {}, true},
        {"0", "0", true, AnsweredNo, "0", "0", {}, true},
        {"0", "", true, AnsweredNo, "0", "", {1, 3}, false},
        {"12.9", "", true, AnsweredYes, "12", "12", {4}, false},
        {"12.9", "20", false, AnsweredOk, "12", "20", {4}, false},
        {"0.4", "20", false, AnsweredOk, "0", "20", {1, 3}, false},
        {"abc", "20", false, AnsweredOk, "0", "20", {1, 3}, false},  // not a number reads as 0
        {"5", "30", false, AnsweredOk, "5", "30", {2, 3}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("solid \"") + c.solid + "\", whole \"" + c.whole + "\"");
        BuildCatalogue(staging, eighthEdition);
        FakePort port;
        if (c.asked) expectSameQuestion(port, c.answer);

        confirm(port, c.solid, c.whole);
        port.verifyAllMessagesShown();

        EXPECT_TEXT_EQ(c.solidAfter, staging.state.solidSizeText);
        EXPECT_TEXT_EQ(c.wholeAfter, staging.state.wholeSizeText);
        EXPECT_TEXT_EQ(c.solidAfter, port.edit(SolidSizeEdit));
        EXPECT_TEXT_EQ(c.wholeAfter, port.edit(WholeSizeEdit));
        EXPECT_EQ(c.sizeRows, sizeFlags());
        EXPECT_EQ(c.sizeRows, port.tickedRows(SizeBox));
        EXPECT_TEXT_EQ(c.tx ? "1" : "0", staging.catalogue.tRows[1].flag);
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
        ASSERT_EQ(13u, port.drawn.size());
        EXPECT_TEXT_EQ("**", port.drawn[1].text);
        EXPECT_EQ(320, port.drawn[1].y);
    }
}

TEST_F(SizeValidationTest, SizeConfirmWarnsOfATisThatNoLongerFits) {
    FakePort port;
    staging.catalogue.tRows[3].flag = "1";
    port.expectMessage(MainWindowOwner, "　確認！", "Tis ：チェック済みです", OkButton, WarningIcon,
                       AnsweredOk);
    confirm(port, "12", "25");
    port.verifyAllMessagesShown();
    EXPECT_TEXT_EQ("1", staging.catalogue.tRows[3].flag);
    EXPECT_EQ((Rows{2, 3, 6}), port.tickedRows(CategoryBox));  // Tis, T1, T1b
}

}  // namespace
}  // namespace qorvex
