// The main window as one object: the case, the windows it shows the case
// in (the pane area and the stage window), the handles of its own
// controls, the fonts and brushes of the run, the port the rules reach the
// screen through, the saved settings and what the single-instance guard
// and the hand-over leave. It lives in WinMain and is kept with its window.
#pragma once

#include <windows.h>

#include "app/hand_over.h"
#include "app/port_win32.h"
#include "app/settings_win32.h"
#include "panes/drawing_win32.h"
#include "panes/entry_panes_win32.h"
#include "panes/label_tips_win32.h"
#include "panes/scoped_win32.h"
#include "panes/stage_window_win32.h"
#include "panes/window_object_win32.h"
#include "staging/catalogue.h"
#include "staging/category_marks.h"

namespace qorvex {

// The exit code of a copy whose switches could not be handed over to the
// copy that runs.
const UINT handOverFailed = 2;

class MainWindow : public WindowObject {
public:
    MainWindow();

    // Builds the case in the edition the start uses and creates the window,
    // which checks for another copy, reads the command line and shows the
    // first pane, all inside CreateWindowExA. NULL when there is no window.
    HWND Create(HINSTANCE instance, const char* className, DWORD extendedStyle, DWORD style);

    const DrawingResources& drawing() const { return drawingResources; }
    StageWindow& stageWindow() { return stage; }

    // Set when the guard found another copy running: this copy's main window
    // closes during its creation, and the program ends as a second copy does.
    bool anotherCopyRuns() const { return foundAnotherCopy; }
    // 0, or handOverFailed when this copy's switches could not be handed
    // over to the copy that runs.
    UINT exitCode() const { return caseNotHandedOver ? handOverFailed : 0; }

private:
    friend class Win32Port;

    MainWindow(const MainWindow&);
    MainWindow& operator=(const MainWindow&);

    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    void OnCreate();
    void OnPaint();
    void OnCommand(WPARAM wParam, LPARAM lParam);
    void OnCategoryBoxFocus(HWND box);
    LRESULT OnCopyData(LPARAM lParam);
    void OnHandOverDue();
    void OnStartShown();
    void OnClose();
    void OnDestroy();
    void OnDpiChanged(WPARAM wParam, LPARAM lParam);
    void OnSize(WPARAM wParam);
    LRESULT OnActivate(WPARAM wParam, LPARAM lParam);
    LRESULT OnGetDefaultId();
    void OnNextDialogControl(WPARAM wParam, LPARAM lParam);
    LRESULT OnStaticColour(WPARAM wParam, LPARAM lParam);
    LRESULT OnChangeUiState();

    void CreateControls();
    void CreateCategoryBoxes();
    void DestroyCategoryBoxes();
    void PlaceControls(int dpi);
    void ShowEditionInForce();
    void InvalidateMovedMarks(MovedMarks moved);
    void DrawCategoryRowLabels(HDC dc, int dpi);
    void FollowCategoryRowLabels();
    void FollowCategoryRowLabelsAt(int dpi);
    void ShowNewCase(const Text* commandLine);
    void ShowPane(Pane pane);
    void ArrangeTabOrder();
    void FocusFirstField();
    void RestoreFocus();
    void TakeForeground();
    void RunCommand(int control);
    void ConfirmButtonCommand();
    void StageButtonCommand();
    void EndCommand();
    // Takes the ticks of the category boxes into the case, as the user (or
    // another program) has left them, before a command reads the case.
    void takeCategoryTicks();

    Staging staging;
    DrawingResources drawingResources;
    Win32Port port;
    RegistryEditionSettings editionSettings;
    PaneArea paneArea;
    StageWindow stage;
    HandOverMailbox handOverMailbox;
    LabelTips categoryRowTips;

    HWND resultBox;  // NULL until the window has its controls
    // The control with the focus when the window was last left, or the
    // field the focus was last put on; it gets the focus back.
    HWND focusedControl;
    // Indexed from row 1, as large as the larger edition needs; the edition
    // in force fills its rows.
    HWND categoryBoxes[maxCategoryRowCount + 1];

    // The first copy's mapping, open until the window is destroyed.
    ScopedHandle guardMapping;
    bool foundAnotherCopy;
    bool caseNotHandedOver;
    // Set from its minimising until it is restored.
    bool minimised;
};

}  // namespace qorvex
