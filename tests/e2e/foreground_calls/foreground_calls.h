// What the foreground hook library records of the calls that give the
// foreground on, in a mapping the driver makes and reads.
#pragma once

#include <windows.h>

namespace e2e {

const char* const foregroundCallsMappingName = "QorvexE2EForegroundCalls";

struct ForegroundCalls {
    LONG allowCalls;                      // AllowSetForegroundWindow
    DWORD allowedProcess;                 // its argument, at the last call
    DWORD allowingProcess;                // the process that made the last call
    LONG setForegroundCalls;              // SetForegroundWindow
    unsigned long long foregroundWindow;  // its argument, at the last call
    DWORD takingProcess;                  // the process that made the last call
};

}  // namespace e2e
