# The exerciser replays exactly: the same seed twice, each on a fresh data folder, writes
# the same log (every action with its step and game time, and every message of the game).
#   cmake -DPROGRAM=... -DCONTENT_DIR=... -DWORK_DIR=... -P monkey_replay.cmake
file(REMOVE_RECURSE "${WORK_DIR}")
file(MAKE_DIRECTORY "${WORK_DIR}")
file(WRITE "${WORK_DIR}/replay.script" "frames 2\nmonkey 6 80\n")
foreach(run 1 2)
  file(MAKE_DIRECTORY "${WORK_DIR}/data${run}")
  execute_process(COMMAND "${PROGRAM}" --headless --script "${WORK_DIR}/replay.script" --data-dir "${WORK_DIR}/data${run}"
      --content-dir "${CONTENT_DIR}" --seed 1 --now 2024-03-01T12:00:00
    RESULT_VARIABLE status${run} OUTPUT_VARIABLE out${run} ERROR_VARIABLE log${run})
  # The data folder's name is the one thing that differs between the runs.
  string(REPLACE "${WORK_DIR}/data${run}" "DATA" log${run} "${log${run}}")
endforeach()
# A seed that fails replays its failure as exactly as a seed that passes replays its run.
string(FIND "${log1}" "[Monkey] 1 @" first)
if(first EQUAL -1)
  message(FATAL_ERROR "the exerciser did not run:\n${log1}")
endif()
if(NOT status1 STREQUAL status2 OR NOT log1 STREQUAL log2)
  file(WRITE "${WORK_DIR}/run1.log" "${log1}")
  file(WRITE "${WORK_DIR}/run2.log" "${log2}")
  message(FATAL_ERROR "two runs of seed 6 differ (status ${status1} and ${status2}); see ${WORK_DIR}/run1.log and run2.log")
endif()
