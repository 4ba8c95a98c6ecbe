# Qorvex.exe and its end-to-end tests, for the MinGW-w64 cross build.

file(GLOB QORVEX_WIN32_SOURCES CONFIGURE_DEPENDS app/*_win32.cpp panes/*_win32.cpp)
if(QORVEX_WIN32_SOURCES)
  add_executable(Qorvex WIN32 ${QORVEX_WIN32_SOURCES})
  target_link_libraries(Qorvex PRIVATE qorvex_core)
endif()

if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/tests/e2e/CMakeLists.txt)
  add_subdirectory(tests/e2e)
endif()
