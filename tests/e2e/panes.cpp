// The four entry panes: what each shows when it is built, that ticks and
// typing not confirmed are lost at a switch, and that the confirm command
// runs the rule of the pane on show only.
#include "tests/e2e/qorvex_screen.h"

namespace e2e {

// Five cases drive the entry panes through their controls and compare what the screen then shows
// with literal text. Each case starts a Qorvex of its own, so no tick, size or confirmed category
// passes from one case to the next. Within a case the order of steps matters: the calls that read
// or tick boxes name no pane and so work on the one on show, and an expected text often depends on
// what an earlier step confirmed or left unconfirmed.
void Panes(Context& context) {
    RunCase(context, "panes at start-up", [&] {
        Qorvex qorvex;
        Start(context, qorvex, "");
        CheckText(context, "solid edit", "", EditText(context, qorvex, SolidSizeEditControl));
        CheckText(context, "whole edit", "", EditText(context, qorvex, WholeSizeEditControl));
        CheckText(context, "size boxes", "", TickedCodes(context, qorvex));
        // No pane button has been pressed yet, so this is the pane the program opens with. The two
        // captions below are looked up as its children, not as children of the main window.
        HWND pane = Pane(context, qorvex);
        CheckText(context, "size pane window text", "ScheckWnd", CaptionOf(pane));
        CheckText(context, "caption over 1010", "充実成分径(mm)", TextOf(GetDlgItem(pane, SolidSizeCaption)));
        CheckText(context, "caption over 1011", "病変全体径(mm)", TextOf(GetDlgItem(pane, WholeSizeCaption)));
        // The N and M panes come up with 302 and 401 already ticked, the T pane with nothing. The
        // later cases count on these defaults.
        ShowPaneAndCheckTicks(context, qorvex, 'T', "T pane", "");
        ShowPaneAndCheckTicks(context, qorvex, 'N', "N pane", "302");
        ShowPaneAndCheckTicks(context, qorvex, 'M', "M pane", "401");
        struct Button {
            int id;
            const char* text;
        };
        // The N and M captions are full-width letters while the T caption is a plain one. The
        // texts are compared as they stand, so making them uniform here would fail the check.
        const Button buttons[] = {{NPaneButton, "Ｎ"},
                                  {StageButton, "Stage　表示"},
                                  {MPaneButton, "Ｍ"},
                                  {TPaneButton, "T"},
                                  {ExitButton, "終了"},
                                  {SizePaneButton, "サイズ"},
                                  {ConfirmButton, "確　　定　：　チェック"}};
        for (const Button& button : buttons) {
            CheckText(context, "text of control " + std::to_string(button.id), button.text,
                      TextOf(Control(context, qorvex, button.id)));
        }
        RECT main = ScreenRect(qorvex.main);
        CheckClientAreaOfLayout(context, qorvex.main, qorvex.edition, "main window");
        // The wanted corner lies 400 left of and 300 above the middle of the screen: 1920x1080
        // gives 560,240.
        int x = GetSystemMetrics(SM_CXSCREEN) / 2 - 400;
        int y = GetSystemMetrics(SM_CYSCREEN) / 2 - 300;
        Check(context, main.left == x && main.top == y,
              "main window at " + std::to_string(main.left) + "," + std::to_string(main.top) + ", wanted " +
                  std::to_string(x) + "," + std::to_string(y));
    });

    RunCase(context, "ticks not confirmed are lost at a switch", [&] {
        Qorvex qorvex;
        Start(context, qorvex, "");
        ShowPane(context, qorvex, 'T');
        TickCodes(context, qorvex, "206 215");
        // Pressing the button of the pane already on show counts as a switch too, so 206 and 215
        // must be gone.
        ShowPaneAndCheckTicks(context, qorvex, 'T', "T pane after pressing T again", "");
        ShowPane(context, qorvex, 'N');
        TickCodes(context, qorvex, "305");
        ShowPane(context, qorvex, 'M');
        TickCodes(context, qorvex, "407");
        // Showing N is also what leaves the M pane, so this step must come before the M check: it
        // is the switch that has to drop 407.
        ShowPaneAndCheckTicks(context, qorvex, 'N', "N pane after a switch", "302");
        ShowPaneAndCheckTicks(context, qorvex, 'M', "M pane after a switch", "401");
        // Nothing was confirmed in this case, so 305 and 407 must not have reached the category
        // boxes.
        CheckText(context, "category boxes", "N0 M0", TickedCategories(context, qorvex));
    });

    RunCase(context, "sizes confirmed and not confirmed", [&] {
        Qorvex qorvex;
        Start(context, qorvex, "");
        // The fraction in 12.4 makes the confirm visible: the edit must be rewritten to 12, and it
        // is 12 that must come back after a switch.
        TypeSizes(context, qorvex, "12.4", "25");
        // The empty list means that no message box is expected.
        PressExpecting(context, qorvex, ConfirmButton, {}, "confirming 12.4 and 25");
        CheckText(context, "solid edit rewritten", "12", EditText(context, qorvex, SolidSizeEditControl));
        ShowPane(context, qorvex, 'T');
        ShowPane(context, qorvex, 'S');
        CheckText(context, "solid edit after a switch", "12",
                  EditText(context, qorvex, SolidSizeEditControl));
        CheckText(context, "whole edit after a switch", "25",
                  EditText(context, qorvex, WholeSizeEditControl));
        // No step has clicked 104 so far; the tick comes from confirming the sizes.
        CheckText(context, "size boxes after a switch", "104", TickedCodes(context, qorvex));
        TypeSizes(context, qorvex, "40", "45");
        // The list is the whole set of ticks wanted, as the empty list that clears a pane shows.
        // 104 is named again so that it stays ticked beside 109.
        TickCodes(context, qorvex, "104 109");
        ShowPane(context, qorvex, 'S');
        CheckText(context, "solid edit after typing and a switch", "12",
                  EditText(context, qorvex, SolidSizeEditControl));
        CheckText(context, "size boxes after clicking and a switch", "104", TickedCodes(context, qorvex));
    });

    RunCase(context, "the confirm runs the rule of the pane on show only", [&] {
        Qorvex qorvex;
        Start(context, qorvex, "");
        // These sizes are left unconfirmed on purpose. Had the N confirm run the size rule as
        // well, a T category would join N1 M0 below.
        TypeSizes(context, qorvex, "12", "25");
        ConfirmPaneTicks(context, qorvex, 'N', "302 303", "the N confirm");
        CheckText(context, "category boxes", "N1 M0", TickedCategories(context, qorvex));
        CheckText(context, "result box", "N: 同側の気管支周囲 ,", ResultText(context, qorvex));
        ShowPane(context, qorvex, 'S');
        CheckText(context, "sizes were not confirmed", "", EditText(context, qorvex, SolidSizeEditControl));
        ShowPane(context, qorvex, 'M');
        // This takes away the default tick 401 without confirming it. M0 must still be there after
        // the T confirm, which shows that the emptied M pane was not evaluated.
        TickCodes(context, qorvex, "");
        ConfirmPaneTicks(context, qorvex, 'T', "206", "the T confirm");
        CheckText(context, "category boxes after the T confirm", "T2 N1 M0",
                  TickedCategories(context, qorvex));
        CheckText(context, "result box after the T confirm", "T: T2 主気管支浸潤 ,",
                  ResultText(context, qorvex));
    });

    // A box the pane cuts off cannot be clicked: every one, the T pane's
    // last row at y 380 included, must lie inside its pane.
    RunCase(context, "every box lies inside its pane", [&] {
        Qorvex qorvex;
        Start(context, qorvex, "");
        struct PaneCodes {
            char pane;
            int firstCode;
            int rows;
        };
        // The codes of a pane run without gaps, so the first code and a count cover them: 201 with
        // 24 rows is 201 to 224.
        const PaneCodes panes[] = {{'S', 101, 9}, {'T', 201, 24}, {'N', 301, 11}, {'M', 401, 9}};
        for (const PaneCodes& codes : panes) {
            ShowPane(context, qorvex, codes.pane);
            RECT client;
            // A client rectangle starts at 0,0, and its right and bottom lie one past the last
            // pixel. A box may therefore end exactly on them, hence <= in the check.
            GetClientRect(Pane(context, qorvex), &client);
            for (int code = codes.firstCode; code < codes.firstCode + codes.rows; code++) {
                RECT box = RectInParent(PaneBox(context, qorvex, code));
                Check(context,
                      box.left >= client.left && box.top >= client.top && box.right <= client.right &&
                          box.bottom <= client.bottom,
                      "box " + std::to_string(code) + " reaches " + std::to_string(box.right) + "," +
                          std::to_string(box.bottom) + " in a pane of " + std::to_string(client.right) + "x" +
                          std::to_string(client.bottom));
            }
        }
        // 224 is the last code of the T pane. Confirming it shows that the box works as well as
        // fits, and N0 M0 must stay as they were.
        ConfirmPaneTicks(context, qorvex, 'T', "224", "the T confirm of 224");
        CheckText(context, "category boxes after 224", "T4 N0 M0", TickedCategories(context, qorvex));
    });
}

}  // namespace e2e
