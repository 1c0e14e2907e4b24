# A start's first screen is drawn from what the build made (pictures and texts) and waits for
# no decoder: neither librsvg, SDL_ttf nor the video plugin is opened before it shows, on a
# first run (the intro) or for a player whose picture cache is gone (the cover).
# -DBIN=... -DWORK=...
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/first ${WORK}/returning)
file(WRITE ${WORK}/seen-intro.script "set record introDressup bolIntro true\nquit\n")
execute_process(COMMAND ${BIN} --headless --script ${WORK}/seen-intro.script --data-dir ${WORK}/returning
                RESULT_VARIABLE rc OUTPUT_QUIET ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the records were not written: exit ${rc}\n${err}")
endif()
foreach(case first returning)
  execute_process(COMMAND ${CMAKE_COMMAND} -E env LD_DEBUG=files SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
                          ${BIN} --windowed --exit-after-first-screen --data-dir ${WORK}/${case}
                  RESULT_VARIABLE rc OUTPUT_QUIET ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${case}: exit ${rc}\n${err}")
  endif()
  foreach(library librsvg libSDL2_ttf libboutique_video)
    if(err MATCHES "file=[^ \n]*${library}[^ \n]* \\[0\\]; +dynamically loaded")
      message(FATAL_ERROR "${case}: ${library} was opened before the first screen showed")
    endif()
  endforeach()
endforeach()
