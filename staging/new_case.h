// A new case in place of the one on screen: by the new-case button, by a
// switch of edition, or handed over by a second start. Each clears the case,
// and with it any result of it left on the clipboard.
#pragma once

#include "staging/catalogue.h"
#include "support/messages.h"
#include "support/port.h"

namespace qorvex {

// Whether the case holds anything a plain start does not: a diameter, typed
// or confirmed; a tick other than the start's N0 and M0, in the case, in the
// pane on show or among the category boxes; or a result of the Stage
// command. Nothing is lost when a case that holds none of these is cleared.
bool caseGoesBeyondPlainStart(const Staging& staging, Port& port);

// Whether the case on screen may be cleared: true when it holds nothing
// beyond a plain start, else the answer Yes to the question, its parts
// filled with the texts given.
bool mayClearCase(const Staging& staging, Port& port, MessageName question, const Text& first = Text(),
                  const Text& second = Text());

// Takes any earlier result off the clipboard and deletes the case's result
// file, then builds a fresh case in the edition, without the calling
// program's ID and result file. The caller then shows the new case.
void startNewCase(Staging& staging, Port& port, const Edition& edition);

// The new-case button's command. When the case holds anything beyond a plain
// start, asks (Yes/No, question icon, owner the main window) whether to clear
// it. Yes, or nothing to lose: starts a new case in the edition in force and
// returns true; the caller shows it as a plain start does. No: changes
// nothing and returns false.
bool NewCaseCommand(Staging& staging, Port& port);

}  // namespace qorvex
