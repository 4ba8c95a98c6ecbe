/*
 * Checks how the values are put into a message's text, that the message table can be read by name,
 * and that a shown message reaches the port with its owner, caption, buttons and icon. The filling
 * cases need no port. The last test queues the boxes it expects, with their answers, on a FakePort
 * and then compares what showMessage returns.
 */
#include "support/messages.h"

#include <gtest/gtest.h>

#include "tests/fake_port.h"
#include "tests/sjis.h"

namespace qorvex {
namespace {

struct FilledTextCase {
    const char* pattern;
    const char* first;
    const char* second;
    const char* filled;
};

TEST(FilledText, PutsEachValueWhereItsMarkStands) {
    const FilledTextCase cases[] = {
        {"入力を確認して下さい", "12", "30", "入力を確認して下さい"},
        {"充実成分径：%1　全体径：%2", "12", "30", "充実成分径：12　全体径：30"},
        {"%2 と %1", "T1", "N2", "N2 と T1"},
        {"%1%2", "", "", ""},
        // A value is never read again for marks: a word of the command line
        // may hold one.
        {"\n・%1　：　%2", "/X=%2", "%1", "\n・/X=%2　：　%1"},
        // A mark that names no value stays as it is.
        {"100% と %3", "a", "b", "100% と %3"},
        {"末尾%", "a", "b", "末尾%"},
    };
    for (const FilledTextCase& c : cases) {
        SCOPED_TRACE(c.pattern);
        EXPECT_TEXT_EQ(c.filled, filledText(c.pattern, c.first, c.second));
    }
}

TEST(Messages, EveryNameHasItsOwnRow) {
    // The names are walked as consecutive numbers, so a name placed after SwitchesNotTakenWarning
    // is not covered until this bound moves with it.
    for (int name = SolidSizeRefused; name <= SwitchesNotTakenWarning; name++) {
        const Message& message = messageNamed(static_cast<MessageName>(name));
        EXPECT_EQ(name, message.name);
        EXPECT_STRNE("", message.caption);
        EXPECT_STRNE("", message.text);
    }
}

TEST(Messages, ShowsTheRowFilledInTheOwnersBox) {
    FakePort port;
    // Queued before the calls because the answer showMessage returns is the one given here; the
    // text is already filled with 12 and 30.
    port.expectMessage(MainWindowOwner, "サイズの確認！", "充実成分径：12　全体径：30", OkButton, WarningIcon,
                       AnsweredOk);
    port.expectMessage(SizePaneOwner, "TX", "TX を設定しますか？", YesNoButtons, QuestionIcon, AnsweredNo);
    EXPECT_EQ(AnsweredOk, showMessage(port, MainWindowOwner, SizesDoNotFitWarning, "12", "30"));
    EXPECT_EQ(AnsweredNo, showMessage(port, SizePaneOwner, TxQuestion));
    port.verifyAllMessagesShown();
}

}  // namespace
}  // namespace qorvex
