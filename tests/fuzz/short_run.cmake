# One reproducible run of a fuzz target, as ctest runs it:
#   cmake -DSCRATCH=DIR -DNEW_RUNS=N -P short_run.cmake -- FUZZER OPTION... CORPUS
# The empty input and every input of the committed CORPUS are run, then N new
# inputs made from them (the options hold the fixed -seed). What would make
# two runs of the same commit differ is taken out:
# - the order of the committed inputs, which libFuzzer would take from the
#   directory as the file system lists it: they are handed over by name
#   (-seed_inputs), and the corpus directory proper is a scratch directory
#   that is emptied first, so the committed corpus is only read and nothing
#   an earlier run found changes the next;
# - words from compared values (-use_cmp=0), which may hold addresses that
#   differ from one start to the next;
# - the rereading of the corpus directory every second (-reload=0);
# - the thread that watches the memory in use (-rss_limit_mb=0): its own
#   start frees memory at a moment of its own, which libFuzzer may take for
#   a leak of the input it is running and run that input again. A single
#   allocation above 2 GiB is still a finding (-malloc_limit_mb).
# The build leaves out the coverage that depends on where things lie in
# memory (CMakeLists.txt).
if(NOT SCRATCH OR NOT NEW_RUNS)
  message(FATAL_ERROR "short_run.cmake needs -DSCRATCH=DIR -DNEW_RUNS=N")
endif()

set(command)
set(after_separator NO)
math(EXPR last "${CMAKE_ARGC} - 1")
foreach(i RANGE 1 ${last})
  if(after_separator)
    list(APPEND command "${CMAKE_ARGV${i}}")
  elseif(CMAKE_ARGV${i} STREQUAL "--")
    set(after_separator YES)
  endif()
endforeach()
list(LENGTH command length)
if(length LESS 2)
  message(FATAL_ERROR "short_run.cmake needs a fuzzer and its corpus after --")
endif()
list(POP_BACK command corpus)

# libFuzzer runs the empty input first in any case and skips an empty file.
file(GLOB files LIST_DIRECTORIES false ${corpus}/*)
list(SORT files)
set(inputs)
foreach(file ${files})
  file(SIZE ${file} size)
  if(size GREATER 0)
    list(APPEND inputs ${file})
  endif()
endforeach()
list(LENGTH inputs input_count)
if(input_count EQUAL 0)
  message(FATAL_ERROR "no committed inputs in ${corpus}")
endif()
math(EXPR runs "1 + ${input_count} + ${NEW_RUNS}")
string(REPLACE ";" "," input_list "${inputs}")
file(REMOVE_RECURSE ${SCRATCH})
file(MAKE_DIRECTORY ${SCRATCH})
file(WRITE ${SCRATCH}.inputs "${input_list}")

execute_process(
  COMMAND ${command} -runs=${runs} -reload=0 -use_cmp=0 -rss_limit_mb=0 -malloc_limit_mb=2048 -seed_inputs=@${SCRATCH}.inputs ${SCRATCH}
  RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "the fuzz target failed (${result}); its input is in the findings directory")
endif()
