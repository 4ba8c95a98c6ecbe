#include "staging/earlier_result.h"

#include "staging/clipboard.h"

namespace qorvex {

namespace {

const char* const forgetFailedCaption = "クリップボード";
const char* const forgetFailedText =
    "クリップボードに前の結果が残っています。貼り付ける前に、クリップボードの内容を確かめて下さい。";

// A reader of the result file holds it open only while it reads it.
const int fileRetries = 5;
const int fileRetryWaitMilliseconds = 100;
const char* const resultFileCaption = "結果ファイル";
const char* const deleteFailedText = "結果ファイルを削除できませんでした。\n";
const char* const deleteFailedMeaning =
    "\n\nこのファイルには前の結果が残っています。呼び出し元のシステムが、"
    "この結果を表示中の症例の結果として記録していないか確かめて下さい。";

void forgetClipboardResult(Port& port) {
    if (forgetCopiedResultRetrying(port)) return;
    port.showMessage(MainWindowOwner, forgetFailedCaption, forgetFailedText, OkButton, WarningIcon);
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
    port.showMessage(MainWindowOwner, resultFileCaption, deleteFailedText + path + deleteFailedMeaning,
                     OkButton, WarningIcon);
}

}  // namespace qorvex
