// Switches on the command line: what the program shows when it starts with
// them, with the program name given in the ways a caller may give it.
#include <string>

#include "tests/e2e/qorvex_screen.h"

namespace e2e {

// One start of the program and what its window must then show. Categories are the names of the
// ticked boxes and panes the codes of theirs, separated by spaces; an empty string means none
// ticked.
struct CommandLineCase {
    const char* name;
    // The whole command line; "@" stands for the quoted program path.
    const char* commandLine;
    char pane;  // 'S' for the size pane, 0 for none
    // Text of the solid edit after the start, so already rounded: /C=12.9 gives 13. Null, as in
    // the row without a pane, means the edits aren't looked at.
    const char* solid;
    const char* whole;
    const char* categories;
    // 302 is ticked when no N is given and 301 for NX; N1 and N2 leave the pane without a tick.
    const char* nPane;
    const char* mPane;
    // The lines of the message about the switches not taken; none when null.
    const char* notTaken = nullptr;
};

static const CommandLineCase commandLineCases[] = {
    {"no switches", "@", 'S', "", "", "N0 M0", "302", "401"},
    {"all five switches", "@ /C=12 /W=25 /N=N1 /M=M0 /T=T1b", 'S', "12", "25", "T1b N1 M0", "", "401"},
    {"any order", "@ /T=T4 /M=M1a /N=N2 /W=30 /C=20", 'S', "20", "30", "T4 N2 M1a", "", ""},
    {"solid 12.9 rounded to 13", "@ /C=12.9", 'S', "13", "", "N0 M0", "302", "401"},
    {"N is NX", "@ /N=NX", 'S', "", "", "M0", "301", "401"},
    {"M is M1b", "@ /M=M1b", 'S', "", "", "N0 M1b", "302", "407"},
    {"lower case taken, an empty switch as none", "@ /c=12 /C= /w=3", 'S', "12", "3", "N0 M0", "302", "401"},
    {"values that are no category: no tick in their groups", "@ /T=T5 /N=N9 /M=M2", 'S', "", "", "", "", "",
     "\n・/T=T5　：　TNM第8版の T 分類にない値です\n・/N=N9　：　TNM第8版の N 分類にない値です"
     "\n・/M=M2　：　TNM第8版の M 分類にない値です"},
    // A switch not taken: no group gets the N0 or M0 of a plain start.
    {"a repeated switch: the first counts", "@ /C=12 /C=30", 'S', "12", "", "", "", "",
     "\n・/C=30　：　2 度目以降の指定です（最初の指定だけを読みます）"},
    {"quoted and lower-case switches and values", "@ \"/N=N1\" /m=\"m1a\" /t=t1b", 'S', "", "", "T1b N1 M1a",
     "", ""},
    {"no program name", "/T=T1b /N=N1 /M=M1a", 'S', "", "", "T1b N1 M1a", "", ""},
    {"a full-width value and a value run on by an ideographic space", "@ /N=Ｎ１ /C=12　/W=25", 'S', "", "",
     "", "", "",
     "\n・/N=Ｎ１　：　TNM第8版の N 分類にない値です\n・/C=12　/W=25　：　0 から 999 "
     "までの数値ではありません"},
    {"short program name keeps its switches", "q.exe /C=12 /T=T2", 'S', "12", "", "T2 N0 M0", "302", "401"},
    {"quoted program name holding a switch", "\"Z:\\x /C=99\\Qorvex.exe\" /C=12", 'S', "12", "", "N0 M0",
     "302", "401"},
    {"program name only, unquoted", "Qorvex.exe", 'S', "", "", "N0 M0", "302", "401"},
    {"command line of 3 bytes: no pane", "q.e", 0, nullptr, nullptr, "N0 M0", nullptr, nullptr},
    // A diameter that the size confirm would refuse is ignored.
    {"solid 1000 not taken", "@ /C=1000 /W=20", 'S', "", "20", "", "", "",
     "\n・/C=1000　：　0 から 999 までの数値ではありません"},
    {"a quoted value taken, a value with a unit not", "@ /C=\"12\" /W=25mm /T=T1b", 'S', "12", "", "T1b", "",
     "", "\n・/W=25mm　：　0 から 999 までの数値ではありません"},
    // A quote inside a value runs on over the switches after it: the
    // caller's N1 and M0 are among the words not taken.
    {"a quote inside a value", "@ /ID=A\"B /T=T2a /N=N1 /M=M0", 'S', "", "", "", "", "",
     "\n・/ID=AB /T=T2a /N=N1 /M=M0　：　英数字と . _ - の 1 から 64 文字ではありません"},
};

// The second byte of a Shift-JIS character ("　" is 81 40) is no "@".
static std::string Expand(const Context& context, const char* commandLine) {
    // Walks the bytes one character at a time, replacing @ by the program path.
    std::string expanded;
    for (const char* c = commandLine; *c != '\0'; ++c) {
        // 0x40, the code of @, is also a valid second byte, so both bytes are copied together and
        // the index moves on by two. The check of c[1] keeps a lone lead byte at the end from
        // carrying the loop past the terminator.
        if (IsDBCSLeadByteEx(932, static_cast<BYTE>(*c)) && c[1] != '\0') {
            expanded += std::string(c, 2);
            ++c;
            continue;
        }
        // The path is quoted because it may contain spaces, which would otherwise end the program
        // name early.
        expanded += *c == '@' ? "\"" + context.programPath + "\"" : std::string(1, *c);
    }
    return expanded;
}

void CommandLine(Context& context) {
    for (const CommandLineCase& c : commandLineCases) {
        RunCase(context, c.name, [&] {
            Qorvex qorvex;
            StartWithCommandLine(context, qorvex, Expand(context, c.commandLine));
            if (c.notTaken) AnswerSwitchesNotTaken(context, qorvex, c.notTaken);
            char shown = PaneShown(qorvex);
            Require(context, shown == c.pane,
                    std::string("pane shown '") + (shown ? shown : '-') + "', wanted '" +
                        (c.pane ? c.pane : '-') + "'");
            CheckText(context, "category boxes", c.categories, TickedCategories(context, qorvex));
            if (c.pane == 0) {
                PressExpecting(context, qorvex, ConfirmButton, {}, "the confirm with no pane");
                CheckText(context, "result box after the confirm with no pane", "",
                          ResultText(context, qorvex));
                ShowPaneAndCheckTicks(context, qorvex, 'N', "N pane", "302");
                return;
            }
            CheckText(context, "solid edit", c.solid, EditText(context, qorvex, SolidSizeEditControl));
            CheckText(context, "whole edit", c.whole, EditText(context, qorvex, WholeSizeEditControl));
            CheckText(context, "size boxes", "", TickedCodes(context, qorvex));
            ShowPaneAndCheckTicks(context, qorvex, 'N', "N pane", c.nPane);
            ShowPaneAndCheckTicks(context, qorvex, 'M', "M pane", c.mPane);
        });
    }

    RunCase(context, "all five switches, then Stage at once", [&] {
        Qorvex qorvex;
        Start(context, qorvex, "/C=12 /W=25 /N=N1 /M=M0 /T=T1b");
        PressExpecting(context, qorvex, StageButton, {}, "Stage　表示");
        std::string expected =
            FiveLines("stage： " + PublishedStage(8, "T1b", "N1", "M0") + " , T1b, N1, M0",
                      "Size:充実成分径:12(mm)  ,全体径:25(mm)", "T: ", "N: ", "M: 遠隔転移なし ,");
        CheckResultAndClipboard(context, qorvex, expected, "");
    });

    // An ignored diameter is empty when the size pane is confirmed.
    struct Ignored {
        const char* name;
        const char* switches;
        ExpectedBox box;
        const char* sizeBoxes;
        const char* categories;
        const char* result;
        const char* notTaken;
    };
    const Ignored ignored[] = {
        {"solid 1000 not taken: the size confirm asks for it",
         "/C=1000 /W=20",
         {"？　充実成分径　？", "入力を確認して下さい", "OK", "none", IDOK},
         "",
         "",
         "",
         "\n・/C=1000　：　0 から 999 までの数値ではありません"},
        {"whole 1000 not taken: the size confirm offers the solid one",
         "/C=12 /W=1000",
         {"？　病変全体径　？", "充実成分径 と同じにしますか？", "YESNO", "question", IDNO},
         "104",
         "T1 T1b",
         "Size:充実成分径:12(mm)  ,",
         "\n・/W=1000　：　0 から 999 までの数値ではありません"},
    };
    for (const Ignored& c : ignored) {
        RunCase(context, c.name, [&] {
            Qorvex qorvex;
            Start(context, qorvex, c.switches);
            AnswerSwitchesNotTaken(context, qorvex, c.notTaken);
            PressExpecting(context, qorvex, ConfirmButton, {c.box}, "the size confirm");
            CheckText(context, "size boxes", c.sizeBoxes, TickedCodes(context, qorvex));
            CheckText(context, "category boxes", c.categories, TickedCategories(context, qorvex));
            CheckText(context, "result box", c.result, ResultText(context, qorvex));
        });
    }

    // A 30,000-byte value reaches neither the result nor the clipboard.
    RunCase(context, "a long diameter value, then Stage at once", [&] {
        Qorvex qorvex;
        Start(context, qorvex, "/C=" + std::string(30000, '9') + " /W=25 /N=N0 /M=M0 /T=T1b");
        AnswerSwitchesNotTaken(
            context, qorvex, "\n・/C=" + std::string(37, '9') + "…　：　0 から 999 までの数値ではありません");
        CheckText(context, "solid edit", "", EditText(context, qorvex, SolidSizeEditControl));
        PressExpecting(context, qorvex, StageButton, {}, "Stage　表示");
        std::string expected =
            FiveLines("stage： " + PublishedStage(8, "T1b", "N0", "M0") + " , T1b, N0, M0",
                      "Size:全体径:25(mm)", "T: ", "N: 所属リンパ節転移なし ,", "M: 遠隔転移なし ,");
        CheckResultAndClipboard(context, qorvex, expected, "");
    });

    // Sent as UTF-16, as a caller's CreateProcessW sends it: a case ID with
    // a letter outside its own is refused and named as sent, never mapped
    // to a look-alike ("Muller") nor shown as "?".
    RunCase(context, "a case ID beyond its letters, sent as Unicode", [&] {
        Qorvex qorvex;
        StartUnicode(context, qorvex, u8"/ID=Müller /C=１２ /T=T1b /N=N1 /M=M0");
        AnswerSwitchesNotTaken(context, qorvex,
                               "\n・/ID=M<U+00FC>ller　：　英数字と . _ - の 1 から 64 文字ではありません");
        CheckText(context, "solid edit", "12", EditText(context, qorvex, SolidSizeEditControl));
        CheckText(context, "category boxes", "T1b N1 M0", TickedCategories(context, qorvex));
        CheckText(context, "the stage window's caption", "stageWnd", CaptionOf(qorvex.stage));
    });

    RunCase(context, "solid 12.9 from the command line confirmed as 13", [&] {
        Qorvex qorvex;
        Start(context, qorvex, "/C=12.9");
        PressExpecting(context, qorvex, ConfirmButton,
                       {{"？　病変全体径　？", "充実成分径 と同じにしますか？", "YESNO", "question", IDYES}},
                       "the size confirm");
        CheckText(context, "solid edit", "13", EditText(context, qorvex, SolidSizeEditControl));
        CheckText(context, "whole edit", "13", EditText(context, qorvex, WholeSizeEditControl));
        CheckText(context, "category boxes", "T1 T1b N0 M0", TickedCategories(context, qorvex));
    });
}

}  // namespace e2e
