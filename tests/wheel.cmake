# game-host scripts of the wheel and bingo events.
game_host_script(host_bingo bingo.txt
  PASS "panda_bingo_config = 58[*]1[*].*gold_count = 1500.*panda_bingo_config = 10[*]2[*].*gold_count = 97777.*Layer_PandaBingoComplete closed.*gold_count = 97777.*panda_bingo_config = 10[*]1[*]")
game_host_script(host_bingo_board bingo_board.txt
  PASS "gold_count = 1500.*panda_bingo_config = 1700[*]2[*].*request 129.*LayerPandaBingoShopComplete opened.*gold_count = 16500.*panda_bingo_config = 1800[*].*request 131.*gold_count = 68500.*panda_bingo_config = 1820[*]2[*]0[*]0[*]5[*]3[*]")
game_host_script(host_super_roulette super_roulette.txt
  PASS "popup: Layer_SuperRoulette opened.*super_roulette_config = 59[*]5[*]1[*].*popup: Layer_SuperRoulette10x opened.*request 97.*super_roulette_config = 68[*]0[*]0[*]5[*].*gold_count = 56870")
game_host_script(host_wheels wheels.txt
  PASS "super_roulette_config = 58[*]0[*].*wwt = 31.*popup: Layer_SuperRoulette opened.*popup: Layer_WishWheel opened.*ww_spin_times = 1.*wwreward = 70.*wwt = 21.*request 81.*popup: LayerWishWheelComplete opened.*gold_count = 30000.*ww_spin_times = 0.*wwreward = 30.*wwt = 10")
game_host_script(host_treasure_wheel treasure_wheel.txt
  PASS "popup: Layer_SaleTreasureWheel opened.*request 62.*treasure_wheel_bought = 2.*gold_count = 16000.*treasure_wheel_bought = 1.*popup: LayerSaleTreasureWheelComplete opened.*treasure_wheel_bought = 0.*treasure_wheel_elite = 0[*]0[*]0[*]1[*].*gold_count = 32000.*popup: Layer_SaleTreasureWheelBuy opened.*popup: Layer_SaleTreasureWheel closed")
# Bingo's stage end keeps the board's close shut and survives a kill; the grand prize and road-complete
# popups lost to a closed panel or a kill are offered again.
game_host_script(host_bingo_steps bingo_steps.txt
  PASS "Button_Close\n> advance 1\n> popups\nLayer_PandaBingo\nLayer_PandaBingoBoard\n.*expect: gold_count = 1500\n.*> kill\n.*expect: gold_count = 0\n.*expect: gold_count = 1500\n.*expect: gold_count = 97777\n.*popup: Layer_PandaBingo closed\n> popups\n[(]no popup[)]\n> settings panda_bingo_to_show\npanda_bingo_to_show = 1\n.*popup: Layer_PandaBingoGrandPrize opened.*> kill\n.*panda_bingo_to_show = 2\n.*popup: Layer_PandaBingoComplete opened.*popup: Layer_PandaBingoComplete closed.*expect: gold_count = 97777\n> settings panda_bingo_to_show\n> settings panda_bingo_config")
