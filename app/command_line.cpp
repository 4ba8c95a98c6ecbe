#include "app/command_line.h"

namespace qorvex {

namespace {

struct SwitchDefinition {
    SwitchName name;
    const char* letters;  // upper case; the command line may give either case
};

const SwitchDefinition switchDefinitions[] = {
    {SolidSizeSwitch, "C"}, {WholeSizeSwitch, "W"}, {NSwitch, "N"},       {MSwitch, "M"},
    {TSwitch, "T"},         {EditionSwitch, "E"},   {CaseIdSwitch, "ID"}, {ResultFileSwitch, "O"},
};
const size_t switchCount = sizeof(switchDefinitions) / sizeof(switchDefinitions[0]);

// The longest command line that is the short case: no switch fits in it.
const size_t longestShortCommandLine = 3;

const char* const nxValue = "NX";

const char* const notTakenCaption = "呼び出し元の指定";
const char* const notTakenIntroduction = "呼び出し元から渡された次の指定は使われませんでした。\n";
const char* const notTakenEnd = "\n\n使われなかった項目を入力して確定して下さい。";
const char* const notTakenBullet = "\n・";
const char* const notTakenSeparator = "　：　";
const char* const noDiameterReason = "0 から 999 までの数値ではありません";
const char* const noEditionReason = "8 または 9 ではありません";
const char* const givenAgainReason = "2 度目以降の指定です（最初の指定だけを読みます）";
const char* const noCaseIdReason = "英数字と . _ - の 1 から 64 文字ではありません";
// A word is shown up to this many bytes, so that a long one does not fill
// the screen.
const size_t longestShownWord = 40;
const char* const cutWordEnd = "…";

const char* const caseEditionPrefix = "TNM第";
const char* const caseEditionSuffix = "版";
const char* const casePartSeparator = "　";
const char* const caseSolidPrefix = "充実成分径 ";
const char* const caseWholePrefix = "病変全体径 ";
const char* const caseMillimetres = "mm";

size_t skipBlanks(const Text& text, size_t position) {
    while (position < text.size() && isBlank(text[position])) position++;
    return position;
}

// The program's name as Windows reads it: a quoted path up to its closing
// quote, or the text up to the first blank; no escapes.
Text programNameWord(const Text& text, size_t& position) {
    bool quoted = position < text.size() && text[position] == '"';
    if (quoted) position++;
    size_t start = position;
    while (position < text.size()) {
        char byte = text[position];
        if (quoted ? byte == '"' : isBlank(byte)) break;
        position += characterLength(text, position);
    }
    Text word = text.substr(start, position - start);
    if (quoted && position < text.size()) position++;  // the closing quote
    return word;
}

// One argument word: 2n backslashes before a quote give n and the quote
// groups; 2n + 1 give n and a literal quote; "" inside quotes is a quote.
// The second byte of a Shift-JIS character is never taken for a backslash.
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
        size_t length = characterLength(text, position);
        word += text.substr(position, length);
        position += length;
    }
    return word;
}

// A word "/" name "=" value of one of the switches; false for any other.
bool switchOfWord(const Text& word, SwitchName& name, Text& value) {
    size_t equals = word.find('=');
    if (word.empty() || word[0] != '/' || equals == Text::npos) return false;
    for (size_t i = 0; i < switchCount; i++) {
        if (!equalsIgnoringCase(word.substr(1, equals - 1), switchDefinitions[i].letters)) continue;
        name = switchDefinitions[i].name;
        value = word.substr(equals + 1);
        return true;
    }
    return false;
}

// The category row among first..last whose name equals the value, or 0.
int categoryRowOf(const Edition& edition, int first, int last, const Text& value) {
    for (int row = first; row <= last; row++)
        if (equalsIgnoringCase(categoryOfRow(edition, row), value)) return row;
    return 0;
}

// Takes the value of the first occurrence of a switch into the case read;
// false when it is not taken, with why for a path.
bool takeSwitch(const Edition& edition, SwitchName name, const Text& value, Port* fileSystem,
                CommandLineCase& read, ResultFilePathRefusal& pathRefusal) {
    switch (name) {
        case CaseIdSwitch:
            if (!isCaseId(value)) return false;
            read.caseId = value;
            return true;
        case ResultFileSwitch:
            pathRefusal =
                fileSystem ? resultFilePathRefusalOnDisk(value, *fileSystem) : resultFilePathRefusal(value);
            if (pathRefusal != PathTaken) return false;
            read.resultFilePath = value;
            return true;
        case SolidSizeSwitch: read.solid = readDiameter(value); return read.solid.reading == AcceptedDiameter;
        case WholeSizeSwitch: read.whole = readDiameter(value); return read.whole.reading == AcceptedDiameter;
        case TSwitch:
            read.tGiven = true;
            read.tCategoryRow = categoryRowOf(edition, firstTCategoryRow, lastTCategoryRow, value);
            return read.tCategoryRow != 0;
        case NSwitch:
            read.nGiven = true;
            read.nx = equalsIgnoringCase(value, nxValue);
            read.nCategoryRow =
                categoryRowOf(edition, edition.firstNCategoryRow, edition.lastNCategoryRow, value);
            return read.nx || read.nCategoryRow != 0;
        case MSwitch:
            read.mGiven = true;
            read.mCategoryRow =
                categoryRowOf(edition, edition.firstMCategoryRow, edition.lastMCategoryRow, value);
            return read.mCategoryRow != 0;
        case EditionSwitch: read.chosenEdition = editionNamed(value); return read.chosenEdition != NULL;
    }
    return false;
}

