# game-host plays the home decoration board: tickets spent, a piece found, paid and built, and the
# build panel closed by its own close button.
game_host_script(host_home_board home_board.txt
  PASS "home: left 3999[0-9][0-9] tickets 6 room 0 found 0 living 0.*popup: Layer_LivingRoomBuild opened.*home: left [0-9]+ tickets 2 room 0 found 1 living 1 dining 0 phase 0")
# game-host opens and leaves the home's screens by taps: lives and the refill (kill), level pass, free coins (a watched video paid
# with its report, kept over a kill), monthly quest, the mail inbox (a claim kept over a kill), the video coin offer.
game_host_script(host_home_screens home_screens.txt PASS
  "popup: LayerLives closed.*popup: LayerLives closed.*popup: LayerLivesRefill closed.*> kill.*expect: livesNum = 5.*popup: LayerLevelPass closed.*popup: LayerFreeCoinsReward opened.*free_coins_w_times = 3.*expect: gold_count.*popup: LayerFreeCoins closed.*popup: LayerMonthlyQuest closed.*popup: LayerInbox opened.*expect: gold_count.*inbox_mails = 2\\*3000\\*1\\*.*popup: LayerInbox closed.*popup: LayerSetting closed.*popup: LayerWatchVideoX2 closed.*popup: LayerWatchVideoX2Complete opened.*expect: gold_count")
# game-host opens and leaves the home decoration's side screens by taps: both help pages, the sign board and its
# rows, the home shop with pack 1 bought and the two free packs claimed, each kept over a kill.
game_host_script(host_home_decoration_screens home_decoration_screens.txt PASS
  "popup: Layer_DecorateHomeHelp closed.*popup: Layer_DecorateHomeHelp closed.*popup: LayerDecorateHomeShopComplete opened.*popup: LayerDecorateHomeShopComplete closed.*expect: gold_count.*decorate_home_config = [0-9]+\\*[0-9]+\\*[0-9]+\\*[0-9]+\\*1\\*0\\*0.*expect: gold_count.*\\*1\\*1\\*0\\*.*expect: gold_count.*\\*0\\*0\\*0\\*.*popup: Layer_DecorateHomeShop closed.*popup: Layer_DecorateHomeSignBoard closed.*popup: Layer_DecorateHomeSignBoard closed.*popup: Layer_DecorateHome closed")
# game-host plays the panda home by taps: blocks opened until the item is found (kill), the found popup and the
# album, the reward list, both help pages over their openers, the shop's paid pack and free packs, each kept over a kill.
game_host_script(host_panda_home panda_home.txt PASS
  "popup: LayerWinStreak opened.*> kill.*panda_home_config = 11\\*1\\*4\\*.*popup: Layer_PandaHome opened.*expect: gold_count.*Layer_PandaHomeItemFound opened.*popup: Layer_PandaHomeCollection opened.*popup: Layer_PandaHomeHelp closed.*popup: Layer_PandaHomeRewardList opened.*popup: Layer_PandaHomeHelp closed.*popup: Layer_PandaHomeShop opened.*popup: LayerPandaHomeShopComplete opened.*popup: LayerPandaHomeShopComplete closed.*expect: gold_count.*panda_home_config = [0-9]+\\*[0-9]+\\*[0-9]+\\*1\\*0\\*0.*expect: gold_count.*\\*1\\*1\\*0\\*.*expect: gold_count.*panda_home_config = [0-9]+\\*[0-9]+\\*[0-9]+\\*0\\*0\\*0.*popup: Layer_PandaHomeShop closed.*popup: Layer_PandaHomeRewardList closed.*popup: Layer_PandaHome closed")
# game-host plays the panda home's phase popups by taps: phase 0's claim paid at the tap (kill), and the thirtieth
# item through the last phase's claim, the complete, grand-prize and info popups to a new board.
game_host_script(host_panda_home_phases panda_home_phases.txt PASS
  "popup: Layer_PandaHomeCongrats opened.*> kill.*expect: gold_count.*panda_home_config = [0-9]+\\*2\\*4\\*0\\*0\\*0\\*0\\*1\\*7\\*7\\*.*popup: Layer_PandaHomeCongrats opened.*popup: Layer_PandaHomeComplete opened.*expect: gold_count.*panda_home_config = [0-9]+\\*1\\*4\\*0\\*0\\*0\\*0\\*0\\*0\\*0\\*.*popup: Layer_PandaHomeFoundAll opened.*popup: Layer_PandaHomeInfo opened.*expect: gold_count.*popup: Layer_PandaHomeInfo closed.*popup: Layer_PandaHomeCollection closed.*popup: Layer_PandaHome closed")
# game-host plays the dining room's last piece by taps: recorded at its collect (a kill right after keeps it), the
# congratulations, the room reward (paid with the piece) and the unlock notice over the living room.
game_host_script(host_home_rooms home_rooms.txt PASS
  "popup: Layer_DecorateHomeCollectItem opened.*> kill.*room 1 found 14 living 21 dining 14 phase 3.*popup: Layer_DecorateHomeCongrats opened.*room 0 found 0 living 0 dining 0 phase 0.*popup: Layer_DecorateHomeRoomComplete opened.*popup: Layer_DecorateHomeRoomReward opened.*popup: Layer_DecorateHomeUnlock opened.*expect: gold_count.*popup: Layer_DecorateHomeUnlock closed.*room 0 found 0 living 0 dining 0 phase 0.*popup: Layer_DecorateHome closed")
# game-host plays a living-room chapter's end by taps: the last piece, the chapter congratulation's claim, the sign
# board it opens animating the next chapter and closed once its close button wakes, the coins kept over a kill.
game_host_script(host_home_chapter home_chapter.txt PASS
  "popup: Layer_DecorateHomeCongrats opened.*room 0 found 5 living 5 dining 0 phase 1.*popup: Layer_DecorateHomeSignBoard opened.*popup: Layer_DecorateHomeSignBoard closed.*expect: gold_count.*> kill.*expect: gold_count.*room 0 found 5 living 5 dining 0 phase 1")
# game-host: on a 4:3 and on a 16:9 screen the settings button and each right-side icon take their taps.
foreach(aspect 133 178)
  game_host_script(host_narrow_screens_${aspect} narrow_screens.txt ARGS --aspect ${aspect}
    PASS "popup: LayerSetting closed.*popup: LayerLevelPass closed.*popup: LayerSale closed.*popup: LayerFreeCoins closed.*> kill.*popup: LayerSetting closed")
endforeach()
