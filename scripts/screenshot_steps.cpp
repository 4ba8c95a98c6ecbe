// Presses Qorvex's buttons for the documentation screenshots, as a user
// would, and prints the screen rectangles to cut out of the screenshot.
// Built and run under Wine by scripts/screenshots.sh.
//
//   screenshot_steps start        nothing pressed: the size pane of start-up
//   screenshot_steps t|n|m|size   show that pane
//   screenshot_steps road         12 and 25 in the size pane, confirm, Stage
//   screenshot_steps exit         press "終了"
#include <windows.h>

#include <stdio.h>
#include <string.h>

#include "app/version.h"
#include "support/window_identifiers.h"

namespace {

using namespace qorvex;

HWND mainWindow;

// The button's click as the main window receives it; returns when the
// command has run.
void Press(int id) {
    SendMessageA(mainWindow, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED),
                 reinterpret_cast<LPARAM>(GetDlgItem(mainWindow, id)));
}

void Type(HWND pane, int id, const char* text) {
    SendMessageA(GetDlgItem(pane, id), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text));
}

void PrintRectangle(const char* name, HWND window) {
    RECT r;
    GetWindowRect(window, &r);
    printf("%s %ld %ld %ld %ld\n", name, r.left, r.top, r.right - r.left, r.bottom - r.top);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        fprintf(stderr, "usage: screenshot_steps start|size|t|n|m|road|exit\n");
        return 2;
    }
    // The program may still be starting: wait at most 30 seconds.
    for (int i = 0; i < 300 && !mainWindow; i++) {
        mainWindow = FindWindowA(mainWindowClassName, QORVEX_WINDOW_TITLE);
        if (!mainWindow) Sleep(100);
    }
    if (!mainWindow) {
        fprintf(stderr, "screenshot_steps: no Qorvex main window after 30 seconds\n");
        return 1;
    }

    const char* step = argv[1];
    if (strcmp(step, "start") == 0) {
        // as the program starts
    } else if (strcmp(step, "size") == 0) {
        Press(SizePaneButton);
    } else if (strcmp(step, "t") == 0) {
        Press(TPaneButton);
    } else if (strcmp(step, "n") == 0) {
        Press(NPaneButton);
    } else if (strcmp(step, "m") == 0) {
        Press(MPaneButton);
    } else if (strcmp(step, "road") == 0) {
        Press(SizePaneButton);
        HWND sizePane = FindWindowExA(mainWindow, NULL, paneClassName, NULL);
        Type(sizePane, SolidSizeEditControl, "12");
        Type(sizePane, WholeSizeEditControl, "25");
        Press(ConfirmButton);
        Press(StageButton);
    } else if (strcmp(step, "exit") == 0) {
        Press(ExitButton);
        return 0;
    } else {
        fprintf(stderr, "screenshot_steps: unknown step %s\n", step);
        return 2;
    }

    Sleep(1000);  // let the windows paint
    PrintRectangle("main", mainWindow);
    HWND stageWindow = FindWindowA(stageWindowClassName, stageWindowTitle);
    if (stageWindow && IsWindowVisible(stageWindow)) PrintRectangle("stage", stageWindow);
    return 0;
}
