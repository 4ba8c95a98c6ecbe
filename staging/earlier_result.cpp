#include "staging/earlier_result.h"

namespace qorvex {

namespace {

// As long as a copy is tried: at once, once more, then ten times after a
// short wait.
const int forgetRetries = 10;
const int forgetRetryWaitMilliseconds = 100;
const char* const forgetFailedCaption = "クリップボード";
const char* const forgetFailedText =
    "クリップボードに前の結果が残っています。貼り付ける前に、クリップボードの内容を確かめて下さい。";

}  // namespace

void forgetEarlierResult(Port& port) {
    if (port.forgetCopiedResult() || port.forgetCopiedResult()) return;
    for (int retry = 1; retry <= forgetRetries; retry++) {
        port.waitBeforeRetry(forgetRetryWaitMilliseconds);
        if (port.forgetCopiedResult()) return;
    }
    port.showMessage(MainWindowOwner, forgetFailedCaption, forgetFailedText, OkButton, WarningIcon);
}

}  // namespace qorvex
