// The result file a calling program names with "/O=" and the case ID it
// names with "/ID=": the rules of the path and the ID, the JSON text read
// back with a real JSON parser, and the file deleted at every event that
// takes a result off the clipboard.

#include "app/result_file.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "app/edition_switch.h"
#include "app/hand_over.h"
#include "app/main_window_content.h"
#include "app/version.h"
#include "panes/pane_content.h"
#include "panes/stage_window_content.h"
#include "staging/earlier_result.h"
#include "staging/new_case.h"
#include "staging/stage_command.h"
#include "tests/fake_port.h"
#include "tests/published/published_tnm.h"
#include "tests/sjis.h"

namespace qorvex {
namespace {

using nlohmann::json;

// Mind the constructor when reading the calls below: Rows(1, 6) is one element with the value 6,
// so it means row 6 alone, not rows 1 and 6. Rows() means no row.
typedef std::vector<int> Rows;

// Indexed by Pane, so the order here must follow that of the pane constants. A different order
// would tick boxes of another group. NoPane has no entry and must not be used as an index.
const BoxGroup paneGroups[paneCount] = {SizeBox, TBox, NBox, MBox};
// Both result paths below lie in this folder. CalledCase makes it known to the port, since a path
// whose folder does not exist is refused.
const char* const recordsFolder = "C:\\Records\\";
const char* const resultPath = "C:\\Records\\12345.json";
const char* const otherResultPath = "C:\\Records\\67890.json";

// The row of the category named, in the edition.
int categoryRow(const Edition& edition, const Text& name) {
    // Rows count from 1. A name that the edition lacks is reported as a failure, and the 0
    // returned then is no row of the list.
    for (int row = 1; row <= edition.categoryRowCount; row++)
        if (name == categoryOfRow(edition, row)) return row;
    ADD_FAILURE() << "no category " << name;
    return 0;
}

// The published stage group of the case as the file names it: its label
// without the 8th's leading blank as "stageText", its code as "stage".
Text publishedStageText(int edition, const char* t, const char* n, const char* m) {
    Text label = publishedStageLabel(edition, t, n, m);
    const Text blank = "　";
    // The blank is a full-width space of more than one byte, so its own size is used both to
    // compare and to erase. A label without it, or an empty one, comes back unchanged.
    if (label.compare(0, blank.size(), blank) == 0) label.erase(0, blank.size());
    return label;
}
Text publishedStageCode(int edition, const char* t, const char* n, const char* m) {
    // The code is derived from the published label by the program's own stageCode, so the tests
    // that use it rely on that function. EveryStageLabelHasACodeOfTheClosedList checks it against
    // codes written by hand.
    return stageCode(publishedStageLabel(edition, t, n, m));
}

json parsed(const Text& shiftJisJson) {
    // The parser reads UTF-8, so the text is converted first. Text that is not valid JSON makes
    // parse throw, which fails the running test.
    return json::parse(toUtf8(shiftJisJson));
}

// Each result file a Stage wrote is kept, as its calling program would read
// it, in the folder where the build checks every one against the schema
// (composed_result_files_match_the_schema): NAME.json in UTF-8, NAME.id the
// case's ID (empty for none) and NAME.clipboard the clipboard's text then.
void KeepForTheSchemaCheck(const Text& json, const Text& caseId, const Text& clipboard) {
    // The count goes on through the whole run of the program, so a test that writes several files
    // gets a new name for each one. The suite and test names keep tests apart even when each runs
    // in its own process and the count starts again.
    static int kept = 0;
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    // The build must define this macro as the folder's path.
    std::filesystem::path folder(QORVEX_COMPOSED_RESULT_FILES);
    std::filesystem::create_directories(folder);
    std::string stem =
        (folder / (std::string(test->test_suite_name()) + "." + test->name() + "-" + std::to_string(++kept)))
            .string();
    const std::string parts[][2] = {
        {".json", toUtf8(json)}, {".id", toUtf8(caseId)}, {".clipboard", toUtf8(clipboard)}};
    for (const auto& part : parts) {
        // Binary mode keeps the bytes as composed; text mode on Windows would turn each line feed
        // into two characters. Truncating replaces a file of the same name from an earlier run.
        std::ofstream file(stem + part[0], std::ios::binary | std::ios::trunc);
        file << part[1];
        EXPECT_TRUE(file.good()) << "could not write " << stem << part[0];
    }
}

// Reports no saved edition and drops what it is told to save, so switching editions in a test
// leaves nothing behind for another test or for the user's settings.
class NoSettings : public EditionSettings {
public:
    bool readSavedEdition(uint32_t&) override { return false; }
    void saveEdition(uint32_t) override {}
};

// A case started by a calling program and entered as a clinician does.
struct CalledCase {
    // The folder is registered before any command line is read, because the check of an /O= path
    // asks the port whether its folder exists.
    CalledCase() : paneOnShow(NoPane) { port.addFolder(recordsFolder); }

    // The order matters. The catalogue has to exist before switches can fill the case, and the
    // path of the file to delete is known only after /O= has been read. The size pane is shown
    // last, so that it can show diameters the command line gave.
    void start(const Edition& edition, const Text& commandLine) {
        BuildCatalogue(staging, edition);
        ReadCommandLine(staging, port, commandLine);
        forgetEarlierResult(staging, port);
        show(SizePane);
    }

    void show(Pane pane) {
        // The port keeps ticks until they are changed, so all four groups are cleared first.
        // Otherwise a box ticked by hand in the pane before could be read as an entry. 24 rows
        // cover the T pane, the longest of them.
        for (int group = 0; group < paneCount; group++)
            for (int row = 1; row <= 24; row++) port.tick(paneGroups[group], row, false);
        if (pane == SizePane) buildSizePane(staging, port);
        if (pane == TPane) buildTPane(staging, port);
        if (pane == NPane) buildNPane(staging, port);
        if (pane == MPane) buildMPane(staging, port);
        // Confirm and Stage read the boxes of the pane named here, so it has to change together
        // with what was built. With NoPane nothing is built and only the clearing remains.
        paneOnShow = pane;
    }

    void command() {
        // The confirm has to come first: only after it has changed the case can the second call
        // see that the copied result no longer belongs to it, and withdraw it.
        ConfirmCommand(staging, port, paneOnShow);
        withdrawStaleResult(staging, port);
    }

    void confirmSizes(const Text& solid, const Text& whole) {
        // The pane is built before typing, because building writes the diameters already known
        // into the edits and would overwrite the new texts. An empty text leaves that edit empty.
        show(SizePane);
        port.type(SolidSizeEdit, solid);
        port.type(WholeSizeEdit, whole);
        command();
    }

    // Shows the pane, sets the rows given, confirms.
    void confirm(Pane pane, const Rows& ticked, const Rows& unticked = Rows()) {
        // Showing the pane brings back the ticks the case already has, N0 or M0 of the start among
        // them. A test that wants another N row must therefore untick N0 too, as in confirm(NPane,
        // Rows(1, 6), Rows(1, 2)). A row named in both lists ends unticked.
        show(pane);
        for (size_t i = 0; i < ticked.size(); i++) port.tick(paneGroups[pane], ticked[i]);
        for (size_t i = 0; i < unticked.size(); i++) port.tick(paneGroups[pane], unticked[i], false);
        command();
    }

    // A file the Stage wrote goes to the schema check.
    bool pressStage() {
        Text path = resultFilePathOf(staging.state);
        // count is asked before the index is used, because indexing a map with an absent path
        // would add an empty file, and several tests count the files.
        Text before = port.files.count(path) ? port.files[path] : Text();
        bool staged = StageCommandOnShow(staging, port, paneOnShow);
        // Only a file that is new or has changed is kept. A refused Stage, a case without /O= and
        // a second Stage with identical content add nothing to the folder.
        if (port.files.count(path) && port.files[path] != before)
            KeepForTheSchemaCheck(port.files[path], caseIdOf(staging.state), port.clipboard);
        return staged;
    }

