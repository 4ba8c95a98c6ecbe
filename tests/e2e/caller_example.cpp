// The guide's example of a calling program (docs/examples/caller.c), run as
// a record system runs it: it starts Qorvex with its case's ID and result
// file, the clinician presses Stage in the Qorvex it started, and the
// example reads the file and prints the stage; a running Qorvex takes the
// example's case over; with no Stage the example gives up at its time limit.
#include "app/result_file.h"
#include "app/version.h"
#include "tests/e2e/qorvex_screen.h"

namespace e2e {

// Built beside the driver.
static std::string ExamplePath() {
    return DriverFolder() + "qorvex_caller_example.exe";
}

// Where the example's result files and output go, made when missing.
static std::string ExampleFolder(const Context& context) {
    std::string folder = context.outputFolder + "\\caller_example";
    CreateDirectoryA(folder.c_str(), nullptr);
    return folder;
}

static std::string ReadWholeText(const std::string& path) {
    std::string text;
    HANDLE file = CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                              OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return text;
    char buffer[4096];
    DWORD got = 0;
    while (ReadFile(file, buffer, sizeof buffer, &got, nullptr) && got > 0) text.append(buffer, got);
    CloseHandle(file);
    return text;
}

struct Example {
    Process process;
    std::string output;  // the file its standard output and error go to
    ~Example() { EndProcess(process); }
};

// Starts the example for the case: Qorvex, the ID, the result file, the
// time limit in seconds and the case's switches.
static void StartExample(Context& context, Example& example, const std::string& caseId,
                         const std::string& resultPath, int seconds, const std::string& switches) {
    example.output = ExampleFolder(context) + "\\" + caseId + ".txt";
    std::string commandLine = "\"" + ExamplePath() + "\" \"" + context.programPath + "\" " + caseId + " \"" +
                              resultPath + "\" " + std::to_string(seconds) + " " + switches;
    std::string why;
    Require(context, StartProcessWithOutput(example.process, ExamplePath(), commandLine, example.output, why),
            "the example could not be started: ", why);
}

// The example's end within the bound: its exit code and what it printed.
static void CheckExampleEnds(Context& context, Example& example, DWORD milliseconds, DWORD wantedExitCode,
                             const std::string& wantedOutput) {
    DWORD code = 0;
    bool ended = WaitForExit(example.process, milliseconds, code);
    std::string output = ReadWholeText(example.output);
    Require(context, ended,
            "the example still runs " + std::to_string(milliseconds / 1000) + " s on; it printed: " + output);
    Check(context, code == wantedExitCode,
          "the example ended with " + std::to_string(code) + ", wanted " + std::to_string(wantedExitCode) +
              "; it printed: " + output);
    Check(context, output.find(wantedOutput) != std::string::npos,
          "the example did not print \"" + wantedOutput + "\"; it printed: " + output);
}

// The Qorvex the example started, found as a caller finds it: by its main
// window's class and title, which stays "Qorvex ver1.2".
static void FindStartedQorvex(Context& context, Qorvex& qorvex) {
    HWND main = nullptr;
    bool found = WaitUntil(
        [&] { return (main = FindWindowA(mainWindowClassName, "Qorvex ver1.2")) != nullptr; }, 20000);
    Require(context, found, "no main window titled \"Qorvex ver1.2\" within 20 s of the example's start");
    DWORD processId = 0;
    GetWindowThreadProcessId(main, &processId);
    qorvex.process.info.dwProcessId = processId;
    qorvex.process.info.hProcess =
        OpenProcess(PROCESS_QUERY_INFORMATION | PROCESS_TERMINATE | SYNCHRONIZE, FALSE, processId);
    Require(
        context, qorvex.process.info.hProcess != nullptr,
        "the process of the main window could not be opened (error " + std::to_string(GetLastError()) + ")");
    qorvex.process.started = true;
    std::string why;
    Require(context, WaitForMainWindow(qorvex, 20000, why), "", why);
}

static const char* const exampleCase = "/C=12 /W=25 /T=T1b /N=N0 /M=M0";

// What the example prints for the case it started, whose stage is the
// published stage of T1b N0 M0 in the edition, by its code in the file.
static std::string ExampleSays(const std::string& caseId, int edition) {
    std::string stage = qorvex::stageCode(PublishedStage(edition, "T1b", "N0", "M0"));
    return "case " + caseId + ": stage " + stage + ", TNM edition " + std::to_string(edition) +
           ", written by Qorvex " +
           QORVEX_VERSION_STRINGIFY(QORVEX_VERSION_MAJOR.QORVEX_VERSION_MINOR.QORVEX_VERSION_PATCH);
}

void CallerExample(Context& context) {
    RunCase(context, "the example reads the result of the case it started", [&] {
        Example example;
        StartExample(context, example, "C1", ExampleFolder(context) + "\\C1.json", 120, exampleCase);
        Qorvex qorvex;
        FindStartedQorvex(context, qorvex);
        PressExpecting(context, qorvex, StageButton, {}, "Stage　表示");
        CheckExampleEnds(context, example, 30000, 0, ExampleSays("C1", 8));
        CloseAndCheckExit(context, qorvex);
    });

    RunCase(context, "a running Qorvex takes the example's case over", [&] {
        Qorvex qorvex;
        Start(context, qorvex, "");
        Example example;
        StartExample(context, example, "C2", ExampleFolder(context) + "\\C2.json", 120,
                     "/E=9 " + std::string(exampleCase));
        Require(context, WaitForSizes(qorvex, "12", "25", 20000),
                "the running Qorvex shows no 12 and 25 mm within 20 s of the example's start");
        PressExpecting(context, qorvex, StageButton, {}, "Stage　表示 of the case handed over");
        CheckExampleEnds(context, example, 30000, 0, ExampleSays("C2", 9));
        CloseAndCheckExit(context, qorvex);
    });

    RunCase(context, "without a Stage the example gives up at its time limit", [&] {
        Example example;
        DWORD started = GetTickCount();
        StartExample(context, example, "C3", ExampleFolder(context) + "\\C3.json", 3, exampleCase);
        Qorvex qorvex;
        FindStartedQorvex(context, qorvex);
        CheckExampleEnds(context, example, 30000, 3, "no result of case C3 within 3 s");
        DWORD waited = GetTickCount() - started;
        Check(context, waited >= 3000,
              "the example gave up after " + std::to_string(waited) + " ms, before its 3 s");
        CloseAndCheckExit(context, qorvex);
    });
}

}  // namespace e2e
