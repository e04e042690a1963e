# game-host plays the home decoration board: tickets spent, a piece found, paid and built, and the
# build panel closed by its own close button.
game_host_script(host_home_board home_board.txt
  PASS "home: left 3999[0-9][0-9] tickets 6 room 0 found 0 living 0.*popup: Layer_LivingRoomBuild opened.*home: left [0-9]+ tickets 2 room 0 found 1 living 1 dining 0 phase 0")
