// An edition of the TNM classification (the 8th or the 9th) as constant
// data: the rows and texts in which the editions differ. A case is built in
// one edition, the edition in force, which every rule, pane, the stage
// window, the command line and the result text read from the case record.
//
// Every row is known by its name. A table lists its rows in order, each
// beside its name, and an enum beside the table gives the names in the same
// order, so a row's place is its name's value: a new row is one line in the
// table and one name in its enum, and every row below moves with it.
#pragma once

#include <stdint.h>

#include "support/text.h"

namespace qorvex {

// The DescriptorCode's hundreds.
enum DescriptorGroup { SizeGroup = 1, TGroup = 2, NGroup = 3, MGroup = 4 };

// The DescriptorCode of the row of its group's table: 100 x the group + the
// row's place.
constexpr int descriptorCode(DescriptorGroup group, int row) {
    return 100 * group + row;
}
constexpr int sizeCode(int row) {
    return descriptorCode(SizeGroup, row);
}
constexpr int tCode(int row) {
    return descriptorCode(TGroup, row);
}
constexpr int nCode(int row) {
    return descriptorCode(NGroup, row);
}
constexpr int mCode(int row) {
    return descriptorCode(MGroup, row);
}

// A descriptor row as the catalogue is built from it: its name (its place
// in its table, 1 first) and its label.
struct DescriptorSource {
    int name;
    const char* label;
};

// The most DescriptorCodes of any category (T4's eleven).
const int maxCategoryCodeCount = 11;

// A category row as the catalogue is built from it: its name (its place in
// the category list, 1 first), the category, the codes of its member rows
// (each given by the row's name, the rest 0) and its summary.
struct CategorySource {
    int name;
    const char* category;
    int codes[maxCategoryCodeCount];
    const char* summary;
};

// A stage table cell that matches any category of its group; the stage
// window shows it as "AnyT" or "AnyN".
const int anyCategory = -1;

// A stage row as the catalogue is built from it: the category rows of its
// T, N and M cells (or anyCategory) and the stage.
struct StageSource {
    int t;
    int n;
    int m;
    const char* stage;
};

// How many N2 stations an N row stands for, in an edition whose N2
// categories are told apart by the stations: none (not an N2 row there, or
// an edition with one N2), one, or several, which counts as two.
enum N2Stations { NoN2Station, OneN2Station, SeveralN2Stations };

// An N row as the catalogue is built from it: a descriptor row and the N2
// stations it stands for.
struct NSource {
    int name;
    const char* label;
    N2Stations n2Stations;
};

// The largest row counts of any edition, for tables and box arrays that
// hold either edition; each leaves room for a few rows more than any edition
// has, so that a row added to a table needs no change here. The editions'
// tables are checked against them when they are compiled.
const int maxNRowCount = 14;
const int maxMRowCount = 12;
const int maxCategoryRowCount = 24;
const int maxStageRowCount = 46;

// The number of rows of a source table.
template <typename Row, size_t count>
constexpr int rowsOf(const Row (&)[count]) {
    return static_cast<int>(count);
}

// Whether every row of a source table stands at the place its name gives,
// the first row at place `first`.
template <typename Row, size_t count>
constexpr bool namedInPlace(const Row (&rows)[count], int first = 1) {
    for (size_t i = 0; i < count; i++)
        if (rows[i].name != first + static_cast<int>(i)) return false;
    return true;
}

struct Edition {
    int number;                // 8 or 9, as saved and as given by "/E="
    const char* buttonText;    // the edition button's caption: "TNM 第8版"
    const char* resultSuffix;  // ends the result's stage line: "" or " (TNM第9版)"

    // The N and M panes' rows (T and size rows are the same in every edition).
    const NSource* nSources;
    int nRowCount;
    const DescriptorSource* mSources;
    int mRowCount;
    // The descriptor rows the rules name.
    int nxRow;
    int n0Row;
    int m0Row;
    int m1bRow;

    // The N and M category rows; they follow the T category rows, which are
    // the same in every edition. categoryRowCount counts all.
    const CategorySource* nmCategorySources;
    int categoryRowCount;
    int firstNCategoryRow;
    int lastNCategoryRow;
    int firstMCategoryRow;
    int lastMCategoryRow;
    // The category rows the rules name.
    int n0CategoryRow;
    int m0CategoryRow;
    int m1bCategoryRow;
    // The N2 categories told apart by the stations the ticked N rows stand
    // for: one station in all gives the first, more the second. 0 where N2
    // is one category.
    int oneN2StationCategoryRow;       // N2a
    int severalN2StationsCategoryRow;  // N2b

    // Rows 1..lastM0StageRow group T and N with M0; the rows after it decide
    // the stage by their M cell alone.
    const StageSource* stageSources;
    int stageRowCount;
    int lastM0StageRow;
};

// Whether the edition's N rows and its N2 station categories agree: a row
// stands for N2 stations exactly when an N2 station category lists it, a
// one-station row under both (alone it gives the first, beside another
// station the second), a several-stations row under the second alone. Every
// edition is checked when it is compiled.
bool n2StationsAgree(const Edition& edition);

extern const Edition eighthEdition;
extern const Edition ninthEdition;

// The edition numbered 8 or 9; null for any other number.
const Edition* editionNumbered(uint32_t number);
// The edition whose number the text gives in decimal digits ("8", "9"), as
// "/E=" names it; null for any other text.
const Edition* editionNamed(const Text& number);

// The 9th for the 8th and the 8th for the 9th.
const Edition& otherEdition(const Edition& edition);

}  // namespace qorvex
