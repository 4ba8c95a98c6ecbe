// A second start hands its command line over to the running copy, which
// shows the case it names in place of its own, asking first when its own
// case would be lost. What is decided here, apart from the Win32 message
// that carries the text.
#pragma once

#include <stddef.h>
#include <stdint.h>

#include "app/edition_switch.h"
#include "staging/catalogue.h"
#include "support/port.h"

namespace qorvex {

// The dwData of the WM_COPYDATA that carries a handed-over command line in
// UTF-8, as the caller gave it: "QRV8" in memory order.
const uint32_t handOverIdentifier = 0x38565251;
// The same in the ANSI code page, as earlier versions send it: "QRVX". Any
// other value is no hand-over.
const uint32_t ansiHandOverIdentifier = 0x58565251;

// The longest command line Windows passes, in characters.
const int longestCommandLine = 32767;

// How long a second start waits for the running copy to take its command
// line: a copy busy for a few seconds (a slow machine, a large paint) still
// takes it.
const unsigned handOverWaitMilliseconds = 5000;

enum HandedOverForm { NoHandOver, Utf8HandOver, AnsiHandOver };

// The command line a message carries: its bytes, with no terminating NUL,
// and their form; the shell brings an ANSI one into UTF-8. NoHandOver, and
// the message is ignored, for another identifier, no data, a NUL byte
// inside, a UTF-8 form that is no caller's text (support/caller_text.h) or
// a text longer than the longest command line.
HandedOverForm readHandedOverCommandLine(uint64_t identifier, const void* data, size_t size,
                                         Text& commandLine);

// The command of a hand-over that has arrived. When the case holds anything
// beyond a plain start, asks (Yes/No, question icon, owner the main window)
// whether to clear it for the case received, which it names, with the case
// IDs open and received when a calling program gave either. Yes, or nothing to lose: starts
// a new case in the edition a start with that command line uses ("/E=" for
// this case only, else the saved one; nothing is saved) and returns true;
// the caller then reads the command line into it as a start does. No:
// changes nothing and returns false.
bool HandOverCommand(Staging& staging, Port& port, EditionSettings& settings, const Text& commandLine);

// Hand-overs arrive whenever the running copy answers messages, also while
// one of its message boxes waits for the user. One that arrives while a
// command runs waits until the command has ended; a later one takes the
// place of one still waiting, the calling program having moved on.
struct HandOverMailbox {
    int commandsUnderWay;
    bool waiting;
    Text commandLine;

    HandOverMailbox() : commandsUnderWay(0), waiting(false) {}
};

void receiveHandOver(HandOverMailbox& mailbox, const Text& commandLine);
void beginCommand(HandOverMailbox& mailbox);
// True when the last command under way has ended and a hand-over waits.
bool endCommand(HandOverMailbox& mailbox);
// Takes the waiting hand-over, unless a command is under way.
bool takeDueHandOver(HandOverMailbox& mailbox, Text& commandLine);

}  // namespace qorvex
