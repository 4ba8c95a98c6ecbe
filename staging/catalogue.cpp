/*
 * Holds the fixed tables of size rows, T rows and T category rows, and fills the case record from
 * them and from an edition's N, M and stage tables. BuildCatalogue resets the record and runs the
 * fill helpers. These copy by position, so the order of each source table decides the row numbers
 * that the rest of the program uses. The lookups below it read the edition, the static tables or
 * the state passed to them and change nothing. Row numbers start at 1, which leaves 0 free to mean
 * no row.
 */
#include "staging/catalogue.h"

#include <algorithm>

namespace qorvex {

// The header's extern declaration gives this constant external linkage; without it a const at
// namespace scope would be private to this file and other users of the mark would not link.
const char* const markText = "**";

namespace {

// The first two rows stand in no T category's code list: Tis and T1mi are reached through
// pulmonaryTisRow and t1miRow of the T table. The first band counts for T1 alone, as T1a is
// reached through t1aRow.
constexpr DescriptorSource sizeSources[] = {
    {pulmonaryTisSizeRow, "充実成分径=0cm かつ 病変全体径≦3cm"},
    {t1miSizeRow, "0cm< 充実成分径≦0.5cm かつ 病変全体径≦3cm"},
    {firstBandSizeRow, "     充実成分径≦1cm"},
    {oneToTwoCmSizeRow, "1cm< 充実成分径≦2cm"},
    {twoToThreeCmSizeRow, "2cm< 充実成分径≦3cm"},
    {threeToFourCmSizeRow, "3cm< 充実成分径≦4cm"},
    {fourToFiveCmSizeRow, "4cm< 充実成分径≦5cm"},
    {fiveToSevenCmSizeRow, "5cm< 充実成分径≦7cm"},
    {aboveSevenCmSizeRow, "7cm< 充実成分径"},
};

constexpr DescriptorSource tSources[] = {
    {txRow, "TX 潜伏癌"},
    {tisRow, "Tis 上皮内癌"},
    {pulmonaryTisRow, "Tis 上皮内癌；肺野型（充実成分径=0cm かつ 病変全体径≦3cm）"},
    {t1miRow, "T1mi 微少浸潤性腺癌（0cm< 充実成分径≦0.5cm かつ 病変全体径≦3cm )"},
    {t1aRow, "T1a 充実成分径≦1cm でかつ Tis,T1miに相当しない"},
    {t2MainBronchusRow, "T2 主気管支浸潤"},
    {t4TracheaRow, "T4 気管への浸潤"},
    {t4CarinaRow, "T4 気管分岐部への浸潤"},
    {t2AtelectasisRow, "T2 肺門まで連続する無気肺"},
    {t2ObstructivePneumonitisRow, "T2 肺門まで連続する閉塞性肺炎"},
    {t2VisceralPleuraRow, "T2 臓側胸膜浸潤"},
    {t3ParietalPleuraRow, "T3 壁側胸膜への浸潤"},
    {t3ChestWallRow, "T3 胸壁への浸潤"},
    {t4MediastinumRow, "T4 縦隔への浸潤"},
    {t3PhrenicNerveRow, "T3 横隔神経への浸潤"},
    {t4DiaphragmRow, "T4 横隔膜への浸潤"},
    {t4RecurrentLaryngealNerveRow, "T4 反回神経への浸潤"},
    {t3SameLobeNoduleRow, "T3 同一葉内の不連続な副腫瘍結節"},
    {t4OtherIpsilateralLobeNoduleRow, "T4 同側の異なった肺葉内の副腫瘍結節"},
    {t3PericardiumRow, "T3 心膜への浸潤"},
    {t4HeartRow, "T4 心臓への浸潤"},
    {t4GreatVesselsRow, "T4 大血管への浸潤"},
    {t4OesophagusRow, "T4 食道への浸潤"},
    {t4VertebralBodyRow, "T4 椎体への浸潤"},
};

// The fill goes by position and ignores the row name in each source, so an entry out of enum order
// would put a label under another descriptor's code.
static_assert(rowsOf(sizeSources) == sizeRowCount && namedInPlace(sizeSources), "size rows");
static_assert(rowsOf(tSources) == tRowCount && namedInPlace(tSources), "T rows");

// The T category rows, the same in every edition; the edition's N and M
// category rows follow them.
constexpr CategorySource tCategorySources[] = {
    {txCategoryRow, "TX", {tCode(txRow)}, "潜伏癌"},
    {tisCategoryRow,
     "Tis",
     {tCode(tisRow), tCode(pulmonaryTisRow)},
     "上皮内癌 ,充実成分径=0cmかつ全体径≦3cm（肺野型）"},
    {t1CategoryRow,
     "T1",
     {sizeCode(firstBandSizeRow), sizeCode(oneToTwoCmSizeRow), sizeCode(twoToThreeCmSizeRow)},
     "充実成分径≦3cm"},
    {t1miCategoryRow, "T1mi", {tCode(t1miRow)}, "微少浸潤性腺癌 ,0<充実成分径≦0.5cmかつ全体径≦3cm"},
    {t1aCategoryRow, "T1a", {tCode(t1aRow)}, "　　充実成分径≦1cm"},
    {t1bCategoryRow, "T1b", {sizeCode(oneToTwoCmSizeRow)}, "1cm<充実成分径≦2cm"},
    {t1cCategoryRow, "T1c", {sizeCode(twoToThreeCmSizeRow)}, "2cm<充実成分径≦3cm"},
    {t2CategoryRow,
     "T2",
     {sizeCode(threeToFourCmSizeRow), sizeCode(fourToFiveCmSizeRow), tCode(t2MainBronchusRow),
      tCode(t2AtelectasisRow), tCode(t2ObstructivePneumonitisRow), tCode(t2VisceralPleuraRow)},
     "3cm<充実成分径≦5cm ,主気管支、臓側胸膜、無気肺、閉塞性肺炎"},
    {t2aCategoryRow, "T2a", {sizeCode(threeToFourCmSizeRow)}, "3cm<充実成分径≦4cm"},
    {t2bCategoryRow, "T2b", {sizeCode(fourToFiveCmSizeRow)}, "4cm<充実成分径≦5cm"},
    {t3CategoryRow,
     "T3",
     {sizeCode(fiveToSevenCmSizeRow), tCode(t3ParietalPleuraRow), tCode(t3ChestWallRow),
      tCode(t3PhrenicNerveRow), tCode(t3SameLobeNoduleRow), tCode(t3PericardiumRow)},
     "5cm<充実成分径≦7cm ,壁側胸膜、胸壁、横隔神経、心膜、同一葉内の不連続な副腫瘍結節"},
    {t4CategoryRow,
     "T4",
     {sizeCode(aboveSevenCmSizeRow), tCode(t4TracheaRow), tCode(t4CarinaRow), tCode(t4MediastinumRow),
      tCode(t4DiaphragmRow), tCode(t4RecurrentLaryngealNerveRow), tCode(t4OtherIpsilateralLobeNoduleRow),
      tCode(t4HeartRow), tCode(t4GreatVesselsRow), tCode(t4OesophagusRow), tCode(t4VertebralBodyRow)},
     "7cm<充実成分径 "
     ",横隔膜、縦隔、心臓、大血管、気管、反回神経、食道、椎体、気管分岐部、同側の異なった肺葉内の副腫瘍結節"},
};

// The row count can be compared with lastTCategoryRow because the T category rows start at 1.
static_assert(rowsOf(tCategorySources) == lastTCategoryRow &&
                  namedInPlace(tCategorySources, firstTCategoryRow),
              "T category rows");

// What the stage window shows in a cell that matches any category.
const char* const anyTText = "AnyT";
const char* const anyNText = "AnyN";

// Rows 1..count of a descriptor table, unticked, coded 100 x group + row;
// from DescriptorSource or NSource rows, the label alone.
template <typename Source>
void fillDescriptorRows(DescriptorRow* rows, const Source* sources, int count, DescriptorGroup group) {
    for (int row = 1; row <= count; row++) {
        // Rows count from 1 and sources from 0: row 4 takes sources[3], and row 0 keeps its
        // constructor values.
        rows[row].label = sources[row - 1].label;
        rows[row].code = descriptorCode(group, row);
        rows[row].ticked = false;
    }
}

// count rows from row `first` on, the first source filling row `first`.
void fillCategoryRows(CategoryRow* rows, int first, const CategorySource* sources, int count) {
    // Ticks and marks are not touched here; they are false because BuildCatalogue fills a freshly
    // constructed record.
    for (int row = first; row < first + count; row++) {
        const CategorySource& source = sources[row - first];
        rows[row].category = source.category;
        rows[row].summary = source.summary;
        rows[row].codes.clear();
        // A shorter list ends at its first 0, since the entries left out of an initialiser are
        // zero. A full list has no such end, so the bound must be tested before the entry is read.
        for (int i = 0; i < maxCategoryCodeCount && source.codes[i] != 0; i++)
            rows[row].codes.push_back(source.codes[i]);
    }
}

// The t, n and m cells are copied as numbers, either category rows of this same edition or
// anyCategory, so they have meaning only together with staging.edition.
void fillStageRows(StageRow* rows, const Edition& edition) {
    for (int row = 1; row <= edition.stageRowCount; row++) {
        const StageSource& source = edition.stageSources[row - 1];
        rows[row].t = source.t;
        rows[row].n = source.n;
        rows[row].m = source.m;
        rows[row].stage = source.stage;
    }
}

}  // namespace

// The edition pointer is valid from construction on, but the tables stay empty until
// BuildCatalogue fills them.
Staging::Staging() : edition(&eighthEdition) {}

// Only the address of the edition is kept, so the edition must outlive the record or its next
// build.
void BuildCatalogue(Staging& staging, const Edition& edition) {
    // The list is moved out before the assignment below, which would otherwise replace it with an
    // empty one.
    std::vector<Text> undeletedResultFiles;
    undeletedResultFiles.swap(staging.undeletedResultFiles);
    // Clears ticks, marks, diameters, the stage match and the caller's texts in one step, so a
    // field added to the record is reset too if its constructor sets it.
    staging = Staging();
    staging.undeletedResultFiles.swap(undeletedResultFiles);
    staging.edition = &edition;
    DescriptorCatalogue& catalogue = staging.catalogue;
    fillDescriptorRows(catalogue.sizeRows, sizeSources, sizeRowCount, SizeGroup);
    fillDescriptorRows(catalogue.tRows, tSources, tRowCount, TGroup);
    CategoryRow* categoryRows = staging.categoryTable.categoryRows;
    fillCategoryRows(categoryRows, firstTCategoryRow, tCategorySources, lastTCategoryRow);
    // The edition's rows continue after the 12 T rows: its first source fills row 13, and the
    // count passed leaves those 12 out of the edition's total.
    fillCategoryRows(categoryRows, lastTCategoryRow + 1, edition.nmCategorySources,
                     edition.categoryRowCount - lastTCategoryRow);
    fillDescriptorRows(catalogue.nRows, edition.nSources, edition.nRowCount, NGroup);
    // Must follow the fill, which unticks every row. The tick and its in-force flag are set
    // together so that the table and the state agree; the same holds for M0 below.
    catalogue.nRows[edition.n0Row].ticked = true;
    staging.state.n0InForce = true;
    fillDescriptorRows(catalogue.mRows, edition.mSources, edition.mRowCount, MGroup);
    catalogue.mRows[edition.m0Row].ticked = true;
    staging.state.m0InForce = true;
    fillStageRows(staging.stageTable.stageRows, edition);
}

// Reads the source tables, not a built record, so it works before BuildCatalogue. The pointer
// returned belongs to those tables and is not to be freed.
const char* categoryOfRow(const Edition& edition, int row) {
    if (row >= firstTCategoryRow && row <= lastTCategoryRow)
        return tCategorySources[row - firstTCategoryRow].category;
    // Row 13 is the edition's source 0, the same offset that BuildCatalogue uses to fill the rows.
    if (row > lastTCategoryRow && row <= edition.categoryRowCount)
        return edition.nmCategorySources[row - lastTCategoryRow - 1].category;
    return "";
}

// Scans T, N and M rows alike and returns the first whose name is equal; the group is not checked,
// so a caller that needs a T row must test the range itself.
int categoryRowNamed(const Edition& edition, const Text& category) {
    for (int row = firstTCategoryRow; row <= edition.categoryRowCount; row++)
        if (category == categoryOfRow(edition, row)) return row;
    return 0;
}

// The tCell flag matters for anyCategory alone; any other value is looked up as a row, and one
// outside the edition's rows gives an empty cell.
Text stageCellText(const Edition& edition, int categoryRow, bool tCell) {
    if (categoryRow == anyCategory) return tCell ? anyTText : anyNText;
    return categoryOfRow(edition, categoryRow);
}

// A row can belong to several categories: the 1 to 2 cm size row is in the lists of both T1 and
// T1b. An unfilled row has code 0, which the fill never puts in a list.
bool belongsToCategory(const DescriptorRow& row, const CategoryRow& category) {
    return std::find(category.codes.begin(), category.codes.end(), row.code) != category.codes.end();
}

// The flag decides, not the value: a given diameter of 0 is still turned into text, while an
// absent one, also held as 0, gives an empty text.
Text solidSizeText(const StagingState& state) {
    return state.solidSizeGiven ? numberToText(state.solidSizeMm) : Text();
}

Text wholeSizeText(const StagingState& state) {
    return state.wholeSizeGiven ? numberToText(state.wholeSizeMm) : Text();
}

// Compares the letters as text, since two equal literals may have different addresses. With
// duplicates the earliest entry wins. A switch given with an empty value cannot be told from one
// not given.
Text callerText(const std::vector<CallerText>& texts, const char* switchLetters) {
    for (size_t i = 0; i < texts.size(); i++)
        if (Text(texts[i].switchLetters) == switchLetters) return texts[i].value;
    return Text();
}

Text callerText(const StagingState& state, const char* switchLetters) {
    return callerText(state.callerTexts, switchLetters);
}

Text caseIdOf(const StagingState& state) {
    return callerText(state, caseIdSwitchLetters);
}

Text resultFilePathOf(const StagingState& state) {
    return callerText(state, resultFileSwitchLetters);
}

// Row 0 of the stage table is never filled, so it serves as the value for no match.
bool stageFound(const StagingState& state) {
    return state.stageMatch.foundRow != 0;
}

}  // namespace qorvex
