// The four entry panes: created by name, each with its own procedure, each
// painting its labels from the case, and its boxes kept for the rules.
#include <windows.h>

#include "panes/entry_panes_win32.h"

#include "app/port_win32.h"
#include "app/shell_win32.h"
#include "panes/pane_content.h"
#include "support/window_identifiers.h"

namespace qorvex {

HWND currentPane;
Pane paneOnShow = NoPane;

namespace {

const int paneCreationHeight = 380;
const int paneX = 0;
const int paneY = 60;
const int paneWidth = 580;
// Shown down to the top of the result box (y 454): the last row of the T pane
// stands at y 380 with a 14-pixel box, which a pane of 380 would cut off.
const int paneShownHeight = 394;

// What every pane does first when it is built.
void BeginBuilding(HWND pane, WindowSlot slot) {
    windowTable[slot].window = pane;
    ShowWindow(pane, SW_HIDE);  // the pane switch moves it and shows it when it is built
}

// White under the labels, then the labels.
void PaintPane(HWND pane, const std::vector<Label>& labels) {
    PaintContext paint(pane);
    RECT client;
    GetClientRect(pane, &client);
    FillRect(paint.dc(), &client, whiteBrush);
    LabelFont font(paint.dc());
    DrawLabels(paint.dc(), labels);
}

void CreatePaneBoxes(HWND pane, const std::vector<PaneBox>& places, HWND* boxes, int rowCount) {
    for (int row = 1; row <= rowCount && row <= static_cast<int>(places.size()); row++) {
        boxes[row] = CreateCheckBox(pane, places[row - 1].x, places[row - 1].y);
    }
}

// The boxes die with the pane; the rules must no longer reach them.
void ForgetPane(HWND pane, HWND* boxes, int rowCount) {
    for (int row = 1; row <= rowCount; row++) {
        boxes[row] = NULL;
    }
    if (currentPane == pane) currentPane = NULL;
}

// The T, N and M panes share one design: a column of descriptor boxes with
// their labels, built from the staging state.
struct DescriptorPane {
    WindowSlot slot;
    HWND* boxes;
    int rowCount;  // the size of boxes; the edition in force fills as many as its pane has places
    std::vector<PaneBox> (*boxPlaces)(const Staging& staging);
    std::vector<Label> (*labels)(const Staging& staging);
    void (*build)(Staging& staging, Port& port);
};

const DescriptorPane tPane = {TPaneSlot, tBoxes, tRowCount, tPaneBoxes, tPaneLabels, buildTPane};
const DescriptorPane nPane = {NPaneSlot, nBoxes, maxNRowCount, nPaneBoxes, nPaneLabels, buildNPane};
const DescriptorPane mPane = {MPaneSlot, mBoxes, maxMRowCount, mPaneBoxes, mPaneLabels, buildMPane};

void BuildDescriptorPane(const DescriptorPane& descriptorPane, HWND pane) {
    BeginBuilding(pane, descriptorPane.slot);
    CreatePaneBoxes(pane, descriptorPane.boxPlaces(staging), descriptorPane.boxes, descriptorPane.rowCount);
    descriptorPane.build(staging, shellPort);
}

LRESULT HandleDescriptorPaneMessage(const DescriptorPane& descriptorPane, HWND pane, UINT message,
                                    WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_INITDIALOG: BuildDescriptorPane(descriptorPane, pane); return 0;
        case WM_PAINT: PaintPane(pane, descriptorPane.labels(staging)); return 0;
        case WM_CLOSE: ShowWindow(pane, SW_HIDE); return 0;
        case WM_DESTROY: ForgetPane(pane, descriptorPane.boxes, descriptorPane.rowCount); return 0;
    }
    return DefWindowProcA(pane, message, wParam, lParam);
}

LRESULT CALLBACK TPaneProcedure(HWND pane, UINT message, WPARAM wParam, LPARAM lParam) {
    return HandleDescriptorPaneMessage(tPane, pane, message, wParam, lParam);
}

LRESULT CALLBACK NPaneProcedure(HWND pane, UINT message, WPARAM wParam, LPARAM lParam) {
    return HandleDescriptorPaneMessage(nPane, pane, message, wParam, lParam);
}

LRESULT CALLBACK MPaneProcedure(HWND pane, UINT message, WPARAM wParam, LPARAM lParam) {
    return HandleDescriptorPaneMessage(mPane, pane, message, wParam, lParam);
}

// Sizes.

struct SizeControlDefinition {
    int id;
    const char* className;
    const char* text;
    DWORD extendedStyle;
    int x, y, width, height;
};

const SizeControlDefinition sizePaneControls[] = {
    {SolidSizeEditControl, "EDIT", "", WS_EX_CLIENTEDGE, 138, 31, 60, 20},
    {WholeSizeEditControl, "EDIT", "", WS_EX_CLIENTEDGE, 268, 31, 60, 20},
    {SolidSizeCaption, "STATIC", "充実成分径(mm)", 0, 123, 11, 95, 12},
    {WholeSizeCaption, "STATIC", "病変全体径(mm)", 0, 253, 13, 95, 12},
};

void CreateSizePaneControls(HWND pane) {
    HFONT font = windowTable[SizePaneSlot].controlFont;
    for (size_t i = 0; i < sizeof(sizePaneControls) / sizeof(sizePaneControls[0]); i++) {
        const SizeControlDefinition& definition = sizePaneControls[i];
        HWND control = CreateWindowExA(
            definition.extendedStyle, definition.className, definition.text, WS_CHILD | WS_VISIBLE,
            definition.x, definition.y, definition.width, definition.height, pane,
            reinterpret_cast<HMENU>(static_cast<INT_PTR>(definition.id)), moduleInstance, NULL);
        SendMessageA(control, WM_SETFONT, reinterpret_cast<WPARAM>(font), 0);
    }
}

void BuildSizePane(HWND pane) {
    windowTable[SizePaneSlot].window = pane;
    CreateSizePaneControls(pane);
    BeginBuilding(pane, SizePaneSlot);
    solidSizeEdit = GetDlgItem(pane, SolidSizeEditControl);
    wholeSizeEdit = GetDlgItem(pane, WholeSizeEditControl);
    CreatePaneBoxes(pane, sizePaneBoxes(staging), sizeBoxes, sizeRowCount);
    buildSizePane(staging, shellPort);
}

void ForgetSizePane(HWND pane) {
    solidSizeEdit = NULL;
    wholeSizeEdit = NULL;
    ForgetPane(pane, sizeBoxes, sizeRowCount);
}

LRESULT CALLBACK SizePaneProcedure(HWND pane, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_INITDIALOG: BuildSizePane(pane); return 0;
        case WM_PAINT: PaintPane(pane, sizePaneLabels(staging)); return 0;
        case WM_CLOSE: DestroyWindow(pane); return 0;
        case WM_DESTROY: ForgetSizePane(pane); return 0;
        case WM_COMMAND: return 0;  // the edits' notifications change nothing
    }
    return DefWindowProcA(pane, message, wParam, lParam);
}

