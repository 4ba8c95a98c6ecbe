// The clipboard held open by another program while "Stage　表示" is pressed:
// the result box still gets the text, the program does not hang, and the
// next press puts the text on the clipboard.
#include "tests/e2e/qorvex_screen.h"

namespace e2e {

// Waits until the stage window has painted the found row (row 6, magenta),
// so that its own copy to the clipboard has been tried.
static bool StagePainted(const Qorvex& qorvex) {
    POINT corner = ClientToScreenPoint(qorvex.stage, 32, 18 * 6 - 8);
    RECT rect = {corner.x, corner.y, corner.x + 70, corner.y + 14};
    DWORD start = GetTickCount();
    while (GetTickCount() - start < 3000) {
        Pixels pixels;
        if (CaptureScreen(rect, pixels) && CountPixels(pixels, IsMagenta) > 0) {
            Pause(100);
            return true;
        }
        Pause(20);
    }
    return false;
}

void ClipboardHeld(Context& context) {
    RunCase(context, "Stage while the clipboard is held", [&] {
        Qorvex qorvex;
        Start(context, qorvex, "");
        ConfirmRoadSizes(context, qorvex);
        std::string why;
        Require(context, WriteClipboardText("held by the driver", why), "", why);
        Require(context, HoldClipboard(why), "opening the clipboard: ", why);
        PressResult held =
            Press(qorvex.process.info.dwProcessId, Control(context, qorvex, stageButton), {}, 10000);
        std::string shown = ResultText(context, qorvex);
        bool visible = IsWindowVisible(qorvex.stage) != FALSE;
        bool painted = visible && StagePainted(qorvex);
        ReleaseClipboard();
        Require(context, held.returned && held.problem.empty(),
                "Stage while the clipboard is held: " + held.problem);
        std::string expected =
            FiveLines("stage： 　ⅠA2期 , T1b, N0, M0", "Size:充実成分径:12(mm)  ,全体径:25(mm)",
                      "T: ", "N: 所属リンパ節転移なし ,", "M: 遠隔転移なし ,");
        CheckText(context, "result box while the clipboard is held", expected, shown);
        Check(context, visible, "the stage window was not shown");
        Check(context, painted, "the stage window did not paint its found row while the clipboard was held");
        CheckText(context, "clipboard that was held", "held by the driver", Clipboard(context));

        // The stage window is shown: the next press hides it and copies.
        PressExpecting(context, qorvex, stageButton, {}, "Stage　表示 once the clipboard is free");
        CheckText(context, "clipboard after the next press", expected, Clipboard(context));
        CheckText(context, "result box after the next press", expected, ResultText(context, qorvex));
        CloseAndCheckExit(context, qorvex);
    });
}

}  // namespace e2e
