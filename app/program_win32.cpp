// Start-up, the message loop and the end of the program.
#include <windows.h>

#include <commctrl.h>

#include "app/command_line.h"
#include "app/main_window_content.h"
#include "app/settings_win32.h"
#include "app/shell_win32.h"
#include "app/single_instance_win32.h"
#include "app/version.h"
#include "panes/entry_panes_win32.h"
#include "panes/stage_window_win32.h"
#include "staging/catalogue.h"
#include "support/window_identifiers.h"

namespace qorvex {

namespace {

const DWORD allCommonControls = 0xFF;
const DWORD mainWindowStyle = WS_VISIBLE | WS_CLIPCHILDREN | WS_CAPTION | WS_SYSMENU;  // 0x12C80000
const DWORD stageWindowStyle = WS_CAPTION | WS_SYSMENU;                                // 0x00C80000

void InitialiseCommonControls(DWORD classes) {
    INITCOMMONCONTROLSEX init;
    init.dwSize = sizeof(init);
    init.dwICC = classes;
    InitCommonControlsEx(&init);
}

HFONT CreateControlFont() {
    return CreateFontA(-12, 0, 0, 0, FW_NORMAL, 0, 0, 0, SHIFTJIS_CHARSET, OUT_STROKE_PRECIS,
                       CLIP_STROKE_PRECIS, DRAFT_QUALITY, FF_SWISS | DEFAULT_PITCH, "ＭＳ Ｐゴシック");
}

void FillPaneLogFont() {
    ZeroMemory(&paneLogFont, sizeof(paneLogFont));
    paneLogFont.lfHeight = 14;
    paneLogFont.lfCharSet = DEFAULT_CHARSET;
}

// A start-up that cannot make its windows ends with this code at once,
// rather than running a message loop with no window.
const UINT startUpFailed = 1;

bool RegisterWindowClass(const char* className, WNDPROC procedure, HBRUSH background) {
    WNDCLASSEXA windowClass;
    ZeroMemory(&windowClass, sizeof(windowClass));
    windowClass.cbSize = sizeof(windowClass);
    windowClass.style = CS_VREDRAW | CS_HREDRAW | CS_DBLCLKS;
    windowClass.lpfnWndProc = procedure;
    windowClass.hInstance = moduleInstance;
    windowClass.hIcon = LoadIconA(NULL, IDI_APPLICATION);
    windowClass.hIconSm = LoadIconA(NULL, IDI_WINLOGO);
    windowClass.hCursor = LoadCursorA(NULL, IDC_ARROW);
    windowClass.hbrBackground = background;
    windowClass.lpszClassName = className;
    return RegisterClassExA(&windowClass) != 0;
}

void RegisterWindowClassOrEnd(const char* className, WNDPROC procedure, HBRUSH background) {
    if (!RegisterWindowClass(className, procedure, background)) ExitProcess(startUpFailed);
}

void RunMessageLoop() {
    MSG message;
    // GetMessageA gives -1 on an error, which ends the loop like WM_QUIT.
    while (GetMessageA(&message, NULL, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
}

}  // namespace

void EndProgram() {
    for (int slot = 0; slot < windowSlotCount; slot++) {
        DeleteObject(windowTable[slot].controlFont);
    }
    DeleteObject(btnFaceBrush);
    DeleteObject(whiteBrush);
    if (guardMapping) {
        CloseHandle(guardMapping);
        guardMapping = NULL;
    }
    PostQuitMessage(0);
}

}  // namespace qorvex

using namespace qorvex;

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
    moduleInstance = instance;
    InitialiseCommonControls(allCommonControls);
    for (int slot = 0; slot < windowSlotCount; slot++) {
        windowTable[slot].controlFont = CreateControlFont();
    }
    btnFaceBrush = CreateSolidBrush(GetSysColor(COLOR_BTNFACE));
    RegisterWindowClassOrEnd(paneClassName, PaneClassProcedure, btnFaceBrush);
    InitialiseCommonControls(ICC_BAR_CLASSES);
    FillPaneLogFont();
    whiteBrush = CreateSolidBrush(0x00FFFFFF);
    // "/E=" chooses the edition for this start; else the user's saved one.
    BuildCatalogue(staging, EditionAtStart(editionSettings, editionChosenOnCommandLine(GetCommandLineA())));

    // The main window builds itself, checks for another copy, reads the
    // command line and shows the first pane, all inside CreateWindowExA.
    RegisterWindowClassOrEnd(mainWindowClassName, MainWindowProcedure, btnFaceBrush);
    HWND mainWindow = CreateWindowExA(WS_EX_TOPMOST, mainWindowClassName, QORVEX_WINDOW_TITLE,
                                      mainWindowStyle, CW_USEDEFAULT, CW_USEDEFAULT, mainWindowWidth,
                                      mainWindowHeight(staging), NULL, NULL, instance, NULL);
    // A second copy's main window closes during its creation, as it should;
    // any other missing main window is a failed start.
    if (!mainWindow && !anotherCopyRuns) ExitProcess(startUpFailed);

    RegisterWindowClassOrEnd(stageWindowClassName, StageWindowProcedure,
                             static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    CreateWindowExA(WS_EX_TOPMOST, stageWindowClassName, stageWindowTitle, stageWindowStyle, CW_USEDEFAULT,
                    CW_USEDEFAULT, 300, 680, NULL, NULL, instance, NULL);

    RunMessageLoop();
    ExitProcess(caseNotHandedOver ? handOverFailed : 0);
}
