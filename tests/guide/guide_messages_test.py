#!/usr/bin/env python3
"""The message collection of guide_messages.py on a small source tree that
shows each way the program hands a text to a message box."""

import os
import tempfile
import unittest

import guide_messages

FIXTURE = r'''
#define CLIPBOARD_CAPTION "クリップボード"
namespace {
const char* const solidCaption = "？　充実成分径　？";
const Text notShown = "ラベル";  // a constant no message uses
struct Message { const char* caption; const char* text; };
const Message editionMessages[] = {
    {"版", "第9版に" "切り替えますか？\r\n入力は消去されます。"},
};
void refuse(Port& port, const Text& caption, const Text& text) {
    port.showMessage(MainWindowOwner, caption, text, OkButton, NoIcon);
}
Text sizesText(const StagingState& state) {
    return joinText(joinText("充実成分径：", state.solidSizeText), "　全体径：");
}
}  // namespace
void confirm(Port& port) {
    // port.showMessage(MainWindowOwner, "コメントの中", "", OkButton, NoIcon);
    refuse(port, solidCaption, "入力を確認して下さい");
    refuse(port, "サイズの確認！", sizesText(state));
    port.showMessage(MainWindowOwner, editionMessages[0].caption, editionMessages[0].text, YesNoButtons, QuestionIcon);
    port.setResultText("結果欄の文");
}
void warnClipboard(HWND window) {
    MessageBoxA(window, "コピーできませんでした。", CLIPBOARD_CAPTION, MB_OK | MB_ICONWARNING);
}
const char* const droppedIntroduction = "次の指定は使われませんでした。\n";
Text droppedReason(int index) {
    return "値がありません";
}
void tellDropped(Port& port, const std::vector<Text>& words) {
    Text text = droppedIntroduction;
    for (size_t i = 0; i < words.size(); i++) text += "\n・" + words[i] + droppedReason(i);
    refuse(port, "呼び出し元の指定", text);
}
struct Reading { const char* caption; const char* text; int row; };
Reading refusal(Reading reading, const char* caption, const char* text) {
    reading.caption = caption;
    reading.text = text;
    return reading;
}
Reading readStage(Port& port) {
    Reading reading = {NULL, NULL, 0};
    if (!port.isTicked(1)) return refusal(reading, "Ｍ 項目", "Ｍ項目の　チェックをして下さい");
    return reading;
}
void stage(Port& port) {
    Reading reading = readStage(port);
    if (reading.caption) refuse(port, reading.caption, reading.text);
    copyResult(port, "stage： 結果の文");
}
void copyResult(Port& port, const Text& result) {
    if (!port.copy(result))
        port.showMessage(MainWindowOwner, "コピー失敗", "もう一度押して下さい。", OkButton, WarningIcon);
}
'''


class CollectMessages(unittest.TestCase):
    def test_every_way_a_text_reaches_a_message_box(self):
        with tempfile.TemporaryDirectory() as root:
            os.makedirs(os.path.join(root, "staging"))
            with open(os.path.join(root, "staging", "rules.cpp"), "w", encoding="utf-8") as file:
                file.write(FIXTURE)
            messages = guide_messages.collect_messages(root)
        self.assertEqual(
            messages,
            {
                "？　充実成分径　？",  # a named constant through a helper
                "入力を確認して下さい",  # a literal through a helper
                "サイズの確認！",
                "充実成分径：",  # the fixed parts of a composed text
                "　全体径：",
                "版",  # a table of texts
                "第9版に切り替えますか？",  # adjacent literals joined, split at the line break
                "入力は消去されます。",
                "コピーできませんでした。",  # straight to MessageBoxA
                "クリップボード",  # a #define
                "次の指定は使われませんでした。",  # a local text built, then passed
                "・",
                "値がありません",  # a function composing a part of a local text
                "呼び出し元の指定",
                "Ｍ 項目",  # a field, set from a parameter of a helper, passed on
                "Ｍ項目の　チェックをして下さい",
                "コピー失敗",  # the result text passed beside it is no message
                "もう一度押して下さい。",
            },
        )


if __name__ == "__main__":
    unittest.main()
