// The clipboard through the port, for a moment held by another program:
// OpenClipboard does not wait, so a copy or a forget is tried at once, once
// more at once, then ten times after a short wait each, about a second in all.
#pragma once

#include "support/port.h"
#include "support/text.h"

namespace qorvex {

// True once a copy of the text took; false when none did.
bool copyToClipboardRetrying(Port& port, const Text& text);
// True once the program's result has gone from the clipboard, or was not
// there; false when it stays.
bool forgetCopiedResultRetrying(Port& port);

}  // namespace qorvex
