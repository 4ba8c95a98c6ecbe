// A calling program that starts Qorvex with its case's ID (/ID=) and the
// file it reads the result from (/O=), as a record system does: no file left
// by an earlier run after the start, the ID on screen, the file after the
// clinician's Stage, no file after a new case or a refused Stage, a
// hand-over with a file of its own, a folder that cannot be written to, a
// result kept out of the clipboard history, a second Stage that replaces the
// file, a file held by a reader (the write refused without a temporary file
// left, the delete tried again at later commands and named at close) and a
// folder gone before the delete. The files read are kept for the schema
// check that follows the scenario (check_result_files.py).
#include <algorithm>

#include "app/result_file.h"
#include "tests/e2e/qorvex_screen.h"

namespace e2e {

// These are the expected lines of the plain case: N0, M0 and the 12 and 25 mm that
// ConfirmRoadSizes enters. If those diameters change, roadSize has to change with them, and so
// does the T1b written out in the cases.
static const char* const plainN = "N: 所属リンパ節転移なし ,";
static const char* const plainM = "M: 遠隔転移なし ,";
static const char* const roadSize = "Size:充実成分径:12(mm)  ,全体径:25(mm)";

// Made afresh by result_file.sh before the scenario runs.
static std::string WrittenFolder(const Context& context) {
    return context.outputFolder + "\\result_file";
}
// ReadResultFile puts its copies here, apart from the folder the program writes to, so they
// outlast the deletes that the cases provoke.
static std::string ReadFolder(const Context& context) {
    return context.outputFolder + "\\result_file_read";
}
// Nothing in this scenario makes this folder or sets its rights. It has to exist and refuse writes
// before the case that uses it runs.
static std::string ReadOnlyFolder(const Context& context) {
    return context.outputFolder + "\\result_file_read_only";
}

// Whatever makes the attribute query fail counts as absent, a missing parent folder included. A
// folder at the path counts as present.
static bool FileExists(const std::string& path) {
    return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

// Returns false when the file cannot be opened, with bytes left as they were. An empty file gives
// true and empty bytes.
static bool ReadWholeFile(const std::string& path, std::string& bytes) {
    // All three kinds of sharing are granted so that the driver's own look does not stop the
    // program from writing, replacing or deleting the file. HeldFile leaves out delete sharing for
    // the opposite effect.
    HANDLE file =
        CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                    nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return false;
    bytes.clear();
    char buffer[4096];
    DWORD got = 0;
    while (ReadFile(file, buffer, sizeof buffer, &got, nullptr) && got > 0) bytes.append(buffer, got);
    CloseHandle(file);
    return true;
}

// CREATE_ALWAYS empties a file that is already there, so the path holds just these bytes
// afterwards. The folder has to exist.
static void WriteWholeFile(Context& context, const std::string& path, const std::string& bytes) {
    HANDLE file =
        CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    Require(context, file != INVALID_HANDLE_VALUE, "the driver could not write " + path);
    DWORD written = 0;
    // The count is not looked at, but WriteFile needs somewhere to put it when no OVERLAPPED is
    // given.
    WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
    CloseHandle(file);
}

// The Shift-JIS text in UTF-8, every byte of it (Utf8 shows line breaks as
// escapes).
static std::string Utf8Bytes(const std::string& shiftJis) {
    // Each conversion runs twice, first to measure and then to fill. Lengths are passed
    // explicitly, so no terminator is counted or added. Code page 932 is named outright, so the
    // result does not depend on the ANSI code page of the machine.
    int length = MultiByteToWideChar(932, 0, shiftJis.data(), static_cast<int>(shiftJis.size()), nullptr, 0);
    std::wstring wide(length, L'\0');
    MultiByteToWideChar(932, 0, shiftJis.data(), static_cast<int>(shiftJis.size()), &wide[0], length);
    int size = WideCharToMultiByte(CP_UTF8, 0, wide.data(), length, nullptr, 0, nullptr, nullptr);
    std::string utf8(size, '\0');
    WideCharToMultiByte(CP_UTF8, 0, wide.data(), length, &utf8[0], size, nullptr, nullptr);
    return utf8;
}

// As a caller reads it: waits for the file (at most 10 s), reads it whole,
// and keeps it with the ID given and the clipboard's text for the schema
// check.
static std::string ReadResultFile(Context& context, const std::string& path, const std::string& name,
                                  const std::string& caseId) {
    // The wait covers the moment between the Stage press and the file standing at its path.
    Require(context, WaitUntil([&] { return FileExists(path); }, 10000),
            "no result file " + path + " within 10 s of the Stage");
    std::string bytes;
    Require(context, ReadWholeFile(path, bytes), "the result file " + path + " could not be read");
    // Three files share one name: the bytes as read, the ID the case was started with, and the
    // clipboard in UTF-8. The clipboard is read at this moment, so call this before anything else
    // replaces the text that the same Stage put there.
    WriteWholeFile(context, ReadFolder(context) + "\\" + name + ".json", bytes);
    WriteWholeFile(context, ReadFolder(context) + "\\" + name + ".id", caseId);
    WriteWholeFile(context, ReadFolder(context) + "\\" + name + ".clipboard", Utf8Bytes(Clipboard(context)));
    return bytes;
}

// The comparison is byte for byte, so a part that spans several JSON keys also fixes their order
// and the absence of blanks between them.
static void CheckContains(Context& context, const std::string& text, const std::string& part,
                          const std::string& what) {
    Check(context, text.find(part) != std::string::npos, what + " does not hold " + part + ": " + text);
}

// Passes at the first look that finds no file, and so at once where none ever stood. To prove a
// delete, a case must first make sure that the file exists, by writing it or by waiting for it
// after a Stage.
static void CheckNoFile(Context& context, const std::string& path, const std::string& when) {
    Check(context, WaitUntil([&] { return !FileExists(path); }, 5000),
          "the result file " + path + " is still there 5 s " + when);
}

// The black pixels of the top strip where the case ID stands (x 462 to
// 890, y 41 to 59): the strip holds nothing else there.
static int CaseIdInk(const Qorvex& qorvex) {
    // The corners are scaled from 96 DPI and then moved to screen coordinates, because the capture
    // is taken from the screen. At 144 DPI, for example, x 462 to 890 becomes 693 to 1335.
    POINT topLeft = ClientToScreenPoint(qorvex.main, Scaled(462), Scaled(41));
    POINT bottomRight = ClientToScreenPoint(qorvex.main, Scaled(890), Scaled(59));
    RECT rect = {topLeft.x, topLeft.y, bottomRight.x, bottomRight.y};
    Pixels pixels;
    // A failed capture gives -1, which fails both tests made on the result: more than 0 with an
    // ID, and exactly 0 without one.
    if (!CaptureScreen(rect, pixels)) return -1;
    return CountPixels(pixels, IsBlack);
}

// A reader that holds the file open without delete sharing, as some record
// systems read it, until it lets go.
class HeldFile {
public:
    // Windows refuses to delete or rename a file while a handle without FILE_SHARE_DELETE is open
    // on it. Read and write sharing are still granted, so other readers, ReadWholeFile among them,
    // can open it meanwhile.
    HeldFile(Context& context, const std::string& path)
        : file(CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                           OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr)) {
        Require(context, file != INVALID_HANDLE_VALUE, "the driver could not open " + path + " to hold it");
    }
    // Lets go even when the case never did, so the hold does not reach into later cases.
    ~HeldFile() { LetGo(); }
    // May be called more than once: the handle is marked invalid after the close, so the
    // destructor that follows an explicit LetGo closes nothing.
    void LetGo() {
        if (file != INVALID_HANDLE_VALUE) CloseHandle(file);
        file = INVALID_HANDLE_VALUE;
    }

private:
    // Declared private and left without a body to forbid copying: two copies would close the same
    // handle twice.
    HeldFile(const HeldFile&);
    HeldFile& operator=(const HeldFile&);
    // INVALID_HANDLE_VALUE once the hold has ended.
    HANDLE file;
};

// The names of the program's temporary files in the folder, one a line.
static std::string TemporaryFiles(const std::string& folder) {
    // An empty text means that no name matched, which is what the cases compare with. A folder
    // that does not exist gives the same.
    std::string names;
    WIN32_FIND_DATAA found;
    HANDLE search = FindFirstFileA((folder + "\\~qv*.tmp").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE) return names;
    // FindFirstFileA has already delivered the first match, so the body runs before the next one
    // is asked for.
    do {
        names += std::string(found.cFileName) + "\n";
    } while (FindNextFileA(search, &found));
    FindClose(search);
    return names;
}

// The "time" of a result file's JSON ("2026-12-25T10:15:00+09:00"), empty
// when it has none.
static std::string TimeOf(const std::string& json) {
    // The key includes the quote that opens the value. In {"time":"2026-12-25T10:15:00+09:00"} it
    // is found at 1, its 8 characters move the start to 9, the closing quote is at 34, and the 25
    // characters between are returned. A value without a closing quote counts as none.
    const std::string key = "\"time\":\"";
    size_t start = json.find(key);
    if (start == std::string::npos) return "";
    start += key.size();
    size_t end = json.find('"', start);
    return end == std::string::npos ? "" : json.substr(start, end - start);
}

// For a file that must be there now: unlike ReadResultFile it neither waits nor keeps a copy, and
// a file that cannot be opened fails the case.
static std::string WholeFile(Context& context, const std::string& path) {
    std::string bytes;
    Require(context, ReadWholeFile(path, bytes), "the result file " + path + " could not be read");
    return bytes;
}

static const char* const newCaseQuestionText = "入力中の症例を消去して、新しい症例を始めますか？";

// The new case and the hand-over expect the same message, so its text is built in one place. The
// path stands in it exactly as it was given after /O=.
static std::string DeleteFailedText(const std::string& path) {
    return "結果ファイルを削除できませんでした。\n" + path +
           "\n\nこのファイルには前の結果が残っています。呼び出し元のシステムが、この結果を表示中の症例の結果"
           "として記録していないか確かめて下さい。";
}

// Every control of the main window with its place, in one text.
static std::string ControlPlaces(const Qorvex& qorvex) {
    // Built to be compared as a whole: two calls give the same text when no control was added,
    // removed, moved or resized between them. Captions and visibility are not part of it.
    std::vector<std::string> places;
    for (HWND child : ChildWindows(qorvex.main, "")) {
        RECT rect = RectInParent(child);
        places.push_back(ClassOf(child) + " " + std::to_string(GetDlgCtrlID(child)) + " " +
                         std::to_string(rect.left) + "," + std::to_string(rect.top) + "," +
                         std::to_string(rect.right) + "," + std::to_string(rect.bottom));
    }
    // Sorting takes the order in which the windows are listed out of the comparison.
    std::sort(places.begin(), places.end());
    std::string all;
    for (const std::string& place : places) all += place + "\n";
    return all;
}

// Both registered formats on the clipboard, each a DWORD 0.
static void CheckKeptOutOfHistory(Context& context) {
    for (const char* name : {"CanIncludeInClipboardHistory", "CanUploadToCloudClipboard"}) {
        // Registering a name that is already registered returns the existing format, so the driver
        // gets the number the program uses without having to share it.
        UINT format = RegisterClipboardFormatA(name);
        std::string bytes, why;
        Require(context, format != 0 && ReadClipboardData(format, bytes, why),
                std::string("the clipboard holds no ") + name + ": ", why);
        // Starts at 1 so that data too short to hold a DWORD fails the value check as well,
        // instead of passing as 0.
        DWORD value = 1;
        Check(context, bytes.size() == sizeof value,
              std::string(name) + " holds " + std::to_string(bytes.size()) + " bytes, not a DWORD");
        // Copied rather than read through a cast pointer, since the buffer of a string promises no
        // alignment for a DWORD. Longer data has failed the size check above, and its first four
        // bytes are still compared.
        if (bytes.size() >= sizeof value) memcpy(&value, bytes.data(), sizeof value);
        Check(context, value == 0, std::string(name) + " is " + std::to_string(value) + ", not 0");
    }
}

// StartUnicode takes its switches as UTF-8, so a wide path has to pass through here on its way
// into the command line.
static std::string Utf8Of(const std::wstring& wide) {
    int size = WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), nullptr, 0,
                                   nullptr, nullptr);
    std::string utf8(size, '\0');
    WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), &utf8[0], size, nullptr,
                        nullptr);
    return utf8;
}

