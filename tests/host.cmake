# game-host over a script from first launch: start-up events, the home scene, a purchase report.
game_host_script(host_script first_launch.txt
  PASS "event: game_install lang@0#screen1555.*scene: HomeScene.*item_bought1 = 0")
# The runner's own behaviour: true relaunches, kill, taps, exit status, options, one runner per folder.
add_test(NAME host_runner_truth
         COMMAND bash ${CMAKE_SOURCE_DIR}/tests/host/runner_truth.sh $<TARGET_FILE:game-host>
                 ${CMAKE_BINARY_DIR}/host-data/runner-truth ${CMAKE_SOURCE_DIR})
set_tests_properties(host_runner_truth PROPERTIES TIMEOUT 300)
# A purchase reported just before a kill is on the store, and is paid exactly once after the relaunch.
game_host_script(host_purchase_kill purchase_kill.txt
  PASS "> kill\n[^>]*> settings item_bought1\nitem_bought1 = 1\n.*gold_count = 16000\n> kill\n.*gold_count = 16000\n> quit")
# Damaged content under --assets (a folder, NUL bytes, 64 MB, bad UTF-8, tiny numbers in scene files,
# sheets, a skeleton, pictures, the level file, the text table): each case leaves a line naming the file.
add_test(NAME host_damaged_assets
         COMMAND bash ${CMAKE_SOURCE_DIR}/tests/host/damaged_assets.sh $<TARGET_FILE:game-host>
                 ${CMAKE_BINARY_DIR}/host-data/damaged-assets ${CMAKE_BINARY_DIR}/assets ${CMAKE_SOURCE_DIR}/assets)
set_tests_properties(host_damaged_assets PROPERTIES TIMEOUT 900)
# The demo of `make run` plays as a player would: level 1 won by taps, an event opened and closed, a
# purchase paid (seed 1 deals its level 1).
game_host_script(host_demo ../../host/demo.txt ARGS --seed 1
  PASS "status: level 2 coins 5110 lives 5 screen HomeScene\n.*popup: LayerJigsaw opened.*java: request 51.*status: level 2 coins 20110 lives 5 screen HomeScene\n> quit")
