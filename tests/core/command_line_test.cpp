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
        fresh.staging.state.solidSizeGiven = true;
        fresh.staging.state.solidSizeMm = 12;
        EXPECT_FALSE(fresh.read(shortLines[i]));
        EXPECT_EQ(Rows({13, 17}), fresh.port.tickedRows(CategoryBox));
        EXPECT_TRUE(fresh.staging.state.n0InForce);
        EXPECT_TRUE(fresh.staging.state.m0InForce);
        EXPECT_TRUE(fresh.staging.catalogue.nRows[2].ticked);
        EXPECT_TRUE(fresh.staging.catalogue.mRows[1].ticked);
        EXPECT_TEXT_EQ("12", solidSizeText(fresh.staging.state));
    }
}

TEST_F(CommandLineTest, FourBytesAreNoLongerTheShortCase) {
    staging.state.solidSizeGiven = true;
    staging.state.solidSizeMm = 12;
    EXPECT_TRUE(read("abcd"));
    EXPECT_TEXT_EQ("", solidSizeText(staging.state));
    EXPECT_EQ(Rows({13, 17}), tickedCategories());
}

TEST_F(CommandLineTest, WithoutSwitchesEmptiesTheDiametersAndTicksN0AndM0) {
    staging.state.solidSizeGiven = true;
    staging.state.solidSizeMm = 12;
    staging.state.wholeSizeGiven = true;
    staging.state.wholeSizeMm = 25;
    staging.state.solidSizeMm = 12;
    EXPECT_TRUE(read("\"C:\\Program Files\\Qorvex\\Qorvex.exe\""));
    EXPECT_TEXT_EQ("", solidSizeText(staging.state));
    EXPECT_TEXT_EQ("", wholeSizeText(staging.state));
    EXPECT_EQ(12, staging.state.solidSizeMm);  // the number stays without its switch
    EXPECT_EQ(Rows({13, 17}), tickedCategories());
    EXPECT_TRUE(nFlag(2));
    EXPECT_TRUE(staging.state.n0InForce);
}

TEST_F(CommandLineTest, FullCaseFromTheCallingProgram) {
    EXPECT_TRUE(read("C:\\Qorvex\\Qorvex.exe /C=12 /W=25 /N=N1 /M=M0 /T=T1b"));
    EXPECT_TEXT_EQ("12", solidSizeText(staging.state));
    EXPECT_EQ(12, staging.state.solidSizeMm);
    EXPECT_TEXT_EQ("25", wholeSizeText(staging.state));
    EXPECT_EQ(25, staging.state.wholeSizeMm);
    EXPECT_EQ(Rows({6, 14, 17}), tickedCategories());  // T1b, N1, M0
    EXPECT_FALSE(nFlag(2));
    EXPECT_FALSE(staging.state.n0InForce);
    EXPECT_FALSE(staging.state.nxInForce);
    EXPECT_TRUE(mFlag(1));
    EXPECT_TRUE(staging.state.m0InForce);
    for (int row = 1; row <= sizeRowCount; row++) EXPECT_FALSE(staging.catalogue.sizeRows[row].ticked);
}

// The case ID and the result file's path are kept by their switch's
// letters, for whatever reads a caller's text that way; a text not taken is
// not kept, and a repeated switch keeps its first value only.
TEST_F(CommandLineTest, TextSwitchesTakenAreKeptByTheirLetters) {
    port.addFolder("C:\\Records\\");
    read("q.exe /id=A-1 /O=C:\\Records\\12345.json /ID=B-2 /C=12");
    const std::vector<CallerText>& texts = staging.state.callerTexts;
    EXPECT_EQ(2u, texts.size());
    EXPECT_TEXT_EQ("A-1", callerText(staging.state, "ID"));
    EXPECT_TEXT_EQ("C:\\Records\\12345.json", callerText(staging.state, "O"));
    EXPECT_TEXT_EQ("", callerText(staging.state, "C"));

    FreshStart refused;
    refused.read("q.exe /ID=A+1 /O=Records\\12345.json");
    EXPECT_TRUE(refused.staging.state.callerTexts.empty());
    EXPECT_TEXT_EQ("", callerText(refused.staging.state, "ID"));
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
        EXPECT_TEXT_EQ(cases[i].solidSizeText, solidSizeText(fresh.staging.state));
        EXPECT_TEXT_EQ(cases[i].wholeSizeText, wholeSizeText(fresh.staging.state));
    }
}

