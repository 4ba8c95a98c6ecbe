// Results a clinician can paste without checking them twice: a small solid
// part staged as T1a, a confirmed Tis that the size band does not outrank,
// hand-ticked categories that leave no contradicting descriptor in the text,
// and a "stage: ?" that says why. The texts follow the published stage
// tables of each edition.
#include "tests/e2e/qorvex_screen.h"

namespace e2e {

// Expected wherever the N0 of the start survives to the result. A case that confirms N1 in the
// pane expects that finding's text, and one that ticks N3 by hand expects a bare "N: ".
static const char* const plainN = "N: 所属リンパ節転移なし ,";
static const char* const plainM = "M: 遠隔転移なし ,";

// Confirms the diameters in the size pane; no message box.
static void ConfirmSizes(Context& context, const Qorvex& qorvex, const std::string& solid,
                         const std::string& whole) {
    // The size pane is brought up first because a step before may have left another one on show,
    // as the TX case does with the T pane.
    ShowPane(context, qorvex, 'S');
    TypeSizes(context, qorvex, solid, whole);
    PressExpecting(context, qorvex, ConfirmButton, {}, "confirming " + solid + " and " + whole);
}

// Ticks exactly these codes in the pane and confirms; no message box.
static void ConfirmCodes(Context& context, const Qorvex& qorvex, char pane, const std::string& codes) {
    // The pane letter chooses the group, 'N' or 'T' in the cases here, and the codes are the
    // numbers of its boxes, such as "303" for the finding that gives N1.
    ShowPane(context, qorvex, pane);
    TickCodes(context, qorvex, codes);
    PressExpecting(context, qorvex, ConfirmButton, {}, std::string("the ") + pane + " confirm of " + codes);
}

// The same 8 / 20 mm case in one edition: the switch that starts it and the first line its result
// must have.
struct SmallSolidPartCase {
    const char* edition;  // the switch
    std::string stageLine;
};

// The lines are put together during static initialisation, so PublishedStage has to work before
// main runs. The 9th edition's line ends with the name of its edition, the 8th's does not.
static const SmallSolidPartCase smallSolidPartCases[] = {
    {"", "stage： " + PublishedStage(8, "T1a", "N1", "M0") + " , T1a, N1, M0"},
    {"/E=9", "stage： " + PublishedStage(9, "T1a", "N1", "M0") + " , T1a, N1, M0 (TNM第9版)"},
};

// Each case starts its own copy, enters findings through the panes or by hand, presses Stage and
// compares the five lines of the result. Category ticks are checked between most steps, so a wrong
// stage can be traced to the confirm that caused it.
void TrustworthyResult(Context& context) {
    for (const SmallSolidPartCase& c : smallSolidPartCases) {
        // An empty switch string has the terminator as its first character, which makes the case
        // name say 8th.
        RunCase(context, std::string("8 / 20 mm with N1 ") + (*c.edition ? "in the 9th" : "in the 8th"), [&] {
            Qorvex qorvex;
            Start(context, qorvex, c.edition);
            ConfirmSizes(context, qorvex, "8", "20");
            // 8 mm of solid part ticks T1 together with its subdivision T1a, beside the N0 and M0
            // of the start.
            CheckText(context, "categories after the size confirm", "T1 T1a N0 M0",
                      TickedCategories(context, qorvex));
            // The N confirm replaces N0 by N1 and must leave T1 and T1a from the sizes as they
            // are.
            ConfirmCodes(context, qorvex, 'N', "303");
            CheckText(context, "categories after the N confirm", "T1 T1a N1 M0",
                      TickedCategories(context, qorvex));
            PressExpecting(context, qorvex, StageButton, {}, "Stage　表示");
            CheckResultAndClipboard(context, qorvex,
                                    FiveLines(c.stageLine, "Size:充実成分径:8(mm)  ,全体径:20(mm)",
                                              "T: ", "N: 同側の気管支周囲 ,", plainM),
                                    "");
            CloseAndCheckExit(context, qorvex);
        });
    }

    RunCase(context, "0 / 20 mm with the pulmonary Tis", [&] {
        Qorvex qorvex;
        Start(context, qorvex, "");
        // With 0 mm solid the sizes give T1 without a subdivision. The T confirm below has to
        // settle it.
        ConfirmSizes(context, qorvex, "0", "20");
        CheckText(context, "categories after the size confirm", "T1 N0 M0",
                  TickedCategories(context, qorvex));
        // 203 is confirmed as Tis, which takes the place of the T1 from the size band. The T line
        // of the result then carries the finding's text, where a T from the sizes leaves it bare.
        ConfirmCodes(context, qorvex, 'T', "203");
        CheckText(context, "categories after the T confirm", "Tis N0 M0", TickedCategories(context, qorvex));
        PressExpecting(context, qorvex, StageButton, {}, "Stage　表示");
        CheckResultAndClipboard(
            context, qorvex,
            FiveLines("stage： " + PublishedStage(8, "Tis", "N0", "M0") + " , Tis, N0, M0",
                      "Size:充実成分径:0(mm)  ,全体径:20(mm)",
                      "T: Tis 上皮内癌；肺野型（充実成分径=0cm かつ 病変全体径≦3cm） ,", plainN, plainM),
            "");
        CloseAndCheckExit(context, qorvex);
    });

    RunCase(context, "hand-ticked T2b N3 M1c", [&] {
        Qorvex qorvex;
        Start(context, qorvex, "");
        // Ticked by hand, without a pane: the Size and T lines stay bare.
        SetCategories(context, qorvex, "T2b N3 M1c");
        PressExpecting(context, qorvex, StageButton, {}, "Stage　表示");
        // The start's N0 and M0 descriptors would contradict N3 and M1c.
        CheckResultAndClipboard(
            context, qorvex,
            FiveLines("stage： " + PublishedStage(8, "T2b", "N3", "M1c") + " , T2b, N3, M1c",
                      "Size:", "T: ", "N: ", "M: "),
            "");
        CloseAndCheckExit(context, qorvex);
    });

    RunCase(context, "TX is asked again after the sizes dropped it", [&] {
        Qorvex qorvex;
        Start(context, qorvex, "");
        ShowPane(context, qorvex, 'T');
        // No sizes are confirmed yet, so answering Yes is enough to set TX.
        TickCodes(context, qorvex, "201");
        PressExpecting(context, qorvex, ConfirmButton,
                       {{"TX", "TX を設定しますか？", "YESNO", "question", IDYES}},
                       "the T confirm of TX without sizes");
        CheckText(context, "categories after TX", "TX N0 M0", TickedCategories(context, qorvex));
        // 12 mm of solid part puts T1 and T1b in place of TX.
        ConfirmSizes(context, qorvex, "12", "30");
        CheckText(context, "categories after the sizes", "T1 T1b N0 M0", TickedCategories(context, qorvex));
        ShowPane(context, qorvex, 'T');
        TickCodes(context, qorvex, "201");
        // The boxes must come in this order: the TX question, then the warning that names the
        // sizes confirmed. Even after Yes the sizes win, so the T box is cleared and T1 T1b stay.
        PressExpecting(context, qorvex, ConfirmButton,
                       {{"TX", "TX を設定しますか？", "YESNO", "question", IDYES},
                        {"サイズの確認！", "充実成分径：12　全体径：30", "OK", "warning", IDOK}},
                       "the T confirm of TX after the sizes");
        CheckText(context, "T boxes after the confirm", "", TickedCodes(context, qorvex));
        CheckText(context, "categories after the second TX", "T1 T1b N0 M0",
                  TickedCategories(context, qorvex));
        PressExpecting(context, qorvex, StageButton, {}, "Stage　表示");
        CheckResultAndClipboard(
            context, qorvex,
            FiveLines("stage： " + PublishedStage(8, "T1b", "N0", "M0") + " , T1b, N0, M0",
                      "Size:充実成分径:12(mm)  ,全体径:30(mm)", "T: ", plainN, plainM),
            "");
        CloseAndCheckExit(context, qorvex);
    });

    RunCase(context, "stage: ? says why", [&] {
        Qorvex qorvex;
        Start(context, qorvex, "");
        // 0 / 20 mm again, now without Tis: T1 stays without a subdivision, and with N1 that gives
        // no stage.
        ConfirmSizes(context, qorvex, "0", "20");
        ConfirmCodes(context, qorvex, 'N', "303");
        CheckText(context, "categories", "T1 N1 M0", TickedCategories(context, qorvex));
        PressExpecting(context, qorvex, StageButton,
                       {{"病期",
                         "T1 の細分類が決まっていないため、病期を決められません。\n"
                         "T 入力欄で Tis・T1mi・T1a のうち当てはまる所見を確定して下さい。",
                         "OK", "information", IDOK}},
                       "Stage　表示 of T1 N1");
        // The result is still written in full, with "stage: ?" as its first line, so the sizes and
        // the N finding can be pasted.
        CheckResultAndClipboard(context, qorvex,
                                FiveLines("stage: ?", "Size:充実成分径:0(mm)  ,全体径:20(mm)",
                                          "T: ", "N: 同側の気管支周囲 ,", plainM),
                                "");
        Check(context, IsWindowVisible(qorvex.stage), "the stage window is not shown after stage: ?");

        // Pressed again, the box names the T and N read.
        // T1mi needs a solid part: with 0 mm the sizes warning drops it.
        ShowPane(context, qorvex, 'T');
        // The warning refuses T1mi, and the categories stay at T1 N1 M0 as before.
        TickCodes(context, qorvex, "204");
        PressExpecting(context, qorvex, ConfirmButton,
                       {{"サイズの確認！", "充実成分径：0　全体径：20", "OK", "warning", IDOK}},
                       "the T confirm of T1mi with 0 mm solid");
        CheckText(context, "categories after the T confirm", "T1 N1 M0", TickedCategories(context, qorvex));
        // The categories changed: the stage shown goes with its result,
        // and the next Stage shows the window again for the case now.
        SetCategories(context, qorvex, "T1mi N1 M0");
        Check(context, !IsWindowVisible(qorvex.stage), "the stage window still shows after the T1mi tick");
        // T1mi is a settled subdivision, so the box no longer asks for one but names the pair the
        // table lacks. The window was hidden by the change, so this press shows it.
        PressExpecting(context, qorvex, StageButton,
                       {{"病期",
                         "T1mi と N1 の組み合わせは病期の表にありません。\n"
                         "T と N の所見を確かめて下さい。",
                         "OK", "information", IDOK}},
                       "Stage　表示 of T1mi N1");
        Check(context, IsWindowVisible(qorvex.stage), "the stage window is not shown after the second Stage");
        CloseAndCheckExit(context, qorvex);
    });
}

}  // namespace e2e
