# Records a level's demo run from its proof: plays the proof (an input timeline that finishes the
# level) in the headless game, as a new player on a fresh data folder, and takes the best run the
# finish keeps as the level's demo ghost resource.
#
#   cmake -DPROGRAM=ridgeline -DPROOF=3-7-snowboard.txt -DLOCATION=3 -DLEVEL=7 -DRIDE=snowboard
#         -DOUT=.../RecordingsBIN/Location3/Record7.bytes -DWORK=<scratch folder> [-DASSETS=<folder>]
#         -P DemoGhost.cmake
#
# The proof's "# frames N" line says how many frames to play; without one the run lasts until 15 s
# after its last event. A proof that does not finish the level is an error: its demo would show a
# line that does not get through.
foreach(var PROGRAM PROOF LOCATION LEVEL RIDE OUT WORK)
  if(NOT DEFINED ${var} OR "${${var}}" STREQUAL "")
    message(FATAL_ERROR "DemoGhost.cmake needs -D${var}=...")
  endif()
endforeach()

file(STRINGS "${PROOF}" lines)
set(frames "")
set(last 0)
foreach(line IN LISTS lines)
  if(line MATCHES "^# frames ([0-9]+)")
    set(frames ${CMAKE_MATCH_1})
  elseif(line MATCHES "^[ \t]*([0-9]+)(\\.[0-9]*)?[ \t]")
    if(CMAKE_MATCH_1 GREATER last)
      set(last ${CMAKE_MATCH_1})
    endif()
  endif()
endforeach()
if(frames STREQUAL "")
  math(EXPR frames "(${last} + 16) * 60")
endif()

file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
set(args --headless --no-ads --ghost off --level ${LOCATION}-${LEVEL} --ride ${RIDE} --data-dir "${WORK}/data"
         --input "${PROOF}" --frames ${frames})
if(DEFINED ASSETS AND NOT ASSETS STREQUAL "")
  list(APPEND args --assets "${ASSETS}")
endif()
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env SDL_VIDEODRIVER=offscreen ALSOFT_DRIVERS=null SDL_AUDIODRIVER=dummy
          ASAN_OPTIONS=detect_leaks=0 "${PROGRAM}" ${args}
  RESULT_VARIABLE status OUTPUT_QUIET ERROR_FILE "${WORK}/log.txt")
# The reasons go out as they are (a fatal error's text is wrapped), then the step fails.
if(NOT status EQUAL 0)
  file(READ "${WORK}/log.txt" log)
  message(NOTICE "${PROOF}: the game could not play it (status ${status}):\n${log}")
  message(FATAL_ERROR "No demo run is made of ${PROOF}")
endif()
set(best "${WORK}/data/ghosts/${LOCATION}-${LEVEL}-${RIDE}.bytes")
if(NOT EXISTS "${best}")
  message(NOTICE "${PROOF}: the proof does not finish level ${LOCATION}-${LEVEL} in ${frames} frames")
  message(FATAL_ERROR "No demo run is made of ${PROOF}")
endif()
get_filename_component(outDir "${OUT}" DIRECTORY)
file(MAKE_DIRECTORY "${outDir}")
file(COPY_FILE "${best}" "${OUT}")
file(REMOVE_RECURSE "${WORK}")
