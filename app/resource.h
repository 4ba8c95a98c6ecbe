// Resource identifiers of Qorvex.exe.
#pragma once

// The program's own icon (the window classes use the system's icons).
#define IDI_QORVEX 101
