# game-host plays the merge board: icon, a merge, chests, a generator's product, the same board after a restart and a kill.
game_host_script(host_merge_board merge_board.txt PASS
  "popup: SceneMerge opened.*items 31 free 28.*items 30 free 29.*generators 1[789]/1x1[0-9].*items 38 free 21 generators (1[789]/1x1[0-9]).*items 38 free 21 generators 1[789]/1x1[0-9].*items 38 free 21 generators 1[789]/1x1[0-9].*popup: SceneMerge closed")
