// The result file a calling program names with "/O=": after every Stage
// that gives a stage group it holds the case's result as one UTF-8 JSON
// object, for the calling program to read; whenever the case has no result
// to give, there is no file (forgetResultFile). What is decided here, apart
// from the file system calls of the port.
#pragma once

#include "staging/catalogue.h"
#include "support/port.h"

namespace qorvex {

// Why a "/O=" path is not taken; PathTaken when it is.
enum ResultFilePathRefusal {
    PathTaken,
    NotFullPath,         // relative, or on a drive without its root ("C:a.json")
    DevicePrefix,        // "\\?\" or "\\.\"
    ForbiddenCharacter,  // < > : " | ? * or a control character after the root
    FolderNotFile,       // ends in a separator, ".", "..", or names a folder
    DeviceName,          // NUL, CON, COM1 ... as the file's name
    PathTooLong,         // longer than a path Windows takes
    NoSuchFolder,        // its folder does not exist
};

// The rules a path's text (the caller's UTF-8) must meet: a drive letter
// path ("C:\...") or a UNC path ("\\server\share\..."), naming a file,
// at most 259 characters long, in a folder of at most 248 characters, its
// last separator counted ("C:\Records\" is 11), so that the temporary
// file's name of 11 characters fits beside it. Characters are counted as
// Windows counts them, in UTF-16 units: "𠮷" is 2.
ResultFilePathRefusal resultFilePathRefusal(const Text& path);

// The rules, then the file system: the path must not name a folder, and its
// folder must be one (not missing, nor a file: "C:\a.txt\r.json").
ResultFilePathRefusal resultFilePathRefusalOnDisk(const Text& path, Port& port);

// The reason a start message gives for a refusal.
Text resultFilePathReason(ResultFilePathRefusal refusal);

// The path up to and with its last separator: "C:\Records\" of
// "C:\Records\12345.json".
Text folderOfPath(const Text& path);

// Whether the text is a case ID a calling program may give: 1 to 64
// characters of 0-9 A-Z a-z . _ -
bool isCaseId(const Text& text);

// The text as a JSON string, quotes included: the quote, the backslash and
// control characters escaped, Shift-JIS characters left whole (the second
// byte of "表" is no backslash).
Text jsonString(const Text& text);

// The stage code of a stage label: "IA2" for "　ⅠA2期", "occult" for
// "潜伏癌"; empty for a label outside the closed list.
Text stageCode(const Text& stageLabel);

// The JSON object of the case after a Stage that found a stage group, in
// Shift-JIS (the port writes it as UTF-8), at the time given.
Text ComposeResultJson(const Staging& staging, const LocalTime& time);

// After a Stage command: when it found a stage group and the calling
// program named a result file, writes the file (tried again for about half a
// second while a reader holds it), else deletes it. When the file cannot be
// written, the user is told what it means for the record; the clipboard
// keeps the result. A file written is no longer one left to delete.
void writeResultFile(Staging& staging, Port& port);

}  // namespace qorvex