// As CommandLineToArgvW splits a command line: the program's name with no
// escapes, then words with quotes and backslashes; a first word that is a
// switch is no program name.
TEST(CommandLineArgumentsTest, SplitsAsWindowsDoes) {
    typedef std::vector<Text> Words;
    struct Case {
        const char* commandLine;
        Words words;
    };
    const Case cases[] = {
        {"q.exe /C=12 /W=25", Words({"/C=12", "/W=25"})},
        {"q.exe\t/C=12\t\t/W=25  ", Words({"/C=12", "/W=25"})},
        {"\"C:\\My Tools\\q.exe\" /N=N1", Words({"/N=N1"})},
        {"\"C:\\My Tools\\q.exe\"/N=N1", Words({"/N=N1"})},
        {"\"C:\\a /C=99\\q.exe\" /W=20", Words({"/W=20"})},
        {"C:\\a\\q.exe \"/N=N1\" /N=\"N1\"", Words({"/N=N1", "/N=N1"})},
        {"q.exe \"/C=1 2\"", Words({"/C=1 2"})},
        {"q.exe a\\\\\"b c\" d", Words({"a\\b c", "d"})},  // 2n backslashes: n, and the quote groups
        {"q.exe a\\\"b", Words({"a\"b"})},                 // 2n + 1: n and a quote
        {"q.exe a\\\\b", Words({"a\\\\b"})},               // not before a quote: as they stand
        {"q.exe \"a\"\"b\"", Words({"a\"b"})},             // "" inside quotes is a quote
        {"q.exe \"\"", Words({""})},
        {"q.exe \"/C=12", Words({"/C=12"})},  // an open quote runs to the end
        // The caller's UTF-8: no byte of a character beyond ASCII is a
        // blank, a quote or a backslash, and an ideographic space is no blank.
        {u8"q.exe \"C:\\h2\\Müller\\x.json\" 𠮷田", Words({u8"C:\\h2\\Müller\\x.json", u8"𠮷田"})},
        {u8"q.exe /C=12　/W=25 \"表\"", Words({u8"/C=12　/W=25", u8"表"})},
        {"/T=T1b /N=N1 /M=M1a", Words({"/T=T1b", "/N=N1", "/M=M1a"})},
        {"  /T=T1b", Words({"/T=T1b"})},
        {"\"/T=T1b\" /N=N1", Words({"/T=T1b", "/N=N1"})},
        {"q.exe", Words()},
        {"", Words()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(toUtf8(c.commandLine));
        EXPECT_EQ(c.words, commandLineArguments(c.commandLine));
    }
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
        {"12.9", "13", 13},  // rounded to the nearest millimetre, a half up
        {"12.4", "12", 12},
        {"30.5", "31", 31},
        {"0", "0", 0},
        {"0.3", "1", 1},  // a solid part that is there is at least 1 mm
        {"999", "999", 999},
        {"999.4", "999", 999},
        {u8"１２", "12", 12},  // the full-width forms an input method gives
        {u8"１２．５", "13", 13},
        {u8"　１２　", "12", 12},
        {u8"１２　/W=25", "", kept},
        {"0012.50", "13", 13},
        {".49999999999999999", "1", 1},  // read from the digits, not summed
        {"12.4999999999999999", "12", 12},
        {"999.5", "", kept},
        {"999.00000000000000001", "999", 999},
        {"1000", "", kept},
        {"-5", "", kept},
        {"abc", "", kept},
        {"25mm", "", kept},
        {"2.5cm", "", kept},
        {"\"12\"", "12", 12},  // the quotes group and are removed
        {std::string(30000, '9'), "", kept},
        {"1" + std::string(30000, 'x'), "", kept},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("value \"" + toUtf8(c.value.substr(0, 20)) + "\"");
        FreshStart fresh;
        fresh.staging.state.solidSizeMm = kept;
        fresh.staging.state.wholeSizeMm = kept;
        fresh.read("q.exe /C=" + c.value + " /W=" + c.value + " /T=T1b");
        EXPECT_TEXT_EQ(c.text, solidSizeText(fresh.staging.state));
        EXPECT_EQ(c.millimetres, fresh.staging.state.solidSizeMm);
        EXPECT_TEXT_EQ(c.text, wholeSizeText(fresh.staging.state));
        EXPECT_EQ(c.millimetres, fresh.staging.state.wholeSizeMm);
        // The switches after an ignored value still count; the start then
        // gives no group its N0 or M0.
        EXPECT_EQ(*c.text ? Rows({6, 13, 17}) : Rows({6}), fresh.port.tickedRows(CategoryBox));
    }
}

