// The identifiers by which other programs know Qorvex's windows: the window
// classes, the stage window's title, the single-instance mapping and the
// control IDs. The program, its end-to-end driver and the screenshot steps
// all take them from here. Each is seen from outside (FindWindow,
// GetDlgItem, OpenFileMapping), so none of their values may change.
#pragma once

namespace qorvex {

// Window classes.
const char* const mainWindowClassName = "NORMAL0";
const char* const stageWindowClassName = "NORMAL1";
const char* const paneClassName = "NORMALDLG";

const char* const stageWindowTitle = "stageWnd";

// The named file mapping that holds the first copy's main window handle.
const char* const singleInstanceMappingName = "AppName";

// The main window's controls.
enum MainWindowControl {
    NPaneButton = 1000,
    StageButton = 1001,
    MPaneButton = 1002,
    TPaneButton = 1003,
    ExitButton = 1004,
    SizePaneButton = 1005,
    ConfirmButton = 1006,
    ResultBoxControl = 1007,
    PaneButtonFrame = 1008,
    EditionButton = 1009,
    NewCaseButton = 1015
};

// The four entry panes, children of the main window: each pane's control ID
// says which it is, whatever its rows.
enum PaneWindowControl { SizePaneWindow = 1016, TPaneWindow = 1017, NPaneWindow = 1018, MPaneWindow = 1019 };

// The size pane's controls.
enum SizePaneControl {
    SolidSizeEditControl = 1010,
    WholeSizeEditControl = 1011,
    SolidSizeCaption = 1013,
    WholeSizeCaption = 1014
};

// The stage window's controls.
enum StageWindowControl { StageCloseButton = 1006 };

}  // namespace qorvex
