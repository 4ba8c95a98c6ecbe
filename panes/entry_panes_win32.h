// The pane area of the main window: one entry pane at a time, built afresh
// from the case whenever it is asked for, and the kept handles of its
// controls through which the rules reach them.
#pragma once

#include <windows.h>

#include "panes/drawing_win32.h"
#include "panes/label_tips_win32.h"
#include "panes/pane_content.h"
#include "panes/window_object_win32.h"
#include "staging/catalogue.h"
#include "support/port.h"

namespace qorvex {

// The pane on show and its controls. The box arrays are indexed from row 1,
// as large as the larger edition needs; the edition in force fills its
// rows. Empty while their pane is not open.
struct PaneControls {
    HWND pane;  // NULL until the first pane, and while none could be made
    Pane paneOnShow;
    HWND sizeBoxes[sizeRowCount + 1];
    HWND tBoxes[tRowCount + 1];
    HWND nBoxes[maxNRowCount + 1];
    HWND mBoxes[maxMRowCount + 1];
    HWND solidSizeEdit;
    HWND wholeSizeEdit;
    HWND sizePane;  // the size pane while it is open, the owner of its messages
};

// The object of the pane window on show, one at a time: each pane answers
// as the kind on show does.
class PaneArea : public WindowObject {
public:
    // The panes read and change the case through the port, and draw with
    // the resources; all three outlive the area.
    PaneArea(Staging& staging, Port& port, const DrawingResources& drawing);

    const PaneControls& controls() const { return paneControls; }
    // Where the keyboard starts in the pane on show: the solid diameter in
    // the size pane, the first box in the others; NULL while none is open.
    HWND firstField() const;

    // Destroys the pane on show and shows the given one in the main window
    // at the pane area's place, given at 96 DPI, scaled to the main
    // window's DPI.
    void Show(HWND mainWindow, Pane pane, const ControlPlace& area);
    // Places the pane on show and its controls again for the DPI.
    void Place(int dpi, const ControlPlace& area);

private:
    PaneArea(const PaneArea&);
    PaneArea& operator=(const PaneArea&);

    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    void OnCreate();
    void OnPaint();
    void OnBoxNotification(WPARAM wParam, LPARAM lParam);
    void OnClose();
    void OnDestroy();
    void BuildDescriptorPane(Pane pane);
    void BuildSizePane();
    void ForgetPane(HWND* boxes, int rowCount);
    void ForgetSizePane();
    HWND CreatePane(HWND parent, Pane pane);

    Staging& staging;
    Port& port;
    const DrawingResources& drawing;
    PaneControls paneControls;
    LabelTips paneTips;  // of the pane on show
};

}  // namespace qorvex
