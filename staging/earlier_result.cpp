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

bool isPathSeparator(char byte) {
    return byte == '\\' || byte == '/';
}

bool isUndeleted(const Staging& staging, const Text& path) {
    const std::vector<Text>& undeleted = staging.undeletedResultFiles;
    for (size_t i = 0; i < undeleted.size(); i++)
        if (sameResultFilePath(undeleted[i], path)) return true;
    return false;
}

// Every spelling of the path leaves the list.
void dropUndeleted(Staging& staging, const Text& path) {
    std::vector<Text>& undeleted = staging.undeletedResultFiles;
    for (size_t i = undeleted.size(); i-- > 0;)
        if (sameResultFilePath(undeleted[i], path)) undeleted.erase(undeleted.begin() + i);
}

}  // namespace

void forgetEarlierResult(Staging& staging, Port& port) {
    forgetClipboardResult(port);
    forgetResultFile(staging, port);
}

void forgetResultFile(Staging& staging, Port& port) {
    Text path = resultFilePathOf(staging.state);
    if (path.empty()) return;
    if (deleteResultFileRetrying(port, path)) {
        dropUndeleted(staging, path);
        return;
    }
    if (isUndeleted(staging, path)) return;  // the user has been told of it
    staging.undeletedResultFiles.push_back(path);
    showMessage(port, MainWindowOwner, DeleteFailedWarning, shownCallerText(path, port));
}

void retryUndeletedResultFiles(Staging& staging, Port& port) {
    std::vector<Text>& undeleted = staging.undeletedResultFiles;
    for (size_t i = undeleted.size(); i-- > 0;)
        if (port.deleteResultFile(undeleted[i])) undeleted.erase(undeleted.begin() + i);
}

void resultFileWritten(Staging& staging, const Text& path) {
    dropUndeleted(staging, path);
}

void forgetUndeletedResultFilesAtClose(Staging& staging, Port& port) {
    // Taken from the case first: the waits between tries answer messages,
    // and a command among them must find nothing left to delete.
    std::vector<Text> undeleted;
    undeleted.swap(staging.undeletedResultFiles);
    Text paths;
    for (size_t i = 0; i < undeleted.size(); i++) {
        if (deleteResultFileRetrying(port, undeleted[i])) continue;
        paths += (paths.empty() ? "" : "\n") + shownCallerText(undeleted[i], port);
    }
    if (!paths.empty()) showMessage(port, MainWindowOwner, DeleteFailedAtCloseWarning, paths);
}

bool sameResultFilePath(const Text& first, const Text& second) {
    // The paths are UTF-8, whose bytes of a character beyond ASCII are all
    // above 0x7F: an ASCII byte is a character of its own wherever it stands.
    if (first.size() != second.size()) return false;
    for (size_t position = 0; position < first.size(); position++) {
        char a = first[position], b = second[position];
        bool same = isPathSeparator(a) ? isPathSeparator(b) : upperCase(a) == upperCase(b);
        if (!same) return false;
    }
    return true;
}

}  // namespace qorvex
