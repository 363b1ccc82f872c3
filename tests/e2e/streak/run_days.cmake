# Runs the game several times on one data folder, one script a run, each at its own
# local time: what a player's days look like to the game (no adverts: they are not
# what these runs are about).
#   cmake -DPROGRAM=... -DDATA_DIR=... -DSHOTS_DIR=... -DCONTENT_DIR=... -DRUNS=a.script@2024-03-01T10:00:00,b.script@...
#         -P run_days.cmake
file(REMOVE_RECURSE "${DATA_DIR}")
file(MAKE_DIRECTORY "${DATA_DIR}" "${SHOTS_DIR}")
get_filename_component(here "${CMAKE_CURRENT_LIST_FILE}" DIRECTORY)
string(REPLACE "," ";" runs "${RUNS}")
foreach(run IN LISTS runs)
  string(REPLACE "@" ";" parts "${run}")
  list(GET parts 0 script)
  list(GET parts 1 now)
  execute_process(COMMAND "${PROGRAM}" --headless --script "${here}/${script}" --data-dir "${DATA_DIR}"
                          --shots-dir "${SHOTS_DIR}" --seed 1 --ads off --now "${now}" --content-dir "${CONTENT_DIR}"
                  RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${script} at ${now} failed with status ${status}")
  endif()
endforeach()
