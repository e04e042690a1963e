# game-host plays the merge board: icon, a merge, chests, a generator's product, the same board after a restart and a kill.
game_host_script(host_merge_board merge_board.txt PASS
  "popup: SceneMerge opened.*items 31 free 28.*items 30 free 29.*generators 1[789]/1x1[0-9].*items 38 free 21 generators (1[789]/1x1[0-9]).*items 38 free 21 generators 1[789]/1x1[0-9].*items 38 free 21 generators 1[789]/1x1[0-9].*popup: SceneMerge closed")
# game-host plays the merge storage and ruby market: store, keep over a kill, take back, buy a slot, buy an offer.
game_host_script(host_merge_shop merge_shop.txt PASS
  "items 31 free 28.*items 30 free 29.*storage 4\\*1\\*0\\*0\\*0\\*0 slots 3.*items 30 free 29.*storage 4\\*1\\*0\\*0\\*0\\*0 slots 3.*items 31 free 28.*storage 0\\*0\\*0\\*0\\*0\\*0 slots 3.*coins 4900.*slots 4.*merge_storage_count = 4.*LayerMergeRubyMarketComplete opened.*waiting 1.*waiting 1.*merge_add_items = 26\\*1")
# game-host plays build version 1 and the orders: a tapped item shown in the info bar with its header, a build
# slot filled and an order delivered, each kept over a kill.
game_host_script(host_merge_build merge_build.txt PASS
  "merge: tapped 3/7.*Node 'Panel_Header' tag=-1 pos=\\([^)]*\\)\n  Button 'Button_Info'.*merge_build_finished0 = 1\\*0.*coins 5000.*coins 9000")
# game-host plays the last slot of a build, the island reward and the next build, and the daily chest's video.
game_host_script(host_merge_popups merge_popups.txt PASS
  "LayerMergeIslandReward opened.*merge_build_index = 1.*coins 35000.*LayerMergeDailyChest opened.*> requests\n8\n.*chests 1/0/0/0.*bubbles 1.*> requests\n8\n.*bubbles 0.*merge_bubbles = \n")
# game-host plays the merge welcome, the build overview, the theme-1 pink chest and plane-quest reward item over kills, and the welcome-back gift.
game_host_script(host_merge_rewards merge_rewards.txt PASS
  "LayerMergeWelcome opened.*SceneMerge/LayerMergeHelp opened.*merge_guide = 3.*> popups\nSceneMerge\n>.*LayerMergeOverView closed.*waiting 0 build 1/0.*LayerMergeIslandReward opened.*merge_pink_chest = 1.*LayerMergePinkChestReward opened.*chests 2/0/0/1 .*island 0 built 11/11.*island 1 built 0/15 planes 100 tier 0.*LayerMergeRewardItem opened.*merge_reward_item = 45\\*2.*LayerMergeRewardItem opened.*chests 4/0/0/1 .*tier 1.*merge_reward_item = \n> settings merge_pink_chest\nmerge_pink_chest = 0.*LayerMergeWelcomeBack opened.*LayerMergeWelcomeBack opened.*chests 4/0/0/1.*LayerMergeWelcomeBack closed.*chests 6/0/0/1.*> popups\nSceneMerge\n> merge state\nmerge: left [0-9]+ chests 6/0/0/1")
# game-host plays the island build map (theme 1): a card built, a plane panel used, a plane quest tier claimed, each kept over a kill.
game_host_script(host_merge_islands merge_islands.txt PASS
  "merge_build_finishedv2 = 1\\*1\\*0.*island 0 built 2/11 planes 0 tier 0 drops 20.*island 0 built 2/11 planes 100 tier 0.*LayerBuildPlaneQuest opened.*island 0 built 2/11 planes 100 tier 1 drops 20")
# game-host opens and leaves the merge collection and the store by taps; store offers delivered, their complete
# popup left by its OK and its close, and a kill with it up keeps what the delivery paid.
game_host_script(host_merge_screens merge_screens.txt PASS
  "popup: SceneMerge/LayerMergeSet opened.*popup: SceneMerge/LayerMergeSet closed.*> requests\n73\n.*popup: LayerMergeStoreComplete opened.*popup: LayerMergeStoreComplete closed.*popup: LayerMergeStoreComplete opened.*> kill.*expect: gold_count.*chests 2/0/2/0.*popup: LayerMergeStoreComplete closed.*popup: SceneMerge/LayerMergeStoreSeaside closed.*popup: SceneMerge closed")
