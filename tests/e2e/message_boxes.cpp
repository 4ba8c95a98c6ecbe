// Every message box of the confirm rules and of the stage command, shown by
// the real program, answered, and what the answer does to the ticks and the
// result text.
#include <vector>

#include "tests/e2e/qorvex_screen.h"

namespace e2e {

// Runs table rows against the real program: one table for the size confirm, one for the T confirm,
// one for the N and M confirms and one for the stage command. A row holds what is typed or ticked,
// the message boxes wanted in their order with the answer to give, and the state wanted
// afterwards. Each row starts its own Qorvex, so no tick or text carries over to the next. After a
// confirm the checks read the boxes as they stand and then show the pane again, which tells a tick
// kept in the case from one merely left on screen.
static const ExpectedBox solidRefused = {"？　充実成分径　？", "入力を確認して下さい", "OK", "none", IDOK};
// The values are caption, text, buttons, icon and the answer the driver gives. The text is the
// same for both diameters, so the caption alone tells which one was refused.
static const ExpectedBox wholeRefused = {"？　病変全体径　？", "入力を確認して下さい", "OK", "none", IDOK};
static const ExpectedBox sameAsSolidYes = {"？　病変全体径　？", "充実成分径 と同じにしますか？", "YESNO",
                                           "question", IDYES};
// Diameters of 0 and 0 set TX only when it is asked for, as the T pane asks.
static const ExpectedBox txYes = {"TX", "TX を設定しますか？", "YESNO", "question", IDYES};
// The answer is part of the expectation, so a question that is tested both ways needs two
// constants.
static const ExpectedBox txNo = {"TX", "TX を設定しますか？", "YESNO", "question", IDNO};
static const ExpectedBox sameAsSolidNo = {"？　病変全体径　？", "充実成分径 と同じにしますか？", "YESNO",
                                          "question", IDNO};

// ---- the size confirm

// A size confirm that comes before the one under test (none when solid is null).
struct EarlierSizeConfirm {
    // Null when the row gives {}; whole is then never read.
    const char* solid;
    const char* whole;
    // A pointer, so that a row can leave the box out. thenBox has a default, which lets a row with
    // one box or none stop at three values.
    const ExpectedBox* box;                // the first message box it shows (none when null)
    const ExpectedBox* thenBox = nullptr;  // the one after it (none when null)
};

// Turns "one box or none" into the list PressExpecting takes. Null gives an empty list, which
// still is an expectation: no box may appear.
static std::vector<ExpectedBox> Boxes(const ExpectedBox* box) {
    return box != nullptr ? std::vector<ExpectedBox>(1, *box) : std::vector<ExpectedBox>();
}

// The order matters: with 0 and 0 the question about the whole diameter comes before the one about
// TX, so box goes in ahead of thenBox.
static std::vector<ExpectedBox> Boxes(const EarlierSizeConfirm& earlier) {
    std::vector<ExpectedBox> boxes;
    if (earlier.box != nullptr) boxes.push_back(*earlier.box);
    if (earlier.thenBox != nullptr) boxes.push_back(*earlier.thenBox);
    return boxes;
}

static void ConfirmSizesFirst(Context& context, Qorvex& qorvex, const EarlierSizeConfirm& earlier,
                              const char* what) {
    // Rows without an earlier confirm must reach the step under test with the program as it
    // started, so nothing is typed or pressed here.
    if (earlier.solid == nullptr) return;
    TypeSizes(context, qorvex, earlier.solid, earlier.whole);
    PressExpecting(context, qorvex, ConfirmButton, Boxes(earlier), what);
}

// One size confirm: what is typed, the boxes it shows, and the edits, ticks, categories and result
// it leaves. Typed and final sizes are separate because a confirm may rewrite an edit: 12.9 comes
// back as 13, and full-width １２ as 12.
struct SizeCase {
    const char* name;
    EarlierSizeConfirm prior;
    const char* solid;
    const char* whole;
    std::vector<ExpectedBox> boxes;
    const char* solidAfter;
    const char* wholeAfter;
    // Codes ticked on the size pane, parted by spaces; an empty string wants none ticked. The
    // categories below are written the same way.
    const char* sizeBoxes;
    const char* categories;
    const char* result;
};

// The whole diameter is questioned when it is empty or below the solid one (15 and 10), but not
// when equal (15 and 15). 0 and 0 is the exception: it is asked about and then leads to the TX
// question. Yes to both gives TX with no size box ticked; No to TX leaves an empty whole edit
// empty and ticks 101 and 103. The 300 mm row guards against a size cut to eight bits: 300 - 256 =
// 44, which would not be T4. 1000 and -5 lie outside the accepted range and are refused.
static const SizeCase sizeCases[] = {
    // A refused confirm leaves the case of the one before it: its size
    // boxes, its categories and its result; the edits keep what was typed.
    {"solid empty after 12 and 25",
     {"12", "25", nullptr},
     "",
     "20",
     {solidRefused},
     "",
     "20",
     "104",
     "T1 T1b N0 M0",
     "Size:充実成分径:12(mm)  ,全体径:25(mm)"},
    {"solid abc after 12 and 25",
     {"12", "25", nullptr},
     "abc",
     "25",
     {solidRefused},
     "abc",
     "25",
     "104",
     "T1 T1b N0 M0",
     "Size:充実成分径:12(mm)  ,全体径:25(mm)"},
    {"solid 2.5cm after 0 and 25",
     {"0", "25", nullptr},
     "2.5cm",
     "25",
     {solidRefused},
     "2.5cm",
     "25",
     "101 103",
     "T1 N0 M0",
     "Size:充実成分径:0(mm)  ,全体径:25(mm)"},
    {"whole 12mm after 12 and 25",
     {"12", "25", nullptr},
     "12",
     "12mm",
     {wholeRefused},
     "12",
     "12mm",
     "104",
     "T1 T1b N0 M0",
     "Size:充実成分径:12(mm)  ,全体径:25(mm)"},
    {"solid 15 whole empty, Yes",
     {},
     "15",
     "",
     {sameAsSolidYes},
     "15",
     "15",
     "104",
     "T1 T1b N0 M0",
     "Size:充実成分径:15(mm)  ,全体径:15(mm)"},
    {"solid 15 whole empty, No",
     {},
     "15",
     "",
     {sameAsSolidNo},
     "15",
     "",
     "104",
     "T1 T1b N0 M0",
     "Size:充実成分径:15(mm)  ,"},
    {"solid 15 whole 10, No",
     {},
     "15",
     "10",
     {sameAsSolidNo},
     "15",
     "10",
     "104",
     "T1 T1b N0 M0",
     "Size:充実成分径:15(mm)  ,全体径:10(mm)"},
    {"solid 15 whole 15, no question",
     {},
     "15",
     "15",
     {},
     "15",
     "15",
     "104",
     "T1 T1b N0 M0",
     "Size:充実成分径:15(mm)  ,全体径:15(mm)"},
    {"solid 0 whole 0, Yes: TX",
     {},
     "0",
     "0",
     {sameAsSolidYes, txYes},
     "0",
     "0",
     "",
     "TX N0 M0",
     "Size:充実成分径:0(mm)  ,全体径:0(mm)"},
    {"solid 0 whole empty, Yes, then No to TX: the whole diameter left to be typed",
     {},
     "0",
     "",
     {sameAsSolidYes, txNo},
     "0",
     "",
     "101 103",
     "T1 N0 M0",
     "Size:充実成分径:0(mm)  ,"},
    {"solid 0 whole empty, No",
     {},
     "0",
     "",
     {sameAsSolidNo},
     "0",
     "",
     "101 103",
     "T1 N0 M0",
     "Size:充実成分径:0(mm)  ,"},
    {"solid 12.9 becomes 13",
     {},
     "12.9",
     "25",
     {},
     "13",
     "25",
     "104",
     "T1 T1b N0 M0",
     "Size:充実成分径:13(mm)  ,全体径:25(mm)"},
    {"solid 5 whole 30",
     {},
     "5",
     "30",
     {},
     "5",
     "30",
     "102 103",
     "T1 N0 M0",
     "Size:充実成分径:5(mm)  ,全体径:30(mm)"},
    {"solid 71: T4",
     {},
     "71",
     "71",
     {},
     "71",
     "71",
     "109",
     "T4 N0 M0",
     "Size:充実成分径:71(mm)  ,全体径:71(mm)"},
    {"solid 300: T4, not 44 mm",
     {},
     "300",
     "300",
     {},
     "300",
     "300",
     "109",
     "T4 N0 M0",
     "Size:充実成分径:300(mm)  ,全体径:300(mm)"},
    {"full-width digits as typed by the input method",
     {},
     "１２",
     "２５",
     {},
     "12",
     "25",
     "104",
     "T1 T1b N0 M0",
     "Size:充実成分径:12(mm)  ,全体径:25(mm)"},
    {"solid 1000 refused", {}, "1000", "20", {solidRefused}, "1000", "20", "", "N0 M0", ""},
    {"solid -5 refused", {}, "-5", "20", {solidRefused}, "-5", "20", "", "N0 M0", ""},
    {"whole 1000 refused", {}, "12", "1000", {wholeRefused}, "12", "1000", "", "N0 M0", ""},
};

void SizeMessages(Context& context) {
    for (const SizeCase& c : sizeCases) {
        RunCase(context, c.name, [&] {
            Qorvex qorvex;
            Start(context, qorvex, "");
            // For the refused rows this puts a settled case on screen first; without it, a refusal
            // that wiped the case would look the same as one that left it alone.
            ConfirmSizesFirst(context, qorvex, c.prior, "the first size confirm");
            TypeSizes(context, qorvex, c.solid, c.whole);
            // Boxes are matched and answered during the press, so what is read below is the state
            // after the last answer.
            PressExpecting(context, qorvex, ConfirmButton, c.boxes, "the size confirm");
            CheckText(context, "solid diameter edit", c.solidAfter,
                      EditText(context, qorvex, SolidSizeEditControl));
            CheckText(context, "whole diameter edit", c.wholeAfter,
                      EditText(context, qorvex, WholeSizeEditControl));
            CheckText(context, "size boxes", c.sizeBoxes, TickedCodes(context, qorvex));
            CheckText(context, "category boxes", c.categories, TickedCategories(context, qorvex));
            CheckText(context, "result box", c.result, ResultText(context, qorvex));
            // Comes last on purpose: showing the pane again before the checks above would hide a
            // confirm that updates the case but not the boxes on screen.
            ShowPaneAndCheckTicks(context, qorvex, 'S', "size boxes of the rebuilt pane", c.sizeBoxes);
        });
    }
}

// ---- the T confirm, and the size confirm's warnings about T rows

static ExpectedBox Warning(const char* caption, const char* text) {
    return {caption, text, "OK", "warning", IDOK};
}

// A size confirm after the T confirm (none when solid is null).
struct LaterSizeConfirm {
    // Null, from a {} at the end of a row, skips the whole second part of the test.
    const char* solid;
    const char* whole;
    const ExpectedBox* box;  // the one message box it shows (none when null)
    // Ticks of the size pane, not of the T pane; the T ticks are expected to stay as ticksAfter
    // says.
    const char* sizeBoxes;
    const char* categories;
};

// Shown when 203 is ticked and new sizes no longer tick 101. With 5 and 20 the size pane ticks 102
// and 103, and Tis stays beside the new T1.
static const ExpectedBox tisStillTicked = Warning("　確認！", "Tis ：チェック済みです");
// The same for 204 when the new sizes do not tick 102: 0 and 10 give 101 and 103, and T1mi stays
// beside T1.
static const ExpectedBox t1miStillTicked = Warning("　確認！", "T1mi ：チェック済みです");

// The T pane's confirm about to lower the caller's T3 to the T2a of its
// findings.
static ExpectedBox callersT3ByFindings(int answer) {
    // The answer is a parameter because both outcomes are tested from the same start, /T=T3 with
    // 211 ticked: No leaves T2 and T3 ticked together, Yes leaves T2 alone.
    return {"Ｔ 分類の確認",
            "呼び出し元の T3 を、T 所見による T2a に変えますか？\n"
            "「いいえ」なら T 所見だけを確定し、T は T3 のままにします。",
            "YESNO", "question", answer};
}

// One T confirm, with an optional size confirm on either side of it. Sizes can come from the
// switches, which fill them in without a confirm, or from prior, which confirms them.
struct TCase {
    const char* name;
    const char* switches;
    EarlierSizeConfirm prior;  // before the T pane
    const char* ticksShown;    // what the T pane shows when it opens
    // Names boxes already ticked when the pane opens as well as new ones: the row where TX gives
    // way lists "201 212" although 201 is shown from the start.
    const char* ticks;
    std::vector<ExpectedBox> boxes;
    const char* ticksAfter;
    const char* categories;
    const char* tLine;
    LaterSizeConfirm later;
};

// The size limits are tested on both sides where it matters. T1a allows a solid part up to 1 cm,
// so 205 stays with 10 mm and is cleared with 11. T1mi allows 0.5 cm, so 204 stays with 3 mm and
// is cleared with 6. Tis in 203 needs 0, so 5 clears it; with no sizes at all 203 warns but stays,
// while 204 and 205 are cleared. A higher finding skips these questions: 203, 205 and 212 with a
// solid part of 10 mm end as 212 alone, with no warning.
static const TCase tCases[] = {
    {"TX, No", "", {}, "", "201", {txNo}, "", "N0 M0", "T: ", {}},
    {"TX, Yes without sizes", "", {}, "", "201", {txYes}, "201", "TX N0 M0", "T: TX 潜伏癌 ,", {}},
    {"TX, Yes with 12 and 25",
     "/C=12 /W=25",
     {},
     "",
     "201",
     {txYes, Warning("サイズの確認！", "充実成分径：12　全体径：25")},
     "",
     "N0 M0",
     "T: ",
     {}},
    {"TX and 206, Yes", "", {}, "", "201 206", {txYes}, "201", "TX N0 M0", "T: TX 潜伏癌 ,", {}},
    {"TX from sizes 0 and 0 is kept without a question",
     "",
     {"0", "0", &sameAsSolidYes, &txYes},
     "201",
     "201",
     {},
     "201",
     "TX N0 M0",
     "T: TX 潜伏癌 ,",
     {}},
    {"TX in force gives way to 212",
     "",
     {"0", "0", &sameAsSolidYes, &txYes},
     "201",
     "201 212",
     {},
     "212",
     "T3 N0 M0",
     "T: T3 壁側胸膜への浸潤 ,",
     {}},
    {"203 with sizes too large",
     "/C=5 /W=20",
     {},
     "",
     "203",
     {Warning("　サイズ確認！", "充実成分径：5　全体径：20")},
     "",
     "N0 M0",
     "T: ",
     {}},
    {"203 without sizes stays",
     "",
     {},
     "",
     "203",
     {Warning("　サイズ確認！", "　サイズ未入力です")},
     "203",
     "Tis N0 M0",
     "T: Tis 上皮内癌；肺野型（充実成分径=0cm かつ 病変全体径≦3cm） ,",
     {}},
    {"204 with sizes too large",
     "/C=6 /W=20",
     {},
     "",
     "204",
     {Warning("サイズの確認！", "充実成分径：6　全体径：20")},
     "",
     "N0 M0",
     "T: ",
     {}},
    {"204 without sizes",
     "",
     {},
     "",
     "204",
     {Warning("　サイズ確認！", "　サイズ未入力です")},
     "",
     "N0 M0",
     "T: ",
     {}},
    {"205 without solid",
     "",
     {},
     "",
     "205",
     {Warning("サイズの確認！", "　サイズ未入力です")},
     "",
     "N0 M0",
     "T: ",
     {}},
    {"205 with solid 11",
     "/C=11 /W=20",
     {},
     "",
     "205",
     {Warning("サイズの確認！", "充実成分径：11")},
     "",
     "N0 M0",
     "T: ",
     {}},
    {"205 with 202",
     "/C=8 /W=20",
     {},
     "",
     "202 205",
     {Warning("チェック確認！", "上皮内癌　にチェック済み")},
     "202",
     "Tis N0 M0",
     "T: Tis 上皮内癌 ,",
     {}},
    {"205 with 204",
     "/C=8 /W=20",
     {},
     "",
     "204 205",
     {Warning("チェック確認！", "微少浸潤腺癌　にチェック済み")},
     "204",
     "T1mi N0 M0",
     "T: T1mi 微少浸潤性腺癌（0cm< 充実成分径≦0.5cm かつ 病変全体径≦3cm ) ,",
     {}},
    {"205 with solid 10 stays",
     "/C=10 /W=20",
     {},
     "",
     "205",
     {},
     "205",
     "T1a N0 M0",
     "T: T1a 充実成分径≦1cm でかつ Tis,T1miに相当しない ,",
     {}},
    {"212 clears the low rows",
     "/C=10 /W=20",
     {},
     "",
     "203 205 212",
     {},
     "212",
     "T3 N0 M0",
     "T: T3 壁側胸膜への浸潤 ,",
     {}},
    {"203 then a size confirm without row 101",
     "/C=0 /W=10",
     {},
     "",
     "203",
     {},
     "203",
     "Tis N0 M0",
     "T: Tis 上皮内癌；肺野型（充実成分径=0cm かつ 病変全体径≦3cm） ,",
     {"5", "20", &tisStillTicked, "102 103", "Tis T1 N0 M0"}},
    {"204 then a size confirm without row 102",
     "/C=3 /W=10",
     {},
     "",
     "204",
     {},
     "204",
     "T1mi N0 M0",
     "T: T1mi 微少浸潤性腺癌（0cm< 充実成分径≦0.5cm かつ 病変全体径≦3cm ) ,",
     {"0", "10", &t1miStillTicked, "101 103", "T1 T1mi N0 M0"}},
    {"the caller's T3 beside 211, No keeps it",
     "/T=T3 /N=N1",
     {},
     "",
     "211",
     {callersT3ByFindings(IDNO)},
     "211",
     "T2 T3 N1 M0",
     "T: T2 臓側胸膜浸潤 ,",
     {}},
    {"the caller's T3 beside 211, Yes gives T2",
     "/T=T3 /N=N1",
     {},
     "",
     "211",
     {callersT3ByFindings(IDYES)},
     "211",
     "T2 N1 M0",
     "T: T2 臓側胸膜浸潤 ,",
     {}},
};

// Follows one case through prior size confirm, T pane, T confirm and, in some rows, a later size
// confirm. The one confirm button acts on the pane that is showing, so the pane must be chosen
// before each press.
void TMessages(Context& context) {
    for (const TCase& c : tCases) {
        RunCase(context, c.name, [&] {
            Qorvex qorvex;
            Start(context, qorvex, c.switches);
            ConfirmSizesFirst(context, qorvex, c.prior, "the size confirm before");
            // Checked before any tick is set: TX given by sizes 0 and 0 must already appear as 201
            // here, although no T confirm has run.
            ShowPaneAndCheckTicks(context, qorvex, 'T', "T pane when it opens", c.ticksShown);
            TickCodes(context, qorvex, c.ticks);
            PressExpecting(context, qorvex, ConfirmButton, c.boxes, "the T confirm");
            CheckText(context, "T boxes after the confirm", c.ticksAfter, TickedCodes(context, qorvex));
            CheckText(context, "category boxes", c.categories, TickedCategories(context, qorvex));
            // tLine holds no Size line, even for rows where a size confirm filled the result box
            // first.
            CheckText(context, "result box (T line)", c.tLine, ResultText(context, qorvex));
            ShowPaneAndCheckTicks(context, qorvex, 'T', "T boxes of the rebuilt pane", c.ticksAfter);
            if (c.later.solid != nullptr) {
                // The T pane is still showing; without this there would be no size edits to type
                // into, and the press would confirm T again.
                ShowPane(context, qorvex, 'S');
                TypeSizes(context, qorvex, c.later.solid, c.later.whole);
                PressExpecting(context, qorvex, ConfirmButton, Boxes(c.later.box), "the size confirm after");
                CheckText(context, "size boxes after", c.later.sizeBoxes, TickedCodes(context, qorvex));
                CheckText(context, "category boxes after the size confirm", c.later.categories,
                          TickedCategories(context, qorvex));
                // The later confirm warns about a tick that no longer fits the sizes but must not
                // remove it, so the T ticks are held against the same ticksAfter as before.
                ShowPaneAndCheckTicks(context, qorvex, 'T', "T boxes after the size confirm", c.ticksAfter);
            }
        });
    }
}

// ---- the N and M confirms

static const ExpectedBox nxYes = {"ＮＸ", "NX を設定しますか？", "YESNO", "question", IDYES};
// No drops NX and lets the other ticks count: 301 with 303 then ends as 303 and N1.
static const ExpectedBox nxNo = {"ＮＸ", "NX を設定しますか？", "YESNO", "question", IDNO};

// One confirm on the N or the M pane. Both panes follow the same steps, so one table and one loop
// serve them, with the pane's letter in each row.
struct DescriptorCase {
    const char* name;
    char pane;
    const char* ticks;
    std::vector<ExpectedBox> boxes;
    const char* ticksAfter;
    const char* categories;
    const char* result;  // null: the confirm leaves the result box as it was
};

// An empty pane is settled as N0 or M0 with a notice, and a finding takes the place of the "none"
// row: 302 with 305 leaves 305. Findings of different categories stand together, so 303 with 310
// ticks both N1 and N3. Yes to NX keeps 301 alone and leaves no N category ticked, which is why
// that row wants just M0.
static const DescriptorCase descriptorCases[] = {
    {"N nothing ticked",
     'N',
     "",
     {{"未チェック", "N0 を設定します", "OK", "none", IDOK}},
     "302",
     "N0 M0",
     "N: 所属リンパ節転移なし ,"},
    {"NX and 303, Yes", 'N', "301 303", {nxYes}, "301", "M0", nullptr},
    {"NX and 303, No", 'N', "301 303", {nxNo}, "303", "N1 M0", nullptr},
    {"N0 settled, 305 added", 'N', "302 305", {}, "305", "N2 M0", "N: 気管分岐下 ,"},
    {"303 and 310", 'N', "303 310", {}, "303 310", "N1 N3 M0", "N: 同側の気管支周囲 ,前斜角筋 ,"},
    {"M nothing ticked",
     'M',
     "",
     {{"未チェック", "Ｍ０ を設定します", "OK", "none", IDOK}},
     "401",
     "N0 M0",
     "M: 遠隔転移なし ,"},
    {"M0 settled, 407 added", 'M', "401 407", {}, "407", "N0 M1b", "M: 肺以外の一臓器への単発遠隔転移 ,"},
    {"402 and 408",
     'M',
     "402 408",
     {},
     "402 408",
     "N0 M1a M1c",
     "M: 対側肺内の副腫瘍結節 ,肺以外の一臓器への多発遠隔転移 ,"},
};

void NMMessages(Context& context) {
    for (const DescriptorCase& c : descriptorCases) {
        RunCase(context, c.name, [&] {
            Qorvex qorvex;
            Start(context, qorvex, "");
            ShowPane(context, qorvex, c.pane);
            TickCodes(context, qorvex, c.ticks);
            // Read after the ticks and before the press, so that a row with a null result compares
            // the confirm's effect alone.
            std::string before = ResultText(context, qorvex);
            PressExpecting(context, qorvex, ConfirmButton, c.boxes, "the confirm");
            CheckText(context, "pane boxes after the confirm", c.ticksAfter, TickedCodes(context, qorvex));
            CheckText(context, "category boxes", c.categories, TickedCategories(context, qorvex));
            CheckText(context, "result box", c.result != nullptr ? c.result : before,
                      ResultText(context, qorvex));
            ShowPaneAndCheckTicks(context, qorvex, c.pane, "boxes of the rebuilt pane", c.ticksAfter);
        });
    }
    // Leaves the N pane for the size pane and returns, so the second confirm works on boxes made
    // again from the kept case. NX must still be there as 301, and the earlier Yes must not count
    // as the answer to the new confirm.
    RunCase(context, "NX kept after Yes is asked again after a rebuild", [&] {
        Qorvex qorvex;
        Start(context, qorvex, "");
        ShowPane(context, qorvex, 'N');
        TickCodes(context, qorvex, "301");
        PressExpecting(context, qorvex, ConfirmButton, {nxYes}, "the first N confirm");
        ShowPane(context, qorvex, 'S');
        ShowPaneAndCheckTicks(context, qorvex, 'N', "N pane after coming back", "301");
        PressExpecting(context, qorvex, ConfirmButton, {nxYes}, "the N confirm after the rebuild");
        CheckText(context, "category boxes", "M0", TickedCategories(context, qorvex));
    });
}

// ---- the stage command's refusals

struct StageRefusal {
    // A Stage command that must be refused. Categories come from the switches, from ticks set by
    // hand, or from an N confirm followed by ticks set by hand.
    const char* name;
    const char* switches;
    const char* nTicks;      // an N confirm first, answered Yes (none when null)
    const char* categories;  // set by hand before the command (left when null)
    ExpectedBox box;
};

static ExpectedBox Refusal(const char* caption, const char* text) {
    // These boxes have OK as their one button but carry the question icon, unlike the warnings of
    // the T confirm.
    return {caption, text, "OK", "question", IDOK};
}

// The order of the program's checks shows in the rows: with N0 alone both T and M are missing, and
// the M message is the one wanted. In the row with NX from the pane, N0 is ticked by hand
// afterwards and the command is still refused for NX.
static const StageRefusal stageRefusals[] = {
    {"no M category", "", nullptr, "N0", Refusal("Ｍ 項目", "Ｍ項目の　チェックをして下さい")},
    {"no T category", "", nullptr, "N0 M0", Refusal("Ｔ 項目", "Ｔ項目　のチェックをして下さい")},
    {"NX from the command line", "/N=NX /T=T1", nullptr, nullptr,
     Refusal("Ｎ 項目", "ＮX　にチェックがされています")},
    {"NX from the N pane", "", "301", "T1 N0 M0", Refusal("Ｎ 項目", "ＮX　にチェックがされています")},
    {"no N category", "", nullptr, "T1 M0", Refusal("Ｎ 項目", "Ｎ項目　のチェックをして下さい")},
};

void StageMessages(Context& context) {
    for (const StageRefusal& c : stageRefusals) {
        RunCase(context, c.name, [&] {
            Qorvex qorvex;
            Start(context, qorvex, c.switches);
            if (c.nTicks != nullptr) {
                ShowPane(context, qorvex, 'N');
                TickCodes(context, qorvex, c.nTicks);
                PressExpecting(context, qorvex, ConfirmButton, {nxYes}, "the N confirm");
            }
            if (c.categories != nullptr) {
                // The list is the complete set, not an addition: "N0" also takes away the M0 that
                // a plain start ticks.
                SetCategories(context, qorvex, c.categories);
            }
            // Read back from the screen rather than taken from the row, because rows that use
            // switches have no list of their own to compare with.
            std::string categories = TickedCategories(context, qorvex);
            std::string why;
            // A known text, written just before the press, so that any copy made by the refused
            // command would show.
            Require(context, WriteClipboardText("before the stage command", why), "", why);
            PressExpecting(context, qorvex, StageButton, {c.box}, "Stage　表示");
            // A refusal still writes to the result box: the bare "stage: " with nothing after it.
            CheckText(context, "result box", "stage: ", ResultText(context, qorvex));
            CheckText(context, "clipboard", "before the stage command", Clipboard(context));
            CheckText(context, "category boxes", categories, TickedCategories(context, qorvex));
            Check(context, !IsWindowVisible(qorvex.stage),
                  "the stage window is shown after a refused command");
        });
    }
}

}  // namespace e2e
