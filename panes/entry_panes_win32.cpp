// The four entry panes: windows of the pane class, each answering as its
// kind does, each painting its labels from the case, and its boxes kept for
// the rules.
#include <windows.h>

#include "panes/entry_panes_win32.h"

#include "panes/accessible_win32.h"
#include "panes/pane_layout.h"

#include "support/window_identifiers.h"

namespace qorvex {

namespace {

// Moved to the pane area's place once built.
const int paneCreationHeight = 380;

struct PaneDefinition {
    int controlId;  // by which other programs and the tests tell the panes apart
    int creationWidth;
    bool namedWindow;  // the size pane carries its window name as its window text
    int rowCount;      // the size of its box array; the edition in force fills as many as the pane has places
    void (*build)(Staging& staging, Port& port);
};

// Indexed by Pane.
const PaneDefinition paneTable[paneCount] = {
    {SizePaneWindow, paneWidth, true, sizeRowCount, buildSizePane},
    {TPaneWindow, paneWidth, false, tRowCount, buildTPane},
    {NPaneWindow, 500, false, maxNRowCount, buildNPane},
    {MPaneWindow, 530, false, maxMRowCount, buildMPane},
};

HWND* boxesOf(PaneControls& controls, Pane pane) {
    switch (pane) {
        case SizePane: return controls.sizeBoxes;
        case TPane: return controls.tBoxes;
        case NPane: return controls.nBoxes;
        case MPane: return controls.mBoxes;
        case NoPane: break;
    }
    return NULL;
}

// Each box named, for a screen reader, by the label painted beside it.
void CreatePaneBoxes(HWND pane, const std::vector<PaneBox>& places, const std::vector<Label>& labels,
                     HWND* boxes, int rowCount) {
    for (int row = 1; row <= rowCount && row <= static_cast<int>(places.size()); row++) {
        boxes[row] = CreateCheckBox(pane, places[row - 1].x, places[row - 1].y);
        if (row <= static_cast<int>(labels.size())) AnswerForScreenReaders(boxes[row], labels[row - 1].text);
    }
}

// The text of the table's control: a caption the window shows.
const char* tableText(const ControlDefinition* definitions, size_t count, int id) {
    for (size_t i = 0; i < count; i++) {
        if (definitions[i].id == id) return definitions[i].text;
    }
    return "";
}

// The row whose box is the window given, 0 for none.
int rowOfBox(const HWND* boxes, int rowCount, HWND window) {
    for (int row = 1; window && row <= rowCount; row++) {
        if (boxes[row] == window) return row;
    }
    return 0;
}

void DrawLabels(HDC dc, int dpi, const std::vector<Label>& labels) {
    for (size_t i = 0; i < labels.size(); i++) {
        DrawLabel(dc, scaled(labels[i].x, dpi), scaled(labels[i].y, dpi), labels[i].text);
    }
}

// The edits are tab stops, the solid diameter first; the captions are not.
const ControlDefinition sizePaneControls[] = {
    {SolidSizeEditControl, "EDIT", "", WS_CHILD | WS_VISIBLE | WS_TABSTOP, WS_EX_CLIENTEDGE, 138, 31, 60, 20},
    {WholeSizeEditControl, "EDIT", "", WS_CHILD | WS_VISIBLE | WS_TABSTOP, WS_EX_CLIENTEDGE, 268, 31, 60, 20},
    {SolidSizeCaption, "STATIC", "充実成分径(mm)", WS_CHILD | WS_VISIBLE, 0, 123, 11, 95, 12},
    {WholeSizeCaption, "STATIC", "病変全体径(mm)", WS_CHILD | WS_VISIBLE, 0, 253, 13, 95, 12},
};

const size_t sizePaneControlCount = sizeof(sizePaneControls) / sizeof(sizePaneControls[0]);

}  // namespace

PaneArea::PaneArea(Staging& staging, Port& port, const DrawingResources& drawing)
    : staging(staging), port(port), drawing(drawing) {
    ZeroMemory(&paneControls, sizeof(paneControls));
    paneControls.paneOnShow = NoPane;
}

// White under the labels, then the labels, and the focus of a box around
// its label.
void PaneArea::OnPaint() {
    Pane pane = paneControls.paneOnShow;
    int dpi = windowDpi(window);
    std::vector<Label> labels = paneLabels(staging, pane);
    PaintContext paint(window);
    RECT client;
    GetClientRect(window, &client);
    FillRect(paint.dc(), &client, drawing.whiteBrush());
    LabelFont font(paint.dc(), drawing.labelFontDescription(), dpi);
    DrawLabels(paint.dc(), dpi, labels);
    int row = rowOfBox(boxesOf(paneControls, pane), paneTable[pane].rowCount, GetFocus());
    if (row >= 1 && row <= static_cast<int>(labels.size())) {
        const Label& label = labels[row - 1];
        DrawFocusAroundLabel(paint.dc(), scaled(label.x, dpi), scaled(label.y, dpi), label.text);
    }
}

// A box that gains or loses the focus has its row painted again, from the
// box to the pane's right edge: its label stands right of it. The edits'
// notifications change nothing.
void PaneArea::OnBoxNotification(WPARAM wParam, LPARAM lParam) {
    if (!AnswerBoxNotification(wParam, lParam)) return;
    RECT row;
    GetWindowRect(reinterpret_cast<HWND>(lParam), &row);
    MapWindowPoints(NULL, window, reinterpret_cast<POINT*>(&row), 2);
    int dpi = windowDpi(window);
    row.top -= 1;
    row.bottom = row.top + scaled(labelRowHeight, dpi) + 1;
    row.right = scaled(paneWidth, dpi);
    InvalidateRect(window, &row, FALSE);
}

// The boxes die with the pane; the rules must no longer reach them.
void PaneArea::ForgetPane(HWND* boxes, int rowCount) {
    for (int row = 1; row <= rowCount; row++) {
        boxes[row] = NULL;
    }
    if (paneControls.pane != window) return;
    paneControls.pane = NULL;
    paneTips.Destroy();
}

// The T, N and M panes share one design: a column of descriptor boxes with
// their labels, built from the case.
void PaneArea::BuildDescriptorPane(Pane pane) {
    const PaneDefinition& definition = paneTable[pane];
    CreatePaneBoxes(window, paneBoxes(staging, pane), paneLabels(staging, pane), boxesOf(paneControls, pane),
                    definition.rowCount);
    definition.build(staging, port);
}

void PaneArea::BuildSizePane() {
    paneControls.sizePane = window;
    int dpi = windowDpi(window);
    CreateTableControls(window, sizePaneControls, sizePaneControlCount, dpi, drawing.controlFont(dpi));
    paneControls.solidSizeEdit = GetDlgItem(window, SolidSizeEditControl);
    paneControls.wholeSizeEdit = GetDlgItem(window, WholeSizeEditControl);
    // The edits by the captions above them.
    AnswerForScreenReaders(paneControls.solidSizeEdit,
                           tableText(sizePaneControls, sizePaneControlCount, SolidSizeCaption));
    AnswerForScreenReaders(paneControls.wholeSizeEdit,
                           tableText(sizePaneControls, sizePaneControlCount, WholeSizeCaption));
    CreatePaneBoxes(window, paneBoxes(staging, SizePane), paneLabels(staging, SizePane),
                    paneControls.sizeBoxes, sizeRowCount);
    buildSizePane(staging, port);
}

void PaneArea::ForgetSizePane() {
    paneControls.solidSizeEdit = NULL;
    paneControls.wholeSizeEdit = NULL;
    paneControls.sizePane = NULL;
    ForgetPane(paneControls.sizeBoxes, sizeRowCount);
}

void PaneArea::OnCreate() {
    Pane pane = paneControls.paneOnShow;
    if (pane == SizePane)
        BuildSizePane();
    else
        BuildDescriptorPane(pane);
}

// The size pane goes; a descriptor pane only hides.
void PaneArea::OnClose() {
    if (paneControls.paneOnShow == SizePane)
        DestroyWindow(window);
    else
        ShowWindow(window, SW_HIDE);
}

void PaneArea::OnDestroy() {
    Pane pane = paneControls.paneOnShow;
    if (pane == SizePane)
        ForgetSizePane();
    else
        ForgetPane(boxesOf(paneControls, pane), paneTable[pane].rowCount);
}

// The pane window is the pane on show: Show sets its kind before it makes
// the window, and destroys the window before it sets another.
LRESULT PaneArea::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_CREATE: OnCreate(); return 0;
        case WM_PAINT: OnPaint(); return 0;
        case WM_COMMAND: OnBoxNotification(wParam, lParam); return 0;
        case WM_CLOSE: OnClose(); return 0;
        case WM_DESTROY: OnDestroy(); return 0;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

// Created hidden: the pane builds itself on WM_CREATE, and is moved and
// shown once it is built.
HWND PaneArea::CreatePane(HWND parent, Pane pane) {
    const PaneDefinition& definition = paneTable[pane];
    const char* windowText = definition.namedWindow ? paneWindowNames[pane] : "";
    int dpi = windowDpi(parent);
    // For a child window CW_USEDEFAULT places it at (0, 0). Tab walks into
    // the pane's controls as into the main window's own.
    return CreateWindowExA(WS_EX_CONTROLPARENT, paneClassName, windowText, WS_CHILD, CW_USEDEFAULT,
                           CW_USEDEFAULT, scaled(definition.creationWidth, dpi),
                           scaled(paneCreationHeight, dpi), parent,
                           reinterpret_cast<HMENU>(static_cast<INT_PTR>(definition.controlId)),
                           instanceOf(parent), static_cast<WindowObject*>(this));
}

HWND PaneArea::firstField() const {
    if (!paneControls.pane) return NULL;
    switch (paneControls.paneOnShow) {
        case SizePane: return paneControls.solidSizeEdit;
        case TPane: return paneControls.tBoxes[1];
        case NPane: return paneControls.nBoxes[1];
        case MPane: return paneControls.mBoxes[1];
        case NoPane: break;
    }
    return NULL;
}

void PaneArea::Show(HWND mainWindow, Pane pane, const ControlPlace& area) {
    if (paneControls.pane) DestroyWindow(paneControls.pane);
    paneControls.paneOnShow = pane;
    paneControls.pane = CreatePane(mainWindow, pane);
    if (!paneControls.pane) return;  // the pane could not be made: the pane area stays empty
    PlaceControl(paneControls.pane, windowDpi(mainWindow), area.x, area.y, area.width, area.height);
    ShowWindow(paneControls.pane, SW_SHOW);
    // Measured in the pane's shown size.
    paneTips.Follow(paneControls.pane, windowDpi(mainWindow), paneLabels(staging, pane),
                    drawing.labelFontDescription());
}

// The pane on show keeps what the user typed and ticked: its controls are
// moved, not made again. Resized, the pane paints itself again (its class
// redraws on every resize).
void PaneArea::Place(int dpi, const ControlPlace& area) {
    Pane pane = paneControls.paneOnShow;
    if (!paneControls.pane || pane == NoPane) return;
    PlaceControl(paneControls.pane, dpi, area.x, area.y, area.width, area.height);
    if (paneControls.sizePane)
        PlaceTableControls(paneControls.sizePane, sizePaneControls, sizePaneControlCount, dpi,
                           drawing.controlFont(dpi));
    std::vector<PaneBox> places = paneBoxes(staging, pane);
    HWND* boxes = boxesOf(paneControls, pane);
    for (int row = 1; row <= paneTable[pane].rowCount && row <= static_cast<int>(places.size()); row++) {
        PlaceCheckBox(boxes[row], dpi, places[row - 1].x, places[row - 1].y);
    }
    paneTips.Follow(paneControls.pane, dpi, paneLabels(staging, pane), drawing.labelFontDescription());
}

}  // namespace qorvex
