# game-host scripts of the wheel and bingo events.
game_host_script(host_bingo bingo.txt
  PASS "panda_bingo_config = 58[*]1[*].*gold_count = 1500.*panda_bingo_config = 10[*]2[*].*gold_count = 97777.*Layer_PandaBingoComplete closed.*gold_count = 97777.*panda_bingo_config = 10[*]1[*]")
