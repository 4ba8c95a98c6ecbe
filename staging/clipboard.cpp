/*
 * Runs both clipboard operations through one retry loop, so that copying and forgetting wait and
 * give up alike.
 */
#include "staging/clipboard.h"

namespace qorvex {

namespace {

const int clipboardRetries = 10;
const int clipboardRetryWaitMilliseconds = 100;

enum ClipboardChange { CopyText, ForgetResult };

bool tryChange(Port& port, ClipboardChange change, const Text& text) {
    return change == CopyText ? port.copyToClipboard(text) : port.forgetCopiedResult();
}

bool changeRetrying(Port& port, ClipboardChange change, const Text& text) {
    if (tryChange(port, change, text) || tryChange(port, change, text)) return true;
    // Waits before each try, so failure is reported after 10 x 100 ms of waiting and twelve tries
    // in all.
    for (int retry = 1; retry <= clipboardRetries; retry++) {
        port.waitBeforeRetry(clipboardRetryWaitMilliseconds);
        if (tryChange(port, change, text)) return true;
    }
    return false;
}

}  // namespace

bool copyToClipboardRetrying(Port& port, const Text& text) {
    return changeRetrying(port, CopyText, text);
}

// The empty text only fills the parameter; tryChange does not use it for ForgetResult.
bool forgetCopiedResultRetrying(Port& port) {
    return changeRetrying(port, ForgetResult, Text());
}

}  // namespace qorvex
