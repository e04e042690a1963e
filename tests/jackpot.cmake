# game-host script of the jackpot drop.
game_host_script(host_jackpot_drop jackpot_drop.txt
  PASS "scene: BaseGameScene.*touch: 30 400 taken by JackpotDropScene.*expect: dropFreeCount = 1.*expect: jackpot_drop_paid = 0.*expect: dropFreeCount = 0.*scene: HomeScene.*scene: BaseGameScene.*expect: dropFreeCount = 1.*LayerStoreCoins.*expect: gold_count = 100")