TEST_F(CommandLineTest, ReadsLettersAndCategoriesInEitherCaseAndTheFirstOfARepeatedSwitch) {
    staging.state.solidSizeMm = 40;
    EXPECT_TRUE(read("q.exe /c=12 /W= /t=t3 /T=T4 /n=n2 /N=N3 /C=7"));
    EXPECT_TEXT_EQ("12", solidSizeText(staging.state));
    EXPECT_TEXT_EQ("", wholeSizeText(staging.state));  // an empty value is as none
    // The first T3 and N2 only; the repeated switches named, no M0 given.
    EXPECT_EQ(Rows({11, 15}), tickedCategories());
}

TEST_F(CommandLineTest, BlanksAndTabsSeparateWordsAndNothingElseDoes) {
    read("q.exe /C=12\t/W=3 /T=T1b/N=N1");
    EXPECT_TEXT_EQ("12", solidSizeText(staging.state));
    EXPECT_TEXT_EQ("3", wholeSizeText(staging.state));
    // "T1b/N=N1" is no T label, and no switch hides inside a word: N is not
    // given, and with a switch not taken gets no N0 (nor M its M0).
    EXPECT_EQ(Rows(), tickedCategories());
}

TEST_F(CommandLineTest, QuotedSwitchesAndACommandLineWithoutTheProgramName) {
    const char* const commandLines[] = {
        "C:\\Qorvex\\Qorvex.exe \"/T=T1b\" /N=\"N1\" /M=m1a",
        "/T=T1b /N=N1 /M=M1a",
        "\"/t=T1B\" /n=n1 /m=M1A",
    };
    for (const char* commandLine : commandLines) {
        SCOPED_TRACE(commandLine);
        FreshStart fresh;
        EXPECT_TRUE(fresh.read(commandLine));
        EXPECT_EQ(Rows({6, 14, 18}), fresh.port.tickedRows(CategoryBox));  // T1b, N1, M1a
    }
}

// A tab after the program name no longer hides the first switch in the name.
TEST_F(CommandLineTest, TabAfterTheProgramNameKeepsTheFirstSwitch) {
    read("C:\\Qorvex\\Qorvex.exe\t/N=N1 /M=M1b");
    EXPECT_EQ(Rows({14, 19}), tickedCategories());  // N1, M1b
    EXPECT_FALSE(nFlag(2));
    EXPECT_FALSE(staging.state.n0InForce);
}