    // 12/25 staged: T1b N0 M0.
    void stageT1b(const Edition& edition, const Text& switches) {
        // The first word stands for the program's own name, as in a command line from Windows, and
        // the switches follow it.
        start(edition, "q.exe " + switches);
        confirmSizes("12", "25");
        // A failed ASSERT returns from this function only, so a test that depends on the file
        // checks for it again itself.
        ASSERT_TRUE(pressStage());
    }

    bool deleted(const Text& path) const {
        // Both halves are needed. A file that was never written is absent as well, so the port
        // must also have recorded a delete call for exactly this path; callIndex gives -1 when
        // there is none.
        return port.files.count(path) == 0 && port.callIndex("deleteResultFile " + path, true) >= 0;
    }

    Staging staging;
    FakePort port;
    Pane paneOnShow;
};

// ---- the rules of the path

struct PathCase {
    const char* path;
    ResultFilePathRefusal refusal;
};

TEST(ResultFilePathTest, TheRulesOfThePathText) {
    const Text longName(256, 'a');    // C:\ and 256 characters: 259 in all
    const Text longFolder(245, 'f');  // C:\ , 245 and \ : a folder of 249 characters
    const Text fittingFolder(244, 'f');
    const Text longPath = "C:\\" + longName;
    const Text tooLongPath = longPath + "a";
    // This folder counts 3 + 245 + 1 = 249 characters, one too many, although the whole path has
    // only 255. The one below has 3 + 244 + 1 = 248 and is taken.
    const Text folderTooLong = "C:\\" + longFolder + "\\r.json";
    const Text folderFits = "C:\\" + fittingFolder + "\\r.json";
    // The last four entries point into the Texts above, which therefore have to live as long as
    // the table. Device names are refused only as whole names: COM10 and nulls are ordinary files,
    // while "CON .json" is still refused in spite of the blank and the extension. A share without
    // a file name counts as a folder, but a server without a share is no full path at all.
    const PathCase cases[] = {
        {"C:\\Records\\12345.json", PathTaken},
        {"c:/records/12345.json", PathTaken},
        {"\\\\server\\share\\12345.json", PathTaken},
        {"//server/share/records/12345.json", PathTaken},
        {u8"C:\\記録\\表.json", PathTaken},
        // Any character Windows takes in a name, the caller's very one.
        {u8"C:\\h2\\Müller\\x.json", PathTaken},
        {u8"C:\\h2\\y a¥b\\x.json", PathTaken},
        {u8"C:\\h2\\𠮷田\\x.json", PathTaken},
        {u8"C:\\h2\\〜\\x.json", PathTaken},
        {u8"C:\\h2\\−\\x.json", PathTaken},
        {"C:\\Records\\COM10.json", PathTaken},
        {"C:\\Records\\nulls.json", PathTaken},
        {"12345.json", NotFullPath},
        {"Records\\12345.json", NotFullPath},
        {"\\Records\\12345.json", NotFullPath},
        {"C:12345.json", NotFullPath},
        {"\\\\server", NotFullPath},
        {"\\\\\\share\\r.json", NotFullPath},
        {"", NotFullPath},
        {"\\\\?\\C:\\Records\\12345.json", DevicePrefix},
        {"\\\\.\\COM1", DevicePrefix},
        {"//?/C:/r.json", DevicePrefix},
        {"C:\\Records\\a<b.json", ForbiddenCharacter},
        {"C:\\Records\\a|b.json", ForbiddenCharacter},
        {"C:\\Records\\a?.json", ForbiddenCharacter},
        {"C:\\Records\\r.json:stream", ForbiddenCharacter},
        {"C:\\Records\\a\tb.json", ForbiddenCharacter},
        {"C:\\Records\\", FolderNotFile},
        {"C:\\", FolderNotFile},
        {"C:\\Records\\.", FolderNotFile},
        {"C:\\Records\\..", FolderNotFile},
        {"\\\\server\\share", FolderNotFile},
        {"\\\\server\\share\\", FolderNotFile},
        {"C:\\Records\\NUL", DeviceName},
        {"C:\\Records\\nul.json", DeviceName},
        {"C:\\Records\\COM1", DeviceName},
        {"C:\\Records\\lpt9.txt", DeviceName},
        {"C:\\Records\\CON .json", DeviceName},
        {"C:\\Records\\aux", DeviceName},
        {longPath.c_str(), PathTaken},
        {tooLongPath.c_str(), PathTooLong},
        {folderFits.c_str(), PathTaken},
        {folderTooLong.c_str(), PathTooLong},
    };
    for (size_t i = 0; i < sizeof(cases) / sizeof(cases[0]); i++)
        EXPECT_EQ(cases[i].refusal, resultFilePathRefusal(cases[i].path)) << toUtf8(cases[i].path);
}

// The two limits as the program counts, each from both sides: the whole
// path at most 259 characters, its folder, the last separator counted, at
// most 248 (so that "~qv1a2b.tmp" fits beside it in 259). A character is a
// UTF-16 unit, as Windows counts: "ü" 1 (2 bytes), "〜" 1 (3 bytes), "𠮷" 2
// (4 bytes).
TEST(ResultFilePathTest, EachLengthLimitFromBothSides) {
    struct LengthCase {
        const char* name;
        Text path;
        ResultFilePathRefusal refusal;
    };
    // "C:\" + name + "\": a folder of the name's length and 4.
    const Text folder244 = "C:\\" + Text(244, 'f') + "\\";
    const Text wideFolder248 = Text(u8"C:\\") + u8"𠮷" + Text(242, 'f') + u8"\\";  // 3 + 2 + 242 + 1
    const Text wideFolder249 = Text(u8"C:\\") + u8"𠮷ü" + Text(242, 'f') + u8"\\";
    // The wide characters show which unit is counted. The folder of 248 takes 250 bytes, so
    // counting bytes would refuse it. The folder of 249 has only 248 code points, so counting
    // those would accept it. In the same way the path of 260 with 𠮷 has 259 code points and must
    // still be refused.
    const LengthCase cases[] = {
        {"a folder of 248", folder244 + "x.json", PathTaken},
        {"a folder of 249", "C:\\" + Text(245, 'f') + "\\x.json", PathTooLong},
        {u8"a folder of 248 with 𠮷", wideFolder248 + "x.json", PathTaken},
        {u8"a folder of 249 with 𠮷 and ü", wideFolder249 + "x.json", PathTooLong},
        {"a path of 259", folder244 + Text(11, 'n'), PathTaken},
        {"a path of 260", folder244 + Text(12, 'n'), PathTooLong},
        {u8"a path of 259 with 〜", "C:\\" + Text(u8"〜") + Text(255, 'n'), PathTaken},
        {u8"a path of 260 with 𠮷", "C:\\" + Text(u8"𠮷") + Text(255, 'n'), PathTooLong},
        {u8"a path of 259 with ü, 262 bytes", "C:\\" + Text(u8"üüü") + Text(253, 'n'), PathTaken},
    };
    for (const LengthCase& c : cases) EXPECT_EQ(c.refusal, resultFilePathRefusal(c.path)) << c.name;
}

TEST(ResultFilePathTest, TheFolderMustExistAndThePathNameNoFolder) {
    FakePort port;
    // One folder is registered without its last separator and the others with it, and both ways
    // must be recognised below.
    port.addFolder("C:\\");
    port.addFolder("C:\\Records\\");
    port.addFolder("C:\\Records\\Old");
    port.addFolder("\\\\server\\share\\");
    port.files["C:\\a.txt"] = "a file, no folder";
    EXPECT_EQ(PathTaken, resultFilePathRefusalOnDisk("C:\\Records\\12345.json", port));
    EXPECT_EQ(PathTaken, resultFilePathRefusalOnDisk("C:\\12345.json", port));
    EXPECT_EQ(PathTaken, resultFilePathRefusalOnDisk("\\\\server\\share\\12345.json", port));
    // The text alone looks like a file without an extension. Only asking the port shows that a
    // folder of this name is already there.
    EXPECT_EQ(FolderNotFile, resultFilePathRefusalOnDisk("C:\\Records\\Old", port));
    EXPECT_EQ(NoSuchFolder, resultFilePathRefusalOnDisk("C:\\Missing\\12345.json", port));
    // A file where the folder should be is no folder.
    EXPECT_EQ(NoSuchFolder, resultFilePathRefusalOnDisk("C:\\a.txt\\r.json", port));
    // The text's rules first: no file system call decides a relative path.
    EXPECT_EQ(NotFullPath, resultFilePathRefusalOnDisk("Records\\12345.json", port));
}

TEST(ResultFilePathTest, TheFolderOfAPath) {
    // The last separator stays part of the folder. Without it "C:\" would become "C:", which names
    // no root.
    EXPECT_TEXT_EQ("C:\\Records\\", folderOfPath("C:\\Records\\12345.json"));
    EXPECT_TEXT_EQ("C:\\", folderOfPath("C:\\12345.json"));
    EXPECT_TEXT_EQ("\\\\server\\share\\", folderOfPath("\\\\server\\share\\12345.json"));
    // In Shift-JIS the second byte of 表 is the backslash, and a byte search there would cut the
    // name in two. In UTF-8 no byte of a character beyond ASCII equals a separator, so the name
    // stays whole.
    EXPECT_TEXT_EQ(u8"C:\\記録\\", folderOfPath(u8"C:\\記録\\表"));
    EXPECT_TEXT_EQ(u8"C:\\h2\\y a¥b\\", folderOfPath(u8"C:\\h2\\y a¥b\\x.json"));  // ¥ is no separator
}

// ---- the case ID

TEST(CaseIdTest, OneToSixtyFourCharactersOfDigitsLettersPointUnderscoreHyphen) {
    // The limit is tried at 64 and 65. Digits and letters count only in ASCII, so full-width
    // digits and ü are refused, and a line feed after a good ID spoils it. The empty text is
    // refused too, which leaves it free to mean that the case has no ID.
    const struct {
        Text id;
        bool taken;
    } cases[] = {
        {"12345", true}, {"a.B_c-9", true},  {Text(64, 'x'), true}, {"Z", true},    {Text(65, 'x'), false},
        {"", false},     {"12 34", false},   {u8"１２３", false},   {"a/b", false}, {"a\"b", false},
        {"a\\b", false}, {"12345\n", false}, {u8"患者1", false},    {"a+b", false}, {u8"Müller", false},
    };
    for (size_t i = 0; i < sizeof(cases) / sizeof(cases[0]); i++)
        EXPECT_EQ(cases[i].taken, isCaseId(cases[i].id)) << toUtf8(cases[i].id);
}

// ---- the JSON text

TEST(ResultJsonTest, EveryKindOfCharacterIsEscapedOrLeftWhole) {
    const struct {
        Text text;
        Text json;
    } cases[] = {
        {"T1b", "\"T1b\""},     {"a\"b", "\"a\\\"b\""},
        {"a\\b", "\"a\\\\b\""}, {"l1\r\nl2", "\"l1\\r\\nl2\""},
        {"a\tb", "\"a\\tb\""},  {Text("\x01\x1f", 2), "\"\\u0001\\u001f\""},
        {"表ソ", "\"表ソ\""},  // their second bytes are backslashes in ASCII, and stay
        {"", "\"\""},
    };
    for (size_t i = 0; i < sizeof(cases) / sizeof(cases[0]); i++) {
        EXPECT_TEXT_EQ(cases[i].json, jsonString(cases[i].text));
        // The exact form is checked above. This check adds that a real parser gives back the same
        // text, so a wrong expectation in the table would be noticed as well.
        EXPECT_EQ(toUtf8(cases[i].text), parsed(jsonString(cases[i].text)).get<std::string>());
    }
}

TEST(ResultJsonTest, EveryTextOfBothEditionsReadsBackWhole) {
    const Edition* editions[] = {&eighthEdition, &ninthEdition};
    for (int e = 0; e < 2; e++) {
        Staging staging;
        BuildCatalogue(staging, *editions[e]);
        // Labels and stage names go into one list, so each takes the same round trip. Rows count
        // from 1, and the N, M and stage counts depend on the edition.
        std::vector<Text> texts;
        const DescriptorCatalogue& catalogue = staging.catalogue;
        for (int row = 1; row <= tRowCount; row++) texts.push_back(catalogue.tRows[row].label);
        for (int row = 1; row <= editions[e]->nRowCount; row++) texts.push_back(catalogue.nRows[row].label);
        for (int row = 1; row <= editions[e]->mRowCount; row++) texts.push_back(catalogue.mRows[row].label);
        for (int row = 1; row <= editions[e]->stageRowCount; row++)
            texts.push_back(staging.stageTable.stageRows[row].stage);
        // Both sides are compared in UTF-8, since that is what the parser returns.
        for (size_t i = 0; i < texts.size(); i++)
            EXPECT_EQ(toUtf8(texts[i]), parsed(jsonString(texts[i])).get<std::string>()) << toUtf8(texts[i]);
    }
}

TEST(ResultJsonTest, EveryStageLabelHasACodeOfTheClosedList) {
    const char* const closedList[] = {"0",   "IA",   "IA1",  "IA2",  "IA3", "IB",  "IIA",
                                      "IIB", "IIIA", "IIIB", "IIIC", "IVA", "IVB", "occult"};
    const Edition* editions[] = {&eighthEdition, &ninthEdition};
    for (int e = 0; e < 2; e++) {
        Staging staging;
        BuildCatalogue(staging, *editions[e]);
        // Rows of the real table are used here, so a stage name added later without a matching
        // code is caught even if no single example below covers it.
        for (int row = 1; row <= editions[e]->stageRowCount; row++) {
            Text code = stageCode(staging.stageTable.stageRows[row].stage);
            bool listed = false;
            for (size_t i = 0; i < sizeof(closedList) / sizeof(closedList[0]); i++)
                listed |= code == closedList[i];
            EXPECT_TRUE(listed) << toUtf8(staging.stageTable.stageRows[row].stage) << " gives " << code;
        }
    }
    // The examples show what is levelled out: the leading full-width blank and the closing 期 go, a
    // Roman numeral written as one character becomes ASCII letters, and full-width digits and
    // letters become plain ones. The occult cancer has a word of its own instead of a number.
    EXPECT_TEXT_EQ("occult", stageCode("潜伏癌"));
    EXPECT_TEXT_EQ("0", stageCode("　０期"));
    EXPECT_TEXT_EQ("IA2", stageCode("　ⅠA2期"));
    EXPECT_TEXT_EQ("IIA", stageCode("ⅡＡ期"));
    EXPECT_TEXT_EQ("IVB", stageCode("ⅣB期"));
}

// The example: 9th, 12 and 25 mm, T1b, the hilar node N1, M0.
TEST(ResultJsonTest, TheNinthEditionCaseOfTheExample) {
    CalledCase called;
    called.start(ninthEdition, Text("q.exe /ID=12345 /O=") + resultPath + " /E=9 /C=12 /W=25");
    // The command line has given the same diameters already. Typing and confirming them again
    // follows the clinician's path and must not change the outcome.
    called.confirmSizes("12", "25");
    called.confirm(NPane, Rows(1, 6), Rows(1, 2));  // "N1 同側の肺門", without N0
    ASSERT_TRUE(called.pressStage());
    ASSERT_EQ(1u, called.port.files.count(resultPath));
    json result = parsed(called.port.files[resultPath]);
    // The T line stays empty because no T descriptor was ticked: T1b comes from the solid diameter
    // of 12 mm alone. The N and M lines name the ticked rows without their category.
    const Text resultText = "stage： " + publishedStageLabel(9, "T1b", "N1", "M0") +
                            " , T1b, N1, M0 (TNM第9版)\r\nSize:充実成分径:12(mm)  ,全体径:25(mm)\r\nT: \r\n"
                            "N: 同側の肺門 ,\r\nM: 遠隔転移なし ,\r\n";
    // Objects are equal whatever the order of their fields, so this compares names and values
    // only. The empty T list is written as json::array() to state that the file must hold an empty
    // list and not null.
    json expected = {
        {"format", "qorvex-result"},
        {"version", 1},
        {"program",
         "Qorvex " QORVEX_VERSION_STRINGIFY(QORVEX_VERSION_MAJOR.QORVEX_VERSION_MINOR.QORVEX_VERSION_PATCH)},
        {"id", "12345"},
        {"edition", 9},
        {"t", "T1b"},
        {"n", "N1"},
        {"m", "M0"},
        {"stage", publishedStageCode(9, "T1b", "N1", "M0")},
        {"stageText", toUtf8(publishedStageText(9, "T1b", "N1", "M0"))},
        {"solidMm", 12},
        {"wholeMm", 25},
        {"descriptors",
         {{"t", json::array()}, {"n", {toUtf8("同側の肺門")}}, {"m", {toUtf8("遠隔転移なし")}}}},
        {"resultText", toUtf8(resultText)},
        {"time", "2026-12-25T10:15:00+09:00"},
    };
    EXPECT_EQ(expected, result) << result.dump();
    EXPECT_TEXT_EQ(resultText, called.port.clipboard);
    // The fields in the order of the example.
    EXPECT_EQ(0u, toUtf8(called.port.files[resultPath]).find("{\"format\":\"qorvex-result\",\"version\":1,"));
}

// The 8th, without an ID, the whole diameter not given, at a time west of
// UTC.
TEST(ResultJsonTest, AnEighthEditionCaseWithoutIdNorWholeDiameter) {
    CalledCase called;
    // The last field is the distance from UTC in minutes, so -5 * 60 must be written as -05:00.
    // The single digits of the time show the padding: 8, 3 and 9 become 08:03:09.
    LocalTime newYork = {2027, 1, 5, 8, 3, 9, -5 * 60};
    called.port.now = newYork;
    called.start(eighthEdition, Text("q.exe /O=") + resultPath);
    // T3 is ticked straight in the category list and no diameter is entered. N0 and M0 come from
    // the plain start, which is why the stage below is that of T3 N0 M0.
    called.port.tick(CategoryBox, categoryRow(eighthEdition, "T3"));
    ASSERT_TRUE(called.pressStage());
    json result = parsed(called.port.files[resultPath]);
    // What the case lacks is still present in the file, as null, and neither left out nor written
    // as an empty text or a zero.
    EXPECT_TRUE(result["id"].is_null());
    EXPECT_EQ(8, result["edition"]);
    EXPECT_EQ("T3", result["t"]);
    EXPECT_EQ(publishedStageCode(8, "T3", "N0", "M0"), result["stage"]);
    EXPECT_EQ(toUtf8(publishedStageText(8, "T3", "N0", "M0")), result["stageText"]);
    EXPECT_TRUE(result["solidMm"].is_null());
    EXPECT_TRUE(result["wholeMm"].is_null());
    EXPECT_EQ(toUtf8(called.port.clipboard), result["resultText"]);
    EXPECT_EQ("2027-01-05T08:03:09-05:00", result["time"]);
}

TEST(ResultJsonTest, TheEighthEditionsLeadingBlankIsNotPartOfTheStageText) {
    CalledCase called;
    called.stageT1b(eighthEdition, Text("/ID=A-1 /O=") + resultPath);
    json result = parsed(called.port.files[resultPath]);
    EXPECT_EQ("A-1", result["id"]);
    EXPECT_EQ(publishedStageCode(8, "T1b", "N0", "M0"), result["stage"]);
    EXPECT_EQ(toUtf8(publishedStageText(8, "T1b", "N0", "M0")), result["stageText"]);
    // The result text keeps the blank in front of the label although stageText drops it. Only the
    // first line is compared, by cutting the file's text to the same length.
    const std::string stageLine =
        toUtf8("stage： " + publishedStageLabel(8, "T1b", "N0", "M0") + " , T1b, N0, M0\r\n");
    EXPECT_EQ(stageLine, result["resultText"].get<std::string>().substr(0, stageLine.size()));
}

// ---- when the file is written and when it goes

TEST(ResultFileTest, WithoutOSwitchNoFileIsTouched) {
    CalledCase called;
    called.stageT1b(eighthEdition, "/ID=12345");
    // An ID alone must cause neither a write nor a delete. The call checks matter because an empty
    // file list would also follow from writing and then deleting.
    EXPECT_TRUE(called.port.files.empty());
    EXPECT_EQ(-1, called.port.callIndex("writeResultFile"));
    EXPECT_EQ(-1, called.port.callIndex("deleteResultFile"));
}

TEST(ResultFileTest, AStartDeletesAFileAnEarlierRunLeft) {
    CalledCase called;
    // The file is put there before the start. It must be gone before anything is entered, or the
    // calling program could read the earlier run's result as this case's.
    called.port.files[resultPath] = "{}";
    called.start(eighthEdition, Text("q.exe /O=") + resultPath);
    EXPECT_TRUE(called.deleted(resultPath));
}

// Each event that takes a result off the clipboard deletes the file.
TEST(ResultFileTest, EveryEventThatTakesTheResultAwayDeletesTheFile) {
    NoSettings settings;
    // Lambdas without captures convert to plain function pointers, so each event gets everything
    // it needs through its two parameters.
    const struct {
        const char* event;
        void (*run)(CalledCase&, EditionSettings&);
    } events[] = {
        {"refused Stage (no M ticked)",
         [](CalledCase& c, EditionSettings&) {
             // Without an M category the Stage is refused, and pressStage returns false. The
             // refusal itself has to take away the result of the Stage before it.
             c.port.tick(CategoryBox, eighthEdition.m0CategoryRow, false);
             c.port.expectMessage(MainWindowOwner, "Ｍ 項目", "Ｍ項目の　チェックをして下さい", OkButton,
                                  QuestionIcon, AnsweredOk);
             EXPECT_FALSE(c.pressStage());
         }},
        {"refused Stage (entries not confirmed)",
         [](CalledCase& c, EditionSettings&) {
             c.show(SizePane);
             // The 45 is typed but not confirmed, so the boxes on show and the case disagree, and
             // the Stage refuses to go on.
             c.port.type(SolidSizeEdit, "45");
             c.port.expectMessage(
                 MainWindowOwner, "未確定の入力",
                 "確定されていない入力があります。\n表示中の入力欄の内容を「確　　定　：　チェック」"
                 "で確定してから、もう一度「Stage　表示」を押して下さい。",
                 OkButton, QuestionIcon, AnsweredOk);
             EXPECT_FALSE(c.pressStage());
         }},
        {"new case",
         [](CalledCase& c, EditionSettings&) {
             c.port.expectMessage(MainWindowOwner, "新規症例",
                                  "入力中の症例を消去して、新しい症例を始めますか？", YesNoButtons,
                                  QuestionIcon, AnsweredYes);
             EXPECT_TRUE(NewCaseCommand(c.staging, c.port));
         }},
        {"edition switch",
         [](CalledCase& c, EditionSettings& s) {
             c.port.expectMessage(MainWindowOwner, "TNM 版",
                                  "TNM 第9版に切り替えますか？\n入力中の症例は消去されます。", YesNoButtons,
                                  QuestionIcon, AnsweredYes);
             EXPECT_TRUE(SwitchEditionCommand(c.staging, c.port, s));
         }},
        {"hand-over",
         [](CalledCase& c, EditionSettings& s) {
             c.port.expectMessage(MainWindowOwner, "新しい症例",
                                  "呼び出し元から新しい症例を受け取りました。\n\n受け取った症例：TNM第8版　T3"
                                  "\n入力中の症例ID：12345\n受け取った症例ID：なし"
                                  "\n\n入力中の症例を消去して、受け取った症例を表示しますか？",
                                  YesNoButtons, QuestionIcon, AnsweredYes);
             EXPECT_TRUE(HandOverCommand(c.staging, c.port, s, "q.exe /T=T3"));
         }},
        {"confirm that changes the case",
         [](CalledCase& c, EditionSettings&) { c.confirmSizes("55", "60"); }},
    };
    for (size_t i = 0; i < sizeof(events) / sizeof(events[0]); i++) {
        CalledCase called;
        called.stageT1b(eighthEdition, Text("/ID=12345 /O=") + resultPath);
        ASSERT_EQ(1u, called.port.files.count(resultPath)) << events[i].event;
        // The start and the Stage have left records of their own, the start's delete among them.
        // Clearing them means that a delete found afterwards was made by the event.
        called.port.clearRecords();
        events[i].run(called, settings);
        called.port.verifyAllMessagesShown();
        // File and clipboard are checked together, because the two must not disagree about whether
        // a result is still valid.
        EXPECT_TRUE(called.deleted(resultPath)) << events[i].event;
        EXPECT_FALSE(called.port.clipboardHoldsResult) << events[i].event;
    }
}

TEST(ResultFileTest, ANewCaseAndAnEditionSwitchClearTheIdAndTheFile) {
    CalledCase called;
    called.stageT1b(eighthEdition, Text("/ID=12345 /O=") + resultPath);
    EXPECT_EQ(1u, caseIdLabels(called.staging).size());
    EXPECT_TEXT_EQ("stageWnd　症例ID：12345", stageWindowCaption(called.staging));
    called.port.expectMessage(MainWindowOwner, "新規症例", "入力中の症例を消去して、新しい症例を始めますか？",
                              YesNoButtons, QuestionIcon, AnsweredYes);
    ASSERT_TRUE(NewCaseCommand(called.staging, called.port));
    // ID and path belong to the case and go with it. Left in place, they would file the next
    // patient's result under the previous ID.
    EXPECT_TEXT_EQ("", caseIdOf(called.staging.state));
    EXPECT_TEXT_EQ("", resultFilePathOf(called.staging.state));
    EXPECT_TRUE(caseIdLabels(called.staging).empty());
    EXPECT_TEXT_EQ("stageWnd", stageWindowCaption(called.staging));
    // The next Stage writes no file: the caller's case has gone.
    setPlainStartDefaults(called.staging, called.port);
    // The same diameters as before are entered, so the missing write below comes from the cleared
    // path and not from a different case.
    called.confirmSizes("12", "25");
    called.port.clearRecords();
    ASSERT_TRUE(called.pressStage());
    EXPECT_EQ(-1, called.port.callIndex("writeResultFile"));
}

TEST(ResultFileTest, TheIdIsShownInTheTopStripAndTheStageWindowsCaption) {
    CalledCase called;
    // The case has an ID but no /O=, so the label and the caption do not depend on a result file.
    called.start(ninthEdition, "q.exe /ID=2026-0042_b");
    std::vector<Label> labels = caseIdLabels(called.staging);
    ASSERT_EQ(1u, labels.size());
    EXPECT_TEXT_EQ("症例ID：2026-0042_b", labels[0].text);
    EXPECT_EQ(462, labels[0].x);
    EXPECT_EQ(42, labels[0].y);
    EXPECT_TEXT_EQ("stageWnd　症例ID：2026-0042_b", stageWindowCaption(called.staging));
}

TEST(ResultFileTest, AHandOverCarriesItsOwnIdAndFileOrNone) {
    NoSettings settings;
    CalledCase called;
    // This file must be gone once the hand-over has been read, before its case is staged, since it
    // could hold an older result under the new path.
    called.port.files[otherResultPath] = "{\"left\":\"by an earlier run\"}";
    called.stageT1b(eighthEdition, Text("/ID=12345 /O=") + resultPath);
    Text handedOver = Text("q.exe /ID=67890 /O=") + otherResultPath + " /C=30 /W=35";
    called.port.expectMessage(
        MainWindowOwner, "新しい症例",
        "呼び出し元から新しい症例を受け取りました。\n\n受け取った症例：TNM第8版　"
        "充実成分径 30mm　病変全体径 35mm\n入力中の症例ID：12345\n受け取った症例ID：67890"
        "\n\n入力中の症例を消去して、受け取った症例を表示しますか？",
        YesNoButtons, QuestionIcon, AnsweredYes);
    ASSERT_TRUE(HandOverCommand(called.staging, called.port, settings, handedOver));
    // The command itself clears the old case and deletes its file. Reading the new command line is
    // a separate step that follows, so at this point the new path is not yet known.
    EXPECT_TRUE(called.deleted(resultPath));
    // The shell reads the command line into the new case, then deletes what
    // its file may hold.
    ReadCommandLine(called.staging, called.port, handedOver);
    forgetResultFile(called.staging, called.port);
    EXPECT_TRUE(called.deleted(otherResultPath));
    EXPECT_TEXT_EQ("67890", caseIdOf(called.staging.state));
    called.confirmSizes("30", "35");
    ASSERT_TRUE(called.pressStage());
    // The new case may write only to its own path. The old file must not come back, or the first
    // caller would receive another case's result.
    EXPECT_EQ(0u, called.port.files.count(resultPath));
    ASSERT_EQ(1u, called.port.files.count(otherResultPath));
    // The ID in the file is that of the case handed over, so nothing of 12345 remains in it.
    EXPECT_EQ("67890", parsed(called.port.files[otherResultPath])["id"]);

    // A hand-over without /O= leaves no file to write to.
    called.port.expectMessage(MainWindowOwner, "新しい症例",
                              "呼び出し元から新しい症例を受け取りました。\n\n受け取った症例：TNM第8版　T1b"
                              "\n入力中の症例ID：67890\n受け取った症例ID：なし"
                              "\n\n入力中の症例を消去して、受け取った症例を表示しますか？",
                              YesNoButtons, QuestionIcon, AnsweredYes);
    // The second hand-over has neither /ID= nor /O=. It must clear both instead of leaving those
    // of 67890 in force.
    ASSERT_TRUE(HandOverCommand(called.staging, called.port, settings, "q.exe /T=T1b"));
    ReadCommandLine(called.staging, called.port, "q.exe /T=T1b");
    EXPECT_TRUE(called.deleted(otherResultPath));
    EXPECT_TEXT_EQ("", resultFilePathOf(called.staging.state));
    EXPECT_TEXT_EQ("", caseIdOf(called.staging.state));
}

// A hand-over's case is read as a start's: a switch not taken leaves every
// group without the N0 and M0 of a plain start.
TEST(ResultFileTest, AHandOverWithASwitchNotTakenGetsNoDefault) {
    NoSettings settings;
    CalledCase called;
    called.stageT1b(eighthEdition, "/ID=12345");
    // The single quote after the A opens a quoted part, in which blanks no longer separate words.
    // The rest of the line therefore belongs to the /ID= value, and T2a, N1 and M0 are not seen as
    // switches. The message below accordingly names the edition alone and no category.
    const Text handedOver = "q.exe /ID=A\"B /T=T2a /N=N1 /M=M0";
    called.port.expectMessage(MainWindowOwner, "新しい症例",
                              "呼び出し元から新しい症例を受け取りました。\n\n受け取った症例：TNM第8版"
                              "\n入力中の症例ID：12345\n受け取った症例ID：なし"
                              "\n\n入力中の症例を消去して、受け取った症例を表示しますか？",
                              YesNoButtons, QuestionIcon, AnsweredYes);
    ASSERT_TRUE(HandOverCommand(called.staging, called.port, settings, handedOver));
    // The shell makes the new case's category boxes afresh, then reads it.
    for (int row = 1; row <= eighthEdition.categoryRowCount; row++) called.port.tick(CategoryBox, row, false);
    ReadCommandLine(called.staging, called.port, handedOver);
    // Not even N0 and M0 are ticked. Filling them in would present a case the caller never
    // described, so the user has to enter every group.
    EXPECT_EQ(Rows(), called.port.tickedRows(CategoryBox));
    EXPECT_FALSE(called.staging.state.n0InForce);
    EXPECT_FALSE(called.staging.state.m0InForce);
    called.port.verifyAllMessagesShown();
}

// A Stage that finds no stage group (T1 N1 in the 8th) gives the caller
// nothing to record: the file goes.
TEST(ResultFileTest, AStageWithoutAStageGroupDeletesTheFile) {
    CalledCase called;
    called.start(eighthEdition, Text("q.exe /O=") + resultPath);
    called.port.tick(CategoryBox, categoryRow(eighthEdition, "T1"));
    // N0 is ticked by the plain start and has to go before N1 is set, so that the group holds one
    // N category.
    called.port.tick(CategoryBox, eighthEdition.n0CategoryRow, false);
    called.port.tick(CategoryBox, categoryRow(eighthEdition, "N1"));
    // The start deletes what lies at the path, so the file is put there afterwards. The records
    // are then cleared, and the delete found below is the Stage's own.
    called.port.files[resultPath] = "{\"left\":\"by an earlier Stage\"}";
    called.port.clearRecords();
    // The Stage runs through and returns true even without a stage group. That differs from a
    // refused Stage, which returns false, so stageFound has to be asked separately.
    ASSERT_TRUE(called.pressStage());
    ASSERT_FALSE(stageFound(called.staging.state));
    EXPECT_TRUE(called.deleted(resultPath));
    EXPECT_EQ(-1, called.port.callIndex("writeResultFile"));
}

TEST(ResultFileTest, AFileThatCannotBeWrittenIsToldAndTheClipboardKeepsTheResult) {
    CalledCase called;
    called.start(eighthEdition, Text("q.exe /O=") + resultPath);
    called.confirmSizes("12", "25");
    // Six failures use up all the tries: the first at once and five more after waits of 100 ms,
    // 500 ms together. One failure fewer and the last try would write the file and show no
    // message.
    for (int i = 0; i < 6; i++) called.port.queueWriteOutcome(false);
    called.port.expectMessage(MainWindowOwner, "結果ファイル",
                              Text("結果ファイルに書き込めませんでした。\n") + resultPath +
                                  "\n\n呼び出し元のシステムは、この結果をファイルから受け取れません。"
                                  "クリップボードの結果を貼り付けて記録して下さい。",
                              OkButton, WarningIcon, AnsweredOk);
    called.port.clearRecords();
    ASSERT_TRUE(called.pressStage());
    called.port.verifyAllMessagesShown();
    EXPECT_EQ(500, called.port.waitedMilliseconds);  // at once, then five times after a wait
    EXPECT_TRUE(called.port.clipboardHoldsResult);
    // The clipboard does not depend on the file. The message tells the user to paste from it, so
    // it must still hold the result of this Stage.
    EXPECT_TEXT_EQ(called.staging.state.copiedResult, called.port.clipboard);
    EXPECT_EQ(0u, called.port.files.count(resultPath));
}

TEST(ResultFileTest, AFileHeldOpenIsTriedAgainThenTold) {
    CalledCase called;
    called.stageT1b(eighthEdition, Text("/O=") + resultPath);
    // Three tries fail and the fourth succeeds, so three waits of 100 ms pass and the user hears
    // nothing.
    for (int i = 0; i < 3; i++) called.port.queueDeleteOutcome(false);
    called.port.clearRecords();
    forgetResultFile(called.staging, called.port);
    EXPECT_EQ(300, called.port.waitedMilliseconds);
    EXPECT_EQ(0u, called.port.files.count(resultPath));

    called.stageT1b(eighthEdition, Text("/O=") + resultPath);
    // Now all six tries fail. Only then is the user told, because the old result stays where the
    // calling program can read it.
    for (int i = 0; i < 6; i++) called.port.queueDeleteOutcome(false);
    called.port.expectMessage(MainWindowOwner, "結果ファイル",
                              Text("結果ファイルを削除できませんでした。\n") + resultPath +
                                  "\n\nこのファイルには前の結果が残っています。呼び出し元のシステムが、"
                                  "この結果を表示中の症例の結果として記録していないか確かめて下さい。",
                              OkButton, WarningIcon, AnsweredOk);
    forgetResultFile(called.staging, called.port);
    called.port.verifyAllMessagesShown();
}

// ---- a result file a reader held while it was deleted

const char* const deleteFailedText =
    "結果ファイルを削除できませんでした。\n%1\n\nこのファイルには前の結果が残っています。"
    "呼び出し元のシステムが、この結果を表示中の症例の結果として記録していないか確かめて下さい。";

// Sets up the warning of a failed delete before the action that causes it. filledText puts the
// path in the place of %1.
void expectDeleteFailed(FakePort& port, const Text& path) {
    port.expectMessage(MainWindowOwner, "結果ファイル", filledText(deleteFailedText, path), OkButton,
                       WarningIcon, AnsweredOk);
}

// The roads that give a case without the held file's /O=: nothing would try
// it again but the retries of the commands that follow.
TEST(UndeletedResultFileTest, AFileHeldThroughANewCaseGoesAtTheFirstCommandAfterItIsLetGo) {
    NoSettings settings;
    // Each road ends the case while its file cannot be deleted. An ASSERT inside a road leaves
    // only that lambda, and the checks after the call still run.
    const struct {
        const char* road;
        void (*run)(CalledCase&, EditionSettings&);
    } roads[] = {
        {"new case",
         [](CalledCase& c, EditionSettings&) {
             c.port.expectMessage(MainWindowOwner, "新規症例",
                                  "入力中の症例を消去して、新しい症例を始めますか？", YesNoButtons,
                                  QuestionIcon, AnsweredYes);
             expectDeleteFailed(c.port, resultPath);
             ASSERT_TRUE(NewCaseCommand(c.staging, c.port));
         }},
        {"edition switch",
         [](CalledCase& c, EditionSettings& s) {
             c.port.expectMessage(MainWindowOwner, "TNM 版",
                                  "TNM 第9版に切り替えますか？\n入力中の症例は消去されます。", YesNoButtons,
                                  QuestionIcon, AnsweredYes);
             expectDeleteFailed(c.port, resultPath);
             ASSERT_TRUE(SwitchEditionCommand(c.staging, c.port, s));
         }},
        {"hand-over without /O=",
         [](CalledCase& c, EditionSettings& s) {
             c.port.expectMessage(MainWindowOwner, "新しい症例",
                                  "呼び出し元から新しい症例を受け取りました。\n\n受け取った症例：TNM第8版　T3"
                                  "\n入力中の症例ID：12345\n受け取った症例ID：なし"
                                  "\n\n入力中の症例を消去して、受け取った症例を表示しますか？",
                                  YesNoButtons, QuestionIcon, AnsweredYes);
             expectDeleteFailed(c.port, resultPath);
             ASSERT_TRUE(HandOverCommand(c.staging, c.port, s, "q.exe /T=T3"));
             // After the hand-over command come the shell's own two steps. The warning is expected
             // once for the whole road, so forgetting the new case's file, which has no path, must
             // stay silent.
             ReadCommandLine(c.staging, c.port, "q.exe /T=T3");
             forgetResultFile(c.staging, c.port);
         }},
    };
    for (size_t i = 0; i < sizeof(roads) / sizeof(roads[0]); i++) {
        CalledCase called;
        called.stageT1b(eighthEdition, Text("/ID=12345 /O=") + resultPath);
        // Unlike queued outcomes, which run out, a held file refuses every delete until it is let
        // go. That is what a reader with the file open does.
        called.port.holdFile(resultPath);
        roads[i].run(called, settings);
        called.port.verifyAllMessagesShown();
        ASSERT_EQ(1u, called.port.files.count(resultPath)) << roads[i].road;
        // The new case knows nothing of the file any more. The retries below still reach it, so
        // its path has to be remembered apart from the case's own path.
        EXPECT_TEXT_EQ("", resultFilePathOf(called.staging.state)) << roads[i].road;

        // Still held: each command tries once, without a wait or a word.
        for (int command = 0; command < 3; command++) {
            // Retries run with ordinary commands, so a wait here would slow down each one while
            // the file is held, and a message would come back every time. One quiet try is enough.
            called.port.clearRecords();
            retryUndeletedResultFiles(called.staging, called.port);
            EXPECT_EQ(0, called.port.waitedMilliseconds) << roads[i].road;
            EXPECT_TRUE(called.port.shownMessages.empty()) << roads[i].road;
            EXPECT_GE(called.port.callIndex(Text("deleteResultFile ") + resultPath), 0) << roads[i].road;
            EXPECT_EQ(1u, called.port.files.count(resultPath)) << roads[i].road;
        }
        // Let go: the next command deletes it, and no later one tries again.
        called.port.holdFile(resultPath, false);
        retryUndeletedResultFiles(called.staging, called.port);
        EXPECT_EQ(0u, called.port.files.count(resultPath)) << roads[i].road;
        called.port.clearRecords();
        retryUndeletedResultFiles(called.staging, called.port);
        // Once deleted, the path must be struck off. Otherwise a later command or the close could
        // delete a file that the calling program has since put there.
        forgetUndeletedResultFilesAtClose(called.staging, called.port);
        EXPECT_EQ(-1, called.port.callIndex("deleteResultFile")) << roads[i].road;
        EXPECT_TRUE(called.port.shownMessages.empty()) << roads[i].road;
    }
}

// Told once: a later road that fails on the same file, spelt otherwise by a
// later caller, says nothing; the close names every file still there.
TEST(UndeletedResultFileTest, TheUserIsToldOnceThenOnceMoreAtCloseOfEveryFileStillThere) {
    NoSettings settings;
    CalledCase called;
    // The second spelling of the folder is registered too, so that the /O= in lower case is taken
    // and not refused for a missing folder.
    called.port.addFolder("c:/records/");
    called.stageT1b(eighthEdition, Text("/ID=12345 /O=") + resultPath);
    called.port.holdFile(resultPath);
    called.port.expectMessage(MainWindowOwner, "新規症例", "入力中の症例を消去して、新しい症例を始めますか？",
                              YesNoButtons, QuestionIcon, AnsweredYes);
    expectDeleteFailed(called.port, resultPath);
    ASSERT_TRUE(NewCaseCommand(called.staging, called.port));
    called.port.verifyAllMessagesShown();

    // A caller's case that names it again, in lower case and with slashes.
    const Text sameFile = "c:/records/12345.json";
    // The fake port finds files by their exact text and does not see that the two spellings are
    // one file. The copy stands in for that, so a delete under the second name also meets a held
    // file.
    called.port.files[sameFile] = called.port.files[resultPath];
    called.port.holdFile(sameFile);
    called.port.clearRecords();
    ReadCommandLine(called.staging, called.port, "q.exe /ID=12345 /O=" + sameFile);
    forgetResultFile(called.staging, called.port);
    // No message is expected although this delete fails as well: the paths are compared as names
    // of files, not as texts, and the user has already been told of this one.
    EXPECT_TRUE(called.port.shownMessages.empty());

    // Another case's file, held too.
    called.port.files[otherResultPath] = "{}";
    called.port.holdFile(otherResultPath);
    ReadCommandLine(called.staging, called.port, Text("q.exe /ID=67890 /O=") + otherResultPath);
    // A different file is news to the user, so it gets a warning of its own.
    expectDeleteFailed(called.port, otherResultPath);
    forgetResultFile(called.staging, called.port);
    called.port.verifyAllMessagesShown();

    called.port.clearRecords();
    called.port.expectMessage(
        MainWindowOwner, "結果ファイル",
        Text("結果ファイルを削除できないまま終了します。\n") + resultPath + "\n" + otherResultPath +
            "\n\nこのファイルには前の結果が残っています。ファイルを開いているプログラムを"
            "閉じてから、このファイルを削除して下さい。呼び出し元のシステムが、この結果"
            "を症例の結果として記録していないか確かめて下さい。",
        OkButton, WarningIcon, AnsweredOk);
    forgetUndeletedResultFilesAtClose(called.staging, called.port);
    called.port.verifyAllMessagesShown();
    // Two files with five waits of 100 ms each make 1000. The second spelling adds no further
    // tries, and the message above lists the file once, as it was first spelt.
    EXPECT_EQ(1000, called.port.waitedMilliseconds);  // each at once, then five times after a wait
    // The tries come before the message, so a file let go in the meantime would not be named as
    // still there.
    EXPECT_LT(called.port.callIndex("deleteResultFile", true), called.port.callIndex("showMessage"));
    EXPECT_EQ(1u, called.port.files.count(resultPath));
    EXPECT_EQ(1u, called.port.files.count(otherResultPath));
}

// Let go between the retry before the Stage and the Stage's write: the file
// then holds the open case's result, which no later command may delete.
TEST(UndeletedResultFileTest, AFileTheOpenCaseWritesAgainIsNoLongerDeleted) {
    CalledCase called;
    called.stageT1b(eighthEdition, Text("/ID=12345 /O=") + resultPath);
    called.port.holdFile(resultPath);
    expectDeleteFailed(called.port, resultPath);
    called.confirmSizes("55", "60");  // the case changes: its result is withdrawn
    called.port.verifyAllMessagesShown();
    ASSERT_EQ(1u, called.port.files.count(resultPath));

    // This is the retry that runs ahead of the Stage. It fails and the path stays remembered,
    // which leads to the situation under test.
    retryUndeletedResultFiles(called.staging, called.port);  // the Stage command's, still held
    called.port.holdFile(resultPath, false);
    // The file can be written again, so the Stage replaces the old result under the same path.
    ASSERT_TRUE(called.pressStage());
    ASSERT_EQ(1u, called.port.files.count(resultPath));
    // T3 comes from the 55 mm confirmed above, and the first Stage had written T1b. This shows
    // that the file holds the new result and not the old one.
    EXPECT_EQ("T3", parsed(called.port.files[resultPath])["t"]);

    called.port.clearRecords();
    // The write has to strike the path off the remembered ones. If it stayed there, this retry
    // would delete the result of the open case just after it was written.
    retryUndeletedResultFiles(called.staging, called.port);
    forgetUndeletedResultFilesAtClose(called.staging, called.port);
    EXPECT_EQ(1u, called.port.files.count(resultPath));
    EXPECT_EQ(-1, called.port.callIndex("deleteResultFile"));
    EXPECT_TRUE(called.port.shownMessages.empty());
}

TEST(UndeletedResultFileTest, TwoPathsNameTheSameFileWhateverTheCaseOfLettersAndTheSeparators) {
    // Slashes and backslashes count as equal, even mixed within one path, and so do capital and
    // small ASCII letters. The whole length is compared, so a longer name with the same beginning
    // is another file.
    const struct {
        const char* first;
        const char* second;
        bool same;
    } cases[] = {
        {"C:\\Records\\12345.json", "C:\\Records\\12345.json", true},
        {"C:\\Records\\12345.json", "c:/records/12345.JSON", true},
        {"\\\\server\\share\\r.json", "//SERVER/share\\R.json", true},
        {u8"C:\\記録\\表.json", u8"c:\\記録\\表.JSON", true},
        {"C:\\Records\\12345.json", "C:\\Records\\12346.json", false},
        {"C:\\Records\\12345.json", "C:\\Records\\12345.json.bak", false},
        // Paths are UTF-8: the bytes of a character beyond ASCII never fold
        // as ASCII letters and separators do.
        {u8"C:\\〜\\x.json", u8"c:/〜/X.json", true},
        {u8"C:\\𠮷田.json", u8"C:\\𠮷由.json", false},
    };
    for (size_t i = 0; i < sizeof(cases) / sizeof(cases[0]); i++)
        EXPECT_EQ(cases[i].same, sameResultFilePath(cases[i].first, cases[i].second))
            << toUtf8(cases[i].first) << " and " << toUtf8(cases[i].second);
}

// ---- the withdrawal and the file's fields

// A clipboard held through a withdrawal: the user is told once; the result
// withdrawn is the case's no more, so no later command waits or warns again.
TEST(WithdrawalTest, AForgetThatFailedIsToldOnceAndNotTriedAtLaterCommands) {
    CalledCase called;
    called.stageT1b(eighthEdition, Text("/O=") + resultPath);
    // Enough failures are queued for the whole withdrawal to fail. It gives up after 1000 ms of
    // waiting and then warns.
    for (int i = 0; i < 36; i++) called.port.queueForgetOutcome(false);
    called.port.expectMessage(
        MainWindowOwner, "クリップボード",
        "クリップボードに前の結果が残っています。貼り付ける前に、クリップボードの内容を確かめて下さい。",
        OkButton, WarningIcon, AnsweredOk);
    called.port.clearRecords();
    called.confirmSizes("55", "60");
    called.port.verifyAllMessagesShown();
    EXPECT_EQ(1000, called.port.waitedMilliseconds);
    // The clipboard still holds the text, but the case no longer claims it. The empty copiedResult
    // is what keeps later commands from trying to withdraw it again.
    EXPECT_TEXT_EQ("", called.staging.state.copiedResult);

    called.port.clearRecords();
    // Two more commands change the case, a new size and then M row 2. Neither may wait, touch the
    // clipboard or warn a second time.
    called.confirmSizes("45", "50");
    called.confirm(MPane, Rows(1, 2));
    EXPECT_EQ(0, called.port.waitedMilliseconds);
    EXPECT_EQ(-1, called.port.callIndex("forgetCopiedResult"));
    EXPECT_TRUE(called.port.shownMessages.empty());
}

// The solid diameter alone (the whole one left empty and not made the
// same): the file names the millimetres the result text names.
TEST(ResultJsonTest, TheSolidDiameterAloneIsInTheFile) {
    CalledCase called;
    called.start(eighthEdition, Text("q.exe /O=") + resultPath);
    // An empty whole diameter makes the confirm ask whether to use the solid one. The answer No
    // leaves it not given; after a Yes there would be a number in wholeMm.
    called.port.expectMessage(SizePaneOwner, "？　病変全体径　？", "充実成分径 と同じにしますか？",
                              YesNoButtons, QuestionIcon, AnsweredNo);
    called.confirmSizes("12", "");
    called.port.verifyAllMessagesShown();
    ASSERT_TRUE(called.pressStage());
    ASSERT_EQ(1u, called.port.files.count(resultPath));
    json result = parsed(called.port.files[resultPath]);
    // A missing whole diameter must not take the solid one with it: the file has 12 and null, in
    // agreement with the result text beside it.
    EXPECT_EQ(12, result["solidMm"]) << result.dump();
    EXPECT_TRUE(result["wholeMm"].is_null()) << result.dump();
    EXPECT_NE(std::string::npos, result["resultText"].get<std::string>().find(toUtf8("充実成分径:12(mm)")))
        << result.dump();
}

// ---- the start message names the /ID= and /O= values refused

TEST(ResultFileTest, RefusedIdsAndPathsAreNamedInTheStartMessage) {
    CalledCase called;
    // Only the first /O= is read, even when it is refused. The second has a good path and is still
    // turned down as a repeat, so the case ends without a file. The small /o= counts as the same
    // switch, and the message gives the repetition as the reason, not the missing folder.
    const Text commandLine =
        "q.exe /ID=12/34 /O=records.json /O=C:\\Records\\second.json /o=C:\\Missing\\r.json";
    called.start(eighthEdition, commandLine);
    EXPECT_TEXT_EQ("", caseIdOf(called.staging.state));
    EXPECT_TEXT_EQ("", resultFilePathOf(called.staging.state));
    called.port.expectMessage(
        MainWindowOwner, "呼び出し元の指定",
        "呼び出し元から渡された次の指定は使われませんでした。\n"
        "\n・/ID=12/34　：　英数字と . _ - の 1 から 64 文字ではありません"
        "\n・/O=records.json　：　ドライブ名（C:\\ など）か \\\\サーバー名\\共有名\\ "
        "で始まるパスではありません"
        "\n・/O=C:\\Records\\second.json　：　2 度目以降の指定です（最初の指定だけを読みます）"
        "\n・/o=C:\\Missing\\r.json　：　2 度目以降の指定です（最初の指定だけを読みます）"
        "\n\n使われなかった項目を入力して確定して下さい。",
        OkButton, WarningIcon, AnsweredOk);
    // The start itself shows no message. This call goes through the same command line again to
    // name the refused words, so it has to be given the very text that was read.
    tellSwitchesNotTaken(called.staging, called.port, commandLine);

    CalledCase missing;
    // Here the first path is well formed but its folder does not exist, so that is the reason
    // named for it, while the second is again a repeat.
    missing.start(eighthEdition, "q.exe /O=C:\\Missing\\r.json /O=x");
    missing.port.expectMessage(MainWindowOwner, "呼び出し元の指定",
                               "呼び出し元から渡された次の指定は使われませんでした。\n"
                               "\n・/O=C:\\Missing\\r.json　：　保存先のフォルダーがありません"
                               "\n・/O=x　：　2 度目以降の指定です（最初の指定だけを読みます）"
                               "\n\n使われなかった項目を入力して確定して下さい。",
                               OkButton, WarningIcon, AnsweredOk);
    tellSwitchesNotTaken(missing.staging, missing.port, "q.exe /O=C:\\Missing\\r.json /O=x");
}

// What the caller sent is named as it was sent: no letter mapped to a
// look-alike, a character Shift-JIS lacks as its code point, the rest of
// the word as Shift-JIS shows it.
TEST(ResultFileTest, RefusedTextsAreNamedAsTheCallerSentThem) {
    CalledCase called;
    // The /C= value is in full-width digits. It is taken as 12 and so does not appear among the
    // refused switches below.
    const Text commandLine = u8"q.exe /ID=Müller /O=C:\\h2\\𠮷田\\x.json /C=１２";
    called.start(eighthEdition, commandLine);
    EXPECT_TEXT_EQ("", caseIdOf(called.staging.state));
    EXPECT_TEXT_EQ("12", solidSizeText(called.staging.state));
    // ü and 𠮷 have no place in Shift-JIS and are shown as <U+00FC> and <U+20BB7>. The letters
    // around them, 田 among them, stay readable, so the user can compare the message with what was
    // sent.
    called.port.expectMessage(MainWindowOwner, "呼び出し元の指定",
                              "呼び出し元から渡された次の指定は使われませんでした。\n"
                              "\n・/ID=M<U+00FC>ller　：　英数字と . _ - の 1 から 64 文字ではありません"
                              "\n・/O=C:\\h2\\<U+20BB7>田\\x.json　：　保存先のフォルダーがありません"
                              "\n\n使われなかった項目を入力して確定して下さい。",
                              OkButton, WarningIcon, AnsweredOk);
    tellSwitchesNotTaken(called.staging, called.port, commandLine);
    called.port.verifyAllMessagesShown();
}

// The file calls get the path exactly as sent, whatever Shift-JIS lacks;
// the message that names it shows it without a look-alike.
TEST(ResultFileTest, APathBeyondShiftJisIsWrittenThereAndNamedAsSent) {
    const struct {
        const char* folder;
        const char* shown;  // the path as the write's message names it
    } cases[] = {
        {u8"C:\\h2\\Müller\\", "C:\\h2\\M<U+00FC>ller\\x.json"},
        {u8"C:\\h2\\y a¥b\\", "C:\\h2\\y a<U+00A5>b\\x.json"},
        {u8"C:\\h2\\𠮷田\\", "C:\\h2\\<U+20BB7>田\\x.json"},
        {u8"C:\\h2\\〜−\\", "C:\\h2\\<U+301C><U+2212>\\x.json"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.folder);
        const Text path = Text(c.folder) + "x.json";
        CalledCase called;
        called.port.addFolder(c.folder);
        // The path is put in quotes because one of the folders contains a blank, which would
        // otherwise end the switch in the middle of the path.
        called.stageT1b(eighthEdition, "/O=\"" + path + "\"");
        EXPECT_TEXT_EQ(path, resultFilePathOf(called.staging.state));
        ASSERT_EQ(1u, called.port.files.count(path));
        // One file in all means that no second one was written under a converted spelling of the
        // name.
        EXPECT_EQ(1u, called.port.files.size());

        called.confirmSizes("12", "25");
        // The write is made to fail in all six tries only to bring up the message, which must show
        // the path in its readable form while the file calls use the original.
        for (int i = 0; i < 6; i++) called.port.queueWriteOutcome(false);
        called.port.expectMessage(MainWindowOwner, "結果ファイル",
                                  Text("結果ファイルに書き込めませんでした。\n") + c.shown +
                                      "\n\n呼び出し元のシステムは、この結果をファイルから受け取れません。"
                                      "クリップボードの結果を貼り付けて記録して下さい。",
                                  OkButton, WarningIcon, AnsweredOk);
        ASSERT_TRUE(called.pressStage());
        called.port.verifyAllMessagesShown();
    }
}

}  // namespace
}  // namespace qorvex
