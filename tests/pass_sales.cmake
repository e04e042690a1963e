# game-host scripts of the adventure pass and the sales.
game_host_script(host_adventure_pass adventure_pass.txt
  PASS "Layer_AdventurePass opened.*adventure_pass_config = 2[*]1[*]1[*]0[*]5[*]0[*]0[*]0[*]0[*]0[*]0[*]1[*]2[*]0[*]0[*]0[*]1[*]1[*]15[*].*adventure_pass_config = 2[*]1[*]1[*]0[*]5[*]0[*]10[*]10[*].*popup: LayerSale opened\npopup: Layer_AdventurePass closed.*> kill.*adventure_pass_config = 2[*]1[*]1[*]0[*]5[*]0[*]10[*]10[*].*LayerAdventurePassReward opened.*gold_count = 6000.*> kill\n.*gold_count = 6000")
game_host_script(host_sales sales.txt
  PASS "Layer_PiggyBankFill opened.*piggy_coins = 3[0-9][0-9][0-9]\n.*LayerWinStreak opened.*Layer_MagicalSale opened.*magical_sale_config = 4[*]0[*]0[*]4.*request 80.*LayerMagicalSaleComplete opened.*request 84.*LayerFlowerSaleComplete opened\n> kill\n.*gold_count = 30000.*Layer_PiggyBank opened.*request 68.*LayerPiggyBankOpen opened.*gold_count = 65000.*> kill\n.*gold_count = 65000\n> settings piggy_buy\npiggy_buy = 1")
