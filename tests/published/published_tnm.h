// The published TNM classification of lung cancer, 8th and 9th editions
// (UICC and IASLC), in the Japanese wording of 肺癌取扱い規約, written out by
// hand once for every test: the native tests, the fuzz oracles and the
// end-to-end driver all read it, never the tables they test. Per edition:
// the descriptor labels of the four panes, the category rows with their
// summaries and the stage table, each row by row in its published order.
// Plain constant data, so that GCC, clang and MinGW all build it alike.
#pragma once

#include <cstring>
#include <string>

namespace qorvex {

// Size rows 1..9, the same in both editions. Row 3 begins with five ASCII
// spaces.
const char* const publishedSizeLabels[] = {
    "充実成分径=0cm かつ 病変全体径≦3cm",
    "0cm< 充実成分径≦0.5cm かつ 病変全体径≦3cm",
    "     充実成分径≦1cm",
    "1cm< 充実成分径≦2cm",
    "2cm< 充実成分径≦3cm",
    "3cm< 充実成分径≦4cm",
    "4cm< 充実成分径≦5cm",
    "5cm< 充実成分径≦7cm",
    "7cm< 充実成分径",
};

// T rows 1..24, the same in both editions: rows 1..14 in the left column,
// 15..24 in the right.
const char* const publishedTLabels[] = {
    "TX 潜伏癌",
    "Tis 上皮内癌",
    "Tis 上皮内癌；肺野型（充実成分径=0cm かつ 病変全体径≦3cm）",
    "T1mi 微少浸潤性腺癌（0cm< 充実成分径≦0.5cm かつ 病変全体径≦3cm )",
    "T1a 充実成分径≦1cm でかつ Tis,T1miに相当しない",
    "T2 主気管支浸潤",
    "T4 気管への浸潤",
    "T4 気管分岐部への浸潤",
    "T2 肺門まで連続する無気肺",
    "T2 肺門まで連続する閉塞性肺炎",
    "T2 臓側胸膜浸潤",
    "T3 壁側胸膜への浸潤",
    "T3 胸壁への浸潤",
    "T4 縦隔への浸潤",
    "T3 横隔神経への浸潤",
    "T4 横隔膜への浸潤",
    "T4 反回神経への浸潤",
    "T3 同一葉内の不連続な副腫瘍結節",
    "T4 同側の異なった肺葉内の副腫瘍結節",
    "T3 心膜への浸潤",
    "T4 心臓への浸潤",
    "T4 大血管への浸潤",
    "T4 食道への浸潤",
    "T4 椎体への浸潤",
};

// N rows of the 8th edition, 1..11.
const char* const publishedEighthNLabels[] = {
    "NX 所属リンパ節評価不能",
    "N0 所属リンパ節転移なし",
    "N1 同側の気管支周囲",
    "N1 同側の肺内",
    "N2 気管分岐下",
    "N1 同側の肺門",
    "N3 対側の肺門",
    "N2 同側の縦隔",
    "N3 対側の縦隔",
    "N3 前斜角筋",
    "N3 鎖骨上窩",
};

// N rows of the 9th edition, 1..12: the mediastinal row counts its stations
// and a row for several stations follows it.
const char* const publishedNinthNLabels[] = {
    "NX 所属リンパ節評価不能",
    "N0 所属リンパ節転移なし",
    "N1 同側の気管支周囲",
    "N1 同側の肺内",
    "N2 気管分岐下",
    "N1 同側の肺門",
    "N3 対側の肺門",
    "N2 同側の縦隔（1ステーション）",
    "N2 同側の縦隔（複数ステーション）",
    "N3 対側の縦隔",
    "N3 前斜角筋",
    "N3 鎖骨上窩",
};

// M rows of the 8th edition, 1..9. M0 has two spaces after its name; the
// rows under M1a and the last one begin with two spaces, "_" and two more.
const char* const publishedEighthMLabels[] = {
    "M0  遠隔転移なし",
    "M1a 対側肺内の副腫瘍結節",
    "  _  胸膜の結節",
    "  _  心膜の結節",
    "  _  悪性胸水(同側・対側)",
    "  _  悪性心嚢水",
    "M1b 肺以外の一臓器への単発遠隔転移",
    "M1c 肺以外の一臓器への多発遠隔転移",
    "  _  肺以外の多臓器への多発遠隔転移",
};

// M rows of the 9th edition, 1..9: extrathoracic metastasis, M1c split.
const char* const publishedNinthMLabels[] = {
    "M0  遠隔転移なし",
    "M1a 対側肺内の副腫瘍結節",
    "  _  胸膜の結節",
    "  _  心膜の結節",
    "  _  悪性胸水(同側・対側)",
    "  _  悪性心嚢水",
    "M1b 胸腔外の一臓器への単発遠隔転移",
    "M1c1 胸腔外の一臓器への多発遠隔転移",
    "M1c2 胸腔外の多臓器への多発遠隔転移",
};

// A category row of the main window: its name and the summary beside its box.
struct PublishedCategoryRow {
    const char* category;
    const char* summary;
};

// The 8th edition's 20 category rows, TX to M1c. T1a's summary begins with
// two ideographic spaces.
const PublishedCategoryRow publishedEighthCategoryRows[] = {
    {"TX", "潜伏癌"},
    {"Tis", "上皮内癌 ,充実成分径=0cmかつ全体径≦3cm（肺野型）"},
    {"T1", "充実成分径≦3cm"},
    {"T1mi", "微少浸潤性腺癌 ,0<充実成分径≦0.5cmかつ全体径≦3cm"},
    {"T1a", "　　充実成分径≦1cm"},
    {"T1b", "1cm<充実成分径≦2cm"},
    {"T1c", "2cm<充実成分径≦3cm"},
    {"T2", "3cm<充実成分径≦5cm ,主気管支、臓側胸膜、無気肺、閉塞性肺炎"},
    {"T2a", "3cm<充実成分径≦4cm"},
    {"T2b", "4cm<充実成分径≦5cm"},
    {"T3", "5cm<充実成分径≦7cm ,壁側胸膜、胸壁、横隔神経、心膜、同一葉内の不連続な副腫瘍結節"},
    {"T4",
     "7cm<充実成分径 ,横隔膜、縦隔、心臓、大血管、気管、反回神経、食道、椎体、気管分岐部、"
     "同側の異なった肺葉内の副腫瘍結節"},
    {"N0", "N0"},
    {"N1", "同側の気管支周囲、同側肺門、肺内リンパ節"},
    {"N2", "同側縦隔,気管分岐下リンパ節"},
    {"N3", "対側縦隔,対側肺門,前斜角筋,鎖骨上窩リンパ節転移"},
    {"M0", "M0"},
    {"M1a", "対側肺内の副腫瘍結節、胸膜結節、心膜の結節、悪性胸水、悪性心嚢水"},
    {"M1b", "肺以外の一臓器への単発遠隔転移"},
    {"M1c", "肺以外の一臓器,肺以外の多臓器への多発遠隔転移"},
};

// The 9th edition's 22 category rows, TX to M1c2: the 8th's T rows, N2 and
// M1c split, the M rows extrathoracic.
const PublishedCategoryRow publishedNinthCategoryRows[] = {
    {"TX", "潜伏癌"},
    {"Tis", "上皮内癌 ,充実成分径=0cmかつ全体径≦3cm（肺野型）"},
    {"T1", "充実成分径≦3cm"},
    {"T1mi", "微少浸潤性腺癌 ,0<充実成分径≦0.5cmかつ全体径≦3cm"},
    {"T1a", "　　充実成分径≦1cm"},
    {"T1b", "1cm<充実成分径≦2cm"},
    {"T1c", "2cm<充実成分径≦3cm"},
    {"T2", "3cm<充実成分径≦5cm ,主気管支、臓側胸膜、無気肺、閉塞性肺炎"},
    {"T2a", "3cm<充実成分径≦4cm"},
    {"T2b", "4cm<充実成分径≦5cm"},
    {"T3", "5cm<充実成分径≦7cm ,壁側胸膜、胸壁、横隔神経、心膜、同一葉内の不連続な副腫瘍結節"},
    {"T4",
     "7cm<充実成分径 ,横隔膜、縦隔、心臓、大血管、気管、反回神経、食道、椎体、気管分岐部、"
     "同側の異なった肺葉内の副腫瘍結節"},
    {"N0", "N0"},
    {"N1", "同側の気管支周囲、同側肺門、肺内リンパ節"},
    {"N2a", "同側縦隔,気管分岐下リンパ節（単一ステーション）"},
    {"N2b", "同側縦隔,気管分岐下リンパ節（複数ステーション）"},
    {"N3", "対側縦隔,対側肺門,前斜角筋,鎖骨上窩リンパ節転移"},
    {"M0", "M0"},
    {"M1a", "対側肺内の副腫瘍結節、胸膜結節、心膜の結節、悪性胸水、悪性心嚢水"},
    {"M1b", "胸腔外の一臓器への単発遠隔転移"},
    {"M1c1", "胸腔外の一臓器への多発遠隔転移"},
    {"M1c2", "胸腔外の多臓器への多発遠隔転移"},
};

// A row of an edition's stage table: the stage group's label as the program
// shows it, and the T, N and M categories it holds; "AnyT" and "AnyN" stand
// for every category of their group.
struct PublishedStageRow {
    const char* stage;
    const char* t;
    const char* n;
    const char* m;
};

// The 8th edition's stage table, 35 rows in the published order: the N0
// groups, then each group's rows, the M1 rows last.
const PublishedStageRow publishedEighthStageRows[] = {
    {"潜伏癌", "TX", "N0", "M0"},    {"　０期", "Tis", "N0", "M0"},   {"ⅠＡ期", "T1", "N0", "M0"},
    {"　ⅠA1期", "T1mi", "N0", "M0"}, {"　ⅠA1期", "T1a", "N0", "M0"},  {"　ⅠA2期", "T1b", "N0", "M0"},
    {"　ⅠA3期", "T1c", "N0", "M0"},  {"ⅠＢ期", "T2a", "N0", "M0"},    {"ⅡＡ期", "T2b", "N0", "M0"},
    {"ⅡＢ期", "T1a", "N1", "M0"},    {"ⅡＢ期", "T1b", "N1", "M0"},    {"ⅡＢ期", "T1c", "N1", "M0"},
    {"ⅡＢ期", "T2a", "N1", "M0"},    {"ⅡＢ期", "T2b", "N1", "M0"},    {"ⅡＢ期", "T3", "N0", "M0"},
    {"ⅢＡ期", "T1a", "N2", "M0"},    {"ⅢＡ期", "T1b", "N2", "M0"},    {"ⅢＡ期", "T1c", "N2", "M0"},
    {"ⅢＡ期", "T2a", "N2", "M0"},    {"ⅢＡ期", "T2b", "N2", "M0"},    {"ⅢＡ期", "T3", "N1", "M0"},
    {"ⅢＡ期", "T4", "N0", "M0"},     {"ⅢＡ期", "T4", "N1", "M0"},     {"ⅢＢ期", "T1a", "N3", "M0"},
    {"ⅢＢ期", "T1b", "N3", "M0"},    {"ⅢＢ期", "T1c", "N3", "M0"},    {"ⅢＢ期", "T2a", "N3", "M0"},
    {"ⅢＢ期", "T2b", "N3", "M0"},    {"ⅢＢ期", "T3", "N2", "M0"},     {"ⅢＢ期", "T4", "N2", "M0"},
    {"ⅢＣ期", "T3", "N3", "M0"},     {"ⅢＣ期", "T4", "N3", "M0"},     {"ⅣA期", "AnyT", "AnyN", "M1a"},
    {"ⅣA期", "AnyT", "AnyN", "M1b"}, {"ⅣB期", "AnyT", "AnyN", "M1c"},
};

// The 9th edition's stage table, 43 rows, as the Japan Lung Cancer Society's
// "TNM臨床病期分類（暫定UICC-9版）" lists it: N2 split into N2a and N2b, M1c
// into M1c1 and M1c2.
const PublishedStageRow publishedNinthStageRows[] = {
    {"潜伏癌", "TX", "N0", "M0"},     {"　０期", "Tis", "N0", "M0"},   {"ⅠＡ期", "T1", "N0", "M0"},
    {"　ⅠA1期", "T1mi", "N0", "M0"},  {"　ⅠA1期", "T1a", "N0", "M0"},  {"　ⅠA2期", "T1b", "N0", "M0"},
    {"　ⅠA3期", "T1c", "N0", "M0"},   {"ⅠＢ期", "T2a", "N0", "M0"},    {"ⅡＡ期", "T1a", "N1", "M0"},
    {"ⅡＡ期", "T1b", "N1", "M0"},     {"ⅡＡ期", "T1c", "N1", "M0"},    {"ⅡＡ期", "T2b", "N0", "M0"},
    {"ⅡＢ期", "T1a", "N2a", "M0"},    {"ⅡＢ期", "T1b", "N2a", "M0"},   {"ⅡＢ期", "T1c", "N2a", "M0"},
    {"ⅡＢ期", "T2a", "N1", "M0"},     {"ⅡＢ期", "T2b", "N1", "M0"},    {"ⅡＢ期", "T3", "N0", "M0"},
    {"ⅢＡ期", "T1a", "N2b", "M0"},    {"ⅢＡ期", "T1b", "N2b", "M0"},   {"ⅢＡ期", "T1c", "N2b", "M0"},
    {"ⅢＡ期", "T2a", "N2a", "M0"},    {"ⅢＡ期", "T2b", "N2a", "M0"},   {"ⅢＡ期", "T3", "N1", "M0"},
    {"ⅢＡ期", "T3", "N2a", "M0"},     {"ⅢＡ期", "T4", "N0", "M0"},     {"ⅢＡ期", "T4", "N1", "M0"},
    {"ⅢＢ期", "T1a", "N3", "M0"},     {"ⅢＢ期", "T1b", "N3", "M0"},    {"ⅢＢ期", "T1c", "N3", "M0"},
    {"ⅢＢ期", "T2a", "N2b", "M0"},    {"ⅢＢ期", "T2a", "N3", "M0"},    {"ⅢＢ期", "T2b", "N2b", "M0"},
    {"ⅢＢ期", "T2b", "N3", "M0"},     {"ⅢＢ期", "T3", "N2b", "M0"},    {"ⅢＢ期", "T4", "N2a", "M0"},
    {"ⅢＢ期", "T4", "N2b", "M0"},     {"ⅢＣ期", "T3", "N3", "M0"},     {"ⅢＣ期", "T4", "N3", "M0"},
    {"ⅣA期", "AnyT", "AnyN", "M1a"},  {"ⅣA期", "AnyT", "AnyN", "M1b"}, {"ⅣB期", "AnyT", "AnyN", "M1c1"},
    {"ⅣB期", "AnyT", "AnyN", "M1c2"},
};

// An edition as published, its lists with their lengths.
struct PublishedEdition {
    int number;
    const char* const* nLabels;
    int nLabelCount;
    const char* const* mLabels;
    int mLabelCount;
    const PublishedCategoryRow* categoryRows;
    int categoryRowCount;
    const PublishedStageRow* stageRows;
    int stageRowCount;
};

#define QORVEX_PUBLISHED_COUNT(list) static_cast<int>(sizeof(list) / sizeof((list)[0]))

const PublishedEdition publishedEighthEdition = {
    8,
    publishedEighthNLabels,
    QORVEX_PUBLISHED_COUNT(publishedEighthNLabels),
    publishedEighthMLabels,
    QORVEX_PUBLISHED_COUNT(publishedEighthMLabels),
    publishedEighthCategoryRows,
    QORVEX_PUBLISHED_COUNT(publishedEighthCategoryRows),
    publishedEighthStageRows,
    QORVEX_PUBLISHED_COUNT(publishedEighthStageRows),
};

const PublishedEdition publishedNinthEdition = {
    9,
    publishedNinthNLabels,
    QORVEX_PUBLISHED_COUNT(publishedNinthNLabels),
    publishedNinthMLabels,
    QORVEX_PUBLISHED_COUNT(publishedNinthMLabels),
    publishedNinthCategoryRows,
    QORVEX_PUBLISHED_COUNT(publishedNinthCategoryRows),
    publishedNinthStageRows,
    QORVEX_PUBLISHED_COUNT(publishedNinthStageRows),
};

const int publishedSizeLabelCount = QORVEX_PUBLISHED_COUNT(publishedSizeLabels);
const int publishedTLabelCount = QORVEX_PUBLISHED_COUNT(publishedTLabels);

#undef QORVEX_PUBLISHED_COUNT

// The edition numbered 9, else the 8th.
inline const PublishedEdition& publishedEdition(int number) {
    return number == 9 ? publishedNinthEdition : publishedEighthEdition;
}

// The category's row in the edition's category list, 1 first; 0 for a name
// the list does not hold.
inline int publishedCategoryRow(const PublishedEdition& edition, const char* category) {
    for (int row = 1; row <= edition.categoryRowCount; row++)
        if (std::strcmp(edition.categoryRows[row - 1].category, category) == 0) return row;
    return 0;
}

// Whether a cell of the stage table ("T1a", "AnyN") holds the category.
inline bool publishedCellHolds(const char* cell, const char* category) {
    return std::strcmp(cell, category) == 0 ||
           ((std::strcmp(cell, "AnyT") == 0 || std::strcmp(cell, "AnyN") == 0) && category[0] == cell[3]);
}

// The row of the stage table (1 first) that holds the three categories, 0
// for none: the published stage of t, n, m is its label.
inline int publishedStageRow(const PublishedEdition& edition, const char* t, const char* n, const char* m) {
    for (int row = 1; row <= edition.stageRowCount; row++) {
        const PublishedStageRow& stage = edition.stageRows[row - 1];
        if (publishedCellHolds(stage.t, t) && publishedCellHolds(stage.n, n) && std::strcmp(stage.m, m) == 0)
            return row;
    }
    return 0;
}

// The stage label the published table of the edition numbered 8 or 9 gives
// t, n, m ("　ⅠA2期" for T1b N0 M0), "" for none: what a case's stage line
// names.
inline std::string publishedStageLabel(int edition, const char* t, const char* n, const char* m) {
    const PublishedEdition& published = publishedEdition(edition);
    int row = publishedStageRow(published, t, n, m);
    return row ? published.stageRows[row - 1].stage : "";
}

}  // namespace qorvex
