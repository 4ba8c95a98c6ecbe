/*
 * Holds the 8th and 9th editions of the TNM classification as compile-time tables and hands them
 * out by number, by text or as the other one of the pair. Each edition has its own namespace of
 * row enums and tables, and an Edition constant ties them together by pointers, row counts and the
 * few rows that rules refer to by name. Category tables refer to descriptor rows by code, and
 * stage tables refer to category rows by number, so the enums are what keep the tables joined.
 * Static assertions check the order, the sizes and the N2 station data, so a table edit that
 * breaks one of these rules stops the build.
 */
#include "staging/edition.h"

#include "staging/catalogue.h"

namespace qorvex {

namespace {

// The first stage row whose M cell is not the category given: the rows
// before it group T and N with that M0.
template <size_t count>
constexpr int stageRowsBefore(const StageSource (&rows)[count], int mCategoryRow) {
    // Counts from 0 although stage rows are numbered from 1, so the index of the first row that
    // differs is also the number of the last row that matched.
    int row = 0;
    while (row < static_cast<int>(count) && rows[row].m == mCategoryRow) row++;
    // With the 8th's table this gives 32 of 35 rows. A table whose first row already differs gives
    // 0, and one with no differing row gives its full count. An M0 row placed below an M1 row
    // would not be counted, so the M0 rows must stay together at the top.
    return row;
}

// The 8th edition.
namespace eighth {

// The N pane's rows.
enum NRowName {
    // NX and N0 must stay the first two rows, in this order. The N pane's confirm compares the
    // highest ticked row with them to see whether anything else is ticked, and clears the other
    // descriptors by unticking from N0's row, or the row after it, to the end.
    nx = 1,
    n0,
    n1Peribronchial,
    n1Intrapulmonary,
    n2Subcarinal,
    n1Hilar,
    n3ContralateralHilar,
    n2Mediastinal,
    n3ContralateralMediastinal,
    n3Scalene,
    n3Supraclavicular,
    // One past the last row, 12 here; an assertion below compares it with the table's 11 rows.
    nRowsEnd
};

// Rows stand in the pane's order, not by category: the N2 subcarinal row is 5 and the N1 hilar row
// is 6, so a higher row does not mean a higher N. The N2 rows too carry NoN2Station, because this
// edition has a single N2 and stationsAgree rejects station counts where no station category
// exists.
constexpr NSource nSources[] = {
    {nx, "NX 所属リンパ節評価不能", NoN2Station},
    {n0, "N0 所属リンパ節転移なし", NoN2Station},
    {n1Peribronchial, "N1 同側の気管支周囲", NoN2Station},
    {n1Intrapulmonary, "N1 同側の肺内", NoN2Station},
    {n2Subcarinal, "N2 気管分岐下", NoN2Station},
    {n1Hilar, "N1 同側の肺門", NoN2Station},
    {n3ContralateralHilar, "N3 対側の肺門", NoN2Station},
    {n2Mediastinal, "N2 同側の縦隔", NoN2Station},
    {n3ContralateralMediastinal, "N3 対側の縦隔", NoN2Station},
    {n3Scalene, "N3 前斜角筋", NoN2Station},
    {n3Supraclavicular, "N3 鎖骨上窩", NoN2Station},
};

// The M pane's rows.
enum MRowName {
    // M0 must stay first: the M pane's confirm takes M0 as the highest ticked row to mean M0
    // alone, and a newly ticked M0 clears the rows from the next one to the end.
    m0 = 1,
    m1aContralateralNodule,
    m1aPleuralNodule,
    m1aPericardialNodule,
    m1aPleuralEffusion,
    m1aPericardialEffusion,
    m1b,
    m1cOneOrgan,
    m1cSeveralOrgans,
    mRowsEnd
};

// A label with an underscore continues the category written above it. The label does not decide
// the category; the code lists in the category table do, where rows 8 and 9 both belong to M1c.
constexpr DescriptorSource mSources[] = {
    {m0, "M0  遠隔転移なし"},
    {m1aContralateralNodule, "M1a 対側肺内の副腫瘍結節"},
    {m1aPleuralNodule, "  _  胸膜の結節"},
    {m1aPericardialNodule, "  _  心膜の結節"},
    {m1aPleuralEffusion, "  _  悪性胸水(同側・対側)"},
    {m1aPericardialEffusion, "  _  悪性心嚢水"},
    {m1b, "M1b 肺以外の一臓器への単発遠隔転移"},
    {m1cOneOrgan, "M1c 肺以外の一臓器への多発遠隔転移"},
    {m1cSeveralOrgans, "  _  肺以外の多臓器への多発遠隔転移"},
};

// The N and M category rows follow the T category rows.
enum CategoryRowName {
    // Numbering goes on from the T rows, so a category row number is unique across T, N and M. The
    // N rows, and after them the M rows, must each stay an unbroken run, because the box refreshes
    // are given only a first and a last row.
    n0CategoryRow = lastTCategoryRow + 1,
    n1CategoryRow,
    n2CategoryRow,
    n3CategoryRow,
    m0CategoryRow,
    m1aCategoryRow,
    m1bCategoryRow,
    m1cCategoryRow,
    categoryRowEnd
};

// The first entry is row lastTCategoryRow + 1, so a category row is found here by subtracting the
// first N category row. Codes follow the pane's places: N1 lists 303, 304 and 306, since 305 is
// the subcarinal N2 row. Unused code places are filled with 0, which ends the list. NX is listed
// nowhere, so ticking it alone selects no N category.
constexpr CategorySource nmCategorySources[] = {
    {n0CategoryRow, "N0", {nCode(n0)}, "N0"},
    {n1CategoryRow,
     "N1",
     {nCode(n1Peribronchial), nCode(n1Intrapulmonary), nCode(n1Hilar)},
     "同側の気管支周囲、同側肺門、肺内リンパ節"},
    {n2CategoryRow, "N2", {nCode(n2Subcarinal), nCode(n2Mediastinal)}, "同側縦隔,気管分岐下リンパ節"},
    {n3CategoryRow,
     "N3",
     {nCode(n3ContralateralHilar), nCode(n3ContralateralMediastinal), nCode(n3Scalene),
      nCode(n3Supraclavicular)},
     "対側縦隔,対側肺門,前斜角筋,鎖骨上窩リンパ節転移"},
    {m0CategoryRow, "M0", {mCode(m0)}, "M0"},
    {m1aCategoryRow,
     "M1a",
     {mCode(m1aContralateralNodule), mCode(m1aPleuralNodule), mCode(m1aPericardialNodule),
      mCode(m1aPleuralEffusion), mCode(m1aPericardialEffusion)},
     "対側肺内の副腫瘍結節、胸膜結節、心膜の結節、悪性胸水、悪性心嚢水"},
    {m1bCategoryRow, "M1b", {mCode(m1b)}, "肺以外の一臓器への単発遠隔転移"},
    {m1cCategoryRow,
     "M1c",
     {mCode(m1cOneOrgan), mCode(m1cSeveralOrgans)},
     "肺以外の一臓器,肺以外の多臓器への多発遠隔転移"},
};

// The M0 rows grouped by stage; then M1a, M1b and M1c.
constexpr StageSource stageSources[] = {
    {txCategoryRow, n0CategoryRow, m0CategoryRow, "潜伏癌"},
    {tisCategoryRow, n0CategoryRow, m0CategoryRow, "　０期"},
    {t1CategoryRow, n0CategoryRow, m0CategoryRow, "ⅠＡ期"},
    {t1miCategoryRow, n0CategoryRow, m0CategoryRow, "　ⅠA1期"},
    {t1aCategoryRow, n0CategoryRow, m0CategoryRow, "　ⅠA1期"},
    {t1bCategoryRow, n0CategoryRow, m0CategoryRow, "　ⅠA2期"},
    {t1cCategoryRow, n0CategoryRow, m0CategoryRow, "　ⅠA3期"},
    {t2aCategoryRow, n0CategoryRow, m0CategoryRow, "ⅠＢ期"},
    {t2bCategoryRow, n0CategoryRow, m0CategoryRow, "ⅡＡ期"},
    {t1aCategoryRow, n1CategoryRow, m0CategoryRow, "ⅡＢ期"},
    {t1bCategoryRow, n1CategoryRow, m0CategoryRow, "ⅡＢ期"},
    {t1cCategoryRow, n1CategoryRow, m0CategoryRow, "ⅡＢ期"},
    {t2aCategoryRow, n1CategoryRow, m0CategoryRow, "ⅡＢ期"},
    {t2bCategoryRow, n1CategoryRow, m0CategoryRow, "ⅡＢ期"},
    {t3CategoryRow, n0CategoryRow, m0CategoryRow, "ⅡＢ期"},
    {t1aCategoryRow, n2CategoryRow, m0CategoryRow, "ⅢＡ期"},
    {t1bCategoryRow, n2CategoryRow, m0CategoryRow, "ⅢＡ期"},
    {t1cCategoryRow, n2CategoryRow, m0CategoryRow, "ⅢＡ期"},
    {t2aCategoryRow, n2CategoryRow, m0CategoryRow, "ⅢＡ期"},
    {t2bCategoryRow, n2CategoryRow, m0CategoryRow, "ⅢＡ期"},
    {t3CategoryRow, n1CategoryRow, m0CategoryRow, "ⅢＡ期"},
    {t4CategoryRow, n0CategoryRow, m0CategoryRow, "ⅢＡ期"},
    {t4CategoryRow, n1CategoryRow, m0CategoryRow, "ⅢＡ期"},
    {t1aCategoryRow, n3CategoryRow, m0CategoryRow, "ⅢＢ期"},
    {t1bCategoryRow, n3CategoryRow, m0CategoryRow, "ⅢＢ期"},
    {t1cCategoryRow, n3CategoryRow, m0CategoryRow, "ⅢＢ期"},
    {t2aCategoryRow, n3CategoryRow, m0CategoryRow, "ⅢＢ期"},
    {t2bCategoryRow, n3CategoryRow, m0CategoryRow, "ⅢＢ期"},
    {t3CategoryRow, n2CategoryRow, m0CategoryRow, "ⅢＢ期"},
    {t4CategoryRow, n2CategoryRow, m0CategoryRow, "ⅢＢ期"},
    {t3CategoryRow, n3CategoryRow, m0CategoryRow, "ⅢＣ期"},
    {t4CategoryRow, n3CategoryRow, m0CategoryRow, "ⅢＣ期"},
    {anyCategory, anyCategory, m1aCategoryRow, "ⅣA期"},
    {anyCategory, anyCategory, m1bCategoryRow, "ⅣA期"},
    {anyCategory, anyCategory, m1cCategoryRow, "ⅣB期"},
};

}  // namespace eighth

// The 9th edition: N2 split by stations, M1c by organ systems. Its M1b and
// M1c speak of metastasis outside the thorax, as its definitions do; one
// organ system counts as one organ.
namespace ninth {

// The N pane's rows.
enum NRowName {
    // Places match the 8th's up to row 7. From there the split of the mediastinal row moves the
    // rest down by one: row 9 is the contralateral mediastinum in the 8th but several ipsilateral
    // stations here, so a row number or code means nothing without its edition.
    nx = 1,
    n0,
    n1Peribronchial,
    n1Intrapulmonary,
    n2Subcarinal,
    n1Hilar,
    n3ContralateralHilar,
    n2MediastinalOneStation,
    n2MediastinalMultipleStations,
    n3ContralateralMediastinal,
    n3Scalene,
    n3Supraclavicular,
    nRowsEnd
};

// The station value feeds the sum that chooses between N2a and N2b. The subcarinal row alone gives
// 1 and so N2a; with the one-station mediastinal row the sum is 2 and gives N2b; the
// several-stations row counts 2 and gives N2b by itself.
constexpr NSource nSources[] = {
    {nx, "NX 所属リンパ節評価不能", NoN2Station},
    {n0, "N0 所属リンパ節転移なし", NoN2Station},
    {n1Peribronchial, "N1 同側の気管支周囲", NoN2Station},
    {n1Intrapulmonary, "N1 同側の肺内", NoN2Station},
    {n2Subcarinal, "N2 気管分岐下", OneN2Station},
    {n1Hilar, "N1 同側の肺門", NoN2Station},
    {n3ContralateralHilar, "N3 対側の肺門", NoN2Station},
    {n2MediastinalOneStation, "N2 同側の縦隔（1ステーション）", OneN2Station},
    {n2MediastinalMultipleStations, "N2 同側の縦隔（複数ステーション）", SeveralN2Stations},
    {n3ContralateralMediastinal, "N3 対側の縦隔", NoN2Station},
    {n3Scalene, "N3 前斜角筋", NoN2Station},
    {n3Supraclavicular, "N3 鎖骨上窩", NoN2Station},
};

// The M pane's rows.
enum MRowName {
    // Every row has the same place as in the 8th; only the last three differ in wording and the
    // last two in category.
    m0 = 1,
    m1aContralateralNodule,
    m1aPleuralNodule,
    m1aPericardialNodule,
    m1aPleuralEffusion,
    m1aPericardialEffusion,
    m1b,
    m1c1,
    m1c2,
    mRowsEnd
};

// Rows 8 and 9, which share M1c in the 8th, lead to separate categories here, M1c1 and M1c2.
constexpr DescriptorSource mSources[] = {
    {m0, "M0  遠隔転移なし"},
    {m1aContralateralNodule, "M1a 対側肺内の副腫瘍結節"},
    {m1aPleuralNodule, "  _  胸膜の結節"},
    {m1aPericardialNodule, "  _  心膜の結節"},
    {m1aPleuralEffusion, "  _  悪性胸水(同側・対側)"},
    {m1aPericardialEffusion, "  _  悪性心嚢水"},
    {m1b, "M1b 胸腔外の一臓器への単発遠隔転移"},
    {m1c1, "M1c1 胸腔外の一臓器への多発遠隔転移"},
    {m1c2, "M1c2 胸腔外の多臓器への多発遠隔転移"},
};

// The N and M category rows follow the T category rows.
enum CategoryRowName {
    // N2 takes two rows here, so N3 and the M categories stand one lower than in the 8th and M1c2
    // adds another at the end: M0 is lastTCategoryRow + 6 instead of + 5.
    n0CategoryRow = lastTCategoryRow + 1,
    n1CategoryRow,
    n2aCategoryRow,
    n2bCategoryRow,
    n3CategoryRow,
    m0CategoryRow,
    m1aCategoryRow,
    m1bCategoryRow,
    m1c1CategoryRow,
    m1c2CategoryRow,
    categoryRowEnd
};

// Codes 305 and 308 are listed under both N2a and N2b, so membership alone cannot tell which one
// applies. The N refresh therefore decides these two by the station sum, and the lists serve the
// agreement check below.
constexpr CategorySource nmCategorySources[] = {
    {n0CategoryRow, "N0", {nCode(n0)}, "N0"},
    {n1CategoryRow,
     "N1",
     {nCode(n1Peribronchial), nCode(n1Intrapulmonary), nCode(n1Hilar)},
     "同側の気管支周囲、同側肺門、肺内リンパ節"},
    {n2aCategoryRow,
     "N2a",
     {nCode(n2Subcarinal), nCode(n2MediastinalOneStation)},
     "同側縦隔,気管分岐下リンパ節（単一ステーション）"},
    {n2bCategoryRow,
     "N2b",
     {nCode(n2Subcarinal), nCode(n2MediastinalOneStation), nCode(n2MediastinalMultipleStations)},
     "同側縦隔,気管分岐下リンパ節（複数ステーション）"},
    {n3CategoryRow,
     "N3",
     {nCode(n3ContralateralHilar), nCode(n3ContralateralMediastinal), nCode(n3Scalene),
      nCode(n3Supraclavicular)},
     "対側縦隔,対側肺門,前斜角筋,鎖骨上窩リンパ節転移"},
    {m0CategoryRow, "M0", {mCode(m0)}, "M0"},
    {m1aCategoryRow,
     "M1a",
     {mCode(m1aContralateralNodule), mCode(m1aPleuralNodule), mCode(m1aPericardialNodule),
      mCode(m1aPleuralEffusion), mCode(m1aPericardialEffusion)},
     "対側肺内の副腫瘍結節、胸膜結節、心膜の結節、悪性胸水、悪性心嚢水"},
    {m1bCategoryRow, "M1b", {mCode(m1b)}, "胸腔外の一臓器への単発遠隔転移"},
    {m1c1CategoryRow, "M1c1", {mCode(m1c1)}, "胸腔外の一臓器への多発遠隔転移"},
    {m1c2CategoryRow, "M1c2", {mCode(m1c2)}, "胸腔外の多臓器への多発遠隔転移"},
};

// The M0 rows grouped by stage in the 8th's order and, within a stage, by
// T as the 8th's are; then M1a, M1b, M1c1 and M1c2.
constexpr StageSource stageSources[] = {
    {txCategoryRow, n0CategoryRow, m0CategoryRow, "潜伏癌"},
    {tisCategoryRow, n0CategoryRow, m0CategoryRow, "　０期"},
    {t1CategoryRow, n0CategoryRow, m0CategoryRow, "ⅠＡ期"},
    {t1miCategoryRow, n0CategoryRow, m0CategoryRow, "　ⅠA1期"},
    {t1aCategoryRow, n0CategoryRow, m0CategoryRow, "　ⅠA1期"},
    {t1bCategoryRow, n0CategoryRow, m0CategoryRow, "　ⅠA2期"},
    {t1cCategoryRow, n0CategoryRow, m0CategoryRow, "　ⅠA3期"},
    {t2aCategoryRow, n0CategoryRow, m0CategoryRow, "ⅠＢ期"},
    {t1aCategoryRow, n1CategoryRow, m0CategoryRow, "ⅡＡ期"},
    {t1bCategoryRow, n1CategoryRow, m0CategoryRow, "ⅡＡ期"},
    {t1cCategoryRow, n1CategoryRow, m0CategoryRow, "ⅡＡ期"},
    {t2bCategoryRow, n0CategoryRow, m0CategoryRow, "ⅡＡ期"},
    {t1aCategoryRow, n2aCategoryRow, m0CategoryRow, "ⅡＢ期"},
    {t1bCategoryRow, n2aCategoryRow, m0CategoryRow, "ⅡＢ期"},
    {t1cCategoryRow, n2aCategoryRow, m0CategoryRow, "ⅡＢ期"},
    {t2aCategoryRow, n1CategoryRow, m0CategoryRow, "ⅡＢ期"},
    {t2bCategoryRow, n1CategoryRow, m0CategoryRow, "ⅡＢ期"},
    {t3CategoryRow, n0CategoryRow, m0CategoryRow, "ⅡＢ期"},
    {t1aCategoryRow, n2bCategoryRow, m0CategoryRow, "ⅢＡ期"},
    {t1bCategoryRow, n2bCategoryRow, m0CategoryRow, "ⅢＡ期"},
    {t1cCategoryRow, n2bCategoryRow, m0CategoryRow, "ⅢＡ期"},
    {t2aCategoryRow, n2aCategoryRow, m0CategoryRow, "ⅢＡ期"},
    {t2bCategoryRow, n2aCategoryRow, m0CategoryRow, "ⅢＡ期"},
    {t3CategoryRow, n1CategoryRow, m0CategoryRow, "ⅢＡ期"},
    {t3CategoryRow, n2aCategoryRow, m0CategoryRow, "ⅢＡ期"},
    {t4CategoryRow, n0CategoryRow, m0CategoryRow, "ⅢＡ期"},
    {t4CategoryRow, n1CategoryRow, m0CategoryRow, "ⅢＡ期"},
    {t1aCategoryRow, n3CategoryRow, m0CategoryRow, "ⅢＢ期"},
    {t1bCategoryRow, n3CategoryRow, m0CategoryRow, "ⅢＢ期"},
    {t1cCategoryRow, n3CategoryRow, m0CategoryRow, "ⅢＢ期"},
    {t2aCategoryRow, n2bCategoryRow, m0CategoryRow, "ⅢＢ期"},
    {t2aCategoryRow, n3CategoryRow, m0CategoryRow, "ⅢＢ期"},
    {t2bCategoryRow, n2bCategoryRow, m0CategoryRow, "ⅢＢ期"},
    {t2bCategoryRow, n3CategoryRow, m0CategoryRow, "ⅢＢ期"},
    {t3CategoryRow, n2bCategoryRow, m0CategoryRow, "ⅢＢ期"},
    {t4CategoryRow, n2aCategoryRow, m0CategoryRow, "ⅢＢ期"},
    {t4CategoryRow, n2bCategoryRow, m0CategoryRow, "ⅢＢ期"},
    {t3CategoryRow, n3CategoryRow, m0CategoryRow, "ⅢＣ期"},
    {t4CategoryRow, n3CategoryRow, m0CategoryRow, "ⅢＣ期"},
    {anyCategory, anyCategory, m1aCategoryRow, "ⅣA期"},
    {anyCategory, anyCategory, m1bCategoryRow, "ⅣA期"},
    {anyCategory, anyCategory, m1c1CategoryRow, "ⅣB期"},
    {anyCategory, anyCategory, m1c2CategoryRow, "ⅣB期"},
};

}  // namespace ninth

// Every table stands in the order of its names, and every edition fits the
// case record's tables and the shell's box arrays.
static_assert(namedInPlace(eighth::nSources) && namedInPlace(eighth::mSources) &&
                  namedInPlace(eighth::nmCategorySources, lastTCategoryRow + 1),
              "8th rows in place");
// The category tables pass their own first place because their names continue after the T rows
// instead of starting at 1.
static_assert(namedInPlace(ninth::nSources) && namedInPlace(ninth::mSources) &&
                  namedInPlace(ninth::nmCategorySources, lastTCategoryRow + 1),
              "9th rows in place");
// Catches a name added at the end of an enum without its table row, which the place check cannot
// see because it walks only the rows that exist.
static_assert(rowsOf(eighth::nSources) == eighth::nRowsEnd - 1 &&
                  rowsOf(eighth::mSources) == eighth::mRowsEnd - 1 &&
                  rowsOf(ninth::nSources) == ninth::nRowsEnd - 1 &&
                  rowsOf(ninth::mSources) == ninth::mRowsEnd - 1,
              "a name for every row");
// 11 and 12 rows against room for 14.
static_assert(rowsOf(eighth::nSources) <= maxNRowCount && rowsOf(ninth::nSources) <= maxNRowCount, "N rows");
static_assert(rowsOf(eighth::mSources) <= maxMRowCount && rowsOf(ninth::mSources) <= maxMRowCount, "M rows");
// The end name less one counts the T rows as well, since the numbering runs through all three
// groups.
static_assert(eighth::categoryRowEnd - 1 <= maxCategoryRowCount &&
                  ninth::categoryRowEnd - 1 <= maxCategoryRowCount,
              "category rows");
// 35 and 43 rows against room for 46. Stage rows carry no names, so their order is not checked
// here.
static_assert(rowsOf(eighth::stageSources) <= maxStageRowCount &&
                  rowsOf(ninth::stageSources) <= maxStageRowCount,
              "stage rows");

// Whether the category lists the code.
constexpr bool listsCode(const CategorySource& category, int code) {
    // The bound is tested before the element is read, so a full list of eleven codes, which has no
    // closing 0, is not read past its end.
    for (int i = 0; i < maxCategoryCodeCount && category.codes[i] != 0; i++)
        if (category.codes[i] == code) return true;
    return false;
}

// Whether the N2 station category of that row lists the N row; never where
// N2 is one category.
constexpr bool underN2StationCategory(const Edition& edition, int categoryRow, int nRow) {
    // The zero test must come first: without it, row 0 would give a negative index. In the 9th,
    // N2a gives index 2, the third entry of the table.
    return categoryRow != 0 &&
           listsCode(edition.nmCategorySources[categoryRow - edition.firstNCategoryRow], nCode(nRow));
}

// Runs at compile time on both editions. It compares two separate statements of the same fact, the
// station value on each N row and the code lists of the station categories, so that changing one
// without the other is noticed.
constexpr bool stationsAgree(const Edition& edition) {
    // An edition has both station categories or neither; one alone would leave some station sums
    // without a category.
    if ((edition.oneN2StationCategoryRow == 0) != (edition.severalN2StationsCategoryRow == 0)) return false;
    for (int row = 1; row <= edition.nRowCount; row++) {
        const bool underOne = underN2StationCategory(edition, edition.oneN2StationCategoryRow, row);
        const bool underSeveral = underN2StationCategory(edition, edition.severalN2StationsCategoryRow, row);
        // Rows count from 1 and the array from 0.
        switch (edition.nSources[row - 1].n2Stations) {
            // Where both category rows are 0 the two flags are false for every row, so this is the
            // only case that passes and each N row must carry NoN2Station.
            case NoN2Station:
                if (underOne || underSeveral) return false;
                break;
            case OneN2Station:
                // One station gives the first category when alone and the second beside another
                // station, so both must list it.
                if (!underOne || !underSeveral) return false;
                break;
            case SeveralN2Stations:
                // Such a row already counts as two, so it can never lead to the one-station
                // category.
                if (underOne || !underSeveral) return false;
                break;
        }
    }
    return true;
}

}  // namespace

// The header's extern declaration gives this constant external linkage, which constexpr alone
// would not. The initializers must follow the field order of Edition, and a field left out becomes
// 0 or null without an error. The two station category rows are 0 because N2 is one category here.
// Counts are taken from the tables, so added rows are picked up; the last M0 stage row comes out
// as 32.
constexpr Edition eighthEdition = {
    .number = 8,
    .buttonText = "TNM 第8版",
    .resultSuffix = "",
    .nSources = eighth::nSources,
    .nRowCount = rowsOf(eighth::nSources),
    .mSources = eighth::mSources,
    .mRowCount = rowsOf(eighth::mSources),
    .nxRow = eighth::nx,
    .n0Row = eighth::n0,
    .m0Row = eighth::m0,
    .m1bRow = eighth::m1b,
    .nmCategorySources = eighth::nmCategorySources,
    .categoryRowCount = lastTCategoryRow + rowsOf(eighth::nmCategorySources),
    .firstNCategoryRow = eighth::n0CategoryRow,
    .lastNCategoryRow = eighth::n3CategoryRow,
    .firstMCategoryRow = eighth::m0CategoryRow,
    .lastMCategoryRow = eighth::m1cCategoryRow,
    .n0CategoryRow = eighth::n0CategoryRow,
    .m0CategoryRow = eighth::m0CategoryRow,
    .m1bCategoryRow = eighth::m1bCategoryRow,
    .oneN2StationCategoryRow = 0,
    .severalN2StationsCategoryRow = 0,
    .stageSources = eighth::stageSources,
    .stageRowCount = rowsOf(eighth::stageSources),
    .lastM0StageRow = stageRowsBefore(eighth::stageSources, eighth::m0CategoryRow),
};

// Differs from the 8th in having both station category rows set and a suffix that marks its
// results. The category count comes out two higher, for the split N2 and M1c, and the last M0
// stage row is 39 of 43. The last M category must name the end of the run, M1c2, or the M refresh
// would stop short of it.
constexpr Edition ninthEdition = {
    .number = 9,
    .buttonText = "TNM 第9版",
    .resultSuffix = " (TNM第9版)",
    .nSources = ninth::nSources,
    .nRowCount = rowsOf(ninth::nSources),
    .mSources = ninth::mSources,
    .mRowCount = rowsOf(ninth::mSources),
    .nxRow = ninth::nx,
    .n0Row = ninth::n0,
    .m0Row = ninth::m0,
    .m1bRow = ninth::m1b,
    .nmCategorySources = ninth::nmCategorySources,
    .categoryRowCount = lastTCategoryRow + rowsOf(ninth::nmCategorySources),
    .firstNCategoryRow = ninth::n0CategoryRow,
    .lastNCategoryRow = ninth::n3CategoryRow,
    .firstMCategoryRow = ninth::m0CategoryRow,
    .lastMCategoryRow = ninth::m1c2CategoryRow,
    .n0CategoryRow = ninth::n0CategoryRow,
    .m0CategoryRow = ninth::m0CategoryRow,
    .m1bCategoryRow = ninth::m1bCategoryRow,
    .oneN2StationCategoryRow = ninth::n2aCategoryRow,
    .severalN2StationsCategoryRow = ninth::n2bCategoryRow,
    .stageSources = ninth::stageSources,
    .stageRowCount = rowsOf(ninth::stageSources),
    .lastM0StageRow = stageRowsBefore(ninth::stageSources, ninth::m0CategoryRow),
};

// Stands after both constants because a static assertion needs their complete values.
static_assert(stationsAgree(eighthEdition) && stationsAgree(ninthEdition),
              "an N row stands for N2 stations exactly when an N2 station category lists it");

// Makes the compile-time check callable from other files, which cannot reach the helper in the
// unnamed namespace.
bool n2StationsAgree(const Edition& edition) {
    return stationsAgree(edition);
}

namespace {

// Both lookups below search this list, so an edition can be found by number or text only if it is
// entered here. It points to the constants themselves, so callers get pointers that stay valid and
// must not be freed.
const Edition* const editions[] = {&eighthEdition, &ninthEdition};

}  // namespace

const Edition* editionNumbered(uint32_t number) {
    // The edition's number is cast to unsigned to match the argument; as the numbers are 8 and 9,
    // the cast changes nothing.
    for (const Edition* edition : editions)
        if (static_cast<uint32_t>(edition->number) == number) return edition;
    return NULL;
}

// Turns each edition's number into text and compares that, instead of parsing the input, so
// malformed text simply matches nothing and ends in null.
const Edition* editionNamed(const Text& number) {
    for (const Edition* edition : editions)
        if (number == numberToText(edition->number)) return edition;
    return NULL;
}

// Goes by the number, not the address, so a copy of an edition works too. The choice is fixed to
// two editions and does not use the list above: any number other than 9 gives the 9th.
const Edition& otherEdition(const Edition& edition) {
    return edition.number == 9 ? eighthEdition : ninthEdition;
}

}  // namespace qorvex
