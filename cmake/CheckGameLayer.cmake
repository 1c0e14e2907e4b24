# Fails when a file under GAME_DIR includes an SDL header (<SDL.h>, <SDL2/SDL_mixer.h>, ...).
# The game reaches the platform through the engine's interfaces only, so that another
# platform layer replaces the engine's SDL parts without touching the game.
# Usage: cmake -DGAME_DIR=src/game -P CheckGameLayer.cmake
if(NOT GAME_DIR)
  message(FATAL_ERROR "CheckGameLayer: GAME_DIR is not set")
endif()
file(GLOB_RECURSE files "${GAME_DIR}/*.cpp" "${GAME_DIR}/*.hpp" "${GAME_DIR}/*.h" "${GAME_DIR}/*.inl")
set(offenders "")
foreach(f ${files})
  file(STRINGS "${f}" hits REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"](SDL2/)?SDL[A-Za-z0-9_]*\\.h[>\"]")
  foreach(h ${hits})
    string(STRIP "${h}" h)
    list(APPEND offenders "${f}: ${h}")
  endforeach()
endforeach()
if(offenders)
  list(JOIN offenders "\n  " text)
  message(FATAL_ERROR "The game must not include SDL; go through the engine's interfaces:\n  ${text}")
endif()
