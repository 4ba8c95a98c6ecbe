/*
 * Checks a command line received from another start, holds it until no command runs, and clears
 * the open case for it. readHandedOverCommandLine validates the message's bytes; the mailbox keeps
 * at most one text and releases it through takeDueHandOver once the count of running commands is
 * zero. HandOverCommand settles the edition and asks before starting the new case.
 */
#include "app/hand_over.h"

#include <string.h>

#include "app/command_line.h"
#include "staging/new_case.h"
#include "support/caller_text.h"
#include "support/messages.h"

namespace qorvex {

namespace {

// The characters of the ANSI form.
int characterCount(const char* bytes, size_t size) {
    int count = 0;
    for (size_t i = 0; i < size; i++) {
        // A lead byte and the byte after it count as one character; a lead byte at the very end
        // counts alone, so nothing past size is read.
        if (isLeadByte(bytes[i]) && i + 1 < size) i++;
        count++;
    }
    return count;
}

Text caseIdOrNone(const Text& caseId) {
    return caseId.empty() ? messagePart(NoCaseIdPart) : caseId;
}

// Whose case is open and whose comes, when a calling program named either.
Text caseIdLines(const Text& openCaseId, const Text& receivedCaseId) {
    if (openCaseId.empty() && receivedCaseId.empty()) return Text();
    return messagePart(CaseIdLines, caseIdOrNone(openCaseId), caseIdOrNone(receivedCaseId));
}

}  // namespace

HandedOverForm readHandedOverCommandLine(uint64_t identifier, const void* data, size_t size,
                                         Text& commandLine) {
    bool utf8 = identifier == handOverIdentifier;
    if ((!utf8 && identifier != ansiHandOverIdentifier) || !data || size == 0) return NoHandOver;
    // No character of the ANSI form is longer than two bytes, nor a UTF-16
    // unit longer than three in UTF-8.
    if (size > (utf8 ? 3 : 2) * static_cast<size_t>(longestCommandLine)) return NoHandOver;
    const char* bytes = static_cast<const char*>(data);
    if (memchr(bytes, '\0', size)) return NoHandOver;
    Text text(bytes, size);
    // The byte bound above is only coarse; this one counts UTF-16 units or ANSI characters. For
    // example, 32768 ASCII letters pass the first and fail here.
    if (utf8 ? !isCallerText(text) || utf16Length(text) > static_cast<size_t>(longestCommandLine)
             : characterCount(bytes, size) > longestCommandLine)
        return NoHandOver;
    commandLine = text;
    return utf8 ? Utf8HandOver : AnsiHandOver;
}

bool HandOverCommand(Staging& staging, Port& port, EditionSettings& settings, const Text& commandLine) {
    const Edition& edition = editionAtStart(settings, editionChosenOnCommandLine(commandLine));
    // The question names the case as it will be read, in its edition.
    Text caseIds =
        caseIdLines(caseIdOf(staging.state),
                    callerText(readCommandLineCase(edition, commandLine).callerTexts, caseIdSwitchLetters));
    if (!mayClearCase(staging, port, HandOverQuestion, describeCommandLineCase(edition, commandLine),
                      caseIds))
        return false;
    startNewCase(staging, port, edition);
    return true;
}

void receiveHandOver(HandOverMailbox& mailbox, const Text& commandLine) {
    mailbox.waiting = true;
    mailbox.commandLine = commandLine;
}

void beginCommand(HandOverMailbox& mailbox) {
    mailbox.commandsUnderWay++;
}

bool endCommand(HandOverMailbox& mailbox) {
    // A count lets commands overlap: after two begins, the first end returns false. An unmatched
    // end leaves it at zero.
    if (mailbox.commandsUnderWay > 0) mailbox.commandsUnderWay--;
    return mailbox.commandsUnderWay == 0 && mailbox.waiting;
}

bool takeDueHandOver(HandOverMailbox& mailbox, Text& commandLine) {
    if (mailbox.commandsUnderWay > 0 || !mailbox.waiting) return false;
    commandLine = mailbox.commandLine;
    // Cleared once the text is copied out, so that a second call does not deliver the same case
    // again.
    mailbox.waiting = false;
    mailbox.commandLine.clear();
    return true;
}

}  // namespace qorvex
