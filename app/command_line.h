// The switches "/C=", "/W=", "/N=", "/M=", "/T=" with which a calling
// program pre-fills the case.
#pragma once

#include "staging/catalogue.h"
#include "support/port.h"

namespace qorvex {

// Reads the process's whole command line (program path included), sets the
// diameters, flags and in-force flags it names and ticks category boxes.
// Returns false in the short case (a command line of 3 bytes or fewer),
// where only the N0 and M0 defaults are set and no pane is to be shown.
bool ReadCommandLine(Staging& staging, Port& port, const Text& commandLine);

// The 1-based position of the first byte after the program name: a quoted
// path up to its closing quote, or the text up to the first blank or tab.
int positionAfterProgramName(const Text& workText);

}  // namespace qorvex
