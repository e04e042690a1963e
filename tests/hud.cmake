# The level HUD's buttons driven through game-host.
add_test(NAME host_level_hud
         COMMAND $<TARGET_FILE:game-host> --data ${CMAKE_BINARY_DIR}/host-hud-data --seed 7
                 --now "2026-06-15 12:00:00" --script ${CMAKE_SOURCE_DIR}/tests/host_scripts/level_hud.txt)
set_tests_properties(host_level_hud PROPERTIES TIMEOUT 120
  PASS_REGULAR_EXPRESSION "> hud undo\nhud: level 3 coins 10000 wild 2 cards 2 undo 2 left 13 .*> hud wild\nhud: [^\n]* wild 1 [^\n]* top wild .*> hud add\nhud: [^\n]* cards 1 undo 2 left 12 stock 18 ")
