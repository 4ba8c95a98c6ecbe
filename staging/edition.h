// An edition of the TNM classification (the 8th or the 9th) as constant
// data: the rows and texts in which the editions differ. A case is built in
// one edition, the edition in force, which every rule, pane, the stage
// window, the command line and the result text read from the case record.
#pragma once

#include <stdint.h>

#include "support/text.h"

namespace qorvex {

// A descriptor row as the catalogue is built from it: its place in its pane
// and its label.
struct DescriptorSource {
    int y;
    const char* label;
};

// The most DescriptorCodes of any category (T4's eleven).
const int maxCategoryCodeCount = 11;

// A category row as the catalogue is built from it.
struct CategorySource {
    const char* category;
    int y;                            // vertical position in the main window's category list
    int codes[maxCategoryCodeCount];  // the member DescriptorCodes, the rest 0
    const char* summary;
};

// A stage row as the catalogue is built from it.
struct StageSource {
    const char* t;
    const char* n;
    const char* m;
    const char* stage;
};

// The N2 rule of the 9th edition: the number of ticked N2 stations decides
// between the two N2 categories. The subcarinal and the one-station rows
// count one station each, the multiple-stations row two.
struct N2StationRule {
    int subcarinalRow;                // "N2 気管分岐下"
    int oneStationRow;                // "N2 同側の縦隔（1ステーション）"
    int multipleStationsRow;          // "N2 同側の縦隔（複数ステーション）"
    int singleStationCategoryRow;     // N2a
    int multipleStationsCategoryRow;  // N2b
};

// The largest row counts of any edition, for tables and box arrays that
// hold either edition.
const int maxNRowCount = 12;
const int maxMRowCount = 9;
const int maxCategoryRowCount = 22;
const int maxStageRowCount = 43;

struct Edition {
    int number;                // 8 or 9, as saved and as given by "/E="
    const char* buttonText;    // the edition button's caption: "TNM 第8版"
    const char* resultSuffix;  // ends the result's stage line: "" or " (TNM第9版)"

    // The N and M panes' rows (T and size rows are the same in every edition).
    const DescriptorSource* nSources;
    int nRowCount;
    const DescriptorSource* mSources;
    int mRowCount;

    // The N and M category rows; they follow the twelve T category rows,
    // which are the same in every edition. categoryRowCount counts all.
    const CategorySource* nmCategorySources;
    int categoryRowCount;
    int firstNCategoryRow;
    int lastNCategoryRow;
    int firstMCategoryRow;
    int lastMCategoryRow;
    int n0CategoryRow;
    int m0CategoryRow;
    int m1bCategoryRow;

    // Rows 1..lastM0StageRow group T and N with M0; the rows after it decide
    // the stage by their M cell alone.
    const StageSource* stageSources;
    int stageRowCount;
    int lastM0StageRow;

    // The stage window's list: y of row r is stageListTop + stageRowHeight x (r - 1).
    int stageListTop;
    int stageRowHeight;

    // The N2 station rule; null where N2 is one category.
    const N2StationRule* n2Stations;
};

extern const Edition eighthEdition;
extern const Edition ninthEdition;

// The edition numbered 8 or 9; null for any other number.
const Edition* editionNumbered(uint32_t number);

// The 9th for the 8th and the 8th for the 9th.
const Edition& otherEdition(const Edition& edition);

}  // namespace qorvex
