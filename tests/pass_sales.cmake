# game-host scripts of the adventure pass and the sales.
game_host_script(host_adventure_pass adventure_pass.txt
  PASS "Layer_AdventurePass opened.*adventure_pass_config = 2[*]1[*]1[*]0[*]5[*]0[*]0[*]0[*]0[*]0[*]0[*]1[*]2[*]0[*]0[*]0[*]1[*]1[*]15[*].*adventure_pass_config = 2[*]1[*]1[*]0[*]5[*]0[*]10[*]10[*].*popup: LayerSale opened\npopup: Layer_AdventurePass closed.*> kill.*adventure_pass_config = 2[*]1[*]1[*]0[*]5[*]0[*]10[*]10[*].*LayerAdventurePassReward opened.*gold_count = 6000.*> kill\n.*gold_count = 6000")
