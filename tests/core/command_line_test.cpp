#include "app/command_line.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/fake_port.h"
#include "tests/sjis.h"

namespace qorvex {
namespace {

class CommandLineTest : public ::testing::Test {
protected:
    CommandLineTest() { BuildCatalogue(staging, eighthEdition); }

    bool read(const Text& commandLine) { return ReadCommandLine(staging, port, commandLine); }
    bool nFlag(int row) const { return staging.catalogue.nRows[row].ticked; }
    bool mFlag(int row) const { return staging.catalogue.mRows[row].ticked; }
    std::vector<int> tickedCategories() const { return port.tickedRows(CategoryBox); }

    Staging staging;
    FakePort port;
};

typedef std::vector<int> Rows;

// A program that has just built its tables, for cases that each need their own.
struct FreshStart {
    explicit FreshStart(const Edition& edition = eighthEdition) { BuildCatalogue(staging, edition); }
    bool read(const Text& commandLine) { return ReadCommandLine(staging, port, commandLine); }

    Staging staging;
    FakePort port;
};

TEST_F(CommandLineTest, ShortCommandLineSetsOnlyTheDefaultsAndShowsNoPane) {
    const char* const shortLines[] = {"", "a", "abc"};
    for (size_t i = 0; i < sizeof shortLines / sizeof shortLines[0]; i++) {
        SCOPED_TRACE(shortLines[i]);
        FreshStart fresh;
        fresh.staging.state.n0InForce = false;
        fresh.staging.state.m0InForce = false;
        fresh.staging.catalogue.nRows[2].ticked = false;
        fresh.staging.catalogue.mRows[1].ticked = false;
        fresh.staging.state.solidSizeText = "12";
        EXPECT_FALSE(fresh.read(shortLines[i]));
        EXPECT_EQ(Rows({13, 17}), fresh.port.tickedRows(CategoryBox));
        EXPECT_TRUE(fresh.staging.state.n0InForce);
        EXPECT_TRUE(fresh.staging.state.m0InForce);
        EXPECT_TRUE(fresh.staging.catalogue.nRows[2].ticked);
        EXPECT_TRUE(fresh.staging.catalogue.mRows[1].ticked);
        EXPECT_TEXT_EQ("12", fresh.staging.state.solidSizeText);
    }
}

TEST_F(CommandLineTest, FourBytesAreNoLongerTheShortCase) {
    staging.state.solidSizeText = "12";
    EXPECT_TRUE(read("abcd"));
    EXPECT_TEXT_EQ("", staging.state.solidSizeText);
    EXPECT_EQ(Rows({13, 17}), tickedCategories());
}

TEST_F(CommandLineTest, WithoutSwitchesEmptiesTheDiametersAndTicksN0AndM0) {
    staging.state.solidSizeText = "12";
    staging.state.wholeSizeText = "25";
    staging.state.solidSizeMm = 12;
    EXPECT_TRUE(read("\"C:\\Program Files\\Qorvex\\Qorvex.exe\""));
    EXPECT_TEXT_EQ("", staging.state.solidSizeText);
    EXPECT_TEXT_EQ("", staging.state.wholeSizeText);
    EXPECT_EQ(12, staging.state.solidSizeMm);  // the number stays without its switch
    EXPECT_EQ(Rows({13, 17}), tickedCategories());
    EXPECT_TRUE(nFlag(2));
    EXPECT_TRUE(staging.state.n0InForce);
}

TEST_F(CommandLineTest, FullCaseFromTheCallingProgram) {
    EXPECT_TRUE(read("C:\\Qorvex\\Qorvex.exe /C=12 /W=25 /N=N1 /M=M0 /T=T1b"));
    EXPECT_TEXT_EQ("12", staging.state.solidSizeText);
    EXPECT_EQ(12, staging.state.solidSizeMm);
    EXPECT_TEXT_EQ("25", staging.state.wholeSizeText);
    EXPECT_EQ(25, staging.state.wholeSizeMm);
    EXPECT_EQ(Rows({6, 14, 17}), tickedCategories());  // T1b, N1, M0
    EXPECT_FALSE(nFlag(2));
    EXPECT_FALSE(staging.state.n0InForce);
    EXPECT_FALSE(staging.state.nxInForce);
    EXPECT_TRUE(mFlag(1));
    EXPECT_TRUE(staging.state.m0InForce);
    for (int row = 1; row <= sizeRowCount; row++) EXPECT_FALSE(staging.catalogue.sizeRows[row].ticked);
}

// Switches count from the end of the program name on, whatever its length,
// and nothing inside the program's own path is taken for a switch.
TEST_F(CommandLineTest, SwitchesAreSearchedAfterTheProgramName) {
    struct Case {
        const char* commandLine;
        const char* solidSizeText;
        const char* wholeSizeText;
    };
    const Case cases[] = {
        {"q.exe /C=12", "12", ""},
        {"q /C=7 /W=9", "7", "9"},
        {"\"C:\\My Tools\\q.exe\" /C=12 /W=30", "12", "30"},
        {"\"C:\\My Tools\\q.exe\"/C=12", "12", ""},
        {"\"C:\\a /C=99\\q.exe\" /W=20", "", "20"},
        {"C:\\a/C=99\\q.exe /W=20", "", "20"},
        {"C:\\a/C=99\\q.exe /W=20 /C=5", "5", "20"},
        {"C:\\Qorvex\\Qorvex.exe\t/C=12 /W=25", "12", "25"},
        {"q.exe\t\t/W=25", "", "25"},
    };
    for (size_t i = 0; i < sizeof cases / sizeof cases[0]; i++) {
        SCOPED_TRACE(cases[i].commandLine);
        FreshStart fresh;
        EXPECT_TRUE(fresh.read(cases[i].commandLine));
        EXPECT_TEXT_EQ(cases[i].solidSizeText, fresh.staging.state.solidSizeText);
        EXPECT_TEXT_EQ(cases[i].wholeSizeText, fresh.staging.state.wholeSizeText);
    }
}

TEST_F(CommandLineTest, ProgramNameEndsAtTheClosingQuoteOrTheFirstBlankOrTab) {
    EXPECT_EQ(4, positionAfterProgramName("abc def "));
    EXPECT_EQ(6, positionAfterProgramName("\"a b\" x "));
    EXPECT_EQ(6, positionAfterProgramName("\"a b\"/C=1 "));
    EXPECT_EQ(1, positionAfterProgramName(" x "));
    EXPECT_EQ(4, positionAfterProgramName("abc\tdef "));
    EXPECT_EQ(4, positionAfterProgramName("abc\t/C=1 x "));
    EXPECT_EQ(6, positionAfterProgramName("\"a\tb\" x "));  // a quoted tab belongs to the name
    EXPECT_EQ(9, positionAfterProgramName("\"a b /C="));    // no closing quote: all of it
}

// A diameter is taken as the size confirm takes it; a value that the
// confirm would refuse is ignored, as a value that is no category label is:
// the diameter stays empty and its number as it was, as without the switch.
TEST_F(CommandLineTest, DiametersAreTakenAsTheSizeConfirmTakesThem) {
    struct Case {
        std::string value;
        const char* text;  // "" when the value is ignored
        int millimetres;
    };
    const int kept = 77;
    const Case cases[] = {
        {"12.9", "12.9", 12},
        {"0", "0", 0},
        {"999", "999", 999},
        {"１２", "12", 12},
        {"１２．５", "12.5", 12},
        {"12\t", "12", 12},  // a tab does not end the value; blanks around it are dropped
        {"0012.50", "12.5", 12},
        {".99999999999999999", "0", 0},  // the text says the millimetres taken
        {"12.9999999999999999", "12", 12},
        {"999.00000000000000001", "", kept},
        {"1000", "", kept},
        {"-5", "", kept},
        {"abc", "", kept},
        {"25mm", "", kept},
        {"2.5cm", "", kept},
        {"\"12\"", "", kept},
        {std::string(30000, '9'), "", kept},
        {"1" + std::string(30000, 'x'), "", kept},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("value \"" + toUtf8(c.value.substr(0, 20)) + "\"");
        FreshStart fresh;
        fresh.staging.state.solidSizeMm = kept;
        fresh.staging.state.wholeSizeMm = kept;
        fresh.read("q.exe /C=" + c.value + " /W=" + c.value + " /T=T1b");
        EXPECT_TEXT_EQ(c.text, fresh.staging.state.solidSizeText);
        EXPECT_EQ(c.millimetres, fresh.staging.state.solidSizeMm);
        EXPECT_TEXT_EQ(c.text, fresh.staging.state.wholeSizeText);
        EXPECT_EQ(c.millimetres, fresh.staging.state.wholeSizeMm);
        // The switches after an ignored value still count.
        EXPECT_EQ(Rows({6, 13, 17}), fresh.port.tickedRows(CategoryBox));
    }
}

TEST_F(CommandLineTest, IgnoresLowerCaseEmptyAndRepeatedSwitches) {
    staging.state.solidSizeMm = 40;
    EXPECT_TRUE(read("q.exe /c=12 /W= /T=T3 /T=T4 /N=N2 /N=N3 /C="));
    EXPECT_TEXT_EQ("", staging.state.solidSizeText);
    EXPECT_EQ(40, staging.state.solidSizeMm);
    EXPECT_TEXT_EQ("", staging.state.wholeSizeText);
    EXPECT_EQ(Rows({11, 15, 17}), tickedCategories());  // the first T3 and N2 only
}

TEST_F(CommandLineTest, ValueRunsToTheNextBlankOnly) {
    read("q.exe /C=12\t/W=3 /T=T1b/N=N1");
    // A tab does not end a value: "12\t/W=3" is no number and is ignored.
    EXPECT_TEXT_EQ("", staging.state.solidSizeText);
    EXPECT_TEXT_EQ("3", staging.state.wholeSizeText);
    // "T1b/N=N1" is no T label, but the "/N=" inside it is a switch.
    EXPECT_EQ(Rows({14, 17}), tickedCategories());
}

// A tab after the program name no longer hides the first switch in the name.
TEST_F(CommandLineTest, TabAfterTheProgramNameKeepsTheFirstSwitch) {
    read("C:\\Qorvex\\Qorvex.exe\t/N=N1 /M=M1b");
    EXPECT_EQ(Rows({14, 19}), tickedCategories());  // N1, M1b
    EXPECT_FALSE(nFlag(2));
    EXPECT_FALSE(staging.state.n0InForce);
}

// A calling program cannot smuggle extra lines into the report: a line
// break ends a value as a blank does.
TEST_F(CommandLineTest, LineBreakEndsAValue) {
    read("q.exe /C=12\r\nstage: forged /W=25\n/N=N1 /M=M0");
    EXPECT_TEXT_EQ("12", staging.state.solidSizeText);
    EXPECT_EQ(12, staging.state.solidSizeMm);
    EXPECT_TEXT_EQ("25", staging.state.wholeSizeText);
    EXPECT_EQ(Rows({14, 17}), tickedCategories());
    read("q.exe /C=\r\n12");
    EXPECT_TEXT_EQ("", staging.state.solidSizeText);  // an empty value is ignored
}

TEST_F(CommandLineTest, NCategorySetsItsBoxAndFlags) {
    struct Case {
        const char* value;
        Rows ticked;
        bool nxFlag;
        bool n0Flag;
        bool nxInForce;
        bool n0InForce;
    };
    const Case cases[] = {
        {"NX", Rows({17}), true, false, true, false},
        {"N0", Rows({13, 17}), false, true, false, true},
        {"N1", Rows({14, 17}), false, false, false, false},
        {"N3", Rows({16, 17}), false, false, false, false},
        // Not a category: no box, flags as they were, nothing in force.
        {"N4", Rows({17}), false, true, false, false},
        {"n1", Rows({17}), false, true, false, false},
        {"N2a", Rows({17}), false, true, false, false},  // a 9th-edition category only
    };
    for (size_t i = 0; i < sizeof cases / sizeof cases[0]; i++) {
        SCOPED_TRACE(cases[i].value);
        FreshStart fresh;
        fresh.read(Text("q.exe /N=") + cases[i].value);
        EXPECT_EQ(cases[i].ticked, fresh.port.tickedRows(CategoryBox));
        EXPECT_EQ(cases[i].nxFlag, fresh.staging.catalogue.nRows[1].ticked);
        EXPECT_EQ(cases[i].n0Flag, fresh.staging.catalogue.nRows[2].ticked);
        EXPECT_EQ(cases[i].nxInForce, fresh.staging.state.nxInForce);
        EXPECT_EQ(cases[i].n0InForce, fresh.staging.state.n0InForce);
        for (int row = 3; row <= eighthEdition.nRowCount; row++)
            EXPECT_FALSE(fresh.staging.catalogue.nRows[row].ticked);
    }
}

TEST_F(CommandLineTest, MCategorySetsItsBoxAndFlags) {
    struct Case {
        const char* value;
        Rows ticked;
        Rows flagged;  // M rows flagged "1"
        bool m0InForce;
    };
    const Case cases[] = {
        {"M0", Rows({13, 17}), Rows({1}), true},
        {"M1a", Rows({13, 18}), Rows(), false},
        {"M1b", Rows({13, 19}), Rows({7}), false},
        {"M1c", Rows({13, 20}), Rows(), false},
        {"M2", Rows({13}), Rows({1}), true},
        // The 9th's M1c1 and M1c2 are no 8th-edition categories.
        {"M1c1", Rows({13}), Rows({1}), true},
        {"M1c2", Rows({13}), Rows({1}), true},
    };
    for (size_t i = 0; i < sizeof cases / sizeof cases[0]; i++) {
        SCOPED_TRACE(cases[i].value);
        FreshStart fresh;
        fresh.read(Text("q.exe /M=") + cases[i].value);
        EXPECT_EQ(cases[i].ticked, fresh.port.tickedRows(CategoryBox));
        Rows flagged;
        for (int row = 1; row <= eighthEdition.mRowCount; row++)
            if (fresh.staging.catalogue.mRows[row].ticked) flagged.push_back(row);
        EXPECT_EQ(cases[i].flagged, flagged);
        EXPECT_EQ(cases[i].m0InForce, fresh.staging.state.m0InForce);
    }
}

TEST_F(CommandLineTest, TCategoryTicksOnlyAMatchingLabel) {
    struct Case {
        const char* commandLine;
        Rows ticked;
    };
    const Case cases[] = {
        {"q.exe /T=TX", Rows({1, 13, 17})},  {"q.exe /T=T1mi", Rows({4, 13, 17})},
        {"q.exe /T=T4", Rows({12, 13, 17})}, {"q.exe /T=T5", Rows({13, 17})},
        {"q.exe /T=t1b", Rows({13, 17})},
    };
    for (size_t i = 0; i < sizeof cases / sizeof cases[0]; i++) {
        SCOPED_TRACE(cases[i].commandLine);
        FreshStart fresh;
        fresh.read(cases[i].commandLine);
        EXPECT_EQ(cases[i].ticked, fresh.port.tickedRows(CategoryBox));
        for (int row = 1; row <= tRowCount; row++) EXPECT_FALSE(fresh.staging.catalogue.tRows[row].ticked);
    }
}

// The rows of the table flagged "1", in row order.
Rows flaggedRows(const DescriptorRow rows[], int rowCount) {
    Rows flagged;
    for (int row = 1; row <= rowCount; row++)
        if (rows[row].ticked) flagged.push_back(row);
    return flagged;
}

// The 9th: N and M categories 13 N0, 14 N1, 15 N2a, 16 N2b, 17 N3, 18 M0,
// 19 M1a, 20 M1b, 21 M1c1, 22 M1c2. The 12 N rows: 1 NX, 2 N0; the 9 M rows:
// 1 M0, 7 M1b. Every descriptor flag of both panes is checked.
TEST_F(CommandLineTest, NinthEditionTakesItsOwnNAndMCategories) {
    struct Case {
        const char* commandLine;
        Rows ticked;
        Rows nFlagged;
        bool nxInForce;
        bool n0InForce;
        Rows mFlagged;
        bool m0InForce;
    };
    const Case cases[] = {
        {"q.exe /N=NX", Rows({18}), Rows({1}), true, false, Rows({1}), true},
        {"q.exe /N=N0", Rows({13, 18}), Rows({2}), false, true, Rows({1}), true},
        {"q.exe /N=N1", Rows({14, 18}), Rows(), false, false, Rows({1}), true},
        {"q.exe /N=N2a", Rows({15, 18}), Rows(), false, false, Rows({1}), true},
        {"q.exe /N=N2b", Rows({16, 18}), Rows(), false, false, Rows({1}), true},
        {"q.exe /N=N3", Rows({17, 18}), Rows(), false, false, Rows({1}), true},
        // The 8th's undivided N2 is no 9th-edition category: ignored like N4.
        {"q.exe /N=N2", Rows({18}), Rows({2}), false, false, Rows({1}), true},
        {"q.exe /M=M0", Rows({13, 18}), Rows({2}), false, true, Rows({1}), true},
        {"q.exe /M=M1a", Rows({13, 19}), Rows({2}), false, true, Rows(), false},
        {"q.exe /M=M1b", Rows({13, 20}), Rows({2}), false, true, Rows({7}), false},
        {"q.exe /M=M1c1", Rows({13, 21}), Rows({2}), false, true, Rows(), false},
        {"q.exe /M=M1c2", Rows({13, 22}), Rows({2}), false, true, Rows(), false},
        // The 8th's undivided M1c is no 9th-edition category: ignored like M2.
        {"q.exe /M=M1c", Rows({13}), Rows({2}), false, true, Rows({1}), true},
        {"q.exe /M=M2", Rows({13}), Rows({2}), false, true, Rows({1}), true},
        {"q.exe /T=T1b /N=N1 /M=M0 /C=15", Rows({6, 14, 18}), Rows(), false, false, Rows({1}), true},
        {"q.exe /N=N2b /M=M1b", Rows({16, 20}), Rows(), false, false, Rows({7}), false},
    };
    for (size_t i = 0; i < sizeof cases / sizeof cases[0]; i++) {
        SCOPED_TRACE(cases[i].commandLine);
        FreshStart fresh(ninthEdition);
        EXPECT_TRUE(fresh.read(cases[i].commandLine));
        EXPECT_EQ(cases[i].ticked, fresh.port.tickedRows(CategoryBox));
        EXPECT_EQ(cases[i].nFlagged, flaggedRows(fresh.staging.catalogue.nRows, 12));
        EXPECT_EQ(cases[i].nxInForce, fresh.staging.state.nxInForce);
        EXPECT_EQ(cases[i].n0InForce, fresh.staging.state.n0InForce);
        EXPECT_EQ(cases[i].mFlagged, flaggedRows(fresh.staging.catalogue.mRows, 9));
        EXPECT_EQ(cases[i].m0InForce, fresh.staging.state.m0InForce);
    }
}

TEST_F(CommandLineTest, NinthEditionShortCaseTicksItsN0AndM0) {
    FreshStart fresh(ninthEdition);
    EXPECT_FALSE(fresh.read(""));
    EXPECT_EQ(Rows({13, 18}), fresh.port.tickedRows(CategoryBox));
}

TEST_F(CommandLineTest, EditionSwitchChoosesTheEighthOrTheNinthOnly) {
    struct Case {
        const char* commandLine;
        const Edition* chosen;
    };
    const Case cases[] = {
        {"q.exe /E=9", &ninthEdition},
        {"q.exe /E=8", &eighthEdition},
        {"\"C:\\Program Files\\Qorvex\\q.exe\" /C=12 /E=9 /N=N2a", &ninthEdition},
        {"q.exe /E=7", NULL},
        {"q.exe /E=98", NULL},
        {"q.exe /E=9a", NULL},
        {"q.exe /E=", NULL},
        {"q.exe /e=9", NULL},
        {"q.exe", NULL},
        {"", NULL},
        // A switch inside the program's own path is no switch.
        {"\"C:\\x /E=9\\q.exe\"", NULL},
        // The first occurrence counts, as with every switch.
        {"q.exe /E=8 /E=9", &eighthEdition},
    };
    for (size_t i = 0; i < sizeof cases / sizeof cases[0]; i++) {
        SCOPED_TRACE(cases[i].commandLine);
        EXPECT_EQ(cases[i].chosen, editionChosenOnCommandLine(cases[i].commandLine));
    }
}

TEST_F(CommandLineTest, NeverUnticksABox) {
    port.tick(CategoryBox, 8);
    read("q.exe /T=T3 /N=NX /M=M1c");
    for (size_t i = 0; i < port.calls.size(); i++)
        EXPECT_EQ(std::string::npos, port.calls[i].find("unticked")) << port.calls[i];
    EXPECT_EQ(Rows({8, 11, 20}), tickedCategories());
}

TEST(PlainStartDefaultsTest, TicksTheN0AndM0BoxesOfTheEditionInForce) {
    struct Case {
        const Edition* edition;
        Rows ticked;
    };
    const Case cases[] = {{&eighthEdition, Rows({13, 17})}, {&ninthEdition, Rows({13, 18})}};
    for (size_t i = 0; i < sizeof cases / sizeof cases[0]; i++) {
        SCOPED_TRACE(cases[i].edition->number);
        Staging staging;
        BuildCatalogue(staging, *cases[i].edition);
        FakePort port;
        setPlainStartDefaults(staging, port);
        EXPECT_EQ(cases[i].ticked, port.tickedRows(CategoryBox));
        EXPECT_TEXT_EQ("N0", staging.categoryTable.categoryRows[cases[i].ticked[0]].category);
        EXPECT_TEXT_EQ("M0", staging.categoryTable.categoryRows[cases[i].ticked[1]].category);
    }
}

}  // namespace
}  // namespace qorvex
