#include "app/result_file.h"

#include <vector>

#include "app/version.h"
#include "staging/earlier_result.h"
#include "staging/result_text.h"
#include "staging/retries.h"
#include "support/caller_text.h"
#include "support/messages.h"

namespace qorvex {

namespace {

// MAX_PATH less its terminating NUL, in UTF-16 units as Windows counts; a
// folder, its last separator included, leaves room for the 11 characters
// of a temporary file's name beside it ("~qv1a2b.tmp").
const size_t longestPath = 259;
// Measured against folderOfPath, which keeps the trailing separator: 248 and the 11 characters of
// "~qv1a2b.tmp" make 259.
const size_t longestFolder = 248;
const size_t longestCaseId = 64;

const char* const programName =
    "Qorvex " QORVEX_VERSION_STRINGIFY(QORVEX_VERSION_MAJOR.QORVEX_VERSION_MINOR.QORVEX_VERSION_PATCH);

// The label is matched byte for byte, leading blank and letter width included, so a label
// respelled in an edition's table needs the same change here.
struct StageCode {
    const char* label;
    const char* code;
};

// Every stage label of both editions' tables, and its code.
const StageCode stageCodes[] = {
    {"潜伏癌", "occult"}, {"　０期", "0"},   {"ⅠＡ期", "IA"},  {"　ⅠA1期", "IA1"}, {"　ⅠA2期", "IA2"},
    {"　ⅠA3期", "IA3"},   {"ⅠＢ期", "IB"},   {"ⅡＡ期", "IIA"}, {"ⅡＢ期", "IIB"},   {"ⅢＡ期", "IIIA"},
    {"ⅢＢ期", "IIIB"},    {"ⅢＣ期", "IIIC"}, {"ⅣA期", "IVA"},  {"ⅣB期", "IVB"},
};

// The names Windows keeps for devices, whatever extension follows.
const char* const deviceNames[] = {"CON", "PRN", "AUX", "NUL", "CONIN$", "CONOUT$"};

// Ask only about a byte that begins a character: the second byte of a Shift-JIS character can be
// 0x5C, the backslash.
bool isSeparator(char byte) {
    return byte == '\\' || byte == '/';
}

bool isLetter(char byte) {
    return upperCase(byte) >= 'A' && upperCase(byte) <= 'Z';
}

bool isDigit(char byte) {
    return byte >= '0' && byte <= '9';
}

// A path is the caller's UTF-8, where no byte of a character beyond ASCII
// is a separator or a forbidden character: it is walked byte by byte.
// Where the last separator is, or text.size() for none.
size_t lastSeparator(const Text& text) {
    size_t last = text.size();
    for (size_t position = 0; position < text.size(); position++)
        if (isSeparator(text[position])) last = position;
    return last;
}

bool forbiddenCharacter(const Text& text, size_t from) {
    for (size_t position = from; position < text.size(); position++) {
        unsigned char byte = static_cast<unsigned char>(text[position]);
        if (byte < 0x20) return true;
        for (const char* forbidden = "<>:\"|?*"; *forbidden; forbidden++)
            if (byte == static_cast<unsigned char>(*forbidden)) return true;
    }
    return false;
}

// The file's name before its first point, blanks at its end left out, is a
// device's: "NUL", "nul.json", "COM1 .txt".
bool isDeviceName(const Text& fileName) {
    // Without a point, find gives npos and substr takes the whole name.
    Text base = fileName.substr(0, fileName.find('.'));
    while (!base.empty() && base[base.size() - 1] == ' ') base.erase(base.size() - 1);
    for (size_t i = 0; i < sizeof(deviceNames) / sizeof(deviceNames[0]); i++)
        if (equalsIgnoringCase(base, deviceNames[i])) return true;
    bool numbered =
        equalsIgnoringCase(base.substr(0, 3), "COM") || equalsIgnoringCase(base.substr(0, 3), "LPT");
    // Exactly one digit must follow: "COM1" is a device's name, "COM10" and "COM" are not.
    return numbered && base.size() == 4 && isDigit(base[3]);
}

// The length of the root: "C:\" or "\\server\share\"; 0 when the path has
// none it can be written under.
size_t rootLength(const Text& path) {
    if (path.size() >= 3 && isLetter(path[0]) && path[1] == ':' && isSeparator(path[2])) return 3;
    if (path.size() < 2 || !isSeparator(path[0]) || !isSeparator(path[1])) return 0;
    size_t position = 2;
    for (int part = 0; part < 2; part++) {
        size_t start = position;
        while (position < path.size() && !isSeparator(path[position])) position++;
        if (position == start) return 0;
        if (position == path.size()) return part == 0 ? 0 : position;
        position++;  // the separator
    }
    return position;
}

// Keeps the last two digits of a number that must not be negative: 7 gives "07".
Text twoDigits(int number) {
    Text text(2, '0');
    text[0] = static_cast<char>('0' + number / 10 % 10);
    text[1] = static_cast<char>('0' + number % 10);
    return text;
}

// "2026-12-25T10:15:00+09:00"
Text timeText(const LocalTime& time) {
    // The sign is taken off first so that the division and the remainder are both positive: -210
    // gives "-03:30".
    int offset = time.offsetMinutes < 0 ? -time.offsetMinutes : time.offsetMinutes;
    return numberToText(time.year) + "-" + twoDigits(time.month) + "-" + twoDigits(time.day) + "T" +
           twoDigits(time.hour) + ":" + twoDigits(time.minute) + ":" + twoDigits(time.second) +
           (time.offsetMinutes < 0 ? "-" : "+") + twoDigits(offset / 60) + ":" + twoDigits(offset % 60);
}

Text jsonStringOrNull(const Text& text) {
    return text.empty() ? Text("null") : jsonString(text);
}

// A size not given is null, which keeps it apart from a given 0.
Text millimetresOrNull(bool given, int mm) {
    return given ? numberToText(mm) : Text("null");
}

Text jsonArray(const std::vector<Text>& texts) {
    Text array = "[";
    for (size_t i = 0; i < texts.size(); i++) array += (i ? "," : "") + jsonString(texts[i]);
    return array + "]";
}

// "ⅡＡ期" of "　ⅡＡ期": the label without the blanks around it.
Text trimmedLabel(const Text& label) {
    const Text ideographicSpace = "　";
    Text trimmed = label;
    while (trimmed.compare(0, ideographicSpace.size(), ideographicSpace) == 0)
        trimmed.erase(0, ideographicSpace.size());
    return trimmed;
}

}  // namespace

ResultFilePathRefusal resultFilePathRefusal(const Text& path) {
    // "\\?\C:\..." and "\\.\COM1" reach past the rules of file names.
    if (path.size() >= 4 && isSeparator(path[0]) && isSeparator(path[1]) &&
        (path[2] == '?' || path[2] == '.') && isSeparator(path[3]))
        return DevicePrefix;
    size_t root = rootLength(path);
    if (root == 0) return NotFullPath;
    if (forbiddenCharacter(path, root)) return ForbiddenCharacter;
    size_t separator = lastSeparator(path);
    Text fileName = path.substr(separator + 1);
    if (separator + 1 < root || fileName.empty() || fileName == "." || fileName == "..") return FolderNotFile;
    if (isDeviceName(fileName)) return DeviceName;
    if (utf16Length(path) > longestPath || utf16Length(folderOfPath(path)) > longestFolder)
        return PathTooLong;
    return PathTaken;
}

ResultFilePathRefusal resultFilePathRefusalOnDisk(const Text& path, Port& port) {
    ResultFilePathRefusal refusal = resultFilePathRefusal(path);
    if (refusal != PathTaken) return refusal;
    if (port.pathKind(path) == FolderAtPath) return FolderNotFile;
    // Asked without its last separator, as a file is asked for: "C:\a.txt\"
    // of a file a.txt may be answered as nothing or as the file.
    Text folder = folderOfPath(path);
    if (folder.size() > rootLength(path)) folder.erase(folder.size() - 1);
    if (port.pathKind(folder) != FolderAtPath) return NoSuchFolder;
    return PathTaken;
}

// PathTaken has no reason and gives an empty text.
Text resultFilePathReason(ResultFilePathRefusal refusal) {
    switch (refusal) {
        case NotFullPath: return messagePart(NotFullPathReason);
        case DevicePrefix: return messagePart(DevicePrefixReason);
        case ForbiddenCharacter: return messagePart(ForbiddenCharacterReason);
        case FolderNotFile: return messagePart(FolderNotFileReason);
        case DeviceName: return messagePart(DeviceNameReason);
        case PathTooLong: return messagePart(PathTooLongReason);
        case NoSuchFolder: return messagePart(NoSuchFolderReason);
        case PathTaken: break;
    }
    return Text();
}

// The separator stays at the end, "C:\out\" of "C:\out\a.json", so a file name can be appended
// directly.
Text folderOfPath(const Text& path) {
    size_t separator = lastSeparator(path);
    return separator == path.size() ? Text() : path.substr(0, separator + 1);
}

bool isCaseId(const Text& text) {
    if (text.empty() || text.size() > longestCaseId) return false;
    for (size_t i = 0; i < text.size(); i++) {
        char byte = text[i];
        if (!isLetter(byte) && !isDigit(byte) && byte != '.' && byte != '_' && byte != '-') return false;
    }
    return true;
}

Text jsonString(const Text& text) {
    Text json = "\"";
    for (size_t position = 0; position < text.size();) {
        size_t length = characterLength(text, position);
        unsigned char byte = static_cast<unsigned char>(text[position]);
        // A two-byte character is copied whole; escaping a 0x5C in its second place would split
        // it.
        if (length == 2 || (byte >= 0x20 && byte != '"' && byte != '\\')) {
            json += text.substr(position, length);
        } else if (byte == '"' || byte == '\\') {
            json += '\\';
            json += static_cast<char>(byte);
        } else if (byte == '\r') {
            json += "\\r";
        } else if (byte == '\n') {
            json += "\\n";
        } else if (byte == '\t') {
            json += "\\t";
        } else {
            const char* hex = "0123456789abcdef";
            json += "\\u00";
            json += hex[byte >> 4];
            json += hex[byte & 15];
        }
        position += length;
    }
    return json + "\"";
}

// Expects the label untrimmed; an unknown one gives an empty text.
Text stageCode(const Text& stageLabel) {
    for (size_t i = 0; i < sizeof(stageCodes) / sizeof(stageCodes[0]); i++)
        if (stageLabel == stageCodes[i].label) return stageCodes[i].code;
    return Text();
}

Text ComposeResultJson(const Staging& staging, const LocalTime& time) {
    const StagingState& state = staging.state;
    Text label = StageLabel(staging);
    Text json = "{\"format\":\"qorvex-result\",\"version\":1,\"program\":" + jsonString(programName);
    json += ",\"id\":" + jsonStringOrNull(caseIdOf(state));
    json += ",\"edition\":" + numberToText(staging.edition->number);
    const Edition& edition = *staging.edition;
    json += ",\"t\":" + jsonString(categoryOfRow(edition, state.tCategory)) +
            ",\"n\":" + jsonString(categoryOfRow(edition, state.nCategory)) +
            ",\"m\":" + jsonString(categoryOfRow(edition, state.mCategory));
    json +=
        ",\"stage\":" + jsonString(stageCode(label)) + ",\"stageText\":" + jsonString(trimmedLabel(label));
    json += ",\"solidMm\":" + millimetresOrNull(state.solidSizeGiven, state.solidSizeMm);
    json += ",\"wholeMm\":" + millimetresOrNull(state.wholeSizeGiven, state.wholeSizeMm);
    json += ",\"descriptors\":{\"t\":" + jsonArray(StagedDescriptors(staging, TDescriptors)) +
            ",\"n\":" + jsonArray(StagedDescriptors(staging, NDescriptors)) +
            ",\"m\":" + jsonArray(StagedDescriptors(staging, MDescriptors)) + "}";
    json += ",\"resultText\":" + jsonString(ComposeResult(staging));
    json += ",\"time\":" + jsonString(timeText(time)) + "}";
    return json;
}

void writeResultFile(Staging& staging, Port& port) {
    Text path = resultFilePathOf(staging.state);
    if (path.empty()) return;
    // A Stage without a group gives the calling program nothing to record.
    if (!stageFound(staging.state)) {
        forgetResultFile(staging, port);
        return;
    }
    Text json = ComposeResultJson(staging, port.localTime());
    if (writeResultFileRetrying(port, path, json)) {
        // Now the case's own result: no later command may delete it as an
        // earlier one.
        resultFileWritten(staging, path);
        return;
    }
    showMessage(port, MainWindowOwner, WriteFailedWarning, shownCallerText(path, port));
}

}  // namespace qorvex