SwitchRefusal refusalOf(SwitchName name) {
    switch (name) {
        case SolidSizeSwitch:
        case WholeSizeSwitch: return NoDiameter;
        case EditionSwitch: return NoEdition;
        case CaseIdSwitch: return NoCaseId;
        case ResultFileSwitch: return NoResultFilePath;
        case NSwitch:
        case MSwitch:
        case TSwitch: break;
    }
    return NoCategoryOfEdition;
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

// A given N switch, taken or not, replaces the start's N0: a case sent as
// N2 must not be staged as the N0 of a plain start.
void takeNCategory(Staging& staging, Port& port, const CommandLineCase& read) {
    if (!read.nGiven) {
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

void takeMCategory(Staging& staging, Port& port, const CommandLineCase& read) {
    const Edition& edition = *staging.edition;
    if (!read.mGiven) {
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

// The word as a message shows it: cut on a character, line breaks and
// other control bytes as blanks.
Text shownWord(const Text& word) {
    Text shown;
    size_t position = 0;
    while (position < word.size()) {
        size_t length = characterLength(word, position);
        if (shown.size() + length > longestShownWord) return shown + cutWordEnd;
        Text character = word.substr(position, length);
        if (length == 1 && static_cast<unsigned char>(character[0]) < 0x20) character = " ";
        shown += character;
        position += length;
    }
    return shown;
}

Text refusalText(const Staging& staging, const DroppedSwitch& dropped) {
    switch (dropped.refusal) {
        case NoDiameter: return noDiameterReason;
        case NoEdition: return noEditionReason;
        case GivenAgain: return givenAgainReason;
        case NoCaseId: return noCaseIdReason;
        case NoResultFilePath: return resultFilePathReason(dropped.pathRefusal);
        case NoCategoryOfEdition: break;
    }
    char letter = dropped.name == TSwitch ? 'T' : dropped.name == NSwitch ? 'N' : 'M';
    return caseEditionPrefix + numberToText(staging.edition->number) + caseEditionSuffix + "の " +
           Text(1, letter) + " 分類にない値です";
}

Text millimetresText(const Diameter& diameter) {
    return numberToText(diameter.mm) + caseMillimetres;
}

}  // namespace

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
    CommandLineCase read = emptyCommandLineCase();
    if (commandLine.size() <= longestShortCommandLine) {
        read.shortCase = true;
        return read;
    }
    bool seen[switchCount] = {};
    std::vector<Text> words = commandLineArguments(commandLine);
    for (size_t i = 0; i < words.size(); i++) {
        SwitchName name;
        Text value;
        // An empty value is as no switch: the caller has nothing to say.
        if (!switchOfWord(words[i], name, value) || value.empty()) continue;
        DroppedSwitch dropped = {name, words[i], GivenAgain, PathTaken};
        if (seen[name]) {
            read.dropped.push_back(dropped);
            continue;
        }
        seen[name] = true;
        if (takeSwitch(edition, name, value, fileSystem, read, dropped.pathRefusal)) continue;
        dropped.refusal = refusalOf(name);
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

bool commandLineNamesSwitch(const Text& commandLine) {
    if (commandLine.size() <= longestShortCommandLine) return false;
    std::vector<Text> words = commandLineArguments(commandLine);
    for (size_t i = 0; i < words.size(); i++) {
        SwitchName name;
        Text value;
        if (switchOfWord(words[i], name, value) && !value.empty()) return true;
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
    state.caseId = read.caseId;
    state.resultFilePath = read.resultFilePath;
    takeDiameter(read.solid, state.solidSizeGiven, state.solidSizeMm);
    takeDiameter(read.whole, state.wholeSizeGiven, state.wholeSizeMm);
    takeNCategory(staging, port, read);
    takeMCategory(staging, port, read);
    if (read.tCategoryRow != 0) port.setTick(CategoryBox, read.tCategoryRow, true);
    return true;
}

void tellSwitchesNotTaken(const Staging& staging, Port& port, const Text& commandLine) {
    CommandLineCase read = readCommandLineCase(*staging.edition, commandLine, &port);
    if (read.dropped.empty()) return;
    Text text = notTakenIntroduction;
    for (size_t i = 0; i < read.dropped.size(); i++)
        text += notTakenBullet + shownWord(read.dropped[i].word) + notTakenSeparator +
                refusalText(staging, read.dropped[i]);
    text += notTakenEnd;
    port.showMessage(MainWindowOwner, notTakenCaption, text, OkButton, WarningIcon);
}

Text describeCommandLineCase(const Edition& edition, const Text& commandLine) {
    CommandLineCase read = readCommandLineCase(edition, commandLine);
    Text text = caseEditionPrefix + numberToText(edition.number) + caseEditionSuffix;
    if (read.solid.reading == AcceptedDiameter)
        text += casePartSeparator + (caseSolidPrefix + millimetresText(read.solid));
    if (read.whole.reading == AcceptedDiameter)
        text += casePartSeparator + (caseWholePrefix + millimetresText(read.whole));
    if (read.tCategoryRow != 0) text += casePartSeparator + Text(categoryOfRow(edition, read.tCategoryRow));
    if (read.nx) text += casePartSeparator + Text(nxValue);
    if (read.nCategoryRow != 0) text += casePartSeparator + Text(categoryOfRow(edition, read.nCategoryRow));
    if (read.mCategoryRow != 0) text += casePartSeparator + Text(categoryOfRow(edition, read.mCategoryRow));
    return text;
}

}  // namespace qorvex
