# Runs torvel_replay the way a person would and checks its exit status and its
# output: a bad command line is refused with status 2, an expectation that does
# not hold fails with status 1, and the same replay twice prints the same bytes.
# Variables: REPLAY (the tool), WORLD (a world file), SCRIPT (a script for it).

function(run expected_status out_var)
  execute_process(COMMAND ${REPLAY} ${ARGN} RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT status EQUAL expected_status)
    message(FATAL_ERROR "torvel_replay ${ARGN}: status ${status}, expected ${expected_status}\n${out}${err}")
  endif()
  set(${out_var} "${out}" PARENT_SCOPE)
endfunction()

run(2 ignored --seed)
run(2 ignored --expect maybe ${WORLD} ${SCRIPT})
run(2 ignored --progress nowhere.bin --doors 1 ${WORLD} ${SCRIPT})
run(2 ignored ${WORLD})
run(2 ignored ${WORLD} ${WORLD})
run(1 ignored --expect lost ${WORLD} ${SCRIPT})

run(0 first --seed 3 --every 7 ${WORLD} ${SCRIPT})
run(0 second --seed 3 --every 7 ${WORLD} ${SCRIPT})
if(NOT first STREQUAL second)
  message(FATAL_ERROR "two replays with the same seed differ")
endif()
string(REGEX MATCHALL "[^\n]+" lines "${first}")
list(LENGTH lines count)
if(count LESS 2)
  message(FATAL_ERROR "--every 7 printed ${count} lines:\n${first}")
endif()
list(GET lines -1 last)
if(NOT last MATCHES "^step=[0-9]+ pos=-?[0-9]+,-?[0-9]+ action=[0-9]+ .* term=-?[0-9]+ result=[a-z]+$")
  message(FATAL_ERROR "the last line is not a state line: ${last}")
endif()
