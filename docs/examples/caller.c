/* A calling program's use of Qorvex: starts it with the case's ID (/ID=) and
   the result file (/O=), waits within a time limit for the clinician's
   Stage to write the file, reads it whole and uses it only when it is
   Qorvex's result of this case.

     caller.exe QORVEX_EXE CASE_ID RESULT_FILE SECONDS [SWITCH...]

   SWITCH are further switches of the case (/C=12 /W=25 /T=T1b /N=N0 ...),
   each a word without blanks.
   Exit code: 0 the result was read (its stage is printed), 1 Qorvex could
   not be started or the arguments are wrong, 2 a running Qorvex did not
   take the case, 3 no result within SECONDS, 4 the file is not this case's
   result.

   Built with MinGW-w64: x86_64-w64-mingw32-gcc -municode -o caller.exe caller.c */
#include <windows.h>

#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <wchar.h>

/* A result file is small; anything larger is no result of Qorvex's. */
#define LARGEST_RESULT (64 * 1024)
#define LOOK_AGAIN_MILLISECONDS 200

/* The whole file in *text (NUL-ended), opened so that Qorvex may still
   replace or delete it; 0 when it is not there, -1 when it could not be
   read now (held, being replaced), 1 when read. */
static int ReadResult(const wchar_t* path, char** text) {
    HANDLE file = CreateFileW(path, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                              NULL, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, NULL);
    if (file == INVALID_HANDLE_VALUE) {
        DWORD error = GetLastError();
        return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND ? 0 : -1;
    }
    LARGE_INTEGER size;
    int result = -1;
    if (GetFileSizeEx(file, &size) && size.QuadPart > 0 && size.QuadPart <= LARGEST_RESULT) {
        DWORD length = (DWORD)size.QuadPart, got = 0;
        *text = malloc(length + 1);
        if (*text != NULL && ReadFile(file, *text, length, &got, NULL) && got == length) {
            (*text)[length] = '\0';
            result = 1;
        } else {
            free(*text);
            *text = NULL;
        }
    }
    CloseHandle(file);
    return result;
}

/* The value of a string field of the result (UTF-8, as written), without
   its quotes; NULL when there is none. Qorvex writes the JSON without
   blanks, and the fields read here hold no escapes. */
static char* StringField(const char* json, const char* name) {
    char key[32];
    snprintf(key, sizeof key, "\"%s\":\"", name);
    const char* start = strstr(json, key);
    if (start == NULL) return NULL;
    start += strlen(key);
    const char* end = strchr(start, '"');
    if (end == NULL) return NULL;
    char* value = malloc((size_t)(end - start) + 1);
    if (value == NULL) return NULL;
    memcpy(value, start, (size_t)(end - start));
    value[end - start] = '\0';
    return value;
}

/* The ID given, as the result's "id" holds it: /ID= takes ASCII only. */
static int SameId(const char* id, const wchar_t* given) {
    size_t length = wcslen(given);
    if (id == NULL || strlen(id) != length) return 0;
    for (size_t i = 0; i < length; i++) {
        if ((unsigned char)id[i] != given[i]) return 0;
    }
    return 1;
}

/* 0 when JSON is Qorvex's result of the case: its format, its version and
   the ID given; the stage is then printed. */
static int UseResult(const char* json, const wchar_t* caseId) {
    char* format = StringField(json, "format");
    char* id = StringField(json, "id");
    char* stage = StringField(json, "stage");
    char* program = StringField(json, "program");
    int edition = strstr(json, "\"edition\":9") != NULL ? 9 : strstr(json, "\"edition\":8") != NULL ? 8 : 0;
    int exitCode = 4;
    if (format == NULL || strcmp(format, "qorvex-result") != 0 || strstr(json, "\"version\":1,") == NULL) {
        fprintf(stderr, "the file is no Qorvex result of version 1: %.80s\n", json);
    } else if (!SameId(id, caseId)) {
        fprintf(stderr, "the result is of case %s, not of case %ls\n", id != NULL ? id : "(none)", caseId);
    } else if (stage == NULL || edition == 0 || program == NULL) {
        fprintf(stderr, "the result names no stage, edition or program: %.80s\n", json);
    } else {
        printf("case %s: stage %s, TNM edition %d, written by %s\n", id, stage, edition, program);
        exitCode = 0;
    }
    free(format);
    free(id);
    free(stage);
    free(program);
    return exitCode;
}

int wmain(int argc, wchar_t** argv) {
    if (argc < 5 || _wtoi(argv[4]) <= 0) {
        fprintf(stderr, "usage: caller.exe QORVEX_EXE CASE_ID RESULT_FILE SECONDS [SWITCH...]\n");
        return 1;
    }
    const wchar_t* qorvex = argv[1];
    const wchar_t* caseId = argv[2];
    const wchar_t* resultPath = argv[3];
    const ULONGLONG limit = (ULONGLONG)_wtoi(argv[4]) * 1000;

    /* A file an earlier case left is no result of this one. */
    if (!DeleteFileW(resultPath) && GetLastError() != ERROR_FILE_NOT_FOUND) {
        fprintf(stderr, "the earlier result file could not be deleted (error %lu)\n", GetLastError());
        return 1;
    }

    /* "Qorvex.exe" /ID=<case> /O="<file>" and the case's switches, each
       a word without blanks. */
    size_t size = wcslen(qorvex) + wcslen(caseId) + wcslen(resultPath) + 16;
    for (int i = 5; i < argc; i++) size += wcslen(argv[i]) + 1;
    wchar_t* line = calloc(size, sizeof *line);
    if (line == NULL) return 1;
    wcscat(wcscat(wcscat(line, L"\""), qorvex), L"\" /ID=");
    wcscat(wcscat(wcscat(wcscat(line, caseId), L" /O=\""), resultPath), L"\"");
    for (int i = 5; i < argc; i++) wcscat(wcscat(line, L" "), argv[i]);

    STARTUPINFOW startup;
    ZeroMemory(&startup, sizeof startup);
    startup.cb = sizeof startup;
    PROCESS_INFORMATION started;
    if (!CreateProcessW(qorvex, line, NULL, NULL, FALSE, 0, NULL, NULL, &startup, &started)) {
        fprintf(stderr, "Qorvex could not be started (error %lu)\n", GetLastError());
        return 1;
    }
    CloseHandle(started.hThread);
    const ULONGLONG begun = GetTickCount64();

    /* The file appears at the clinician's Stage; it is read whole, again a
       moment later when it cannot be opened now. Meanwhile a second Qorvex
       hands the case to the running one and ends at once (2: not taken); a
       first one goes on running, showing the case. */
    HANDLE process = started.hProcess;
    for (;;) {
        if (process != NULL && WaitForSingleObject(process, 0) == WAIT_OBJECT_0) {
            DWORD exitCode = 1;
            GetExitCodeProcess(process, &exitCode);
            CloseHandle(process);
            process = NULL;
            if (exitCode != 0) {
                fprintf(stderr, "Qorvex ended with exit code %lu: the case was not %s\n", exitCode,
                        exitCode == 2 ? "handed over" : "shown");
                return exitCode == 2 ? 2 : 1;
            }
        }
        char* json = NULL;
        if (ReadResult(resultPath, &json) == 1) {
            int exitCode = UseResult(json, caseId);
            free(json);
            return exitCode;
        }
        if (GetTickCount64() - begun >= limit) {
            fprintf(stderr, "no result of case %ls within %u s\n", caseId, (unsigned)(limit / 1000));
            return 3;
        }
        Sleep(LOOK_AGAIN_MILLISECONDS);
    }
}
