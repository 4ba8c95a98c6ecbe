// The road of one case: 12 and 25 mm typed in the size pane, confirmed, and
// "Stage　表示": the categories, the stage window and the five-line result
// in the result box and on the clipboard, byte for byte.
#include <string>

#include "app/version.h"
#include "tests/e2e/qorvex_screen.h"

namespace e2e {

void RoadOfOneCase(Context& context) {
    // The body runs before RunCase returns, so capturing the local context by reference holds for
    // as long as it is used.
    RunCase(context, "12 and 25 mm to stage IA2", [&] {
        Qorvex qorvex;
        Start(context, qorvex, "");
        // "Qorvex ver" and the major and minor version: "Qorvex ver1.2".
        const std::string title =
            "Qorvex ver" + std::to_string(QORVEX_VERSION_MAJOR) + "." + std::to_string(QORVEX_VERSION_MINOR);
        CheckText(context, "title of the main window", title, CaptionOf(qorvex.main));
        // Require rather than Check, because the sizes are typed into this pane next and nothing
        // after it would mean much without it.
        Require(context, PaneShown(qorvex) == 'S', "the size pane is not shown at start-up");
        CheckText(context, "categories at start-up", "N0 M0", TickedCategories(context, qorvex));
        // Shows that the window seen after Stage was brought up by that command.
        Check(context, !IsWindowVisible(qorvex.stage), "the stage window is visible at start-up");

        ConfirmRoadSizes(context, qorvex);
        // N0 and M0 were ticked from the start; the size confirm adds T1 and T1b.
        CheckText(context, "categories after the size confirm", "T1 T1b N0 M0",
                  TickedCategories(context, qorvex));
        CheckText(context, "size boxes after the size confirm", "104", TickedCodes(context, qorvex));
        CheckText(context, "result box after the size confirm", "Size:充実成分径:12(mm)  ,全体径:25(mm)",
                  ResultText(context, qorvex));

        std::string why;
        // Puts a known text on the clipboard first. Otherwise the expected result left by an
        // earlier run could pass the check even if Stage copied nothing.
        Require(context, WriteClipboardText("before the stage command", why), "", why);
        PressExpecting(context, qorvex, StageButton, {}, "Stage　表示");
        std::string expected =
            FiveLines(PublishedStageLine(8, "T1b N0 M0"), "Size:充実成分径:12(mm)  ,全体径:25(mm)",
                      "T: ", "N: 所属リンパ節転移なし ,", "M: 遠隔転移なし ,");
        CheckResultAndClipboard(context, qorvex, expected, " after Stage");

        Check(context, IsWindowVisible(qorvex.stage), "the stage window is not shown after Stage");
        CheckText(context, "title of the stage window", "stageWnd", CaptionOf(qorvex.stage));
        // The wanted place is relative to the main window: with main at 200,50 the stage window
        // must span 300,50 to 600,730.
        RECT main = ScreenRect(qorvex.main);
        RECT stage = ScreenRect(qorvex.stage);
        Check(context,
              stage.left == main.left + 100 && stage.top == main.top && stage.right - stage.left == 300 &&
                  stage.bottom - stage.top == 680,
              "stage window at " + std::to_string(stage.left) + "," + std::to_string(stage.top) + " " +
                  std::to_string(stage.right - stage.left) + "x" + std::to_string(stage.bottom - stage.top) +
                  ", wanted " + std::to_string(main.left + 100) + "," + std::to_string(main.top) +
                  " 300x680");
        // Failed Checks above still reach this line, so the exit is tested too; a failed Require
        // skips it.
        CloseAndCheckExit(context, qorvex);
    });
}

}  // namespace e2e
