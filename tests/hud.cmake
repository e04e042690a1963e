# The level HUD's buttons driven through game-host.
game_host_script(host_level_hud level_hud.txt
  PASS "> hud undo\nhud: level 3 coins 10000 wild 2 cards 2 undo 2 left 13 .*> hud wild\nhud: [^\n]* wild 1 [^\n]* top wild .*> hud add\nhud: [^\n]* cards 1 undo 2 left 12 stock 18 ")
# game-host: the plus beside the home's coins opens the coin store; the booster guide at level 9 is drawn over the
# level start popup with the slot shown chosen, its tap chooses the real slot (spent at Play, kept over a kill); the
# streak guide shows its own bar.
game_host_script(host_guide_widgets guide_widgets.txt
  PASS "popup: LayerStoreCoins opened.*popup: LayerStoreCoins closed.*booster_guide3 = 1.*nodeContentNew'[^\n]*\n *BoosterSlotButton.*Image_Selected.*expect: booster_count3 = 2.*streak_guide = 1.*nodeContentNew.*CardRunBar")
