# Qorvex.exe and its end-to-end tests, for the MinGW-w64 cross build.

enable_language(RC)
include(cmake/built_for_size.cmake)

file(GLOB QORVEX_WIN32_SOURCES CONFIGURE_DEPENDS app/*_win32.cpp panes/*_win32.cpp)
if(QORVEX_WIN32_SOURCES)
  add_executable(Qorvex WIN32 ${QORVEX_WIN32_SOURCES} app/qorvex.rc)
  target_link_libraries(Qorvex PRIVATE qorvex_core comctl32 gdi32 user32 advapi32 kernel32)
  qorvex_build_for_size(qorvex_core)
  qorvex_build_for_size(Qorvex)
  # No symbols in the release build: a smaller file to copy.
  target_link_options(Qorvex PRIVATE $<$<CONFIG:MinSizeRel>:-s>)
  # The icon and the headers are read by the resource compiler, which does
  # not see them as dependencies of its own.
  set_source_files_properties(app/qorvex.rc PROPERTIES
    OBJECT_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/app/qorvex.ico;${CMAKE_CURRENT_SOURCE_DIR}/app/qorvex.manifest;${CMAKE_CURRENT_SOURCE_DIR}/app/resource.h;${CMAKE_CURRENT_SOURCE_DIR}/app/version.h")
  # The size the release program is built for, and the same system DLLs as
  # ever.
  if(CMAKE_BUILD_TYPE STREQUAL "MinSizeRel")
    add_test(NAME program.size_and_imports
      COMMAND ${CMAKE_COMMAND} -DPROGRAM=$<TARGET_FILE:Qorvex> -DOBJDUMP=${CMAKE_OBJDUMP}
              -DQORVEX_SIZE_LIMIT=160000 -P ${CMAKE_CURRENT_SOURCE_DIR}/cmake/check_program.cmake)
  endif()
endif()

if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/tests/e2e/CMakeLists.txt)
  add_subdirectory(tests/e2e)
endif()
