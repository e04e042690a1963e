# game-host plays 200 levels from a fresh data folder, each to its end; none stops for want of a file.
add_test(NAME host_autoplay_200
         COMMAND bash -c "rm -rf \"$1\" && \"$0\" --data \"$1\" --autoplay 200 > \"$1.log\" && ! grep -q 'no level file' \"$1.log\" && grep -cE '^level [0-9]+: (won|lost)' \"$1.log\" | grep -qx 200"
                 $<TARGET_FILE:game-host> ${CMAKE_BINARY_DIR}/host-autoplay-data)
set_tests_properties(host_autoplay_200 PROPERTIES TIMEOUT 600)

# game-host plays the last two levels; after a win at 4600 the player level stays there.
game_host_script(host_last_levels last_levels.txt
  PASS "> autoplay 10\n(.*\n)?level 4599: won[^\n]*\n(.*\n)?level 4600: won.*> settings card_level\ncard_level = 4600\n")

# A won level's panel closed by its cross leads home, where Play opens the next level's start.
game_host_script(host_dead_ends dead_ends.txt
  PASS "Button_Close taken by [^\n]*\n> advance 3\nscene: HomeScene HomeScene\n(.*\n)*popup: LayerLevelStart opened")
