// Every message box the program shows, known by its name: its caption, its
// text, its buttons and its icon stand in one row of one table
// (messages.cpp), so that rewording a message is one line there. A text
// composed from parts keeps its fixed parts in the table and marks where a
// part goes with %1 or %2; the parts that vary and are themselves fixed
// wording (a reason, a bullet line, a piece of a case) are rows of the
// second table, the message parts; only why a switch's value is refused
// stands in the switch's row, with its letters.
#pragma once

#include "support/port.h"
#include "support/text.h"

namespace qorvex {

enum MessageName {
    // The size pane's confirm.
    SolidSizeRefused,
    WholeSizeRefused,
    WholeSizeAsSolidQuestion,
    // A T category the calling program sent, or ticked by hand, that the
    // confirm would replace by a lower one; %1 that category, %2 the one
    // of the diameters (SizeTCategoryPart).
    CallerTReplacedQuestion,
    HandTickedTReplacedQuestion,
    // The same, at the T pane's confirm; %2 the category of the findings
    // (FindingsTCategoryPart) or, when the diameters give the higher, of
    // the diameters (SizeTCategoryPart).
    CallerTReplacedByFindingsQuestion,
    HandTickedTReplacedByFindingsQuestion,
    // Both diameters 0, or the TX box of the T pane.
    TxQuestion,
    // The T pane's confirm and the diameters beside its ticks; %1 and %2 the
    // solid and the whole diameter.
    SizesDoNotFitWarning,
    TisSizesDoNotFitWarning,
    SizesNotGivenWarning,
    T1aSizeNotGivenWarning,
    T1aSolidSizeWarning,
    T1aBesideTisWarning,
    T1aBesideT1miWarning,
    TisTickedWarning,
    T1miTickedWarning,
    T1aTickedWarning,
    // The N and M panes' confirms.
    NxQuestion,
    N0SetNotice,
    M0SetNotice,
    // The Stage command's refusals and why it found no group; %1 and %2 the
    // T and N categories.
    MNotTickedRefusal,
    TNotTickedRefusal,
    NxTickedRefusal,
    NNotTickedRefusal,
    UnconfirmedEntriesRefusal,
    UndividedT1NoStage,
    CombinationNoStage,
    // The clipboard and the result file; %1 the file's path (at close, the
    // paths of the files that stay, one a line).
    CopyFailedWarning,
    ForgetFailedWarning,
    WriteFailedWarning,
    DeleteFailedWarning,
    DeleteFailedAtCloseWarning,
    // A new case, a hand-over and a switch of edition; %1 the case received
    // (or the edition's button text), %2 the case ID lines.
    NewCaseQuestion,
    HandOverQuestion,
    EditionSwitchQuestion,
    // The start's switches not taken; %1 the bullet lines.
    SwitchesNotTakenWarning,
};

enum MessagePartName {
    // A switch not taken: %1 the word, %2 why. Why a value is refused
    // stands in the switch's row (app/command_line.cpp); these are the
    // reasons of every switch and of a result file's path.
    SwitchNotTakenLine,
    GivenAgainReason,
    NotFullPathReason,
    DevicePrefixReason,
    ForbiddenCharacterReason,
    FolderNotFileReason,
    DeviceNameReason,
    PathTooLongReason,
    NoSuchFolderReason,
    // The end of a word cut short.
    CutWordEnd,
    // The case a hand-over names: %1 the edition's number, or the whole
    // millimetres of a diameter.
    CaseEditionPart,
    CasePartSeparator,
    CaseSolidSizePart,
    CaseWholeSizePart,
    // %1 the case ID open, %2 the one received.
    CaseIdLines,
    NoCaseIdPart,
    // The T category of the diameters: %1 the solid diameter's whole
    // millimetres, %2 the category.
    SizeTCategoryPart,
    // The T category of the T pane's findings: %1 the category.
    FindingsTCategoryPart,
};

struct Message {
    MessageName name;
    const char* caption;
    const char* text;
    MessageButtons buttons;
    MessageIcon icon;
};

struct MessagePart {
    MessagePartName name;
    const char* text;
};

const Message& messageNamed(MessageName name);

// The text with %1 and %2 replaced by the values; the values are not read
// again for marks.
Text filledText(const char* pattern, const Text& first = Text(), const Text& second = Text());

// A message part, filled.
Text messagePart(MessagePartName name, const Text& first = Text(), const Text& second = Text());

// Shows the message in a modal box of the owner and waits for the answer.
MessageAnswer showMessage(Port& port, MessageOwner owner, MessageName name, const Text& first = Text(),
                          const Text& second = Text());

}  // namespace qorvex
