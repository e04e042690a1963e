# game-host plays the home decoration board: tickets spent, a piece found, paid and built.
# Not yet through game_host_script: the build panel's close button is covered by the home icons
# ("error: … is covered by RightIcons/…") until the home screens sit above the icon columns.
add_test(NAME host_home_board
         COMMAND $<TARGET_FILE:game-host> --data ${CMAKE_BINARY_DIR}/host-home-data --seed 7
                 --now "2026-06-15 12:00:00" --script ${CMAKE_SOURCE_DIR}/tests/host_scripts/home_board.txt)
set_tests_properties(host_home_board PROPERTIES TIMEOUT 120
  PASS_REGULAR_EXPRESSION "home: left 3999[0-9][0-9] tickets 6 room 0 found 0 living 0.*popup: Layer_LivingRoomBuild opened.*home: left [0-9]+ tickets 2 room 0 found 1 living 1 dining 0 phase 0")
