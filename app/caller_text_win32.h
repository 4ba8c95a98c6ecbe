// A calling program's texts between Windows' UTF-16 and the UTF-8 the
// program keeps them in (support/caller_text.h): nothing goes through a
// code page, so nothing is mapped to a look-alike.
#pragma once

#include <windows.h>

#include <vector>

#include "support/text.h"

namespace qorvex {

// The process's command line as the caller gave it (GetCommandLineW).
Text processCommandLine();

// A command line in the ANSI code page, as an earlier version hands it
// over.
Text callerTextOfAnsi(const Text& ansi);

// The text as the wide calls take it, NUL-terminated.
std::vector<WCHAR> wideOfCallerText(const Text& text);

}  // namespace qorvex
