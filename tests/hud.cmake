# The level HUD's buttons driven through game-host.
game_host_script(host_level_hud level_hud.txt
  PASS "> hud undo\nhud: level 3 coins 10000 wild 2 cards 2 undo 2 left 13 .*> hud wild\nhud: [^\n]* wild 1 [^\n]* top wild .*> hud add\nhud: [^\n]* cards 1 undo 2 left 12 stock 18 ")
