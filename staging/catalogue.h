// The fixed vocabulary of the tool (descriptors, categories, stage
// groupings) and the one case record of the process.
#pragma once

#include "support/text.h"

namespace qorvex {

// Every cell is a text; codes and positions are turned into numbers where
// they are used. Row 0 of every table exists and is never filled or read.
struct DescriptorRow {
    Text flag;   // the CheckFlag: "1" ticked, "0" (or empty) not ticked
    Text y;      // vertical position in its pane, three characters (" 70")
    Text code;   // the DescriptorCode, 100 x group + row ("101", "224")
    Text label;  // painted beside the row's box; T, N, M labels go into the result
};

const int sizeRowCount = 9;
const int tRowCount = 24;
const int nRowCount = 11;
const int mRowCount = 9;

struct DescriptorCatalogue {
    DescriptorRow sizeRows[10];
    DescriptorRow tRows[25];
    DescriptorRow nRows[12];
    DescriptorRow mRows[24];  // room for 24; only rows 1..9 are used
};

struct CategoryRow {
    Text category;  // "TX" ... "M1c"
    Text y;         // vertical position in the main window's category list
    Text codes;     // member DescriptorCodes joined by commas
    Text summary;   // text shown beside the category's box
};

// Rows 1-12 T, 13-16 N, 17-20 M; the row is also the index into the main
// window's category boxes.
const int categoryRowCount = 20;
const int firstTCategoryRow = 1;
const int lastTCategoryRow = 12;
const int firstNCategoryRow = 13;
const int lastNCategoryRow = 16;
const int firstMCategoryRow = 17;
const int lastMCategoryRow = 20;

struct CategoryCodeTable {
    CategoryRow categoryRows[21];
};

struct StageRow {
    Text stage;  // the stage label shown and reported
    Text t;
    Text n;
    Text m;
    Text unused;  // a cell that is never filled or read
};

const int stageRowCount = 35;

struct StageTable {
    StageRow stageRows[36];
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
    Text tCategory;
    Text nCategory;
    Text mCategory;
    bool stageFound;
    Text stageText;
    Text sizeLine;
    Text tLine;
    Text nLine;
    Text mLine;

    StagingState()
        : txInForce(false),
          nxInForce(false),
          n0InForce(false),
          m0InForce(false),
          solidSizeMm(0),
          wholeSizeMm(0),
          stageFound(false) {}
};

// Everything the rules read and write: the tables, filled once by
// BuildCatalogue, and the state of the case.
struct Staging {
    DescriptorCatalogue catalogue;
    CategoryCodeTable categoryTable;
    StageTable stageTable;
    StagingState state;
};

// Fills every table and the initial state (N0 and M0 ticked and in force).
// Starts from empty cells, so it also gives a fresh case.
void BuildCatalogue(Staging& staging);

// A descriptor row counts as ticked when its flag is exactly "1".
bool isTickedRow(const DescriptorRow& row);

// The category's code list holds the row's code.
bool belongsToCategory(const DescriptorRow& row, const CategoryRow& category);

// The row's y read as a number and truncated toward zero.
int rowPosition(const Text& y);

// The mark drawn beside the highest category of a group.
extern const char* const markText;

}  // namespace qorvex
