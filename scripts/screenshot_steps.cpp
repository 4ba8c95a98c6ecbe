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

namespace {

const int sizePaneButton = 1005;
const int tPaneButton = 1003;
const int nPaneButton = 1000;
const int mPaneButton = 1002;
const int confirmButton = 1006;
const int stageButton = 1001;
const int exitButton = 1004;
const int solidSizeEdit = 1010;
const int wholeSizeEdit = 1011;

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
        mainWindow = FindWindowA("NORMAL0", "Qorvex ver1.2");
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
        Press(sizePaneButton);
    } else if (strcmp(step, "t") == 0) {
        Press(tPaneButton);
    } else if (strcmp(step, "n") == 0) {
        Press(nPaneButton);
    } else if (strcmp(step, "m") == 0) {
        Press(mPaneButton);
    } else if (strcmp(step, "road") == 0) {
        Press(sizePaneButton);
        HWND sizePane = FindWindowExA(mainWindow, NULL, "NORMALDLG", NULL);
        Type(sizePane, solidSizeEdit, "12");
        Type(sizePane, wholeSizeEdit, "25");
        Press(confirmButton);
        Press(stageButton);
    } else if (strcmp(step, "exit") == 0) {
        Press(exitButton);
        return 0;
    } else {
        fprintf(stderr, "screenshot_steps: unknown step %s\n", step);
        return 2;
    }

    Sleep(1000);  // let the windows paint
    PrintRectangle("main", mainWindow);
    HWND stageWindow = FindWindowA("NORMAL1", "stageWnd");
    if (stageWindow && IsWindowVisible(stageWindow)) PrintRectangle("stage", stageWindow);
    return 0;
}