// A calling program cannot smuggle extra lines into the report: a value
// with a line break is no number and no category.
TEST_F(CommandLineTest, AValueWithALineBreakIsNotTaken) {
    read("q.exe /C=12\r\nstage: forged /W=25\n/N=N1 /M=M0");
    EXPECT_TEXT_EQ("", solidSizeText(staging.state));
    EXPECT_TEXT_EQ("", wholeSizeText(staging.state));
    EXPECT_EQ(Rows({17}), tickedCategories());  // the M0 sent, and no N0 of a plain start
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
        {"n1", Rows({14, 17}), false, false, false, false},
        {"nx", Rows({17}), true, false, true, false},
        // Not a category: no box and no N0 of a plain start, so that a Stage
        // asks for N rather than staging the case sent as N0.
        // Nor an M0: the message names a switch not taken.
        {"N4", Rows(), false, false, false, false},
        {"N2a", Rows(), false, false, false, false},  // a 9th-edition category only
        {u8"Ｎ１", Rows(), false, false, false, false},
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
        {"m1B", Rows({13, 19}), Rows({7}), false},
        // Not a category: no box and no M0 of a plain start, nor an N0.
        {"M2", Rows(), Rows(), false},
        // The 9th's M1c1 and M1c2 are no 8th-edition categories.
        {"M1c1", Rows(), Rows(), false},
        {"M1c2", Rows(), Rows(), false},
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
        {"q.exe /T=T4", Rows({12, 13, 17})}, {"q.exe /T=T5", Rows()},
        {"q.exe /T=t1b", Rows({6, 13, 17})}, {"q.exe /T=T1B", Rows({6, 13, 17})},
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
        // The 8th's undivided N2 is no 9th-edition category: not taken, like N4.
        {"q.exe /N=N2", Rows(), Rows(), false, false, Rows(), false},
        {"q.exe /M=M0", Rows({13, 18}), Rows({2}), false, true, Rows({1}), true},
        {"q.exe /M=M1a", Rows({13, 19}), Rows({2}), false, true, Rows(), false},
        {"q.exe /M=M1b", Rows({13, 20}), Rows({2}), false, true, Rows({7}), false},
        {"q.exe /M=M1c1", Rows({13, 21}), Rows({2}), false, true, Rows(), false},
        {"q.exe /M=M1c2", Rows({13, 22}), Rows({2}), false, true, Rows(), false},
        // The 8th's undivided M1c is no 9th-edition category: not taken, like M2.
        {"q.exe /M=M1c", Rows(), Rows(), false, false, Rows(), false},
        {"q.exe /M=M2", Rows(), Rows(), false, false, Rows(), false},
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
        {"q.exe /e=9", &ninthEdition},
        {"q.exe \"/E=9\"", &ninthEdition},
        {"/E=9 /C=12", &ninthEdition},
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

// A quote inside a value runs on, by the Windows rules, over the switches
// after it: the caller's N1 is among the words not taken, so no group may
// stand at the start's N0 or M0.
TEST_F(CommandLineTest, NoDefaultWhenASwitchIsNotTaken) {
    port.addFolder("C:\\Records\\");
    const Text commandLine = "q.exe /ID=A\"B /O=C:\\Records\\r.json /T=T2a /N=N1 /M=M0";
    EXPECT_TRUE(read(commandLine));
    EXPECT_EQ(Rows(), tickedCategories());
    EXPECT_FALSE(staging.state.n0InForce);
    EXPECT_FALSE(staging.state.m0InForce);
    EXPECT_FALSE(staging.state.nxInForce);
    EXPECT_FALSE(nFlag(2));
    EXPECT_FALSE(mFlag(1));
    EXPECT_TEXT_EQ("", caseIdOf(staging.state));
    EXPECT_TEXT_EQ("", resultFilePathOf(staging.state));
    port.expectMessage(MainWindowOwner, "呼び出し元の指定",
                       "呼び出し元から渡された次の指定は使われませんでした。\n"
                       "\n・/ID=AB /O=C:\\Records\\r.json /T=T2a /N=N1…　：　"
                       "英数字と . _ - の 1 から 64 文字ではありません"
                       "\n\n使われなかった項目を入力して確定して下さい。",
                       OkButton, WarningIcon, AnsweredOk);
    tellSwitchesNotTaken(staging, port, commandLine);
    port.verifyAllMessagesShown();
}

TEST_F(CommandLineTest, NeverUnticksABox) {
    port.tick(CategoryBox, 8);
    read("q.exe /T=T3 /N=NX /M=M1c");
    for (size_t i = 0; i < port.calls.size(); i++)
        EXPECT_EQ(std::string::npos, port.calls[i].find("unticked")) << port.calls[i];
    EXPECT_EQ(Rows({8, 11, 20}), tickedCategories());
}

TEST(SwitchesNotTakenTest, OneMessageNamesEachSwitchGivenAndNotTakenWithWhy) {
    FreshStart fresh;
    const Text commandLine =
        u8"q.exe /N=N2a /X=1 /M=M1c1 /C=12　/W=25 /T=T1a /foo /T=T3 /E=7 /W=" + std::string(50, '9') + " /c=";
    fresh.port.expectMessage(
        MainWindowOwner, "呼び出し元の指定",
        "呼び出し元から渡された次の指定は使われませんでした。\n"
        "\n・/N=N2a　：　TNM第8版の N 分類にない値です"
        "\n・/M=M1c1　：　TNM第8版の M 分類にない値です"
        "\n・/C=12　/W=25　：　0 から 999 までの数値ではありません"
        "\n・/T=T3　：　2 度目以降の指定です（最初の指定だけを読みます）"
        "\n・/E=7　：　8 または 9 ではありません"
        "\n・/W=9999999999999999999999999999999999999…　：　0 から 999 までの数値ではありません"
        "\n\n使われなかった項目を入力して確定して下さい。",
        OkButton, WarningIcon, AnsweredOk);
    tellSwitchesNotTaken(fresh.staging, fresh.port, commandLine);
    fresh.port.verifyAllMessagesShown();
}

TEST(SwitchesNotTakenTest, NinthEditionNamesItsOwnEditionAndLineBreaksShowAsBlanks) {
    FreshStart fresh(ninthEdition);
    fresh.port.expectMessage(MainWindowOwner, "呼び出し元の指定",
                             "呼び出し元から渡された次の指定は使われませんでした。\n"
                             "\n・/N=N2　：　TNM第9版の N 分類にない値です"
                             "\n・/M=M1c  　：　TNM第9版の M 分類にない値です"
                             "\n\n使われなかった項目を入力して確定して下さい。",
                             OkButton, WarningIcon, AnsweredOk);
    tellSwitchesNotTaken(fresh.staging, fresh.port, "q.exe /N=N2 /M=M1c\r\n");
    fresh.port.verifyAllMessagesShown();
}

TEST(SwitchesNotTakenTest, NoMessageWhenEverySwitchIsTakenOrUnknown) {
    const char* const commandLines[] = {"q.exe", "",
                                        "q.exe /C=12 /W=25 /t=t1b /N=N1 /M=M0 /E=8 /X=5 /C= other", "/P=abc"};
    for (const char* commandLine : commandLines) {
        SCOPED_TRACE(commandLine);
        FreshStart fresh;
        tellSwitchesNotTaken(fresh.staging, fresh.port, commandLine);  // the fake fails on any message
        EXPECT_TRUE(fresh.port.shownMessages.empty());
    }
}

TEST(DescribeCommandLineCaseTest, NamesTheEditionAndWhatIsTaken) {
    struct Case {
        const Edition* edition;
        const char* commandLine;
        const char* description;
    };
    const Case cases[] = {
        {&ninthEdition, "q.exe /C=12 /W=25.4 /T=T1b /N=N1 /M=M0",
         "TNM第9版　充実成分径 12mm　病変全体径 25mm　T1b　N1　M0"},
        {&ninthEdition, "q.exe /N=N2 /t=t1A /C=abc", "TNM第9版　T1a"},
        {&eighthEdition, "q.exe /N=nx /M=M1c /W=30.5", "TNM第8版　病変全体径 31mm　NX　M1c"},
        {&eighthEdition, "q.exe", "TNM第8版"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.commandLine);
        EXPECT_TEXT_EQ(c.description, describeCommandLineCase(*c.edition, c.commandLine));
    }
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

// ---- the switch table

// Every switch as the guide publishes it: its letters, a value it refuses
// with the reason the start's message gives (8th edition), and whether a
// second start naming it alone hands its case over (every switch does).
TEST(SwitchTableTest, EveryRowIsAsTheGuidePublishesIt) {
    struct Published {
        const char* letters;
        const char* refused;
        const char* reason;
        const char* taken;
        bool handsOverCase;
    };
    const Published published[] = {
        {"C", "12mm", "0 から 999 までの数値ではありません", "12", true},
        {"W", "25mm", "0 から 999 までの数値ではありません", "25", true},
        {"T", "T5", "TNM第8版の T 分類にない値です", "T1b", true},
        {"N", "N4", "TNM第8版の N 分類にない値です", "N1", true},
        {"M", "M1c1", "TNM第8版の M 分類にない値です", "M1a", true},
        {"E", "7", "8 または 9 ではありません", "9", true},
        {"ID", u8"Müller", "英数字と . _ - の 1 から 64 文字ではありません", "12345", true},
        {"O", "12345.json", "ドライブ名（C:\\ など）か \\\\サーバー名\\共有名\\ で始まるパスではありません",
         "C:\\Records\\12345.json", true},
    };
    const size_t publishedCount = sizeof published / sizeof published[0];
    ASSERT_EQ(publishedCount, commandLineSwitches.count);
    for (size_t row = 0; row < commandLineSwitches.count; row++) {
        const Published* switchPublished = NULL;
        for (size_t i = 0; i < publishedCount; i++)
            if (Text(published[i].letters) == commandLineSwitches.rows[row].letters)
                switchPublished = &published[i];
        ASSERT_TRUE(switchPublished != NULL) << commandLineSwitches.rows[row].letters;
    }
    for (size_t i = 0; i < publishedCount; i++) {
        const Published& line = published[i];
        SCOPED_TRACE(line.letters);
        const Text word = Text("/") + line.letters + "=" + line.refused;
        CommandLineCase read = readCommandLineCase(eighthEdition, "q.exe " + word);
        ASSERT_EQ(1u, read.dropped.size());
        EXPECT_TEXT_EQ(word, read.dropped[0].word);
        EXPECT_TEXT_EQ(line.reason, read.dropped[0].reason);
        const Text taken = Text("q.exe /") + line.letters + "=" + line.taken;
        EXPECT_TRUE(readCommandLineCase(eighthEdition, taken).dropped.empty());
        EXPECT_EQ(line.handsOverCase, commandLineHandsOverCase(taken));
        EXPECT_EQ(line.handsOverCase, commandLineHandsOverCase("q.exe " + word));
    }
}

// A switch of a fixture's own, as a new one is added: one row beside the
// program's, with its reading, its refusal and its hand-over column.
bool takePriority(const SwitchReading& reading, CommandLineCase& read, Text&) {
    if (reading.value != "1" && reading.value != "2" && reading.value != "3") return false;
    CallerText text = {reading.letters, reading.value};
    read.callerTexts.push_back(text);
    return true;
}

struct SwitchTableWithPriority {
    explicit SwitchTableWithPriority(bool handsOverCase)
        : rows(commandLineSwitches.rows, commandLineSwitches.rows + commandLineSwitches.count) {
        SwitchDefinition priority = {"P", takePriority, "TNM第%1版の %2 には 1、2 または 3 を渡して下さい",
                                     handsOverCase};
        rows.push_back(priority);
        table.rows = &rows[0];
        table.count = rows.size();
    }

    std::vector<SwitchDefinition> rows;
    SwitchTable table;
};

TEST(SwitchTableTest, ASwitchAddedIsOneRow) {
    SwitchTableWithPriority withPriority(false);
    const SwitchTable& switches = withPriority.table;

    CommandLineCase read = readCommandLineCase(switches, eighthEdition, "q.exe /p=2 /C=12 /P=3");
    EXPECT_TEXT_EQ("2", callerText(read.callerTexts, "P"));
    EXPECT_EQ(12, read.solid.mm);
    ASSERT_EQ(1u, read.dropped.size());
    EXPECT_TEXT_EQ("/P=3", read.dropped[0].word);
    EXPECT_TEXT_EQ("2 度目以降の指定です（最初の指定だけを読みます）", read.dropped[0].reason);

    read = readCommandLineCase(switches, ninthEdition, "q.exe /P=7 /C=12mm");
    ASSERT_EQ(2u, read.dropped.size());
    EXPECT_TEXT_EQ("TNM第9版の P には 1、2 または 3 を渡して下さい", read.dropped[0].reason);
    EXPECT_TEXT_EQ("0 から 999 までの数値ではありません", read.dropped[1].reason);
    EXPECT_TRUE(read.callerTexts.empty());

    // The hand-over follows the row's column, not the switch's being named.
    EXPECT_FALSE(commandLineHandsOverCase(switches, "q.exe /P=2"));
    EXPECT_TRUE(commandLineHandsOverCase(switches, "q.exe /P=2 /C=12"));
    EXPECT_TRUE(commandLineHandsOverCase(SwitchTableWithPriority(true).table, "q.exe /P=2"));

    // The program's own table knows no such switch.
    EXPECT_TRUE(readCommandLineCase(eighthEdition, "q.exe /P=7").dropped.empty());
    EXPECT_FALSE(commandLineHandsOverCase("q.exe /P=2"));
}

}  // namespace
}  // namespace qorvex
