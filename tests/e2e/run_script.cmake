# Runs one headless script with a fresh data folder:
#   cmake -DPROGRAM=... -DSCRIPT=... -DDATA_DIR=... -DSHOTS_DIR=... [-DCONTENT_DIR=...] -P run_script.cmake
file(REMOVE_RECURSE "${DATA_DIR}")
file(MAKE_DIRECTORY "${DATA_DIR}" "${SHOTS_DIR}")
set(args --headless --script "${SCRIPT}" --data-dir "${DATA_DIR}" --shots-dir "${SHOTS_DIR}"
    --now 2024-03-01T12:00:00 --seed 1)
# A line "# options: ..." in the script adds program options (for example a demo scene).
file(STRINGS "${SCRIPT}" option_lines REGEX "^# options: ")
foreach(line IN LISTS option_lines)
  string(REGEX REPLACE "^# options: " "" line "${line}")
  separate_arguments(extra UNIX_COMMAND "${line}")
  list(APPEND args ${extra})
endforeach()
if(CONTENT_DIR)
  list(APPEND args --content-dir "${CONTENT_DIR}")
endif()
execute_process(COMMAND "${PROGRAM}" ${args} RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${SCRIPT} failed with status ${status}")
endif()
