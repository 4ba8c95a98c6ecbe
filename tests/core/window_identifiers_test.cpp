/*
 * Pins window class names, a window title, a mapping name and the control IDs to literal values,
 * so that changing one of these constants fails a test. The names are compared by content, not by
 * pointer. The IDs go through a table whose rows carry a readable label for the failure message.
 */
#include "support/window_identifiers.h"

#include <gtest/gtest.h>

namespace qorvex {
namespace {

// Calling programs, the end-to-end driver and the screenshot steps find the
// windows by these names and the controls by these IDs: a changed value
// breaks them all at once.
TEST(WindowIdentifiersTest, NamesOtherProgramsLookFor) {
    EXPECT_STREQ("NORMAL0", mainWindowClassName);
    EXPECT_STREQ("NORMAL1", stageWindowClassName);
    EXPECT_STREQ("NORMALDLG", paneClassName);
    EXPECT_STREQ("stageWnd", stageWindowTitle);
    EXPECT_STREQ("AppName", singleInstanceMappingName);
}

TEST(WindowIdentifiersTest, ControlIds) {
    struct Case {
        const char* control;
        int id;
        int expected;
    };
    // 1006 stands for both the confirm button and the stage window's close button. An ID has to be
    // unique only among the children of one parent, so a lookup must start from the right window.
    const Case cases[] = {
        {"N pane button", NPaneButton, 1000},
        {"Stage button", StageButton, 1001},
        {"M pane button", MPaneButton, 1002},
        {"T pane button", TPaneButton, 1003},
        {"exit button", ExitButton, 1004},
        {"size pane button", SizePaneButton, 1005},
        {"confirm button", ConfirmButton, 1006},
        {"result box", ResultBoxControl, 1007},
        {"frame of the pane buttons", PaneButtonFrame, 1008},
        {"edition button", EditionButton, 1009},
        {"new-case button", NewCaseButton, 1015},
        {"solid-component diameter", SolidSizeEditControl, 1010},
        {"whole-lesion diameter", WholeSizeEditControl, 1011},
        {"caption over 1010", SolidSizeCaption, 1013},
        {"caption over 1011", WholeSizeCaption, 1014},
        {"size pane", SizePaneWindow, 1016},
        {"T pane", TPaneWindow, 1017},
        {"N pane", NPaneWindow, 1018},
        {"M pane", MPaneWindow, 1019},
        {"close button of the stage window", StageCloseButton, 1006},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.expected, c.id) << c.control;
    }
}

}  // namespace
}  // namespace qorvex
