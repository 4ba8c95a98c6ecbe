// The switches "/C=", "/W=", "/N=", "/M=", "/T=" with which a calling
// program pre-fills the case, and "/E=" with which it chooses the edition.
#pragma once

#include "staging/catalogue.h"
#include "support/port.h"

namespace qorvex {

// What a start without switches sets: N0 and M0 ticked and in force, and
// their category boxes ticked. Also the start of a new case after a switch of
// edition, once the category boxes of the new edition exist.
void setPlainStartDefaults(Staging& staging, Port& port);

// The edition "/E=8" or "/E=9" chooses for this start; null without the
// switch or with another value.
const Edition* editionChosenOnCommandLine(const Text& commandLine);

// Reads the process's whole command line (program path included), sets the
// diameters, flags and in-force flags it names and ticks category boxes of
// the edition in force ("/N=" and "/M=" take that edition's categories).
// Returns false in the short case (a command line of 3 bytes or fewer),
// where only the N0 and M0 defaults are set and no pane is to be shown.
bool ReadCommandLine(Staging& staging, Port& port, const Text& commandLine);

// Whether the command line names a switch with a value after the program
// name, as ReadCommandLine finds them; never in the short case.
bool commandLineNamesSwitch(const Text& commandLine);

// The 1-based position of the first byte after the program name: a quoted
// path up to its closing quote, or the text up to the first blank or tab.
int positionAfterProgramName(const Text& workText);

}  // namespace qorvex
