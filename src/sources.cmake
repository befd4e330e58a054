# The game's sources, listed once, relative to src/: the main build and the
# fuzz build both take them from here.

# The whole game, free of Qt: it talks to the desktop only through platform/.
set(ZUBBLE_CORE_SOURCES
  board/layout_checks.cpp
  platform/caption_number.cpp
  platform/form.cpp
  platform/option_group.cpp
  platform/timer.cpp
  platform/timer_list.cpp
  screen/level_screen.cpp
  screen/open_ways.cpp
  screen/zub_go.cpp
  ghosts/ghost_go.cpp
  ghosts/ghost_track.cpp
  rules/board_reset.cpp
  rules/small_score.cpp
  rules/large_score.cpp
  rules/level_check.cpp
  rules/life_loss.cpp
  rules/new_game.cpp
  menus/pause_game.cpp
  menus/exit.cpp
  menus/help_boxes.cpp
  speed/speed_window.cpp
  game/game.cpp
)

# The deterministic desktop for tests, the replay tool and the fuzzer.
set(ZUBBLE_HEADLESS_SOURCES
  platform/headless/headless_desktop.cpp
)

list(TRANSFORM ZUBBLE_CORE_SOURCES PREPEND ${CMAKE_CURRENT_LIST_DIR}/)
list(TRANSFORM ZUBBLE_HEADLESS_SOURCES PREPEND ${CMAKE_CURRENT_LIST_DIR}/)