struct PaneDefinition {
    WindowSlot slot;
    int creationWidth;
    bool namedWindow;  // the size pane carries its window name as its window text
    WNDPROC procedure;
};

// Indexed by Pane.
const PaneDefinition paneTable[paneCount] = {
    {SizePaneSlot, 580, true, SizePaneProcedure},
    {TPaneSlot, 580, false, TPaneProcedure},
    {NPaneSlot, 500, false, NPaneProcedure},
    {MPaneSlot, 530, false, MPaneProcedure},
};

// Creates the pane in parent and has it build itself.
HWND CreatePane(HWND parent, Pane pane) {
    const PaneDefinition& definition = paneTable[pane];
    const char* windowText = definition.namedWindow ? paneWindowNames[pane] : "";
    // For a child window CW_USEDEFAULT places it at (0, 0).
    HWND window =
        CreateWindowExA(0, paneClassName, windowText, WS_CHILD | WS_VISIBLE, CW_USEDEFAULT, CW_USEDEFAULT,
                        definition.creationWidth, paneCreationHeight, parent, NULL, moduleInstance, NULL);
    windowTable[definition.slot].window = window;
    // The class procedure has handled the creation messages; the pane's own
    // takes over from here and builds the pane on WM_INITDIALOG.
    SetWindowLongPtrA(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(definition.procedure));
    SendMessageA(window, WM_INITDIALOG, 0, 0);
    return window;
}

}  // namespace

LRESULT CALLBACK PaneClassProcedure(HWND pane, UINT message, WPARAM wParam, LPARAM lParam) {
    return DefWindowProcA(pane, message, wParam, lParam);
}

void ShowPane(Pane pane) {
    if (currentPane) DestroyWindow(currentPane);
    paneOnShow = pane;
    currentPane = CreatePane(windowTable[MainWindowSlot].window, pane);
    if (!currentPane) return;  // the pane could not be made: the pane area stays empty
    MoveWindow(currentPane, paneX, paneY, paneWidth, paneShownHeight, TRUE);
    ShowWindow(currentPane, SW_SHOW);
}

}  // namespace qorvex
