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
    int y;        // vertical position in its pane
    int code;     // the DescriptorCode, 100 x group + row (101, 224)
    Text label;   // painted beside the row's box; T, N, M labels go into the result

    DescriptorRow() : ticked(false), y(0), code(0) {}
};

// The N and M row counts are the edition's (Edition::nRowCount, mRowCount).
const int sizeRowCount = 9;
const int tRowCount = 24;

// The descriptor rows that rules, panes and the command line name.
// Size rows, by the diameters they stand for.
const int pulmonaryTisSizeRow = 1;   // solid 0 cm, whole lesion 3 cm or less
const int t1miSizeRow = 2;           // solid up to 0.5 cm, whole lesion 3 cm or less
const int firstBandSizeRow = 3;      // solid 1 cm or less; each next row 1 cm more, up to 5 cm
const int fiveToSevenCmSizeRow = 8;  // solid above 5 cm, up to 7 cm
const int aboveSevenCmSizeRow = 9;   // solid above 7 cm
// T rows.
const int txRow = 1;
const int tisRow = 2;
const int pulmonaryTisRow = 3;
const int t1miRow = 4;
const int t1aRow = 5;
const int lastLeftColumnTRow = 14;  // the T pane shows the rows after it in a second column
// N rows.
const int nxRow = 1;
const int n0Row = 2;
// M rows.
const int m0Row = 1;
const int m1bRow = 7;

struct DescriptorCatalogue {
    DescriptorRow sizeRows[sizeRowCount + 1];
    DescriptorRow tRows[tRowCount + 1];
    DescriptorRow nRows[maxNRowCount + 1];
    DescriptorRow mRows[maxMRowCount + 1];
};

struct CategoryRow {
    Text category;           // "TX" ... "M1c" (the 9th: "M1c2")
    int y;                   // vertical position in the main window's category list
    std::vector<int> codes;  // the member DescriptorCodes
    Text summary;            // text shown beside the category's box
    bool ticked;             // its box's tick as the case holds it
    bool marked;             // "**" stands beside it: the highest ticked category of its group

    CategoryRow() : y(0), ticked(false), marked(false) {}
};

// Rows 1-12 T in every edition, then the edition's N and M rows (the 8th:
// 13-16 N, 17-20 M; the 9th: 13-17 N, 18-22 M). The row is also the index
// into the main window's category boxes.
const int firstTCategoryRow = 1;
const int lastTCategoryRow = 12;
// The T category rows that the rules, the command line and the stage
// command name.
const int t1CategoryRow = 3;
const int t1aCategoryRow = 5;
const int t2CategoryRow = 8;
const int t2aCategoryRow = 9;

struct CategoryCodeTable {
    CategoryRow categoryRows[maxCategoryRowCount + 1];
};

struct StageRow {
    Text stage;  // the stage label shown and reported
    Text t;
    Text n;
    Text m;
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

// The scalar fields of the case. Diameters are held in whole millimetres of
// full int width, so that no typed value wraps into another band.
struct StagingState {
    bool txInForce;
    bool nxInForce;
    bool n0InForce;
    bool m0InForce;
    Text solidSizeText;
    Text wholeSizeText;
    int solidSizeMm;
    int wholeSizeMm;
    // The categories of the last Stage command that went through, and where
    // its lookup found them.
    Text tCategory;
    Text nCategory;
    Text mCategory;
    StageMatch stageMatch;
    // What the result box shows.
    Text resultText;
    // The result the last Stage command copied, while it is the case's own;
    // empty once it has been withdrawn.
    Text copiedResult;
    // What the calling program named the case ("/ID=") and where it reads
    // its result ("/O="); empty when not given. A new case clears both.
    Text caseId;
    Text resultFilePath;
    // Every text switch taken, these two among them, as given.
    std::vector<CallerText> callerTexts;

    StagingState()
        : txInForce(false),
          nxInForce(false),
          n0InForce(false),
          m0InForce(false),
          solidSizeMm(0),
          wholeSizeMm(0) {}
};

// Everything the rules read and write: the edition in force, the tables
// filled from it by BuildCatalogue, and the state of the case.
struct Staging {
    const Edition* edition;
    DescriptorCatalogue catalogue;
    CategoryCodeTable categoryTable;
    StageTable stageTable;
    StagingState state;

    // Defined out of line: inline, the link-time optimiser of MinGW's GCC 12
    // left a call to a local copy of it that it never wrote.
    Staging();
};

// Makes the edition the one in force and fills every table from it and the
// initial state (N0 and M0 ticked and in force). Starts from empty cells, so
// it also gives a fresh case.
void BuildCatalogue(Staging& staging, const Edition& edition);

// The name of a category row of the edition ("T1b", "N2a"), as the
// catalogue built from it holds it; "" outside its rows.
const char* categoryOfRow(const Edition& edition, int row);

// The category's code list holds the row's code.
bool belongsToCategory(const DescriptorRow& row, const CategoryRow& category);

// Whether the last Stage command found a stage group.
bool stageFound(const StagingState& state);

// The mark beside the highest category of a group.
extern const char* const markText;

}  // namespace qorvex
