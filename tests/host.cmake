# game-host over a script from first launch: start-up events, the home scene, a purchase report.
add_test(NAME host_script
         COMMAND ${CMAKE_COMMAND} -E env
                 $<TARGET_FILE:game-host> --data ${CMAKE_BINARY_DIR}/host-test-data --seed 7
                 --now "2026-06-15 12:00:00" --script ${CMAKE_SOURCE_DIR}/tests/host_scripts/first_launch.txt)
set_tests_properties(host_script PROPERTIES TIMEOUT 120
  PASS_REGULAR_EXPRESSION "event: game_install lang@0#screen1555.*scene: HomeScene.*item_bought1 = 0")
