// What another program may hold for a moment, tried again through the port
// after short waits. OpenClipboard does not wait, so a copy or a forget is
// tried at once, once more at once, then ten times after 100 ms each, about
// a second in all. A reader of the result file holds it open only while it
// reads it, so a write or a delete is tried at once, then five times after
// 100 ms each.
#pragma once

#include "support/port.h"
#include "support/text.h"

namespace qorvex {

// True once a copy of the text took; false when none did.
bool copyToClipboardRetrying(Port& port, const Text& text);
// True once the program's result has gone from the clipboard, or was not
// there; false when it stays.
bool forgetCopiedResultRetrying(Port& port);

// True once the result file holds the text; false when no write took.
bool writeResultFileRetrying(Port& port, const Text& path, const Text& text);
// True once the result file is gone; false when it stays.
bool deleteResultFileRetrying(Port& port, const Text& path);

}  // namespace qorvex
