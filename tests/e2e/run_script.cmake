# Runs one driver script through a headless binary in a fresh data folder.
# A script may state the exit code it expects on its first line: "# expect-exit: 2".
# -DBIN=... -DSCRIPT=... -DWORK=... [-DEXTRA=more flags for the binary]
get_filename_component(name ${SCRIPT} NAME_WE)
set(data ${WORK}/${name}${SUFFIX}-data)
file(REMOVE_RECURSE ${data})
file(MAKE_DIRECTORY ${data})
# Files a script starts from (damaged records, say) sit in records/NAME/ beside it.
get_filename_component(dir ${SCRIPT} DIRECTORY)
if(IS_DIRECTORY ${dir}/records/${name})
  file(COPY ${dir}/records/${name}/ DESTINATION ${data})
endif()
file(STRINGS ${SCRIPT} first LIMIT_COUNT 1)
set(expected 0)
if(first MATCHES "^# expect-exit: ([0-9]+)")
  set(expected ${CMAKE_MATCH_1})
endif()
set(expected_text "")
file(STRINGS ${SCRIPT} wants REGEX "^# expect-stderr: ")
separate_arguments(extra UNIX_COMMAND "${EXTRA}")
execute_process(COMMAND ${BIN} --headless --script ${SCRIPT} --data-dir ${data} ${extra}
                WORKING_DIRECTORY ${WORK}
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL expected)
  message(FATAL_ERROR "${SCRIPT}: exit ${rc}, expected ${expected}\nstdout:\n${out}\nstderr:\n${err}")
endif()
foreach(want ${wants})
  string(REGEX REPLACE "^# expect-stderr: " "" want "${want}")
  string(FIND "${err}" "${want}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "${SCRIPT}: standard error lacks \"${want}\"\nstderr:\n${err}")
  endif()
endforeach()
message(STATUS "${name}: exit ${rc}\n${err}")
