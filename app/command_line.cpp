#include "app/command_line.h"

#include "support/caller_text.h"
#include "support/messages.h"

namespace qorvex {

namespace {

// The longest command line that is the short case: no switch fits in it.
const size_t longestShortCommandLine = 3;

const char* const nxValue = "NX";

// A word is shown up to this many bytes of Shift-JIS, so that a long one
// does not fill the screen.
const size_t longestShownWord = 40;

// What an input method gives for the characters of a diameter, as the
// caller sends it and as the size pane reads it.
struct DiameterCharacter {
    const char* sent;
    const char* read;
};

const DiameterCharacter diameterCharacters[] = {
    {u8"０", "０"}, {u8"１", "１"}, {u8"２", "２"}, {u8"３", "３"}, {u8"４", "４"},
    {u8"５", "５"}, {u8"６", "６"}, {u8"７", "７"}, {u8"８", "８"}, {u8"９", "９"},
    {u8"．", "．"}, {u8"－", "－"}, {u8"　", "　"},
};

size_t skipBlanks(const Text& text, size_t position) {
    while (position < text.size() && isBlank(text[position])) position++;
    return position;
}

// The program's name as Windows reads it: a quoted path up to its closing
// quote, or the text up to the first blank; no escapes. The command line is
// UTF-8, where no byte of a character beyond ASCII is a quote, a backslash
// or a blank: the words are cut byte by byte.
Text programNameWord(const Text& text, size_t& position) {
    bool quoted = position < text.size() && text[position] == '"';
    if (quoted) position++;
    size_t start = position;
    while (position < text.size()) {
        char byte = text[position];
        if (quoted ? byte == '"' : isBlank(byte)) break;
        position++;
    }
    Text word = text.substr(start, position - start);
    if (quoted && position < text.size()) position++;  // the closing quote
    return word;
}

// One argument word: 2n backslashes before a quote give n and the quote
// groups; 2n + 1 give n and a literal quote; "" inside quotes is a quote.
Text argumentWord(const Text& text, size_t& position) {
    Text word;
    bool quoted = false;
    while (position < text.size()) {
        char byte = text[position];
        if (!quoted && isBlank(byte)) break;
        if (byte == '\\') {
            size_t backslashes = 0;
            while (position < text.size() && text[position] == '\\') {
                backslashes++;
                position++;
            }
            bool beforeQuote = position < text.size() && text[position] == '"';
            word.append(beforeQuote ? backslashes / 2 : backslashes, '\\');
            if (beforeQuote && backslashes % 2 == 1) {
                word += '"';
                position++;
            }
            continue;
        }
        if (byte == '"') {
            if (quoted && position + 1 < text.size() && text[position + 1] == '"') {
                word += '"';
                position += 2;
                continue;
            }
            quoted = !quoted;
            position++;
            continue;
        }
        word += byte;
        position++;
    }
    return word;
}

// The value with the full-width characters of a number in the Shift-JIS
// the size pane reads; any other character beyond ASCII stays as it came
// and is no number.
Text diameterValue(const Text& value) {
    Text read;
    for (size_t position = 0; position < value.size();) {
        size_t length = callerCharacterLength(value, position);
        Text character = value.substr(position, length);
        for (const DiameterCharacter& known : diameterCharacters)
            if (character == known.sent) character = known.read;
        read += character;
        position += length;
    }
    return read;
}

// The category row among first..last whose name equals the value, or 0.
int categoryRowOf(const Edition& edition, int first, int last, const Text& value) {
    for (int row = first; row <= last; row++)
        if (equalsIgnoringCase(categoryOfRow(edition, row), value)) return row;
    return 0;
}

// A text switch kept as given, for whatever reads it by its letters.
void keepText(CommandLineCase& read, const SwitchReading& reading) {
    CallerText text = {reading.letters, reading.value};
    read.callerTexts.push_back(text);
}

// Each reading takes the value into the case read, or refuses it; why
// arrives as its row's refusal.
bool takeSolidSize(const SwitchReading& reading, CommandLineCase& read, Text&) {
    read.solid = readDiameter(diameterValue(reading.value));
    return read.solid.reading == AcceptedDiameter;
}

bool takeWholeSize(const SwitchReading& reading, CommandLineCase& read, Text&) {
    read.whole = readDiameter(diameterValue(reading.value));
    return read.whole.reading == AcceptedDiameter;
}

bool takeTCategory(const SwitchReading& reading, CommandLineCase& read, Text&) {
    read.tGiven = true;
    read.tCategoryRow = categoryRowOf(reading.edition, firstTCategoryRow, lastTCategoryRow, reading.value);
    return read.tCategoryRow != 0;
}

bool takeNCategory(const SwitchReading& reading, CommandLineCase& read, Text&) {
    const Edition& edition = reading.edition;
    read.nGiven = true;
    read.nx = equalsIgnoringCase(reading.value, nxValue);
    read.nCategoryRow =
        categoryRowOf(edition, edition.firstNCategoryRow, edition.lastNCategoryRow, reading.value);
    return read.nx || read.nCategoryRow != 0;
}

bool takeMCategory(const SwitchReading& reading, CommandLineCase& read, Text&) {
    const Edition& edition = reading.edition;
    read.mGiven = true;
    read.mCategoryRow =
        categoryRowOf(edition, edition.firstMCategoryRow, edition.lastMCategoryRow, reading.value);
    return read.mCategoryRow != 0;
}

bool takeEdition(const SwitchReading& reading, CommandLineCase& read, Text&) {
    read.chosenEdition = editionNamed(reading.value);
    return read.chosenEdition != NULL;
}

bool takeCaseId(const SwitchReading& reading, CommandLineCase& read, Text&) {
    if (!isCaseId(reading.value)) return false;
    keepText(read, reading);
    return true;
}

bool takeResultFilePath(const SwitchReading& reading, CommandLineCase& read, Text& why) {
    const Text& path = reading.value;
    ResultFilePathRefusal refusal = reading.fileSystem
                                        ? resultFilePathRefusalOnDisk(path, *reading.fileSystem)
                                        : resultFilePathRefusal(path);
    why = resultFilePathReason(refusal);
    if (refusal != PathTaken) return false;
    keepText(read, reading);
    return true;
}

// Refusals that several switches share, so that each is reworded once.
const char* const noDiameterReason = "0 から 999 までの数値ではありません";
const char* const noCategoryOfEditionReason = "TNM第%1版の %2 分類にない値です";

// Every switch, one row each (SwitchDefinition). A text switch that only
// passes its value on reads it as one of these and keeps it (keepText), and
// whatever uses it reads it from the case by its letters (callerText); the
// letters that the program itself reads are named beside CallerText
// (staging/catalogue.h), since the core reads them too. The guide's check
// (tests/guide/guide_messages.py) reads the refusals here as it reads the
// messages table.
const SwitchDefinition switchDefinitions[] = {
    {"C", takeSolidSize, noDiameterReason, true},
    {"W", takeWholeSize, noDiameterReason, true},
    {"N", takeNCategory, noCategoryOfEditionReason, true},
    {"M", takeMCategory, noCategoryOfEditionReason, true},
    {"T", takeTCategory, noCategoryOfEditionReason, true},
    {"E", takeEdition, "8 または 9 ではありません", true},
    {caseIdSwitchLetters, takeCaseId, "英数字と . _ - の 1 から 64 文字ではありません", true},
    {resultFileSwitchLetters, takeResultFilePath, NULL, true},
};

// A word "/" letters "=" value of one of the switches; null for any other.
const SwitchDefinition* switchOfWord(const SwitchTable& switches, const Text& word, Text& value) {
    size_t equals = word.find('=');
    if (word.empty() || word[0] != '/' || equals == Text::npos) return NULL;
    for (size_t i = 0; i < switches.count; i++) {
        if (!equalsIgnoringCase(word.substr(1, equals - 1), switches.rows[i].letters)) continue;
        value = word.substr(equals + 1);
        return &switches.rows[i];
    }
    return NULL;
}

// Why the switch's value is not taken, as its row says it.
Text refusalOf(const SwitchDefinition& definition, const Edition& edition) {
    if (!definition.refusal) return Text();
    return filledText(definition.refusal, numberToText(edition.number), definition.letters);
}

CommandLineCase emptyCommandLineCase() {
    Diameter notGiven = {EmptyDiameter, Text(), 0};
    CommandLineCase read;
    read.shortCase = false;
    read.solid = notGiven;
    read.whole = notGiven;
    read.tGiven = false;
    read.tCategoryRow = 0;
    read.nGiven = false;
    read.nCategoryRow = 0;
    read.nx = false;
    read.mGiven = false;
    read.mCategoryRow = 0;
    read.chosenEdition = NULL;
    return read;
}

void setDefaultN0(Staging& staging, Port& port) {
    staging.state.n0InForce = true;
    staging.catalogue.nRows[staging.edition->n0Row].ticked = true;
    port.setTick(CategoryBox, staging.edition->n0CategoryRow, true);
}

void setDefaultM0(Staging& staging, Port& port) {
    staging.state.m0InForce = true;
    staging.catalogue.mRows[staging.edition->m0Row].ticked = true;
    port.setTick(CategoryBox, staging.edition->m0CategoryRow, true);
}

void takeDiameter(const Diameter& diameter, bool& sizeGiven, int& sizeMm) {
    // No text of the calling program but a checked number reaches the size
    // pane, the result text or the clipboard.
    sizeGiven = diameter.reading == AcceptedDiameter;
    if (sizeGiven) sizeMm = diameter.mm;
}

// A caller some of whose switches were not taken may have sent its own N
// or M among them (a quote inside a value runs on over the switches after
// it): no group gets a default then.
bool takesDefaults(const CommandLineCase& read) {
    return read.dropped.empty();
}

// A given N switch, taken or not, replaces the start's N0: a case sent as
// N2 must not be staged as the N0 of a plain start.
void setNCategory(Staging& staging, Port& port, const CommandLineCase& read) {
    if (!read.nGiven && takesDefaults(read)) {
        setDefaultN0(staging, port);
        return;
    }
    StagingState& state = staging.state;
    DescriptorRow* nRows = staging.catalogue.nRows;
    state.nxInForce = read.nx;
    nRows[staging.edition->nxRow].ticked = read.nx;
    bool n0 = read.nCategoryRow == staging.edition->n0CategoryRow;
    state.n0InForce = n0;
    nRows[staging.edition->n0Row].ticked = n0;
    if (read.nCategoryRow != 0) port.setTick(CategoryBox, read.nCategoryRow, true);
}

void setMCategory(Staging& staging, Port& port, const CommandLineCase& read) {
    const Edition& edition = *staging.edition;
    if (!read.mGiven && takesDefaults(read)) {
        port.setTick(CategoryBox, edition.m0CategoryRow, true);
        return;
    }
    StagingState& state = staging.state;
    DescriptorRow* mRows = staging.catalogue.mRows;
    bool m0 = read.mCategoryRow == edition.m0CategoryRow;
    state.m0InForce = m0;
    mRows[edition.m0Row].ticked = m0;
    if (read.mCategoryRow == edition.m1bCategoryRow) mRows[edition.m1bRow].ticked = true;
    if (read.mCategoryRow != 0) port.setTick(CategoryBox, read.mCategoryRow, true);
}

// The word as a message shows it, in Shift-JIS (shownCallerCharacter):
// cut on a character, line breaks and other control bytes as blanks.
Text shownWord(const Text& word, Port& port) {
    Text shown;
    size_t position = 0;
    while (position < word.size()) {
        size_t length = callerCharacterLength(word, position);
        Text character = word.substr(position, length);
        if (length == 1 && static_cast<unsigned char>(character[0]) < 0x20) character = " ";
        character = shownCallerCharacter(character, port);
        if (shown.size() + character.size() > longestShownWord) return shown + messagePart(CutWordEnd);
        shown += character;
        position += length;
    }
    return shown;
}

// One more part of the case described, after a separator.
void addCasePart(Text& text, const Text& part) {
    text += messagePart(CasePartSeparator) + part;
}

}  // namespace

const SwitchTable commandLineSwitches = {switchDefinitions,
                                         sizeof(switchDefinitions) / sizeof(switchDefinitions[0])};

std::vector<Text> commandLineArguments(const Text& commandLine) {
    std::vector<Text> words;
    size_t position = skipBlanks(commandLine, 0);
    // A caller that leaves the name out begins with a switch, quoted or not.
    if (programNameWord(commandLine, position).compare(0, 1, "/") == 0) position = skipBlanks(commandLine, 0);
    for (position = skipBlanks(commandLine, position); position < commandLine.size();
         position = skipBlanks(commandLine, position))
        words.push_back(argumentWord(commandLine, position));
    return words;
}

CommandLineCase readCommandLineCase(const Edition& edition, const Text& commandLine, Port* fileSystem) {
    return readCommandLineCase(commandLineSwitches, edition, commandLine, fileSystem);
}

CommandLineCase readCommandLineCase(const SwitchTable& switches, const Edition& edition,
                                    const Text& commandLine, Port* fileSystem) {
    CommandLineCase read = emptyCommandLineCase();
    if (commandLine.size() <= longestShortCommandLine) {
        read.shortCase = true;
        return read;
    }
    std::vector<bool> seen(switches.count, false);
    std::vector<Text> words = commandLineArguments(commandLine);
    for (size_t i = 0; i < words.size(); i++) {
        Text value;
        const SwitchDefinition* definition = switchOfWord(switches, words[i], value);
        // An empty value is as no switch: the caller has nothing to say.
        if (!definition || value.empty()) continue;
        DroppedSwitch dropped = {words[i], messagePart(GivenAgainReason)};
        size_t row = definition - switches.rows;
        if (seen[row]) {
            read.dropped.push_back(dropped);
            continue;
        }
        seen[row] = true;
        SwitchReading reading = {edition, fileSystem, definition->letters, value};
        dropped.reason = refusalOf(*definition, edition);
        if (definition->take(reading, read, dropped.reason)) continue;
        read.dropped.push_back(dropped);
    }
    return read;
}

void setPlainStartDefaults(Staging& staging, Port& port) {
    setDefaultN0(staging, port);
    setDefaultM0(staging, port);
}

const Edition* editionChosenOnCommandLine(const Text& commandLine) {
    // The edition switch reads the same in every edition.
    return readCommandLineCase(eighthEdition, commandLine).chosenEdition;
}

bool commandLineHandsOverCase(const Text& commandLine) {
    return commandLineHandsOverCase(commandLineSwitches, commandLine);
}

bool commandLineHandsOverCase(const SwitchTable& switches, const Text& commandLine) {
    if (commandLine.size() <= longestShortCommandLine) return false;
    std::vector<Text> words = commandLineArguments(commandLine);
    for (size_t i = 0; i < words.size(); i++) {
        Text value;
        const SwitchDefinition* definition = switchOfWord(switches, words[i], value);
        if (definition && !value.empty() && definition->handsOverCase) return true;
    }
    return false;
}

bool ReadCommandLine(Staging& staging, Port& port, const Text& commandLine) {
    CommandLineCase read = readCommandLineCase(*staging.edition, commandLine, &port);
    if (read.shortCase) {
        setPlainStartDefaults(staging, port);
        return false;
    }
    StagingState& state = staging.state;
    state.callerTexts = read.callerTexts;
    takeDiameter(read.solid, state.solidSizeGiven, state.solidSizeMm);
    takeDiameter(read.whole, state.wholeSizeGiven, state.wholeSizeMm);
    setNCategory(staging, port, read);
    setMCategory(staging, port, read);
    if (read.tCategoryRow != 0) port.setTick(CategoryBox, read.tCategoryRow, true);
    return true;
}

void tellSwitchesNotTaken(const Staging& staging, Port& port, const Text& commandLine) {
    CommandLineCase read = readCommandLineCase(*staging.edition, commandLine, &port);
    if (read.dropped.empty()) return;
    Text lines;
    for (size_t i = 0; i < read.dropped.size(); i++)
        lines +=
            messagePart(SwitchNotTakenLine, shownWord(read.dropped[i].word, port), read.dropped[i].reason);
    showMessage(port, MainWindowOwner, SwitchesNotTakenWarning, lines);
}

Text describeCommandLineCase(const Edition& edition, const Text& commandLine) {
    CommandLineCase read = readCommandLineCase(edition, commandLine);
    Text text = messagePart(CaseEditionPart, numberToText(edition.number));
    if (read.solid.reading == AcceptedDiameter)
        addCasePart(text, messagePart(CaseSolidSizePart, numberToText(read.solid.mm)));
    if (read.whole.reading == AcceptedDiameter)
        addCasePart(text, messagePart(CaseWholeSizePart, numberToText(read.whole.mm)));
    if (read.tCategoryRow != 0) addCasePart(text, categoryOfRow(edition, read.tCategoryRow));
    if (read.nx) addCasePart(text, nxValue);
    if (read.nCategoryRow != 0) addCasePart(text, categoryOfRow(edition, read.nCategoryRow));
    if (read.mCategoryRow != 0) addCasePart(text, categoryOfRow(edition, read.mCategoryRow));
    return text;
}

}  // namespace qorvex
