#include "staging/catalogue.h"

namespace qorvex {

const char* const markText = "**";

namespace {

// A descriptor row as the build fills it: its place and its text.
struct DescriptorSource {
    const char* y;
    const char* label;
};

const DescriptorSource sizeSources[sizeRowCount] = {
    {" 70", "充実成分径=0cm かつ 病変全体径≦3cm"},
    {"100", "0cm< 充実成分径≦0.5cm かつ 病変全体径≦3cm"},
    {"130", "     充実成分径≦1cm"},
    {"150", "1cm< 充実成分径≦2cm"},
    {"170", "2cm< 充実成分径≦3cm"},
    {"200", "3cm< 充実成分径≦4cm"},
    {"220", "4cm< 充実成分径≦5cm"},
    {"250", "5cm< 充実成分径≦7cm"},
    {"280", "7cm< 充実成分径"},
};

const DescriptorSource tSources[tRowCount] = {
    {" 10", "TX 潜伏癌"},
    {" 40", "Tis 上皮内癌"},
    {" 60", "Tis 上皮内癌；肺野型（充実成分径=0cm かつ 病変全体径≦3cm）"},
    {" 90", "T1mi 微少浸潤性腺癌（0cm< 充実成分径≦0.5cm かつ 病変全体径≦3cm )"},
    {"120", "T1a 充実成分径≦1cm でかつ Tis,T1miに相当しない"},
    {"160", "T2 主気管支浸潤"},
    {"180", "T4 気管への浸潤"},
    {"200", "T4 気管分岐部への浸潤"},
    {"230", "T2 肺門まで連続する無気肺"},
    {"250", "T2 肺門まで連続する閉塞性肺炎"},
    {"280", "T2 臓側胸膜浸潤"},
    {"300", "T3 壁側胸膜への浸潤"},
    {"330", "T3 胸壁への浸潤"},
    {"360", "T4 縦隔への浸潤"},
    {"160", "T3 横隔神経への浸潤"},
    {"180", "T4 横隔膜への浸潤"},
    {"200", "T4 反回神経への浸潤"},
    {"230", "T3 同一葉内の不連続な副腫瘍結節"},
    {"250", "T4 同側の異なった肺葉内の副腫瘍結節"},
    {"280", "T3 心膜への浸潤"},
    {"300", "T4 心臓への浸潤"},
    {"330", "T4 大血管への浸潤"},
    {"360", "T4 食道への浸潤"},
    {"380", "T4 椎体への浸潤"},
};

struct CategorySource {
    const char* category;
    const char* y;
    const char* codes;
    const char* summary;
};

const CategorySource categorySources[categoryRowCount] = {
    {"TX", " 70", "201,", "潜伏癌"},
    {"Tis", " 90", "202,203", "上皮内癌 ,充実成分径=0cmかつ全体径≦3cm（肺野型）"},
    {"T1", "120", "103,104,105", "充実成分径≦3cm"},
    {"T1mi", "140", "204", "微少浸潤性腺癌 ,0<充実成分径≦0.5cmかつ全体径≦3cm"},
    {"T1a", "160", "205", "　　充実成分径≦1cm"},
    {"T1b", "180", "104", "1cm<充実成分径≦2cm"},
    {"T1c", "200", "105", "2cm<充実成分径≦3cm"},
    {"T2", "230", "106,107,206,209,210,211", "3cm<充実成分径≦5cm ,主気管支、臓側胸膜、無気肺、閉塞性肺炎"},
    {"T2a", "250", "106", "3cm<充実成分径≦4cm"},
    {"T2b", "270", "107", "4cm<充実成分径≦5cm"},
    {"T3", "300", "108,212,213,215,218,220",
     "5cm<充実成分径≦7cm ,壁側胸膜、胸壁、横隔神経、心膜、同一葉内の不連続な副腫瘍結節"},
    {"T4", "320", "109,207,208,214,216,217,219,221,222,223,224",
     "7cm<充実成分径 "
     ",横隔膜、縦隔、心臓、大血管、気管、反回神経、食道、椎体、気管分岐部、同側の異なった肺葉内の副腫瘍結節"},
    {"N0", "350", "302", "N0"},
    {"N1", "370", "303,304,306", "同側の気管支周囲、同側肺門、肺内リンパ節"},
    {"N2", "390", "305,308", "同側縦隔,気管分岐下リンパ節"},
    {"N3", "410", "307,309,310,311", "対側縦隔,対側肺門,前斜角筋,鎖骨上窩リンパ節転移"},
    {"M0", "440", "401", "M0"},
    {"M1a", "460", "402,403,404,405,406", "対側肺内の副腫瘍結節、胸膜結節、心膜の結節、悪性胸水、悪性心嚢水"},
    {"M1b", "480", "407", "肺以外の一臓器への単発遠隔転移"},
    {"M1c", "500", "408,409", "肺以外の一臓器,肺以外の多臓器への多発遠隔転移"},
};

const DescriptorSource nSources[nRowCount] = {
    {" 20", "NX 所属リンパ節評価不能"},
    {" 50", "N0 所属リンパ節転移なし"},
    {" 80", "N1 同側の気管支周囲"},
    {"110", "N1 同側の肺内"},
    {"140", "N2 気管分岐下"},
    {"170", "N1 同側の肺門"},
    {"190", "N3 対側の肺門"},
    {"220", "N2 同側の縦隔"},
    {"240", "N3 対側の縦隔"},
    {"270", "N3 前斜角筋"},
    {"290", "N3 鎖骨上窩"},
};

const DescriptorSource mSources[mRowCount] = {
    {" 20", "M0  遠隔転移なし"},
    {" 60", "M1a 対側肺内の副腫瘍結節"},
    {" 90", "  _  胸膜の結節"},
    {"120", "  _  心膜の結節"},
    {"150", "  _  悪性胸水(同側・対側)"},
    {"180", "  _  悪性心嚢水"},
    {"220", "M1b 肺以外の一臓器への単発遠隔転移"},
    {"260", "M1c 肺以外の一臓器への多発遠隔転移"},
    {"290", "  _  肺以外の多臓器への多発遠隔転移"},
};

// The T, N and stage label of every stage row.
struct StageSource {
    const char* t;
    const char* n;
    const char* stage;
};

const StageSource stageSources[stageRowCount] = {
    {"TX", "N0", "潜伏癌"},   {"Tis", "N0", "　０期"},  {"T1", "N0", "ⅠＡ期"},    {"T1mi", "N0", "　ⅠA1期"},
    {"T1a", "N0", "　ⅠA1期"}, {"T1b", "N0", "　ⅠA2期"}, {"T1c", "N0", "　ⅠA3期"}, {"T2a", "N0", "ⅠＢ期"},
    {"T2b", "N0", "ⅡＡ期"},   {"T1a", "N1", "ⅡＢ期"},   {"T1b", "N1", "ⅡＢ期"},   {"T1c", "N1", "ⅡＢ期"},
    {"T2a", "N1", "ⅡＢ期"},   {"T2b", "N1", "ⅡＢ期"},   {"T3", "N0", "ⅡＢ期"},    {"T1a", "N2", "ⅢＡ期"},
    {"T1b", "N2", "ⅢＡ期"},   {"T1c", "N2", "ⅢＡ期"},   {"T2a", "N2", "ⅢＡ期"},   {"T2b", "N2", "ⅢＡ期"},
    {"T3", "N1", "ⅢＡ期"},    {"T4", "N0", "ⅢＡ期"},    {"T4", "N1", "ⅢＡ期"},    {"T1a", "N3", "ⅢＢ期"},
    {"T1b", "N3", "ⅢＢ期"},   {"T1c", "N3", "ⅢＢ期"},   {"T2a", "N3", "ⅢＢ期"},   {"T2b", "N3", "ⅢＢ期"},
    {"T3", "N2", "ⅢＢ期"},    {"T4", "N2", "ⅢＢ期"},    {"T3", "N3", "ⅢＣ期"},    {"T4", "N3", "ⅢＣ期"},
    {"AnyT", "AnyN", "ⅣA期"}, {"AnyT", "AnyN", "ⅣA期"}, {"AnyT", "AnyN", "ⅣB期"},
};

// The M cells of the rows from firstM1StageRow on.
const char* const m1Categories[] = {"M1a", "M1b", "M1c"};

// The DescriptorCode's hundreds.
enum DescriptorGroup { SizeGroup = 1, TGroup = 2, NGroup = 3, MGroup = 4 };

// Rows 1..count of a descriptor table: place and label first, then the code
// (100 x group + row, written as plain digits) and the flag "0".
void fillDescriptorRows(DescriptorRow* rows, const DescriptorSource* sources, int count,
                        DescriptorGroup group) {
    for (int row = 1; row <= count; row++) {
        rows[row].y = sources[row - 1].y;
        rows[row].label = sources[row - 1].label;
    }
    for (int row = 1; row <= count; row++) {
        rows[row].code = numberToText(100 * group + row);
        setTickedRow(rows[row], false);
    }
}

void fillCategoryRows(CategoryRow* rows) {
    for (int row = 1; row <= categoryRowCount; row++) {
        rows[row].y = categorySources[row - 1].y;
        rows[row].summary = categorySources[row - 1].summary;
    }
    for (int row = 1; row <= categoryRowCount; row++) {
        rows[row].category = categorySources[row - 1].category;
        rows[row].codes = categorySources[row - 1].codes;
    }
}

void fillStageRows(StageRow* rows) {
    for (int row = 1; row <= stageRowCount; row++) {
        rows[row].t = stageSources[row - 1].t;
        rows[row].n = stageSources[row - 1].n;
        rows[row].stage = stageSources[row - 1].stage;
    }
    for (int row = 1; row <= lastM0StageRow; row++) rows[row].m = "M0";
    for (int row = firstM1StageRow; row <= stageRowCount; row++)
        rows[row].m = m1Categories[row - firstM1StageRow];
}

}  // namespace

void BuildCatalogue(Staging& staging) {
    staging = Staging();
    DescriptorCatalogue& catalogue = staging.catalogue;
    fillDescriptorRows(catalogue.sizeRows, sizeSources, sizeRowCount, SizeGroup);
    fillDescriptorRows(catalogue.tRows, tSources, tRowCount, TGroup);
    fillCategoryRows(staging.categoryTable.categoryRows);
    fillDescriptorRows(catalogue.nRows, nSources, nRowCount, NGroup);
    setTickedRow(catalogue.nRows[n0Row], true);
    staging.state.n0InForce = true;
    fillDescriptorRows(catalogue.mRows, mSources, mRowCount, MGroup);
    setTickedRow(catalogue.mRows[m0Row], true);
    staging.state.m0InForce = true;
    fillStageRows(staging.stageTable.stageRows);
}

bool isTickedRow(const DescriptorRow& row) {
    return textEquals(row.flag, "1");
}

void setTickedRow(DescriptorRow& row, bool ticked) {
    row.flag = ticked ? "1" : "0";
}

bool belongsToCategory(const DescriptorRow& row, const CategoryRow& category) {
    return findText(1, category.codes, row.code) >= 1;
}

int rowPosition(const Text& y) {
    return (int)textToNumber(y);
}

}  // namespace qorvex
