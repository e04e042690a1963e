# game-host plays five levels from a fresh data folder, each to its end.
add_test(NAME host_autoplay_five
         COMMAND bash -c "rm -rf \"$1\" && \"$0\" --data \"$1\" --autoplay 5 | grep -cE '^level [0-9]+: (won|lost)' | grep -qx 5"
                 $<TARGET_FILE:game-host> ${CMAKE_BINARY_DIR}/host-autoplay-data)