// For the output, which shows Shift-JIS: a character it lacks as "?".
static std::string ForOutput(const std::wstring& wide) {
    // Without WC_NO_BEST_FIT_CHARS, "Müller" could be shown as "Muller", the very look-alike the
    // case tells apart; with it the output reads "M?ller". Both calls need the same flags, or the
    // measured size may not fit the text.
    int size = WideCharToMultiByte(932, WC_NO_BEST_FIT_CHARS, wide.data(), static_cast<int>(wide.size()),
                                   nullptr, 0, nullptr, nullptr);
    std::string shown(size, '\0');
    WideCharToMultiByte(932, WC_NO_BEST_FIT_CHARS, wide.data(), static_cast<int>(wide.size()), &shown[0],
                        size, nullptr, nullptr);
    return shown;
}

// The A form of the call takes the name in the ANSI code page, which cannot express these folders.
static bool FileExistsUnicode(const std::wstring& path) {
    return GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

// A word of the start message as it shows an ASCII one: up to 40 bytes,
// then "…".
static std::string ShownWord(const std::string& word) {
    // The limit counts the whole word with its switch: "/O=" takes 3 of the 40 bytes, which leaves
    // 37 for the path. A word of exactly 40 bytes stays whole, and one of 41 loses its last byte
    // to the "…".
    return word.size() > 40 ? word.substr(0, 40) + "…" : word;
}

// Folders whose names the ANSI code page cannot carry, or carries only by a
// look-alike: each must hold the result, under its very name. The names on
// the Linux side are checked again by result_file.sh.
static void UnicodePaths(Context& context) {
    struct UnicodeFolder {
        const char* name;
        const char* lookAlike;  // where a best-fit mapping would have written it, or null
    };
    // The u8 prefix fixes the bytes as UTF-8, which Wide is told to expect. The yen sign's
    // look-alike is a backslash, so a name mapped that way would point to a folder "b" inside "y
    // a". The blank in that name also tests the quoting of /O=, and 𠮷 needs two UTF-16 units.
    const UnicodeFolder folders[] = {
        {u8"Müller", u8"Muller"}, {u8"y a¥b", u8"y a\\b"}, {u8"𠮷田", nullptr},
        {u8"〜", nullptr},        {u8"−", nullptr},
    };
    RunCase(context, "result files in folders the ANSI code page cannot name, sent as Unicode", [&] {
        const std::wstring parent = Wide(WrittenFolder(context), CP_ACP) + L"\\h2";
        // The result is not tested here: without the parent, making the first folder below it
        // fails and is reported.
        CreateDirectoryW(parent.c_str(), nullptr);
        int number = 0;
        for (const UnicodeFolder& folder : folders) {
            // Creation also fails when the folder is there already, so every run needs a fresh
            // parent.
            const std::wstring wideFolder = parent + L"\\" + Wide(folder.name, CP_UTF8);
            Require(context, CreateDirectoryW(wideFolder.c_str(), nullptr) != 0,
                    "the driver could not make the folder " + ForOutput(wideFolder));
            const std::wstring path = wideFolder + L"\\x.json";
            // The IDs run from U1 to U5, so a file written for another folder's start would not
            // pass the check of its content.
            const std::string id = "U" + std::to_string(++number);
            // Declared inside the loop so that each folder gets a copy of its own. A start that
            // met a running copy would hand its case over instead of opening a window.
            Qorvex qorvex;
            StartUnicode(context, qorvex, "/ID=" + id + " /O=\"" + Utf8Of(path) + "\"");
            ConfirmRoadSizes(context, qorvex);
            PressExpecting(context, qorvex, StageButton, {}, "Stage　表示 into " + ForOutput(wideFolder));
            Check(context, WaitUntil([&] { return FileExistsUnicode(path); }, 10000),
                  "no result file " + ForOutput(path) + " within 10 s of the Stage");
            // Looked for after the real file has appeared, when the program has already chosen
            // where to write.
            if (folder.lookAlike) {
                const std::wstring lookAlike = parent + L"\\" + Wide(folder.lookAlike, CP_UTF8) + L"\\x.json";
                Check(context, !FileExistsUnicode(lookAlike),
                      "a result file stands at " + ForOutput(lookAlike));
            }
            std::string json;
            // ReadWholeFile takes an ANSI path and cannot open this one, so the reading is
            // repeated here with the wide call.
            HANDLE file = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_DELETE,
                                      nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
            // If the open fails, json stays empty and the check below fails and shows that.
            if (file != INVALID_HANDLE_VALUE) {
                char buffer[4096];
                DWORD got = 0;
                while (ReadFile(file, buffer, sizeof buffer, &got, nullptr) && got > 0)
                    json.append(buffer, got);
                CloseHandle(file);
            }
            CheckContains(context, json, "\"id\":\"" + id + "\",\"edition\":8", "the result file");
            // The last result stays after the close, for the caller (and
            // result_file.sh) to read.
            CloseAndCheckExit(context, qorvex);
        }
    });
}

// Each case starts its own copy of the program and uses a path that no other case uses, so a file
// left behind by a failed case cannot pass for another's result.
void ResultFile(Context& context) {
    UnicodePaths(context);

    RunCase(context, "a file where the folder should be: refused at the start, with why", [&] {
        // The path given to /O= runs through an ordinary file, so the part that should be its
        // folder exists but is none.
        const std::string notFolder = WrittenFolder(context) + "\\a.txt";
        WriteWholeFile(context, notFolder, "a file, no folder");
        const std::string path = notFolder + "\\r.json";
        Qorvex qorvex;
        // A switch not taken leaves N and M to the caller, who sends them.
        Start(context, qorvex, "/ID=12345 /N=N0 /M=M0 /O=" + path);
        // The message must list just /O=, which shows that /ID=, /N= and /M= from the same start
        // were taken.
        AnswerSwitchesNotTaken(context, qorvex,
                               "\n・" + ShownWord("/O=" + path) + "　：　保存先のフォルダーがありません");
        ConfirmRoadSizes(context, qorvex);
        // With its /O= refused the case has no result file, so Stage has nothing to write and must
        // show no box.
        PressExpecting(context, qorvex, StageButton, {}, "Stage　表示 with the /O= refused");
        std::string bytes;
        // The content is compared, not just the presence, so a write that landed on the file
        // itself would show.
        Check(context, ReadWholeFile(notFolder, bytes) && bytes == "a file, no folder",
              "a.txt no longer holds what the driver wrote: " + bytes);
        CloseAndCheckExit(context, qorvex);
    });
    RunCase(
        context, "a caller reads the result of its case, then no file after a new case or a refused Stage",
        [&] {
            const std::string path = WrittenFolder(context) + "\\12345.json";
            // What an earlier run left there is not this start's result.
            WriteWholeFile(context, path, "{\"left\":\"by an earlier run\"}");
            Qorvex qorvex;
            Start(context, qorvex, "/ID=12345 /O=\"" + path + "\"");
            // The file written above is what makes this check mean something: it has to be deleted
            // at the start, before a caller could take it for the result of this case.
            CheckNoFile(context, path, "after the start");
            Check(context, CaseIdInk(qorvex) > 0, "the top strip shows no case ID");
            ConfirmRoadSizes(context, qorvex);
            PressExpecting(context, qorvex, StageButton, {}, "Stage　表示");
            CheckResultAndClipboard(
                context, qorvex,
                FiveLines("stage： " + PublishedStage(8, "T1b", "N0", "M0") + " , T1b, N0, M0", roadSize,
                          "T: ", plainN, plainM),
                "");
            CheckText(context, "the stage window's caption", "stageWnd　症例ID：12345",
                      CaptionOf(qorvex.stage));
            CheckKeptOutOfHistory(context);
            // Has to come before the new case, which deletes the file. "eighth" names the copies
            // by edition, as "ninth" does in the hand-over case.
            std::string json = ReadResultFile(context, path, "eighth", "12345");
            CheckContains(context, json, "{\"format\":\"qorvex-result\",\"version\":1,", "the result file");
            CheckContains(context, json, "\"id\":\"12345\",\"edition\":8,\"t\":\"T1b\",\"n\":\"N0\"",
                          "the result file");
            // The file carries the stage as a code, not as the label shown on screen, so the label
            // from the published table is converted before the comparison.
            CheckContains(context, json,
                          "\"stage\":\"" + qorvex::stageCode(PublishedStage(8, "T1b", "N0", "M0")) + "\"",
                          "the result file");
            // Taken while the ID is on show and compared after the new case has removed it:
            // showing an ID must not shift any control.
            std::string placesWithId = ControlPlaces(qorvex);

            PressExpecting(context, qorvex, NewCaseButton,
                           {{"新規症例", "入力中の症例を消去して、新しい症例を始めますか？", "YESNO",
                             "question", IDYES}},
                           "新規症例");
            CheckNoFile(context, path, "after the new case");
            // Exactly 0 is asked for, so a failed capture, which counts as -1, does not pass as an
            // empty strip.
            Check(context, CaseIdInk(qorvex) == 0, "the top strip still shows a case ID after the new case");
            CheckText(context, "the stage window's caption after the new case", "stageWnd",
                      CaptionOf(qorvex.stage));
            CheckText(context, "controls with the case ID and without it", placesWithId,
                      ControlPlaces(qorvex));
            // This copy has to be gone before the next start, which would otherwise hand its case
            // over to it.
            CloseAndCheckExit(context, qorvex);

            // The same case again, then a Stage refused because the
            // size pane shows a diameter not confirmed.
            Qorvex again;
            // The path comes without quotes this time, so the two starts cover both ways of
            // writing /O=.
            Start(context, again, "/ID=12345 /O=" + path);
            ConfirmRoadSizes(context, again);
            PressExpecting(context, again, StageButton, {}, "Stage　表示 of the second start");
            // Without this wait the check after the refused Stage could pass merely because no
            // file had been written yet.
            Require(context, WaitUntil([&] { return FileExists(path); }, 10000),
                    "no result file within 10 s of the second start's Stage");
            // Typed but not confirmed: the pane shows 45 and 50 while the confirmed sizes are
            // still 12 and 25. Stage must refuse, and the file with the earlier result must go.
            TypeSizes(context, again, "45", "50");
            PressExpecting(
                context, again, StageButton,
                {{"未確定の入力",
                  "確定されていない入力があります。\n表示中の入力欄の内容を「確　　定　：　チェック」で"
                  "確定してから、もう一度「Stage　表示」を押して下さい。",
                  "OK", "question", IDOK}},
                "Stage　表示 with 45 not confirmed");
            CheckNoFile(context, path, "after the refused Stage");
            CloseAndCheckExit(context, again);
        });

    RunCase(context, "a hand-over carries its own ID and result file", [&] {
        const std::string first = WrittenFolder(context) + "\\A1.json";
        const std::string second = WrittenFolder(context) + "\\B2.json";
        // What an earlier run left where the case received writes.
        WriteWholeFile(context, second, "{\"left\":\"by an earlier run\"}");
        Qorvex qorvex;
        Start(context, qorvex, "/E=9 /ID=A1 /O=" + first);
        ConfirmRoadSizes(context, qorvex);
        PressExpecting(context, qorvex, StageButton, {}, "Stage　表示");
        // The file must stand before the hand-over, so that its absence afterwards proves a
        // delete.
        Require(context, WaitUntil([&] { return FileExists(first); }, 10000),
                "no result file A1.json within 10 s of the Stage");

        // Returns when the second copy has ended. The question is asked by the first copy, which
        // is why the wait that follows looks in that process.
        RunSecondCopy(context, "/E=9 /ID=B2 /O=" + second + " /C=31 /W=35");
        HWND box = WaitForMessageBox(qorvex.process.info.dwProcessId, 10000);
        Require(context, box != nullptr, "no hand-over question within 10 s");
        // The text is read before the answer, because answering closes the box. It is compared
        // only afterwards, so a wrong text does not leave the question open.
        MessageBoxSeen seen = ReadMessageBox(box);
        Require(context, AnswerMessageBox(box, IDYES), "the hand-over question did not take Yes");
        CheckText(context, "the hand-over question",
                  "呼び出し元から新しい症例を受け取りました。\n\n受け取った症例：TNM第9版　充実成分径 31mm　"
                  "病変全体径 35mm\n入力中の症例ID：A1\n受け取った症例ID：B2\n\n"
                  "入力中の症例を消去して、受け取った症例を表示しますか？",
                  seen.text);
        // The answer and the new display are not simultaneous, hence the wait. What appears is 31
        // and 35 in the edits, not yet confirmed.
        Require(context, WaitForSizes(qorvex, "31", "35", 5000), "the case received is not shown within 5 s");
        CheckNoFile(context, first, "after the hand-over");
        // This path held the file written at the top of the case. The hand-over has to clear it
        // just as a start does.
        CheckNoFile(context, second, "after the hand-over that names it, before any Stage");
        Check(context, WaitUntil([&] { return CaptionOf(qorvex.stage) == "stageWnd　症例ID：B2"; }, 5000),
              "the stage window's caption is \"" + Utf8(CaptionOf(qorvex.stage)) + "\", not the ID received");
        // Needed before Stage: sizes that are shown but not confirmed make Stage refuse, as the
        // case before this one shows with 45 and 50.
        PressExpecting(context, qorvex, ConfirmButton, {}, "confirming 31 and 35");
        PressExpecting(context, qorvex, StageButton, {}, "Stage　表示 of the case received");
        // Only the first line is compared, up to the first CR LF. The solid part of 31 mm gives
        // T2a, and the 9th edition shows itself by the ending in brackets.
        CheckText(context, "stage line",
                  "stage： " + PublishedStage(9, "T2a", "N0", "M0") + " , T2a, N0, M0 (TNM第9版)",
                  ResultText(context, qorvex).substr(0, ResultText(context, qorvex).find("\r\n")));
        std::string json = ReadResultFile(context, second, "ninth", "B2");
        CheckContains(context, json, "\"id\":\"B2\",\"edition\":9", "the result file of the case received");
        // Written out here rather than taken from the published table, so the code for T2a N0 M0
        // is also checked against a fixed value.
        CheckContains(context, json, "\"stage\":\"IB\"", "the result file of the case received");
        // Looked at after the second Stage, which could bring the file back if the program still
        // used the path of the earlier case.
        Check(context, !FileExists(first), "A1.json came back with the case received");
        CloseAndCheckExit(context, qorvex);
    });

    RunCase(context, "a folder that cannot be written to: the message, and the clipboard keeps the result",
            [&] {
                const std::string path = ReadOnlyFolder(context) + "\\12345.json";
                Qorvex qorvex;
                Start(context, qorvex, "/ID=12345 /O=" + path);
                ConfirmRoadSizes(context, qorvex);
                // Kept in a named string because ExpectedBox holds bare pointers: the text has to
                // live until the press has been checked. The messages further down are kept the
                // same way.
                std::string text = "結果ファイルに書き込めませんでした。\n" + path +
                                   "\n\n呼び出し元のシステムは、この結果をファイルから受け取れません。"
                                   "クリップボードの結果を貼り付けて記録して下さい。";
                PressExpecting(context, qorvex, StageButton,
                               {{"結果ファイル", text.c_str(), "OK", "warning", IDOK}},
                               "Stage　表示 into a read-only folder");
                // The message sends the user to the clipboard, so the result must be there
                // although the file was not written.
                CheckResultAndClipboard(
                    context, qorvex,
                    FiveLines("stage： " + PublishedStage(8, "T1b", "N0", "M0") + " , T1b, N0, M0", roadSize,
                              "T: ", plainN, plainM),
                    " after the message");
                CheckKeptOutOfHistory(context);
                Check(context, !FileExists(path), "a result file stands in the read-only folder");
                CloseAndCheckExit(context, qorvex);
            });

    RunCase(context,
            "a second Stage of the case replaces its file; a reader's hold refuses the write and "
            "the delete, which later commands try again",
            [&] {
                const std::string path = WrittenFolder(context) + "\\R1.json";
                Qorvex qorvex;
                Start(context, qorvex, "/ID=R1 /O=" + path);
                ConfirmRoadSizes(context, qorvex);
                PressExpecting(context, qorvex, StageButton, {}, "Stage　表示");
                // The time read next belongs to the first Stage, so its file has to stand before
                // the second one is pressed.
                Require(context, WaitUntil([&] { return FileExists(path); }, 10000),
                        "no result file within 10 s of the Stage");
                std::string firstTime = TimeOf(WholeFile(context, path));
                Require(context, !firstTime.empty(),
                        "the result file has no time: " + WholeFile(context, path));
                // The time has whole seconds and was taken before the file stood:
                // past a second later the next Stage's time is a later one.
                Pause(1100);
                PressExpecting(context, qorvex, StageButton, {}, "Stage　表示 again of the same case");
                std::string secondJson;
                // Times of this form have a fixed width and, with the same offset, sort as text in
                // the order of time: 10:15:00 comes before 10:15:01. Until the new file is in
                // place the old one is read, with an equal time, and the wait goes on. A file
                // without a time gives "", which is never later.
                bool later = WaitUntil(
                    [&] {
                        secondJson = WholeFile(context, path);
                        return TimeOf(secondJson) > firstTime;
                    },
                    10000);
                Check(context, later,
                      "10 s after the second Stage the file's time is not later than " + firstTime +
                          "; the file holds " + secondJson);
                // The second Stage has to leave nothing but the result: no file matching ~qv*.tmp
                // may remain beside it.
                CheckText(context, "temporary files after the second Stage", "",
                          TemporaryFiles(WrittenFolder(context)));

                // Held: the write fails, and no temporary file stays beside it.
                HeldFile reader(context, path);
                std::string writeFailed = "結果ファイルに書き込めませんでした。\n" + path +
                                          "\n\n呼び出し元のシステムは、この結果をファイルから受け取れません。"
                                          "クリップボードの結果を貼り付けて記録して下さい。";
                PressExpecting(context, qorvex, StageButton,
                               {{"結果ファイル", writeFailed.c_str(), "OK", "warning", IDOK}},
                               "Stage　表示 while a reader holds the file");
                CheckText(context, "temporary files after the write refused", "",
                          TemporaryFiles(WrittenFolder(context)));

                // Still held: the new case cannot delete it and says so, once.
                std::string deleteFailed = DeleteFailedText(path);
                // The boxes are expected in this order: the question, then, after Yes, the message
                // that the delete failed.
                PressExpecting(context, qorvex, NewCaseButton,
                               {{"新規症例", newCaseQuestionText, "YESNO", "question", IDYES},
                                {"結果ファイル", deleteFailed.c_str(), "OK", "warning", IDOK}},
                               "新規症例 while a reader holds the file");
                // Switching panes is a command too, so the delete is tried again here. It fails
                // again, and the empty list demands that this happens without a second message.
                PressExpecting(context, qorvex, TPaneButton, {}, "the T pane while the file is still held");
                // Proves that the hold really kept the file there, so its disappearance after
                // LetGo is due to the retry.
                Check(context, FileExists(path), "the held file has gone, though a reader holds it");
                // Let go: the next command of the case without /O= deletes it.
                reader.LetGo();
                // The new case has no result file of its own, yet this command must still delete
                // the one left from the case before.
                PressExpecting(context, qorvex, SizePaneButton, {}, "the size pane after the reader let go");
                CheckNoFile(context, path, "after the first command once the reader let go");
                CloseAndCheckExit(context, qorvex);
            });

    RunCase(context, "a file still held at close is named, and stays", [&] {
        const std::string path = WrittenFolder(context) + "\\C1.json";
        Qorvex qorvex;
        Start(context, qorvex, "/ID=C1 /O=" + path);
        ConfirmRoadSizes(context, qorvex);
        PressExpecting(context, qorvex, StageButton, {}, "Stage　表示");
        Require(context, WaitUntil([&] { return FileExists(path); }, 10000),
                "no result file within 10 s of the Stage");
        // Held before the hand-over, so the delete that the hand-over brings about is bound to
        // fail.
        HeldFile reader(context, path);
        // A hand-over without /O=: its case has no file of its own.
        RunSecondCopy(context, "/T=T3");
        // Two boxes follow one another in the running copy: the question first, and the warning
        // after Yes, once the delete has failed.
        HWND question = WaitForMessageBox(qorvex.process.info.dwProcessId, 10000);
        Require(context, question != nullptr, "no hand-over question within 10 s");
        Require(context, AnswerMessageBox(question, IDYES), "the hand-over question did not take Yes");
        HWND warning = WaitForMessageBox(qorvex.process.info.dwProcessId, 10000, question);
        Require(context, warning != nullptr, "no message within 10 s that the held file was not deleted");
        MessageBoxSeen seen = ReadMessageBox(warning);
        Require(context, AnswerMessageBox(warning, IDOK), "the message did not take OK");
        CheckText(context, "the message after the hand-over", DeleteFailedText(path), seen.text);
        // The user has been told once, so a further command that still cannot delete the file
        // stays silent.
        PressExpecting(context, qorvex, MPaneButton, {}, "the M pane while the file is held");

        // Differs from DeleteFailedText: the program is ending and will not try again, so the text
        // asks the user to delete the file.
        std::string atClose = "結果ファイルを削除できないまま終了します。\n" + path +
                              "\n\nこのファイルには前の結果が残っています。ファイルを開いているプログラムを"
                              "閉じてから、このファイルを削除して下さい。呼び出し元のシステムが、この結果を"
                              "症例の結果として記録していないか確かめて下さい。";
        // CloseAndCheckExit is not used because a box is expected on the way out. The press, the
        // box and the exit are therefore checked one by one.
        PressResult closed =
            Press(qorvex.process.info.dwProcessId, Control(context, qorvex, ExitButton), {IDOK});
        CheckBoxes(context, qorvex, closed, {{"結果ファイル", atClose.c_str(), "OK", "warning", IDOK}},
                   "終了 while the file is held");
        DWORD code = 0;
        Require(context, WaitForExit(qorvex.process, 10000, code), "the program still runs 10 s after 終了");
        // A file that could not be deleted does not count as a failed run: the exit code is 0 all
        // the same.
        Check(context, code == 0, "exit code " + std::to_string(code) + ", wanted 0");
        Check(context, FileExists(path), "the held file has gone at close");
        // The driver's own delete would fail as well while its reader holds the file, so the hold
        // has to end first.
        reader.LetGo();
        Require(context, DeleteFileA(path.c_str()) != 0, "the driver could not delete " + path);
    });

    RunCase(context, "a folder gone before the delete: the file is gone, nothing to say", [&] {
        // The case makes a folder of its own because it removes it again while the program runs.
        // The other cases still need the folder above it.
        const std::string folder = WrittenFolder(context) + "\\share";
        const std::string path = folder + "\\G1.json";
        Require(context, CreateDirectoryA(folder.c_str(), nullptr) != 0,
                "the driver could not make " + folder);
        Qorvex qorvex;
        Start(context, qorvex, "/ID=G1 /O=" + path);
        ConfirmRoadSizes(context, qorvex);
        PressExpecting(context, qorvex, StageButton, {}, "Stage　表示");
        Require(context, WaitUntil([&] { return FileExists(path); }, 10000),
                "no result file within 10 s of the Stage");
        // As a network share dropped: the folder, the file with it, gone.
        Require(context, DeleteFileA(path.c_str()) != 0 && RemoveDirectoryA(folder.c_str()) != 0,
                "the driver could not remove " + folder);
        // With its folder missing, the file is gone as surely as if it had been deleted, so the
        // question is the only box allowed.
        PressExpecting(context, qorvex, NewCaseButton,
                       {{"新規症例", newCaseQuestionText, "YESNO", "question", IDYES}},
                       "新規症例 with the file's folder gone");
        // Nothing may be left pending from the vanished file, or the close would bring up the
        // message about a file that could not be deleted.
        CloseAndCheckExit(context, qorvex);
    });
}

}  // namespace e2e
