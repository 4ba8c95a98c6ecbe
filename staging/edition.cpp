#include "staging/edition.h"

#include "staging/catalogue.h"

namespace qorvex {

namespace {

// The number of rows of a source table.
template <typename Row, size_t count>
constexpr int rowsOf(const Row (&)[count]) {
    return static_cast<int>(count);
}

// The 8th edition.

const DescriptorSource eighthNSources[] = {
    {20, "NX 所属リンパ節評価不能"},
    {50, "N0 所属リンパ節転移なし"},
    {80, "N1 同側の気管支周囲"},
    {110, "N1 同側の肺内"},
    {140, "N2 気管分岐下"},
    {170, "N1 同側の肺門"},
    {190, "N3 対側の肺門"},
    {220, "N2 同側の縦隔"},
    {240, "N3 対側の縦隔"},
    {270, "N3 前斜角筋"},
    {290, "N3 鎖骨上窩"},
};

const DescriptorSource eighthMSources[] = {
    {20, "M0  遠隔転移なし"},
    {60, "M1a 対側肺内の副腫瘍結節"},
    {90, "  _  胸膜の結節"},
    {120, "  _  心膜の結節"},
    {150, "  _  悪性胸水(同側・対側)"},
    {180, "  _  悪性心嚢水"},
    {220, "M1b 肺以外の一臓器への単発遠隔転移"},
    {260, "M1c 肺以外の一臓器への多発遠隔転移"},
    {290, "  _  肺以外の多臓器への多発遠隔転移"},
};

// Category rows 13-16 N, 17-20 M.
const CategorySource eighthNMCategorySources[] = {
    {"N0", 350, {302}, "N0"},
    {"N1", 370, {303, 304, 306}, "同側の気管支周囲、同側肺門、肺内リンパ節"},
    {"N2", 390, {305, 308}, "同側縦隔,気管分岐下リンパ節"},
    {"N3", 410, {307, 309, 310, 311}, "対側縦隔,対側肺門,前斜角筋,鎖骨上窩リンパ節転移"},
    {"M0", 440, {401}, "M0"},
    {"M1a",
     460,
     {402, 403, 404, 405, 406},
     "対側肺内の副腫瘍結節、胸膜結節、心膜の結節、悪性胸水、悪性心嚢水"},
    {"M1b", 480, {407}, "肺以外の一臓器への単発遠隔転移"},
    {"M1c", 500, {408, 409}, "肺以外の一臓器,肺以外の多臓器への多発遠隔転移"},
};

const int eighthCategoryRowCount = lastTCategoryRow + rowsOf(eighthNMCategorySources);
const int eighthN0CategoryRow = 13;
const int eighthLastNCategoryRow = 16;
const int eighthM0CategoryRow = 17;
const int eighthM1bCategoryRow = 19;

// Rows 1-32 M0, grouped by stage; rows 33-35 M1a, M1b and M1c.
const int eighthLastM0StageRow = 32;
const StageSource eighthStageSources[] = {
    {"TX", "N0", "M0", "潜伏癌"},    {"Tis", "N0", "M0", "　０期"},   {"T1", "N0", "M0", "ⅠＡ期"},
    {"T1mi", "N0", "M0", "　ⅠA1期"}, {"T1a", "N0", "M0", "　ⅠA1期"},  {"T1b", "N0", "M0", "　ⅠA2期"},
    {"T1c", "N0", "M0", "　ⅠA3期"},  {"T2a", "N0", "M0", "ⅠＢ期"},    {"T2b", "N0", "M0", "ⅡＡ期"},
    {"T1a", "N1", "M0", "ⅡＢ期"},    {"T1b", "N1", "M0", "ⅡＢ期"},    {"T1c", "N1", "M0", "ⅡＢ期"},
    {"T2a", "N1", "M0", "ⅡＢ期"},    {"T2b", "N1", "M0", "ⅡＢ期"},    {"T3", "N0", "M0", "ⅡＢ期"},
    {"T1a", "N2", "M0", "ⅢＡ期"},    {"T1b", "N2", "M0", "ⅢＡ期"},    {"T1c", "N2", "M0", "ⅢＡ期"},
    {"T2a", "N2", "M0", "ⅢＡ期"},    {"T2b", "N2", "M0", "ⅢＡ期"},    {"T3", "N1", "M0", "ⅢＡ期"},
    {"T4", "N0", "M0", "ⅢＡ期"},     {"T4", "N1", "M0", "ⅢＡ期"},     {"T1a", "N3", "M0", "ⅢＢ期"},
    {"T1b", "N3", "M0", "ⅢＢ期"},    {"T1c", "N3", "M0", "ⅢＢ期"},    {"T2a", "N3", "M0", "ⅢＢ期"},
    {"T2b", "N3", "M0", "ⅢＢ期"},    {"T3", "N2", "M0", "ⅢＢ期"},     {"T4", "N2", "M0", "ⅢＢ期"},
    {"T3", "N3", "M0", "ⅢＣ期"},     {"T4", "N3", "M0", "ⅢＣ期"},     {"AnyT", "AnyN", "M1a", "ⅣA期"},
    {"AnyT", "AnyN", "M1b", "ⅣA期"}, {"AnyT", "AnyN", "M1c", "ⅣB期"},
};

// The 9th edition: N2 split by stations, M1c by organ systems.

// Rows 5, 8 and 9 are the N2 stations.
const DescriptorSource ninthNSources[] = {
    {20, "NX 所属リンパ節評価不能"},
    {50, "N0 所属リンパ節転移なし"},
    {80, "N1 同側の気管支周囲"},
    {110, "N1 同側の肺内"},
    {140, "N2 気管分岐下"},
    {170, "N1 同側の肺門"},
    {190, "N3 対側の肺門"},
    {220, "N2 同側の縦隔（1ステーション）"},
    {240, "N2 同側の縦隔（複数ステーション）"},
    {260, "N3 対側の縦隔"},
    {290, "N3 前斜角筋"},
    {310, "N3 鎖骨上窩"},
};

// The 9th's M1b and M1c speak of metastasis outside the thorax, as its
// definitions do; one organ system counts as one organ.
const DescriptorSource ninthMSources[] = {
    {20, "M0  遠隔転移なし"},
    {60, "M1a 対側肺内の副腫瘍結節"},
    {90, "  _  胸膜の結節"},
    {120, "  _  心膜の結節"},
    {150, "  _  悪性胸水(同側・対側)"},
    {180, "  _  悪性心嚢水"},
    {220, "M1b 胸腔外の一臓器への単発遠隔転移"},
    {260, "M1c1 胸腔外の一臓器への多発遠隔転移"},
    {290, "M1c2 胸腔外の多臓器への多発遠隔転移"},
};

// Category rows 13-17 N, 18-22 M; the 8th's spacing, two rows longer.
const CategorySource ninthNMCategorySources[] = {
    {"N0", 350, {302}, "N0"},
    {"N1", 370, {303, 304, 306}, "同側の気管支周囲、同側肺門、肺内リンパ節"},
    {"N2a", 390, {305, 308}, "同側縦隔,気管分岐下リンパ節（単一ステーション）"},
    {"N2b", 410, {305, 308, 309}, "同側縦隔,気管分岐下リンパ節（複数ステーション）"},
    {"N3", 430, {307, 310, 311, 312}, "対側縦隔,対側肺門,前斜角筋,鎖骨上窩リンパ節転移"},
    {"M0", 460, {401}, "M0"},
    {"M1a",
     480,
     {402, 403, 404, 405, 406},
     "対側肺内の副腫瘍結節、胸膜結節、心膜の結節、悪性胸水、悪性心嚢水"},
    {"M1b", 500, {407}, "胸腔外の一臓器への単発遠隔転移"},
    {"M1c1", 520, {408}, "胸腔外の一臓器への多発遠隔転移"},
    {"M1c2", 540, {409}, "胸腔外の多臓器への多発遠隔転移"},
};

const int ninthCategoryRowCount = lastTCategoryRow + rowsOf(ninthNMCategorySources);
const int ninthN0CategoryRow = 13;
const int ninthN2aCategoryRow = 15;
const int ninthN2bCategoryRow = 16;
const int ninthLastNCategoryRow = 17;
const int ninthM0CategoryRow = 18;
const int ninthM1bCategoryRow = 20;

const N2StationRule ninthN2Stations = {5, 8, 9, ninthN2aCategoryRow, ninthN2bCategoryRow};

// Rows 1-39 M0, grouped by stage in the 8th's order and, within a stage, by
// T as the 8th's are; rows 40-43 M1a, M1b, M1c1 and M1c2.
const StageSource ninthStageSources[] = {
    {"TX", "N0", "M0", "潜伏癌"},     {"Tis", "N0", "M0", "　０期"},   {"T1", "N0", "M0", "ⅠＡ期"},
    {"T1mi", "N0", "M0", "　ⅠA1期"},  {"T1a", "N0", "M0", "　ⅠA1期"},  {"T1b", "N0", "M0", "　ⅠA2期"},
    {"T1c", "N0", "M0", "　ⅠA3期"},   {"T2a", "N0", "M0", "ⅠＢ期"},    {"T1a", "N1", "M0", "ⅡＡ期"},
    {"T1b", "N1", "M0", "ⅡＡ期"},     {"T1c", "N1", "M0", "ⅡＡ期"},    {"T2b", "N0", "M0", "ⅡＡ期"},
    {"T1a", "N2a", "M0", "ⅡＢ期"},    {"T1b", "N2a", "M0", "ⅡＢ期"},   {"T1c", "N2a", "M0", "ⅡＢ期"},
    {"T2a", "N1", "M0", "ⅡＢ期"},     {"T2b", "N1", "M0", "ⅡＢ期"},    {"T3", "N0", "M0", "ⅡＢ期"},
    {"T1a", "N2b", "M0", "ⅢＡ期"},    {"T1b", "N2b", "M0", "ⅢＡ期"},   {"T1c", "N2b", "M0", "ⅢＡ期"},
    {"T2a", "N2a", "M0", "ⅢＡ期"},    {"T2b", "N2a", "M0", "ⅢＡ期"},   {"T3", "N1", "M0", "ⅢＡ期"},
    {"T3", "N2a", "M0", "ⅢＡ期"},     {"T4", "N0", "M0", "ⅢＡ期"},     {"T4", "N1", "M0", "ⅢＡ期"},
    {"T1a", "N3", "M0", "ⅢＢ期"},     {"T1b", "N3", "M0", "ⅢＢ期"},    {"T1c", "N3", "M0", "ⅢＢ期"},
    {"T2a", "N2b", "M0", "ⅢＢ期"},    {"T2a", "N3", "M0", "ⅢＢ期"},    {"T2b", "N2b", "M0", "ⅢＢ期"},
    {"T2b", "N3", "M0", "ⅢＢ期"},     {"T3", "N2b", "M0", "ⅢＢ期"},    {"T4", "N2a", "M0", "ⅢＢ期"},
    {"T4", "N2b", "M0", "ⅢＢ期"},     {"T3", "N3", "M0", "ⅢＣ期"},     {"T4", "N3", "M0", "ⅢＣ期"},
    {"AnyT", "AnyN", "M1a", "ⅣA期"},  {"AnyT", "AnyN", "M1b", "ⅣA期"}, {"AnyT", "AnyN", "M1c1", "ⅣB期"},
    {"AnyT", "AnyN", "M1c2", "ⅣB期"},
};

const int ninthStageRowCount = rowsOf(ninthStageSources);
const int ninthLastM0StageRow = 39;

// Every edition fits the case record's tables and the shell's box arrays.
static_assert(rowsOf(eighthNSources) <= maxNRowCount && rowsOf(ninthNSources) <= maxNRowCount, "N rows");
static_assert(rowsOf(eighthMSources) <= maxMRowCount && rowsOf(ninthMSources) <= maxMRowCount, "M rows");
static_assert(eighthCategoryRowCount <= maxCategoryRowCount && ninthCategoryRowCount <= maxCategoryRowCount,
              "category rows");
static_assert(rowsOf(eighthStageSources) <= maxStageRowCount && ninthStageRowCount <= maxStageRowCount,
              "stage rows");

}  // namespace

const Edition eighthEdition = {
    8,
    "TNM 第8版",
    "",
    eighthNSources,
    rowsOf(eighthNSources),
    eighthMSources,
    rowsOf(eighthMSources),
    eighthNMCategorySources,
    eighthCategoryRowCount,
    eighthN0CategoryRow,
    eighthLastNCategoryRow,
    eighthM0CategoryRow,
    eighthCategoryRowCount,
    eighthN0CategoryRow,
    eighthM0CategoryRow,
    eighthM1bCategoryRow,
    eighthStageSources,
    rowsOf(eighthStageSources),
    eighthLastM0StageRow,
    // 18 pixels a row: 35 rows fill the stage window.
    10,
    18,
    NULL,
};

const Edition ninthEdition = {
    9,
    "TNM 第9版",
    " (TNM第9版)",
    ninthNSources,
    rowsOf(ninthNSources),
    ninthMSources,
    rowsOf(ninthMSources),
    ninthNMCategorySources,
    ninthCategoryRowCount,
    ninthN0CategoryRow,
    ninthLastNCategoryRow,
    ninthM0CategoryRow,
    ninthCategoryRowCount,
    ninthN0CategoryRow,
    ninthM0CategoryRow,
    ninthM1bCategoryRow,
    ninthStageSources,
    ninthStageRowCount,
    ninthLastM0StageRow,
    // 14 pixels a row, the label font's height: 43 rows fit in the window
    // the 8th's 35 fill.
    10,
    14,
    &ninthN2Stations,
};

const Edition* editionNumbered(uint32_t number) {
    if (number == 8) return &eighthEdition;
    if (number == 9) return &ninthEdition;
    return NULL;
}

const Edition& otherEdition(const Edition& edition) {
    return edition.number == 9 ? eighthEdition : ninthEdition;
}

}  // namespace qorvex
