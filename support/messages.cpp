/*
 * Finds a message or a text fragment by name in a constant table, fills in up to two values, and
 * for a message shows the result through the port and hands back the answer. Fragments exist to be
 * built first and passed on as values of a message, so one call's output becomes another's input.
 * The tables are searched by name, so row order matters only for the fallback of an unknown
 * message. Nothing here changes after start-up.
 */
#include "support/messages.h"

namespace qorvex {

namespace {

// Wording that several messages share, so that it is reworded once.
const char* const sizeCheckCaption = "サイズの確認！";
// Differs from sizeCheckCaption by a leading full-width space and a missing の, so merging the two
// would change what the user sees.
const char* const tisSizeCheckCaption = "　サイズ確認！";
const char* const tickCheckCaption = "チェック確認！";
const char* const tickedCaption = "　確認！";
const char* const notTickedCaption = "未チェック";
const char* const nGroupCaption = "Ｎ 項目";
const char* const stageCaption = "病期";
const char* const clipboardCaption = "クリップボード";
const char* const resultFileCaption = "結果ファイル";
const char* const wholeSizeCaption = "？　病変全体径　？";
const char* const checkEntryText = "入力を確認して下さい";
// The order is fixed for callers: the solid size is the first value and the whole size the second,
// as warnOfSizes passes them.
const char* const sizesText = "充実成分径：%1　全体径：%2";
const char* const sizesNotGivenText = "　サイズ未入力です";
const char* const tReplacedCaption = "Ｔ 分類の確認";

// The first row doubles as the answer for a name that has no row, so putting another row in front
// changes that fallback. Adjacent literals join into one string, so a "%" that ends one piece and
// a "1" that starts the next still make "%1". In the questions about replacing a T, "%1" stands
// twice and is the T now held, while "%2" is the one that would take its place.
const Message messages[] = {
    {SolidSizeRefused, "？　充実成分径　？", checkEntryText, OkButton, NoIcon},
    {WholeSizeRefused, wholeSizeCaption, checkEntryText, OkButton, NoIcon},
    {WholeSizeAsSolidQuestion, wholeSizeCaption, "充実成分径 と同じにしますか？", YesNoButtons, QuestionIcon},
    {CallerTReplacedQuestion, tReplacedCaption,
     "呼び出し元の %1 を、%2 に変えますか？\n「いいえ」なら径だけを確定し、T は %1 のままにします。",
     YesNoButtons, QuestionIcon},
    {HandTickedTReplacedQuestion, tReplacedCaption,
     "手入力の %1 を、%2 に変えますか？\n「いいえ」なら径だけを確定し、T は %1 のままにします。",
     YesNoButtons, QuestionIcon},
    {CallerTReplacedByFindingsQuestion, tReplacedCaption,
     "呼び出し元の %1 を、%2 に変えますか？\n「いいえ」なら T 所見だけを確定し、T は %1 のままにします。",
     YesNoButtons, QuestionIcon},
    {HandTickedTReplacedByFindingsQuestion, tReplacedCaption,
     "手入力の %1 を、%2 に変えますか？\n「いいえ」なら T 所見だけを確定し、T は %1 のままにします。",
     YesNoButtons, QuestionIcon},
    {TxQuestion, "TX", "TX を設定しますか？", YesNoButtons, QuestionIcon},
    {SizesDoNotFitWarning, sizeCheckCaption, sizesText, OkButton, WarningIcon},
    {TisSizesDoNotFitWarning, tisSizeCheckCaption, sizesText, OkButton, WarningIcon},
    {SizesNotGivenWarning, tisSizeCheckCaption, sizesNotGivenText, OkButton, WarningIcon},
    {T1aSizeNotGivenWarning, sizeCheckCaption, sizesNotGivenText, OkButton, WarningIcon},
    {T1aSolidSizeWarning, sizeCheckCaption, "充実成分径：%1", OkButton, WarningIcon},
    {T1aBesideTisWarning, tickCheckCaption, "上皮内癌　にチェック済み", OkButton, WarningIcon},
    {T1aBesideT1miWarning, tickCheckCaption, "微少浸潤腺癌　にチェック済み", OkButton, WarningIcon},
    {TisTickedWarning, tickedCaption, "Tis ：チェック済みです", OkButton, WarningIcon},
    {T1miTickedWarning, tickedCaption, "T1mi ：チェック済みです", OkButton, WarningIcon},
    {T1aTickedWarning, tickedCaption, "T1a ：チェック済みです", OkButton, WarningIcon},
    {NxQuestion, "ＮＸ", "NX を設定しますか？", YesNoButtons, QuestionIcon},
    {N0SetNotice, notTickedCaption, "N0 を設定します", OkButton, NoIcon},
    {M0SetNotice, notTickedCaption, "Ｍ０ を設定します", OkButton, NoIcon},
    {MNotTickedRefusal, "Ｍ 項目", "Ｍ項目の　チェックをして下さい", OkButton, QuestionIcon},
    {TNotTickedRefusal, "Ｔ 項目", "Ｔ項目　のチェックをして下さい", OkButton, QuestionIcon},
    {NxTickedRefusal, nGroupCaption, "ＮX　にチェックがされています", OkButton, QuestionIcon},
    {NNotTickedRefusal, nGroupCaption, "Ｎ項目　のチェックをして下さい", OkButton, QuestionIcon},
    {UnconfirmedEntriesRefusal, "未確定の入力",
     "確定されていない入力があります。\n表示中の入力欄の内容を「確　　定　：　チェック」で確定してから、"
     "もう一度「Stage　表示」を押して下さい。",
     OkButton, QuestionIcon},
    {UndividedT1NoStage, stageCaption,
     "T1 の細分類が決まっていないため、病期を決められません。\n"
     "T 入力欄で Tis・T1mi・T1a のうち当てはまる所見を確定して下さい。",
     OkButton, InformationIcon},
    {CombinationNoStage, stageCaption,
     "%1 と %2 の組み合わせは病期の表にありません。\nT と N の所見を確かめて下さい。", OkButton,
     InformationIcon},
    {CopyFailedWarning, clipboardCaption,
     "結果をクリップボードにコピーできませんでした。もう一度「Stage　表示」を押して下さい。", OkButton,
     WarningIcon},
    {ForgetFailedWarning, clipboardCaption,
     "クリップボードに前の結果が残っています。貼り付ける前に、クリップボードの内容を確かめて下さい。",
     OkButton, WarningIcon},
    {WriteFailedWarning, resultFileCaption,
     "結果ファイルに書き込めませんでした。\n%"
     "1\n\n呼び出し元のシステムは、この結果をファイルから受け取れません。"
     "クリップボードの結果を貼り付けて記録して下さい。",
     OkButton, WarningIcon},
    {DeleteFailedWarning, resultFileCaption,
     "結果ファイルを削除できませんでした。\n%1\n\nこのファイルには前の結果が残っています。"
     "呼び出し元のシステムが、この結果を表示中の症例の結果として記録していないか確かめて下さい。",
     OkButton, WarningIcon},
    {DeleteFailedAtCloseWarning, resultFileCaption,
     "結果ファイルを削除できないまま終了します。\n%1\n\nこのファイルには前の結果が残っています。"
     "ファイルを開いているプログラムを閉じてから、このファイルを削除して下さい。"
     "呼び出し元のシステムが、この結果を症例の結果として記録していないか確かめて下さい。",
     OkButton, WarningIcon},
    {NewCaseQuestion, "新規症例", "入力中の症例を消去して、新しい症例を始めますか？", YesNoButtons,
     QuestionIcon},
    {HandOverQuestion, "新しい症例",
     "呼び出し元から新しい症例を受け取りました。\n\n受け取った症例：%1%2\n\n"
     "入力中の症例を消去して、受け取った症例を表示しますか？",
     YesNoButtons, QuestionIcon},
    {EditionSwitchQuestion, "TNM 版", "%1に切り替えますか？\n入力中の症例は消去されます。", YesNoButtons,
     QuestionIcon},
    {SwitchesNotTakenWarning, "呼び出し元の指定",
     "呼び出し元から渡された次の指定は使われませんでした。\n%"
     "1\n\n使われなかった項目を入力して確定して下さい。",
     OkButton, WarningIcon},
};

// Fragments have placeholders of their own, filled before the fragment goes into a message. Those
// that must start on a new line carry the "\n" themselves: SwitchNotTakenLine can then be repeated
// without a separator, and a text such as HandOverQuestion, with "%1%2" side by side, gets a line
// break only from its values.
const MessagePart messageParts[] = {
    {SwitchNotTakenLine, "\n・%1　：　%2"},
    {GivenAgainReason, "2 度目以降の指定です（最初の指定だけを読みます）"},
    {NotFullPathReason, "ドライブ名（C:\\ など）か \\\\サーバー名\\共有名\\ で始まるパスではありません"},
    {DevicePrefixReason, "\\\\?\\ や \\\\.\\ で始まるパスは使えません"},
    {ForbiddenCharacterReason, "パスに使えない文字（< > : \" | ? * など）があります"},
    {FolderNotFileReason, "ファイルではなくフォルダーを指しています"},
    {DeviceNameReason, "デバイス名（NUL、COM1 など）はファイル名に使えません"},
    {PathTooLongReason, "Windows で使えるパスの長さを超えています"},
    {NoSuchFolderReason, "保存先のフォルダーがありません"},
    {CutWordEnd, "…"},
    {CaseEditionPart, "TNM第%1版"},
    {CasePartSeparator, "　"},
    {CaseSolidSizePart, "充実成分径 %1mm"},
    {CaseWholeSizePart, "病変全体径 %1mm"},
    {CaseIdLines, "\n入力中の症例ID：%1\n受け取った症例ID：%2"},
    {NoCaseIdPart, "なし"},
    {SizeTCategoryPart, "充実成分径 %1mm による %2"},
    {FindingsTCategoryPart, "T 所見による %1"},
};

}  // namespace

// Gives a reference into the constant table, so it stays valid and needs no release. If a name
// stood in two rows, the first would win.
const Message& messageNamed(MessageName name) {
    // The count comes from the array itself, so a new row is found without any other change here.
    for (size_t i = 0; i < sizeof messages / sizeof messages[0]; i++)
        if (messages[i].name == name) return messages[i];
    return messages[0];
}

// Only the pattern is scanned, not the values put into it. With "%1/%2", a first value of "%2" and
// a second of "b", the result is "%2/b", so a path or an already filled fragment that contains a
// "%" comes through unchanged.
Text filledText(const char* pattern, const Text& first, const Text& second) {
    // "%" is no byte of a Shift-JIS double-byte character, so the pattern is
    // walked byte by byte.
    Text text;
    for (const char* mark = pattern; *mark; mark++) {
        // Looking one byte ahead is within bounds even at the end, where it meets the closing
        // zero. A "%" before anything but 1 or 2 is copied as it is, so "%%" shows two signs and
        // is no escape.
        if (mark[0] == '%' && (mark[1] == '1' || mark[1] == '2')) {
            text += mark[1] == '1' ? first : second;
            // Steps over the digit, which would otherwise be printed after the value.
            mark++;
        } else {
            text += *mark;
        }
    }
    return text;
}

// An unknown name gives an empty text here, not the first row, so the message around it merely
// lacks that piece. SizeTCategoryPart with "12" and "T1b" gives "充実成分径 12mm による T1b", ready to be
// the second value of a question.
Text messagePart(MessagePartName name, const Text& first, const Text& second) {
    for (size_t i = 0; i < sizeof messageParts / sizeof messageParts[0]; i++)
        if (messageParts[i].name == name) return filledText(messageParts[i].text, first, second);
    return Text();
}

MessageAnswer showMessage(Port& port, MessageOwner owner, MessageName name, const Text& first,
                          const Text& second) {
    // Only the text is filled; the caption goes to the port as written, so a placeholder in a
    // caption would appear literally. A value whose placeholder the text lacks is silently
    // ignored.
    const Message& message = messageNamed(name);
    // The port's answer is returned untouched. For the yes/no questions, callers compare it with
    // AnsweredYes, so any other answer counts as a refusal.
    return port.showMessage(owner, message.caption, filledText(message.text, first, second), message.buttons,
                            message.icon);
}

}  // namespace qorvex
