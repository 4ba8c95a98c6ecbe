#!/usr/bin/env python3
"""guide_messages.py on a small source tree: the texts it reads from the
messages table, and the message boxes it finds outside the table."""

import contextlib
import io
import os
import shutil
import tempfile
import unittest

import guide_messages

MESSAGES = r'''
#include "support/messages.h"
namespace {
// A text in a comment is none: "コメントの中"
/* nor "ブロックの中" */
const char* const sizeCheckCaption = "サイズの確認！";
const char* const sizesText = "充実成分径：%1　全体径：%2";
const Message messages[] = {
    {SizesDoNotFitWarning, sizeCheckCaption, sizesText, OkButton, WarningIcon},
    {EditionSwitchQuestion, "TNM 版", "%1に切り替えますか？\n入力中の症例は" "消去されます。", YesNoButtons,
     QuestionIcon},
    {WriteFailedWarning, "結果ファイル", "書き込めませんでした。\n%1\n\n貼り付けて下さい。", OkButton, WarningIcon},
};
const MessagePart messageParts[] = {
    {SwitchNotTakenLine, "\n・%1　：　%2"},
    {NotFullPathReason, "ドライブ名（C:\\ など）で始まるパスではありません"},
    {CasePartSeparator, "　"},
};
}  // namespace
'''

SWITCHES = r'''
namespace {
const char* const nxValue = "NX";
const char* const noDiameterReason = "0 から 999 までの数値ではありません";
const SwitchDefinition switchDefinitions[] = {
    {"C", takeSolidSize, noDiameterReason, true},
    {"E", takeEdition, "8 または 9 ではありません", true},
    {caseIdSwitchLetters, takeCaseId, "英数字と %1 文字ではありません", true},
    {resultFileSwitchLetters, takeResultFilePath, NULL, true},
};
const char* const afterTheTable = "表の外";
}  // namespace
'''

# The switches' texts: the rows' literals and the named texts they use,
# nothing else of the file.
SWITCH_TEXTS = {"C", "0 から 999 までの数値ではありません", "E", "8 または 9 ではありません", "英数字と ", " 文字ではありません"}

RULES = r'''
#include "support/messages.h"
void confirm(Port& port, const Text& solid) {
    showMessage(port, MainWindowOwner, SizesDoNotFitWarning, solid, Text());
    port.setResultText("結果欄の文");
    port.showMessage(MainWindowOwner, "直接", "表に無い文", OkButton, NoIcon);
    showMessage(port, MainWindowOwner, T1aSolidSizeWarning, "充実成分径：" + solid);
}
'''

PANE = r'''
void warnClipboard(HWND window) {
    MessageBoxA(window, "コピーできませんでした。", "クリップボード", MB_OK);
}
'''

PORT = r'''
MessageAnswer Win32Port::showMessage(MessageOwner owner, const Text& caption, const Text& text,
                                     MessageButtons buttons, MessageIcon icon) {
    return answerOf(MessageBoxA(messageOwnerWindow(owner), text.c_str(), caption.c_str(), style));
}
'''

TEXTS = {
    "サイズの確認！",  # a named constant
    "充実成分径：",  # the fixed parts around the marks
    "\u3000全体径：",
    "TNM 版",
    "に切り替えますか？",  # split at a mark and a line break
    "入力中の症例は消去されます。",  # adjacent literals joined
    "結果ファイル",
    "書き込めませんでした。",
    "貼り付けて下さい。",
    "・",
    "\u3000：\u3000",
    "ドライブ名（C:\\ など）で始まるパスではありません",  # escapes decoded
    "\u3000",  # a full-width blank is wording too
}


class GuideMessages(unittest.TestCase):
    def tree(self, files):
        root = tempfile.mkdtemp()
        self.addCleanup(shutil.rmtree, root)
        for relative, text in files.items():
            path = os.path.join(root, relative)
            os.makedirs(os.path.dirname(path), exist_ok=True)
            with open(path, "w", encoding="utf-8") as file:
                file.write(text)
        return root

    def test_the_texts_are_the_fixed_parts_of_the_table(self):
        root = self.tree({"support/messages.cpp": MESSAGES})
        self.assertEqual(guide_messages.collect_messages(root), TEXTS)

    def test_the_switches_refusals_are_texts_too(self):
        root = self.tree({"support/messages.cpp": MESSAGES, "app/command_line.cpp": SWITCHES})
        self.assertEqual(guide_messages.collect_messages(root), TEXTS | SWITCH_TEXTS)

    def test_a_message_box_outside_the_table_is_found(self):
        root = self.tree(
            {
                "support/messages.cpp": MESSAGES,
                "staging/rules.cpp": RULES,
                "panes/pane_win32.cpp": PANE,
                "app/port_win32.cpp": PORT,
            }
        )
        self.assertEqual(
            sorted(guide_messages.stray_messages(root)),
            [
                "panes/pane_win32.cpp: calls MessageBoxA itself",
                "staging/rules.cpp: calls showMessage itself",
                "staging/rules.cpp: gives showMessage the text '充実成分径：'",
            ],
        )

    def test_the_check_fails_on_a_text_the_guide_lacks_and_on_a_stray_box(self):
        complete = "\n".join(sorted(TEXTS))
        cases = [
            ({"support/messages.cpp": MESSAGES}, complete, 0),
            ({"support/messages.cpp": MESSAGES}, complete.replace("貼り付けて下さい。", ""), 1),
            ({"support/messages.cpp": MESSAGES, "panes/pane_win32.cpp": PANE}, complete, 1),
        ]
        for files, guide, status in cases:
            root = self.tree(dict(files, **{"guide.md": guide}))
            with contextlib.redirect_stdout(io.StringIO()), contextlib.redirect_stderr(io.StringIO()):
                answer = guide_messages.main([root, os.path.join(root, "guide.md"), str(len(TEXTS))])
            self.assertEqual(answer, status, sorted(files))


if __name__ == "__main__":
    unittest.main()
