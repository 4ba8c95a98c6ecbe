// The vocabulary of the tool (descriptors, categories, stage groupings),
// filled from the edition in force, and the one case record of the process.
#pragma once

#include <vector>

#include "staging/edition.h"
#include "support/text.h"

namespace qorvex {

// Row 0 of every table exists and is never filled or read.
struct DescriptorRow {
    bool ticked;  // the row's tick as the case holds it
    int code;     // the DescriptorCode, 100 x group + row (101, 224)
    Text label;   // painted beside the row's box; T, N, M labels go into the result

    DescriptorRow() : ticked(false), code(0) {}
};

// The size rows, by the diameters they stand for, in the order of their
// table; the same in every edition.
enum SizeRowName {
    pulmonaryTisSizeRow = 1,  // solid 0 cm, whole lesion 3 cm or less
    t1miSizeRow,              // solid up to 0.5 cm, whole lesion 3 cm or less
    firstBandSizeRow,         // solid 1 cm or less; each next row 1 cm more, up to 5 cm
    oneToTwoCmSizeRow,
    twoToThreeCmSizeRow,
    threeToFourCmSizeRow,
    fourToFiveCmSizeRow,
    fiveToSevenCmSizeRow,  // solid above 5 cm, up to 7 cm
    aboveSevenCmSizeRow,   // solid above 7 cm
    sizeRowsEnd
};
const int sizeRowCount = sizeRowsEnd - 1;

// The T rows in the order of their table; the same in every edition.
enum TRowName {
    txRow = 1,
    tisRow,
    pulmonaryTisRow,
    t1miRow,
    t1aRow,
    t2MainBronchusRow,
    t4TracheaRow,
    t4CarinaRow,
    t2AtelectasisRow,
    t2ObstructivePneumonitisRow,
    t2VisceralPleuraRow,
    t3ParietalPleuraRow,
    t3ChestWallRow,
    t4MediastinumRow,
    t3PhrenicNerveRow,
    t4DiaphragmRow,
    t4RecurrentLaryngealNerveRow,
    t3SameLobeNoduleRow,
    t4OtherIpsilateralLobeNoduleRow,
    t3PericardiumRow,
    t4HeartRow,
    t4GreatVesselsRow,
    t4OesophagusRow,
    t4VertebralBodyRow,
    tRowsEnd
};
const int tRowCount = tRowsEnd - 1;

// The N and M rows are the edition's (Edition::nRowCount, mRowCount, and
// the rows the rules name, Edition::nxRow, n0Row, m0Row, m1bRow).

struct DescriptorCatalogue {
    DescriptorRow sizeRows[sizeRowCount + 1];
    DescriptorRow tRows[tRowCount + 1];
    DescriptorRow nRows[maxNRowCount + 1];
    DescriptorRow mRows[maxMRowCount + 1];
};

struct CategoryRow {
    Text category;           // "TX" ... "M1c" (the 9th: "M1c2")
    std::vector<int> codes;  // the member DescriptorCodes
    Text summary;            // text shown beside the category's box
    bool ticked;             // its box's tick as the case holds it
    bool marked;             // "**" stands beside it: the highest ticked category of its group

    CategoryRow() : ticked(false), marked(false) {}
};

// The T category rows, the same in every edition, in the order of the
// category list; the edition's N and M category rows follow them. The row
// is also the index into the main window's category boxes.
enum TCategoryRowName {
    txCategoryRow = 1,
    tisCategoryRow,
    t1CategoryRow,
    t1miCategoryRow,
    t1aCategoryRow,
    t1bCategoryRow,
    t1cCategoryRow,
    t2CategoryRow,
    t2aCategoryRow,
    t2bCategoryRow,
    t3CategoryRow,
    t4CategoryRow,
    tCategoryRowsEnd
};
const int firstTCategoryRow = txCategoryRow;
const int lastTCategoryRow = tCategoryRowsEnd - 1;

struct CategoryCodeTable {
    CategoryRow categoryRows[maxCategoryRowCount + 1];
};

// A row of the stage table: its category cells, each a category row of the
// edition or anyCategory, and its stage.
struct StageRow {
    Text stage;  // the stage label shown and reported
    int t;
    int n;
    int m;

    StageRow() : t(0), n(0), m(0) {}
};

// Rows 1..lastM0StageRow of the edition group T and N with M0; the rows
// after it decide the stage by their M cell alone.
struct StageTable {
    StageRow stageRows[maxStageRowCount + 1];
};

// Cells of a found stage row: the stage label with "** " before it, and the
// category cells.
enum StageCells { StageLabelCell = 1, TCell = 2, NCell = 4, MCell = 8 };

// Where the stage lookup found the categories in the stage table: the
// found row (0 for none) with its cells, and every M0 row whose T or N cell
// matches on its own. The stage window marks them.
struct StageMatch {
    int foundRow;
    unsigned foundCells;  // a set of StageCells; an M1 row matches on MCell | StageLabelCell
    bool tMatches[maxStageRowCount + 1];
    bool nMatches[maxStageRowCount + 1];

