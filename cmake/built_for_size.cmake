# How Qorvex.exe, and the minimal program the benchmark sets beside it, are
# built for size. -Os comes with the build type MinSizeRel (the windows
# preset); docs/performance.md gives what each of these saves.

# CMake keeps the compiler that a build folder was first configured with: a
# folder made before the win32 thread model would go on with the posix one.
get_filename_component(QORVEX_CXX_COMPILER_NAME "${CMAKE_CXX_COMPILER}" NAME)
if(QORVEX_MINGW_CXX_COMPILER AND NOT QORVEX_CXX_COMPILER_NAME STREQUAL QORVEX_MINGW_CXX_COMPILER)
  message(FATAL_ERROR "${CMAKE_BINARY_DIR} was configured with ${CMAKE_CXX_COMPILER}, "
    "not ${QORVEX_MINGW_CXX_COMPILER}: remove that folder and configure again.")
endif()

# qorvex_build_for_size(TARGET): TARGET compiled and, if it is a program,
# linked so.
function(qorvex_build_for_size target)
  # The program throws and catches nothing and asks no type at run time. A
  # failed allocation inside the standard library still ends the program, as
  # the exception that nothing caught did before.
  target_compile_options(${target} PRIVATE -fno-exceptions -fno-rtti)
  # Link-time optimisation, over the program and the core library alike.
  set_property(TARGET ${target} PROPERTY INTERPROCEDURAL_OPTIMIZATION ON)
  get_target_property(type ${target} TYPE)
  if(type STREQUAL "EXECUTABLE")
    # The linker drops the sections no one refers to. The terminate handler
    # is abort: the default one writes the exception's demangled type to a
    # console that a window program does not have, and brings the demangler
    # in. -ffunction-sections and -fdata-sections are left out: on this
    # target the unwind tables keep every function alive, and zero-filled
    # data would be written into the file. The standard library's throws
    # that the program can reach (a failed allocation, a string or vector
    # past its largest size, a position out of range) call abort at once:
    # nothing catches them, so they ended in abort through the terminate
    # handler before, and the exception classes, their strings and the
    # throw machinery are not linked.
    target_link_options(${target} PRIVATE -Wl,--gc-sections
      -Wl,--defsym=_ZN9__gnu_cxx27__verbose_terminate_handlerEv=abort
      -Wl,--defsym=_ZSt17__throw_bad_allocv=abort
      -Wl,--defsym=_ZSt28__throw_bad_array_new_lengthv=abort
      -Wl,--defsym=_ZSt20__throw_length_errorPKc=abort
      -Wl,--defsym=_ZSt19__throw_logic_errorPKc=abort
      -Wl,--defsym=_ZSt24__throw_out_of_range_fmtPKcz=abort)
  endif()
endfunction()
