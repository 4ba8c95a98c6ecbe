#include "staging/earlier_result.h"

#include "staging/clipboard.h"
#include "support/messages.h"

namespace qorvex {

namespace {

// A reader of the result file holds it open only while it reads it.
const int fileRetries = 5;
const int fileRetryWaitMilliseconds = 100;

void forgetClipboardResult(Port& port) {
    if (forgetCopiedResultRetrying(port)) return;
    showMessage(port, MainWindowOwner, ForgetFailedWarning);
}

}  // namespace

void forgetEarlierResult(const Staging& staging, Port& port) {
    forgetClipboardResult(port);
    forgetResultFile(staging, port);
}

void forgetResultFile(const Staging& staging, Port& port) {
    const Text& path = staging.state.resultFilePath;
    if (path.empty() || port.deleteResultFile(path)) return;
    for (int retry = 1; retry <= fileRetries; retry++) {
        port.waitBeforeRetry(fileRetryWaitMilliseconds);
        if (port.deleteResultFile(path)) return;
    }
    showMessage(port, MainWindowOwner, DeleteFailedWarning, path);
}

}  // namespace qorvex