    StageMatch() : foundRow(0), foundCells(0) {
        for (int row = 0; row <= maxStageRowCount; row++) {
            tMatches[row] = false;
            nMatches[row] = false;
        }
    }
};

// A text a calling program gave with a switch, known by the switch's letters
// ("P" for "/P=").
struct CallerText {
    const char* switchLetters;
    Text value;
};

// The letters of the text switches that the program itself reads: what the
// calling program named the case ("/ID=") and where it reads its result
// ("/O=").
const char* const caseIdSwitchLetters = "ID";
const char* const resultFileSwitchLetters = "O";

// The scalar fields of the case. A diameter is given or not; it is held in
// whole millimetres of full int width, so that no typed value wraps into
// another band, and counts as 0 while it is not given.
struct StagingState {
    bool txInForce;
    bool nxInForce;
    bool n0InForce;
    bool m0InForce;
    bool solidSizeGiven;
    bool wholeSizeGiven;
    int solidSizeMm;
    int wholeSizeMm;
    // The category rows of the last Stage command that went through (0
    // while there is none), and where its lookup found them.
    int tCategory;
    int nCategory;
    int mCategory;
    StageMatch stageMatch;
    // The T category row the calling program's switch ticked, 0 for none.
    int callerTCategory;
    // What the result box shows.
    Text resultText;
    // The result the last Stage command copied, while it is the case's own;
    // empty once it has been withdrawn.
    Text copiedResult;
    // Every text switch taken, as given: the case ID and the result file's
    // path among them. A new case clears them.
    std::vector<CallerText> callerTexts;

    StagingState()
        : txInForce(false),
          nxInForce(false),
          n0InForce(false),
          m0InForce(false),
          solidSizeGiven(false),
          wholeSizeGiven(false),
          solidSizeMm(0),
          wholeSizeMm(0),
          tCategory(0),
          nCategory(0),
          mCategory(0),
          callerTCategory(0) {}
};

// Everything the rules read and write: the edition in force, the tables
// filled from it by BuildCatalogue, and the state of the case.
struct Staging {
    const Edition* edition;
    DescriptorCatalogue catalogue;
    CategoryCodeTable categoryTable;
    StageTable stageTable;
    StagingState state;
    // The result files whose delete failed while a reader held them: the
    // run's, not a case's, so a new case keeps them (BuildCatalogue), until
    // each is gone or written again with the case's own result.
    std::vector<Text> undeletedResultFiles;

    // Defined out of line: inline, the link-time optimiser of MinGW's GCC 12
    // left a call to a local copy of it that it never wrote.
    Staging();
};

// Makes the edition the one in force and fills every table from it and the
// initial state (N0 and M0 ticked and in force). Starts from empty cells, so
// it also gives a fresh case; only the result files left to delete stay.
void BuildCatalogue(Staging& staging, const Edition& edition);

// The name of a category row of the edition ("T1b", "N2a"), as the
// catalogue built from it holds it; "" outside its rows.
const char* categoryOfRow(const Edition& edition, int row);

// The category row of the edition named so ("T1b", "N2a"), 0 for none.
int categoryRowNamed(const Edition& edition, const Text& category);

// A cell of the stage table as the stage window shows it: its category, or
// "AnyT" or "AnyN" for anyCategory in the T or N cell.
Text stageCellText(const Edition& edition, int categoryRow, bool tCell);

// The category's code list holds the row's code.
bool belongsToCategory(const DescriptorRow& row, const CategoryRow& category);

// A diameter of the case as the size pane, the warnings and the result show
// it: its whole millimetres in decimal digits ("13"); empty while it is not
// given.
Text solidSizeText(const StagingState& state);
Text wholeSizeText(const StagingState& state);

// The text given with the switch of these letters (upper case, "ID" for
// "/ID="), empty when none was taken.
Text callerText(const std::vector<CallerText>& texts, const char* switchLetters);
Text callerText(const StagingState& state, const char* switchLetters);
// What the calling program named the case; empty when it gave no name.
Text caseIdOf(const StagingState& state);
// Where the calling program reads the case's result; empty when nowhere.
Text resultFilePathOf(const StagingState& state);

// Whether the last Stage command found a stage group.
bool stageFound(const StagingState& state);

// The mark beside the highest category of a group.
extern const char* const markText;

}  // namespace qorvex
