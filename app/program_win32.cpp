// Start-up, the message loop and the end of the program.
#include <windows.h>

#include <commctrl.h>

#include "app/main_window_win32.h"
#include "panes/scoped_win32.h"
#include "support/window_identifiers.h"

namespace qorvex {

namespace {

const DWORD allCommonControls = 0xFF;
// It can be minimised out of the way of the patient's record.
const DWORD mainWindowStyle =
    WS_VISIBLE | WS_CLIPCHILDREN | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;  // 0x12CA0000
const DWORD stageWindowStyle = WS_CAPTION | WS_SYSMENU;                       // 0x00C80000

void InitialiseCommonControls(DWORD classes) {
    INITCOMMONCONTROLSEX init;
    init.dwSize = sizeof(init);
    init.dwICC = classes;
    InitCommonControlsEx(&init);
}

// A start-up that cannot make its windows ends with this code at once,
// rather than running a message loop with no window.
const UINT startUpFailed = 1;

bool RegisterWindowClass(HINSTANCE instance, const char* className, WNDPROC procedure, HBRUSH background) {
    WNDCLASSEXA windowClass;
    ZeroMemory(&windowClass, sizeof(windowClass));
    windowClass.cbSize = sizeof(windowClass);
    windowClass.style = CS_VREDRAW | CS_HREDRAW | CS_DBLCLKS;
    windowClass.lpfnWndProc = procedure;
    windowClass.hInstance = instance;
    windowClass.hIcon = LoadIconA(NULL, IDI_APPLICATION);
    windowClass.hIconSm = LoadIconA(NULL, IDI_WINLOGO);
    windowClass.hCursor = LoadCursorA(NULL, IDC_ARROW);
    windowClass.hbrBackground = background;
    windowClass.lpszClassName = className;
    return RegisterClassExA(&windowClass) != 0;
}

void RegisterWindowClassOrEnd(HINSTANCE instance, const char* className, WNDPROC procedure,
                              HBRUSH background) {
    if (!RegisterWindowClass(instance, className, procedure, background)) ExitProcess(startUpFailed);
}

// Keys that run a command of the main window without a button, none of them
// named in a caption: the very commands the buttons and Esc run.
const ACCEL sizePaneKey = {FVIRTKEY | FALT, 'S', SizePaneButton};
const ACCEL tPaneKey = {FVIRTKEY | FALT, 'T', TPaneButton};
const ACCEL nPaneKey = {FVIRTKEY | FALT, 'N', NPaneButton};
const ACCEL mPaneKey = {FVIRTKEY | FALT, 'M', MPaneButton};
const ACCEL stageKey = {FVIRTKEY | FCONTROL, VK_RETURN, StageButton};
const ACCEL newCaseKey = {FVIRTKEY | FCONTROL, 'N', NewCaseButton};
const ACCEL closeStageWindowKey = {FVIRTKEY, VK_ESCAPE, IDCANCEL};
const ACCEL mainWindowKeys[] = {sizePaneKey, tPaneKey,   nPaneKey,           mPaneKey,
                                stageKey,    newCaseKey, closeStageWindowKey};

// Each message goes first to the keys of the table, then to the dialog
// keys (Tab, Enter, Esc) of the window it is for, then to its window.
// Keys pressed while a message box is open go to the box's own loop.
void RunMessageLoop(HWND mainWindow, HWND stageWindow) {
    ScopedAcceleratorTable keys(CreateAcceleratorTableA(const_cast<ACCEL*>(mainWindowKeys),
                                                        sizeof(mainWindowKeys) / sizeof(mainWindowKeys[0])));
    MSG message;
    // GetMessageA gives -1 on an error, which ends the loop like WM_QUIT.
    while (GetMessageA(&message, NULL, 0, 0) > 0) {
        if (keys.get() && TranslateAcceleratorA(mainWindow, keys.get(), &message)) continue;
        // Each answers only for keys to itself and its children. Only key
        // strokes go there, all it acts on here since no caption names a
        // mnemonic; the characters go to their window as GetMessageA gave them.
        if (message.message == WM_KEYDOWN &&
            (IsDialogMessageA(mainWindow, &message) || IsDialogMessageA(stageWindow, &message)))
            continue;
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
}

}  // namespace

}  // namespace qorvex

using namespace qorvex;

// The main window object lives here, for the whole message loop; the fonts
// and brushes go with it before the process ends.
int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
    InitialiseCommonControls(allCommonControls);
    UINT exitCode = 0;
    {
        MainWindow mainWindow;
        const DrawingResources& drawing = mainWindow.drawing();
        RegisterWindowClassOrEnd(instance, paneClassName, WindowObject::Procedure, drawing.buttonFaceBrush());
        InitialiseCommonControls(ICC_BAR_CLASSES);

        RegisterWindowClassOrEnd(instance, mainWindowClassName, WindowObject::Procedure,
                                 drawing.buttonFaceBrush());
        HWND window = mainWindow.Create(instance, mainWindowClassName, WS_EX_TOPMOST, mainWindowStyle);
        // A second copy's main window closes during its creation, as it
        // should; any other missing main window is a failed start.
        if (!window && !mainWindow.anotherCopyRuns()) ExitProcess(startUpFailed);

        RegisterWindowClassOrEnd(instance, stageWindowClassName, WindowObject::Procedure,
                                 static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
        // Owned by the main window: it leaves the screen while the main
        // window is minimised, rather than stay over the patient's record.
        HWND stageWindow = mainWindow.stageWindow().Create(instance, stageWindowClassName, WS_EX_TOPMOST,
                                                           stageWindowStyle, window);

        RunMessageLoop(window, stageWindow);
        exitCode = mainWindow.exitCode();
    }
    ExitProcess(exitCode);
}
