// The main window: pane buttons, confirm, Stage, the edition button, the
// new-case button and exit, the result box and the category rows of the
// edition in force. It also takes the cases that later starts hand over.
#include <windows.h>

#include <vector>

#include "app/main_window_win32.h"

#include "app/caller_text_win32.h"
#include "app/command_line.h"
#include "app/edition_switch.h"
#include "app/main_window_content.h"
#include "app/main_window_layout.h"
#include "app/single_instance_win32.h"
#include "app/version.h"
#include "panes/accessible_win32.h"
#include "panes/stage_window_content.h"
#include "staging/earlier_result.h"
#include "staging/new_case.h"
#include "staging/stage_command.h"
#include "staging/t_category_rule.h"
#include "support/window_identifiers.h"

namespace qorvex {

namespace {

// Posted to the main window when a handed-over case may be taken up.
const UINT handOverDueMessage = WM_APP + 1;
// Posted once the main window has been created: what the start says once
// the window shows.
const UINT startShownMessage = WM_APP + 2;

// Esc closes the stage window: the command a dialog gives Esc.
const int closeStageWindowCommand = IDCANCEL;
// The high word of WM_COMMAND from an accelerator.
const WORD acceleratorNotification = 1;

// In the order of creation. Each stands where the layout places it
// (mainWindowLayout): the table's places are filled from there.
const ControlDefinition mainWindowControls[] = {
    {NPaneButton, "BUTTON", "Ｎ", WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_CENTER, 0, 0, 0, 0, 0},
    {StageButton, "BUTTON", "Stage　表示", WS_CHILD | WS_VISIBLE | WS_TABSTOP, 0, 0, 0, 0, 0},
    {MPaneButton, "BUTTON", "Ｍ", WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_CENTER | BS_TOP, 0, 0, 0, 0, 0},
    {TPaneButton, "BUTTON", "T", WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_CENTER, 0, 0, 0, 0, 0},
    {ExitButton, "BUTTON", "終了", WS_CHILD | WS_VISIBLE | WS_TABSTOP, 0, 0, 0, 0, 0},
    {SizePaneButton, "BUTTON", "サイズ", WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_CENTER, 0, 0, 0, 0, 0},
    {ConfirmButton, "BUTTON", "確　　定　：　チェック", WS_CHILD | WS_VISIBLE | WS_TABSTOP, 0, 0, 0, 0, 0},
    // Read-only, so that no key loses the result shown (its text is selected
    // and copied as in any text box); Enter there is the box's own and never
    // confirms.
    {ResultBoxControl, "EDIT", "",
     WS_CHILD | WS_VISIBLE | WS_TABSTOP | ES_MULTILINE | ES_WANTRETURN | ES_READONLY, WS_EX_CLIENTEDGE, 0, 0,
     0, 0},
    // A group box paints only its edge; transparent, it is left out of the
    // main window's clipping, so the window's background shows inside it.
    {PaneButtonFrame, "BUTTON", "", WS_CHILD | WS_VISIBLE | BS_GROUPBOX, WS_EX_TRANSPARENT, 0, 0, 0, 0},
    // Between "Stage　表示" and "終了"; its text names the edition in force.
    {EditionButton, "BUTTON", "", WS_CHILD | WS_VISIBLE | WS_TABSTOP, 0, 0, 0, 0, 0},
    // Between the edition button and "終了".
    {NewCaseButton, "BUTTON", "新規症例", WS_CHILD | WS_VISIBLE | WS_TABSTOP, 0, 0, 0, 0, 0},
};

const size_t mainWindowControlCount = sizeof(mainWindowControls) / sizeof(mainWindowControls[0]);

// The top strip in the order Tab walks it: the pane buttons and the confirm
// inside their frame, then the buttons right of it, left to right.
const int topStripTabOrder[] = {SizePaneButton, TPaneButton,   NPaneButton,   MPaneButton, ConfirmButton,
                                StageButton,    EditionButton, NewCaseButton, ExitButton};

// Slightly above and left of the middle of the screen.
void PlaceOnScreen(HWND window, int dpi) {
    ScreenPoint place =
        mainWindowFirstPlace(GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN), dpi);
    SetWindowPos(window, HWND_TOP, place.x, place.y, 0, 0, SWP_NOSIZE | SWP_SHOWWINDOW);
}

void FillWhiteBand(HWND window, HDC dc, const MainWindowLayout& layout, HBRUSH white, int dpi) {
    RECT band;
    GetClientRect(window, &band);
    band.top = scaled(layout.whiteBandTop, dpi);
    band.bottom = scaled(layout.whiteBandBottom, dpi);
    FillRect(dc, &band, white);
}

// The table's controls at their places in the layout.
std::vector<ControlDefinition> PlacedControls(const MainWindowLayout& layout) {
    std::vector<ControlDefinition> placed(mainWindowControls, mainWindowControls + mainWindowControlCount);
    for (size_t i = 0; i < placed.size(); i++) {
        ControlPlace place = controlPlace(layout, placed[i].id);
        placed[i].x = place.x;
        placed[i].y = place.y;
        placed[i].width = place.width;
        placed[i].height = place.height;
    }
    return placed;
}

// Taken from user32 at run time, as GetDpiForWindow is: Windows before 10
// (1607) knows the frame of the system's DPI only.
typedef BOOL(WINAPI* AdjustWindowRectForDpiFunction)(LPRECT, DWORD, BOOL, DWORD, UINT);
typedef void (*AnyFunction)();

// What the borders and the caption of a window of the styles take at the
// DPI.
NonClientFrame FrameOf(DWORD style, DWORD extendedStyle, int dpi) {
    AdjustWindowRectForDpiFunction adjustForDpi =
        reinterpret_cast<AdjustWindowRectForDpiFunction>(reinterpret_cast<AnyFunction>(
            GetProcAddress(GetModuleHandleA("user32.dll"), "AdjustWindowRectExForDpi")));
    RECT rect = {0, 0, 0, 0};
    if (!adjustForDpi || !adjustForDpi(&rect, style, FALSE, extendedStyle, dpi))
        AdjustWindowRectEx(&rect, style, FALSE, extendedStyle);
    NonClientFrame frame = {rect.right - rect.left, rect.bottom - rect.top};
    return frame;
}

WindowSize MainWindowSizeFor(const Edition& edition, DWORD style, DWORD extendedStyle, int dpi) {
    return mainWindowSize(edition, dpi, FrameOf(style, extendedStyle, designDpi),
                          FrameOf(style, extendedStyle, dpi));
}

// Puts the window right below `above` in the z-order, which is the order
// Tab walks; returns it, to go on from.
HWND PlaceBelow(HWND window, HWND above) {
    if (!window) return above;
    SetWindowPos(window, above, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    return window;
}

bool isPushButton(HWND control) {
    LONG_PTR style = GetWindowLongPtrA(control, GWL_STYLE);
    return (style & BS_TYPEMASK) == BS_PUSHBUTTON || (style & BS_TYPEMASK) == BS_DEFPUSHBUTTON;
}

// Where the glyphs of a label drawn at x end: its advance less the blank
// that its last character leaves on its right.
int inkRight(HDC dc, int x, const Text& text) {
    SIZE extent;
    if (text.empty() || !GetTextExtentPoint32A(dc, text.data(), static_cast<int>(text.size()), &extent))
        return x;
    int right = x + extent.cx;
    UINT last = static_cast<unsigned char>(text[text.size() - 1]);
    ABC widths;
    if (last < 0x80 && GetCharABCWidthsA(dc, last, last, &widths) && widths.abcC > 0) right -= widths.abcC;
    return right;
}

// The mark column's part in pixels of a window of the DPI.
RECT markColumnRect(const MarkColumn& column, int dpi) {
    RECT rect = {scaled(column.left, dpi), scaled(column.top, dpi), scaled(column.right, dpi),
                 scaled(column.bottom, dpi)};
    return rect;
}

ScreenRectangle screenRectangle(const RECT& rect) {
    ScreenRectangle rectangle = {rect.left, rect.top, rect.right, rect.bottom};
    return rectangle;
}

// Beside the main window, in the work area of its monitor.
ScreenPoint StageWindowPlace(HWND mainWindow, HWND stageWindow) {
    RECT mainRect, stageRect;
    GetWindowRect(mainWindow, &mainRect);
    GetWindowRect(stageWindow, &stageRect);
    MONITORINFO monitor;
    monitor.cbSize = sizeof(monitor);
    if (!GetMonitorInfoA(MonitorFromWindow(mainWindow, MONITOR_DEFAULTTONEAREST), &monitor))
        SystemParametersInfoA(SPI_GETWORKAREA, 0, &monitor.rcWork, 0);
    return stageWindowPlace(screenRectangle(mainRect), stageRect.right - stageRect.left,
                            stageRect.bottom - stageRect.top, screenRectangle(monitor.rcWork),
                            windowDpi(mainWindow));
}

}  // namespace

MainWindow::MainWindow()
    : port(*this),
      paneArea(staging, port, drawingResources),
      stage(staging, drawingResources),
      resultBox(NULL),
      focusedControl(NULL),
      foundAnotherCopy(false),
      caseNotHandedOver(false),
      minimised(false) {
    ZeroMemory(categoryBoxes, sizeof(categoryBoxes));
}

HWND MainWindow::Create(HINSTANCE instance, const char* className, DWORD extendedStyle, DWORD style) {
    // "/E=" chooses the edition for this start; else the user's saved one.
    BuildCatalogue(staging,
                   editionAtStart(editionSettings, editionChosenOnCommandLine(processCommandLine())));
    // Made at its size for the DPI of the main monitor, where it opens, so
    // that it is not resized once its controls exist. The whole window
    // scales, as Windows scales a window that moves to a monitor of another
    // DPI.
    WindowSize size = MainWindowSizeFor(*staging.edition, style, extendedStyle, windowDpi(NULL));
    return CreateWindowExA(extendedStyle, className, QORVEX_WINDOW_TITLE, style, CW_USEDEFAULT, CW_USEDEFAULT,
                           size.width, size.height, NULL, NULL, instance, static_cast<WindowObject*>(this));
}

void MainWindow::CreateControls() {
    int dpi = windowDpi(window);
    std::vector<ControlDefinition> placed = PlacedControls(mainWindowLayout(*staging.edition));
    CreateTableControls(window, &placed[0], placed.size(), dpi, drawingResources.controlFont(dpi));
}

void MainWindow::CreateCategoryBoxes() {
    MainWindowLayout layout = mainWindowLayout(*staging.edition);
    for (int row = 1; row <= staging.edition->categoryRowCount; row++) {
        const ControlPlace& box = layout.categoryBoxes[row - 1];
        categoryBoxes[row] = CreateCheckBox(window, box.x, box.y);
        AnswerForScreenReaders(categoryBoxes[row], categoryBoxName(staging, row));
    }
}

// The controls of the table, the pane on show and the category boxes at
// their places, and in their font, for the DPI.
void MainWindow::PlaceControls(int dpi) {
    MainWindowLayout layout = mainWindowLayout(*staging.edition);
    std::vector<ControlDefinition> placed = PlacedControls(layout);
    PlaceTableControls(window, &placed[0], placed.size(), dpi, drawingResources.controlFont(dpi));
    for (int row = 1; row <= staging.edition->categoryRowCount; row++) {
        const ControlPlace& box = layout.categoryBoxes[row - 1];
        PlaceCheckBox(categoryBoxes[row], dpi, box.x, box.y);
    }
    paneArea.Place(dpi, layout.paneArea);
}

// The window moved to a monitor of another DPI: the size Windows suggests,
// then every control placed again and everything painted again.
void MainWindow::OnDpiChanged(WPARAM wParam, LPARAM lParam) {
    int dpi = HIWORD(wParam);
    PlaceAtSuggestedRect(window, lParam);
    PlaceControls(dpi);
    FollowCategoryRowLabelsAt(dpi);
    InvalidateRect(window, NULL, TRUE);
}

void MainWindow::DestroyCategoryBoxes() {
    for (int row = 1; row <= maxCategoryRowCount; row++) {
        if (categoryBoxes[row]) DestroyWindow(categoryBoxes[row]);
        categoryBoxes[row] = NULL;
    }
}

void MainWindow::takeCategoryTicks() {
    for (int row = 1; row <= staging.edition->categoryRowCount; row++) {
        HWND box = port.boxHandle(CategoryBox, row);
        staging.categoryTable.categoryRows[row].ticked =
            box && SendMessageA(box, BM_GETCHECK, 0, 0) == BST_CHECKED;
    }
}

// The groups whose mark moved are painted again, their whole mark column.
void MainWindow::InvalidateMovedMarks(MovedMarks moved) {
    const Edition& edition = *staging.edition;
    const int groups[][3] = {{TCategoryGroup, firstTCategoryRow, lastTCategoryRow},
                             {NCategoryGroup, edition.firstNCategoryRow, edition.lastNCategoryRow},
                             {MCategoryGroup, edition.firstMCategoryRow, edition.lastMCategoryRow}};
    int dpi = windowDpi(window);
    for (size_t i = 0; i < sizeof(groups) / sizeof(groups[0]); i++) {
        if ((moved & groups[i][0]) == 0) continue;
        RECT rect = markColumnRect(markColumn(staging, groups[i][1], groups[i][2]), dpi);
        InvalidateRect(window, &rect, TRUE);
    }
}

void MainWindow::ShowEditionInForce() {
    SetWindowTextA(GetDlgItem(window, EditionButton), staging.edition->buttonText);
}

void MainWindow::OnCreate() {
    CreateControls();
    ShowEditionInForce();

    HWND firstCopyWindow = NULL;
    if (!SingleInstanceGuard(window, singleInstanceMappingName, guardMapping, firstCopyWindow)) {
        // Another copy runs (and has been brought forward): this one hands
        // its case over, if it names one, and ends.
        foundAnotherCopy = true;
        Text commandLine = processCommandLine();
        if (commandLineHandsOverCase(commandLine) &&
            !HandOverCommandLine(firstCopyWindow, window, commandLine))
            caseNotHandedOver = true;
        SendMessageA(window, WM_CLOSE, 0, 0);
        return;
    }
    PlaceOnScreen(window, windowDpi(window));
    resultBox = GetDlgItem(window, ResultBoxControl);
    AnswerForScreenReaders(resultBox, resultBoxName);
    CreateCategoryBoxes();
    // The focus rectangle shows from the start, not only once a key is pressed.
    SendMessageA(window, WM_CHANGEUISTATE, MAKEWPARAM(UIS_CLEAR, UISF_HIDEFOCUS), 0);
    bool namesCase = ReadCommandLine(staging, port, processCommandLine());
    noteCallerTCategory(staging, port);
    if (namesCase)
        ShowPane(SizePane);
    else
        ArrangeTabOrder();
    FollowCategoryRowLabels();
    PostMessageA(window, startShownMessage, 0, 0);
}

// A start is a new case: the last patient's result goes from the
// clipboard, and the result file the caller named from its folder. Then
// the switches that were not taken are named.
void MainWindow::OnStartShown() {
    beginCommand(handOverMailbox);
    // The stage window, made after this one, names the case too.
    SetWindowTextA(stage.handle(), stageWindowCaption(staging).c_str());
    forgetEarlierResult(staging, port);
    tellSwitchesNotTaken(staging, port, processCommandLine());
    EndCommand();
}

// Tab walks the controls in the z-order: the top strip, the pane on show,
// the category boxes top to bottom, the result box. The frame around the
// pane buttons, no tab stop, is left where it was made and so ends below
// them all, as below the buttons it surrounds.
void MainWindow::ArrangeTabOrder() {
    HWND above = HWND_TOP;
    for (size_t i = 0; i < sizeof(topStripTabOrder) / sizeof(topStripTabOrder[0]); i++) {
        above = PlaceBelow(GetDlgItem(window, topStripTabOrder[i]), above);
    }
    above = PlaceBelow(paneArea.controls().pane, above);
    for (int row = 1; row <= staging.edition->categoryRowCount; row++) {
        above = PlaceBelow(categoryBoxes[row], above);
    }
    PlaceBelow(resultBox, above);
}

// The pane built afresh from the case, in its place in the Tab order, with
// the keyboard on its first field.
void MainWindow::ShowPane(Pane pane) {
    paneArea.Show(window, pane, mainWindowLayout(*staging.edition).paneArea);
    ArrangeTabOrder();
    FocusFirstField();
}

// The solid diameter comes with its whole text selected, so that what is
// typed replaces it.
void MainWindow::FocusFirstField() {
    HWND field = paneArea.firstField();
    if (!field) return;
    focusedControl = field;
    SetFocus(field);
    if (paneArea.controls().paneOnShow == SizePane) SendMessageA(field, EM_SETSEL, 0, -1);
}

// As a dialog does: the control that had the focus when the window was
// left gets it back, or, when that one is gone, the pane's first field.
void MainWindow::RestoreFocus() {
    if (IsChild(window, focusedControl) && IsWindowVisible(focusedControl)) {
        SetFocus(focusedControl);
        return;
    }
    FocusFirstField();
}

LRESULT MainWindow::OnActivate(WPARAM wParam, LPARAM lParam) {
    switch (activationFocus(LOWORD(wParam) != WA_INACTIVE, IsIconic(window) != 0)) {
        case RememberFocusedControl: {
            HWND focus = GetFocus();
            if (focus && IsChild(window, focus)) focusedControl = focus;
            return 0;
        }
        // As DefWindowProc has it for a minimised window.
        case KeepFocusOnWindow: return DefWindowProcA(window, WM_ACTIVATE, wParam, lParam);
        case RestoreFocusedControl: RestoreFocus(); return 0;
    }
    return 0;
}

// Enter presses the focused push button, as in a dialog; elsewhere it runs
// the confirm of the pane on show.
LRESULT MainWindow::OnGetDefaultId() {
    HWND focus = GetFocus();
    if (focus && GetParent(focus) == window && isPushButton(focus))
        return MAKELRESULT(GetDlgCtrlID(focus), DC_HASDEFID);
    if (paneArea.controls().pane) return MAKELRESULT(ConfirmButton, DC_HASDEFID);
    return 0;
}

// The result box, a multi-line edit, asks this way for the next or the
// previous tab stop when Tab or Shift+Tab is pressed in it.
void MainWindow::OnNextDialogControl(WPARAM wParam, LPARAM lParam) {
    if (LOWORD(lParam) != 0) return;
    HWND next = GetNextDlgTabItem(window, GetFocus(), wParam != 0);
    if (next) SetFocus(next);
}

// A category name whose glyphs would run under its box (the 9th's "M1c1"
// and "M1c2", whose last figure the box would hide) is drawn so that they
// end at the box. The focused box shows its focus around its name.
void MainWindow::DrawCategoryRowLabels(HDC dc, int dpi) {
    std::vector<Label> labels = categoryRowLabels(staging);
    int boxX = scaled(categoryBoxX, dpi);
    HWND focus = GetFocus();
    for (size_t i = 0; i < labels.size(); i++) {
        const Label& label = labels[i];
        int x = scaled(label.x, dpi);
        if (x < boxX) {
            int overrun = inkRight(dc, x, label.text) - boxX;
            if (overrun > 0) x -= overrun;
        }
        int y = scaled(label.y, dpi);
        DrawLabel(dc, x, y, label.text);
        // Each row has its name, then its summary.
        if (i % 2 == 0 && focus && categoryBoxes[i / 2 + 1] == focus)
            DrawFocusAroundLabel(dc, x, y, label.text);
    }
}

// A category box that gains or loses the focus has its row painted again
// from the mark column to the box, the pixel above its name included.
void MainWindow::OnCategoryBoxFocus(HWND box) {
    int dpi = windowDpi(window);
    for (int row = 1; row <= staging.edition->categoryRowCount; row++) {
        if (categoryBoxes[row] != box) continue;
        RECT name = markColumnRect(markColumn(staging, row, row), dpi);
        name.top -= 1;
        InvalidateRect(window, &name, FALSE);
    }
}

// A category label or summary that runs past the window's edge shows whole
// in a tooltip.
void MainWindow::FollowCategoryRowLabels() {
    FollowCategoryRowLabelsAt(windowDpi(window));
}

// The window being laid out for the DPI: the tools stand where its labels
// are painted at that DPI.
void MainWindow::FollowCategoryRowLabelsAt(int dpi) {
    categoryRowTips.Follow(window, dpi, categoryRowLabels(staging), drawingResources.labelFontDescription());
}

// The white band, the category rows and the marks, all from the case.
void MainWindow::OnPaint() {
    int dpi = windowDpi(window);
    PaintContext paint(window);
    FillWhiteBand(window, paint.dc(), mainWindowLayout(*staging.edition), drawingResources.whiteBrush(), dpi);
    LabelFont font(paint.dc(), drawingResources.labelFontDescription(), dpi);
    DrawCategoryRowLabels(paint.dc(), dpi);
    std::vector<Label> caseId = caseIdLabels(staging);
    for (size_t i = 0; i < caseId.size(); i++)
        DrawLabel(paint.dc(), scaled(caseId[i].x, dpi), scaled(caseId[i].y, dpi), caseId[i].text);
    DrawColouredTexts(paint.dc(), dpi, categoryMarks(staging));
}

// The window as a start leaves it, for the new case of the edition in
// force: with the switches of the command line given, else as a plain start.
void MainWindow::ShowNewCase(const Text* commandLine) {
    stage.Hide();
    DestroyCategoryBoxes();
    WindowSize size =
        MainWindowSizeFor(*staging.edition, static_cast<DWORD>(GetWindowLongA(window, GWL_STYLE)),
                          static_cast<DWORD>(GetWindowLongA(window, GWL_EXSTYLE)), windowDpi(window));
    SetWindowPos(window, NULL, 0, 0, size.width, size.height, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    ShowEditionInForce();
    SetWindowTextA(resultBox, "");
    CreateCategoryBoxes();
    // A handed-over command line always names a switch: it is never the
    // short case, which would show no pane.
    if (commandLine) {
        ReadCommandLine(staging, port, *commandLine);
        noteCallerTCategory(staging, port);
    } else {
        setPlainStartDefaults(staging, port);
    }
    // The stage window names the new case's ID, or none.
    SetWindowTextA(stage.handle(), stageWindowCaption(staging).c_str());
    // The pane on show was built from the old case; the size pane is built
    // from the new one.
    ShowPane(SizePane);
    FollowCategoryRowLabels();
    // The old rows and marks go: the window paints the new case at once.
    RedrawWindow(window, NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}

// The lookup, then the stage window shown where it covers no control of
// the main window when the screen has room, or hidden again.
void MainWindow::StageButtonCommand() {
    HWND stageWindow = stage.handle();
    if (!StageCommandOnShow(staging, port, paneArea.controls().paneOnShow)) {
        // Refused with a message: the case has no stage to show.
        stage.Hide();
        return;
    }
    // The match is new: the window paints it when it next shows.
    InvalidateRect(stageWindow, NULL, TRUE);
    if (IsWindowVisible(stageWindow)) {
        stage.Hide();
    } else {
        ScreenPoint place = StageWindowPlace(window, stageWindow);
        SetWindowPos(stageWindow, HWND_TOP, place.x, place.y, 0, 0, SWP_SHOWWINDOW | SWP_NOSIZE);
    }
    // Last, with the result and the window in place to be read beside it.
    tellWhyNoStage(staging, port);
}

// After a message of the rule the keyboard goes back to the pane's first
// field, where the user puts right what the message named.
void MainWindow::ConfirmButtonCommand() {
    int messagesBefore = port.messagesShown();
    InvalidateMovedMarks(ConfirmCommand(staging, port, paneArea.controls().paneOnShow));
    if (port.messagesShown() != messagesBefore) FocusFirstField();
}

void MainWindow::RunCommand(int control) {
    switch (control) {
        case SizePaneButton: ShowPane(SizePane); break;
        case TPaneButton: ShowPane(TPane); break;
        case NPaneButton: ShowPane(NPane); break;
        case MPaneButton: ShowPane(MPane); break;
        case ConfirmButton: ConfirmButtonCommand(); break;
        case StageButton: StageButtonCommand(); break;
        case closeStageWindowCommand: stage.Hide(); break;
        case EditionButton:
            if (SwitchEditionCommand(staging, port, editionSettings)) ShowNewCase(NULL);
            break;
        case NewCaseButton:
            if (NewCaseCommand(staging, port)) ShowNewCase(NULL);
            break;
        case ExitButton: SendMessageA(window, WM_CLOSE, 0, 0); break;
    }
}

// A hand-over that came while a command ran is taken up once it has ended.
void MainWindow::EndCommand() {
    if (endCommand(handOverMailbox)) PostMessageA(window, handOverDueMessage, 0, 0);
}

// Kept, not acted on: the message may come inside a message box's loop, and
// its sender waits for the answer.
LRESULT MainWindow::OnCopyData(LPARAM lParam) {
    const COPYDATASTRUCT* data = reinterpret_cast<const COPYDATASTRUCT*>(lParam);
    Text commandLine;
    HandedOverForm form =
        data ? readHandedOverCommandLine(data->dwData, data->lpData, data->cbData, commandLine) : NoHandOver;
    if (form == NoHandOver) return FALSE;
    // An earlier version's second start sends its ANSI form.
    if (form == AnsiHandOver) commandLine = callerTextOfAnsi(commandLine);
    receiveHandOver(handOverMailbox, commandLine);
    PostMessageA(window, handOverDueMessage, 0, 0);
    return TRUE;
}

// Minimised and restored by ShowWindow, as a second start restores it, as
// well as by its buttons: the windows it owns, the stage window among them,
// go and come back with it either way.
void MainWindow::OnSize(WPARAM wParam) {
    if (wParam == SIZE_MINIMIZED) {
        minimised = true;
        ShowOwnedPopups(window, FALSE);
    } else if (minimised) {
        minimised = false;
        ShowOwnedPopups(window, TRUE);
    }
}

// The second copy has let this copy take the foreground: the main window
// comes to the front with the keyboard in it, so that the question it owns
// opens in front and Enter answers it, and a case shown without a question
// is there to be typed on.
void MainWindow::TakeForeground() {
    SetForegroundWindow(window);
    if (!IsIconic(window)) RestoreFocus();
}

void MainWindow::OnHandOverDue() {
    Text commandLine;
    if (!takeDueHandOver(handOverMailbox, commandLine)) return;  // a command runs, or nothing waits
    beginCommand(handOverMailbox);
    TakeForeground();
    takeCategoryTicks();
    retryUndeletedResultFiles(staging, port);
    if (HandOverCommand(staging, port, editionSettings, commandLine)) {
        ShowNewCase(&commandLine);
        // The result file this case names may hold an earlier one's result.
        forgetResultFile(staging, port);
        tellSwitchesNotTaken(staging, port, commandLine);
    }
    EndCommand();
}

// The result box, read-only, asks for the colours of a static control: it
// keeps those of a text box, white, as when it could be typed in.
LRESULT MainWindow::OnStaticColour(WPARAM wParam, LPARAM lParam) {
    UINT message = reinterpret_cast<HWND>(lParam) == resultBox ? WM_CTLCOLOREDIT : WM_CTLCOLORSTATIC;
    return DefWindowProcA(window, message, wParam, lParam);
}

// A click, Space or Enter on a button, or a key of the accelerator table:
// the same command either way.
void MainWindow::OnCommand(WPARAM wParam, LPARAM lParam) {
    if (AnswerBoxNotification(wParam, lParam)) {
        OnCategoryBoxFocus(reinterpret_cast<HWND>(lParam));
        return;
    }
    if (HIWORD(wParam) != BN_CLICKED && HIWORD(wParam) != acceleratorNotification) return;
    beginCommand(handOverMailbox);
    // A click on a category box itself comes here too, and so reaches the
    // case at once.
    takeCategoryTicks();
    // A result file a reader held goes as soon as it is let go.
    retryUndeletedResultFiles(staging, port);
    RunCommand(LOWORD(wParam));
    // A result copied before the command that no longer is the case's own
    // goes, and the stage window with it.
    if (withdrawStaleResult(staging, port)) stage.Hide();
    EndCommand();
}

// The result files a reader still held are tried a last time; the user is
// told of those that stay, since the calling program may read them later.
void MainWindow::OnClose() {
    forgetUndeletedResultFilesAtClose(staging, port);
    DestroyWindow(window);
}

// The mapping goes with the first copy's window; the fonts and brushes stay
// until the object goes, after the message loop.
void MainWindow::OnDestroy() {
    resultBox = NULL;
    guardMapping.close();
    PostQuitMessage(0);
}

// The focus rectangle is never hidden: whatever a key or the mouse asks
// for, the focus stays shown.
LRESULT MainWindow::OnChangeUiState() {
    return DefWindowProcA(window, WM_CHANGEUISTATE, MAKEWPARAM(UIS_CLEAR, UISF_HIDEFOCUS), 0);
}

LRESULT MainWindow::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_CREATE: OnCreate(); return 0;
        case WM_PAINT: OnPaint(); return 0;
        case WM_COMMAND: OnCommand(wParam, lParam); return 0;
        case WM_CLOSE: OnClose(); return 0;
        case WM_DESTROY: OnDestroy(); return 0;
        case WM_COPYDATA: return OnCopyData(lParam);
        case WM_DPICHANGED: OnDpiChanged(wParam, lParam); return 0;
        case WM_SIZE: OnSize(wParam); return 0;
        case handOverDueMessage: OnHandOverDue(); return 0;
        case startShownMessage: OnStartShown(); return 0;
        case WM_ACTIVATE: return OnActivate(wParam, lParam);
        case WM_SETFOCUS: RestoreFocus(); return 0;
        case DM_GETDEFID: return OnGetDefaultId();
        case WM_NEXTDLGCTL: OnNextDialogControl(wParam, lParam); return 0;
        case WM_CTLCOLORSTATIC: return OnStaticColour(wParam, lParam);
        case WM_CHANGEUISTATE: return OnChangeUiState();
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

}  // namespace qorvex
