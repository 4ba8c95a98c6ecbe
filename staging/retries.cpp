/*
 * Repeats a port call until it succeeds or the tries run out, and returns which of the two
 * happened. The public functions name the operation by an enum value. The type of that value
 * selects the changeRetrying overload, which counts the tries and waits between them, while
 * tryChange makes the single port call.
 */
#include "staging/retries.h"

namespace qorvex {

namespace {

const int clipboardRetries = 10;
const int clipboardRetryWaitMilliseconds = 100;
const int fileRetries = 5;
const int fileRetryWaitMilliseconds = 100;

enum ClipboardChange { CopyText, ForgetResult };

bool tryChange(Port& port, ClipboardChange change, const Text& text) {
    return change == CopyText ? port.copyToClipboard(text) : port.forgetCopiedResult();
}

bool changeRetrying(Port& port, ClipboardChange change, const Text& text) {
    // The || stops at the first success, so a copy that took is not made twice. With the loop
    // below that is at most 12 tries.
    if (tryChange(port, change, text) || tryChange(port, change, text)) return true;
    for (int retry = 1; retry <= clipboardRetries; retry++) {
        port.waitBeforeRetry(clipboardRetryWaitMilliseconds);
        if (tryChange(port, change, text)) return true;
    }
    return false;
}

enum FileChange { WriteFile, DeleteFile };

bool tryChange(Port& port, FileChange change, const Text& path, const Text& text) {
    return change == WriteFile ? port.writeResultFile(path, text) : port.deleteResultFile(path);
}

bool changeRetrying(Port& port, FileChange change, const Text& path, const Text& text) {
    if (tryChange(port, change, path, text)) return true;
    // Each wait precedes a try, so none follows the last failure: at most 6 tries and 5 waits.
    for (int retry = 1; retry <= fileRetries; retry++) {
        port.waitBeforeRetry(fileRetryWaitMilliseconds);
        if (tryChange(port, change, path, text)) return true;
    }
    return false;
}

}  // namespace

bool copyToClipboardRetrying(Port& port, const Text& text) {
    return changeRetrying(port, CopyText, text);
}

bool forgetCopiedResultRetrying(Port& port) {
    return changeRetrying(port, ForgetResult, Text());
}

bool writeResultFileRetrying(Port& port, const Text& path, const Text& text) {
    return changeRetrying(port, WriteFile, path, text);
}

bool deleteResultFileRetrying(Port& port, const Text& path) {
    return changeRetrying(port, DeleteFile, path, Text());
}

}  // namespace qorvex
