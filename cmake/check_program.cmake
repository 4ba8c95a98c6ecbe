# What the built Qorvex.exe may cost and need: at most QORVEX_SIZE_LIMIT
# bytes, and no DLL beside the system ones it has always imported.
#   cmake -DPROGRAM=Qorvex.exe -DOBJDUMP=... -DQORVEX_SIZE_LIMIT=... -P check_program.cmake
file(SIZE "${PROGRAM}" size)
if(size GREATER QORVEX_SIZE_LIMIT)
  message(FATAL_ERROR "${PROGRAM} is ${size} bytes, more than ${QORVEX_SIZE_LIMIT}")
endif()

execute_process(COMMAND "${OBJDUMP}" -p "${PROGRAM}" OUTPUT_VARIABLE headers RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "${OBJDUMP} -p ${PROGRAM} failed: ${result}")
endif()
string(REGEX MATCHALL "DLL Name: [^\n]+" imports "${headers}")
string(REPLACE "DLL Name: " "" imports "${imports}")
string(TOUPPER "${imports}" imports)
list(SORT imports)
set(expected ADVAPI32.DLL COMCTL32.DLL GDI32.DLL KERNEL32.DLL MSVCRT.DLL USER32.DLL)
if(NOT imports STREQUAL expected)
  message(FATAL_ERROR "${PROGRAM} imports ${imports}, not ${expected}")
endif()
message(STATUS "${PROGRAM}: ${size} bytes, imports ${imports}")
