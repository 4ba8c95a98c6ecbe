#include "staging/catalogue.h"

#include <algorithm>

namespace qorvex {

const char* const markText = "**";

namespace {

const DescriptorSource sizeSources[sizeRowCount] = {
    {70, "充実成分径=0cm かつ 病変全体径≦3cm"},
    {100, "0cm< 充実成分径≦0.5cm かつ 病変全体径≦3cm"},
    {130, "     充実成分径≦1cm"},
    {150, "1cm< 充実成分径≦2cm"},
    {170, "2cm< 充実成分径≦3cm"},
    {200, "3cm< 充実成分径≦4cm"},
    {220, "4cm< 充実成分径≦5cm"},
    {250, "5cm< 充実成分径≦7cm"},
    {280, "7cm< 充実成分径"},
};

const DescriptorSource tSources[tRowCount] = {
    {10, "TX 潜伏癌"},
    {40, "Tis 上皮内癌"},
    {60, "Tis 上皮内癌；肺野型（充実成分径=0cm かつ 病変全体径≦3cm）"},
    {90, "T1mi 微少浸潤性腺癌（0cm< 充実成分径≦0.5cm かつ 病変全体径≦3cm )"},
    {120, "T1a 充実成分径≦1cm でかつ Tis,T1miに相当しない"},
    {160, "T2 主気管支浸潤"},
    {180, "T4 気管への浸潤"},
    {200, "T4 気管分岐部への浸潤"},
    {230, "T2 肺門まで連続する無気肺"},
    {250, "T2 肺門まで連続する閉塞性肺炎"},
    {280, "T2 臓側胸膜浸潤"},
    {300, "T3 壁側胸膜への浸潤"},
    {330, "T3 胸壁への浸潤"},
    {360, "T4 縦隔への浸潤"},
    {160, "T3 横隔神経への浸潤"},
    {180, "T4 横隔膜への浸潤"},
    {200, "T4 反回神経への浸潤"},
    {230, "T3 同一葉内の不連続な副腫瘍結節"},
    {250, "T4 同側の異なった肺葉内の副腫瘍結節"},
    {280, "T3 心膜への浸潤"},
    {300, "T4 心臓への浸潤"},
    {330, "T4 大血管への浸潤"},
    {360, "T4 食道への浸潤"},
    {380, "T4 椎体への浸潤"},
};

// The T category rows, the same in every edition; the edition's N and M
// category rows follow them.
const CategorySource tCategorySources[lastTCategoryRow] = {
    {"TX", 70, {201}, "潜伏癌"},
    {"Tis", 90, {202, 203}, "上皮内癌 ,充実成分径=0cmかつ全体径≦3cm（肺野型）"},
    {"T1", 120, {103, 104, 105}, "充実成分径≦3cm"},
    {"T1mi", 140, {204}, "微少浸潤性腺癌 ,0<充実成分径≦0.5cmかつ全体径≦3cm"},
    {"T1a", 160, {205}, "　　充実成分径≦1cm"},
    {"T1b", 180, {104}, "1cm<充実成分径≦2cm"},
    {"T1c", 200, {105}, "2cm<充実成分径≦3cm"},
    {"T2", 230, {106, 107, 206, 209, 210, 211}, "3cm<充実成分径≦5cm ,主気管支、臓側胸膜、無気肺、閉塞性肺炎"},
    {"T2a", 250, {106}, "3cm<充実成分径≦4cm"},
    {"T2b", 270, {107}, "4cm<充実成分径≦5cm"},
    {"T3",
     300,
     {108, 212, 213, 215, 218, 220},
     "5cm<充実成分径≦7cm ,壁側胸膜、胸壁、横隔神経、心膜、同一葉内の不連続な副腫瘍結節"},
    {"T4",
     320,
     {109, 207, 208, 214, 216, 217, 219, 221, 222, 223, 224},
     "7cm<充実成分径 "
     ",横隔膜、縦隔、心臓、大血管、気管、反回神経、食道、椎体、気管分岐部、同側の異なった肺葉内の副腫瘍結節"},
};

// The DescriptorCode's hundreds.
enum DescriptorGroup { SizeGroup = 1, TGroup = 2, NGroup = 3, MGroup = 4 };

// Rows 1..count of a descriptor table, unticked, coded 100 x group + row.
void fillDescriptorRows(DescriptorRow* rows, const DescriptorSource* sources, int count,
                        DescriptorGroup group) {
    for (int row = 1; row <= count; row++) {
        rows[row].y = sources[row - 1].y;
        rows[row].label = sources[row - 1].label;
        rows[row].code = 100 * group + row;
        rows[row].ticked = false;
    }
}

// count rows from row `first` on, the first source filling row `first`.
void fillCategoryRows(CategoryRow* rows, int first, const CategorySource* sources, int count) {
    for (int row = first; row < first + count; row++) {
        const CategorySource& source = sources[row - first];
        rows[row].category = source.category;
        rows[row].y = source.y;
        rows[row].summary = source.summary;
        rows[row].codes.clear();
        for (int i = 0; i < maxCategoryCodeCount && source.codes[i] != 0; i++)
            rows[row].codes.push_back(source.codes[i]);
    }
}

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

Staging::Staging() : edition(&eighthEdition) {}

void BuildCatalogue(Staging& staging, const Edition& edition) {
    staging = Staging();
    staging.edition = &edition;
    DescriptorCatalogue& catalogue = staging.catalogue;
    fillDescriptorRows(catalogue.sizeRows, sizeSources, sizeRowCount, SizeGroup);
    fillDescriptorRows(catalogue.tRows, tSources, tRowCount, TGroup);
    CategoryRow* categoryRows = staging.categoryTable.categoryRows;
    fillCategoryRows(categoryRows, firstTCategoryRow, tCategorySources, lastTCategoryRow);
    fillCategoryRows(categoryRows, lastTCategoryRow + 1, edition.nmCategorySources,
                     edition.categoryRowCount - lastTCategoryRow);
    fillDescriptorRows(catalogue.nRows, edition.nSources, edition.nRowCount, NGroup);
    catalogue.nRows[n0Row].ticked = true;
    staging.state.n0InForce = true;
    fillDescriptorRows(catalogue.mRows, edition.mSources, edition.mRowCount, MGroup);
    catalogue.mRows[m0Row].ticked = true;
    staging.state.m0InForce = true;
    fillStageRows(staging.stageTable.stageRows, edition);
}

const char* categoryOfRow(const Edition& edition, int row) {
    if (row >= firstTCategoryRow && row <= lastTCategoryRow)
        return tCategorySources[row - firstTCategoryRow].category;
    if (row > lastTCategoryRow && row <= edition.categoryRowCount)
        return edition.nmCategorySources[row - lastTCategoryRow - 1].category;
    return "";
}

bool belongsToCategory(const DescriptorRow& row, const CategoryRow& category) {
    return std::find(category.codes.begin(), category.codes.end(), row.code) != category.codes.end();
}

bool stageFound(const StagingState& state) {
    return state.stageMatch.foundRow != 0;
}

}  // namespace qorvex
