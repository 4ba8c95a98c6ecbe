#include "staging/earlier_result.h"

#include "staging/retries.h"
#include "support/caller_text.h"
#include "support/messages.h"

namespace qorvex {

namespace {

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
    Text path = resultFilePathOf(staging.state);
    if (path.empty() || deleteResultFileRetrying(port, path)) return;
    showMessage(port, MainWindowOwner, DeleteFailedWarning, shownCallerText(path, port));
}

}  // namespace qorvex
