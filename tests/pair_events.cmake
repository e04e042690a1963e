# game-host scripts of the jigsaw and magic pair events.
# The jigsaw from its icon: a roll to the first milestone kept across a kill, a delivered dice pack, the close.
game_host_script(host_jigsaw jigsaw.txt
  PASS "popup: LayerJigsawReward opened.*> kill.*jigsaw_config = 0[*]0[*]5[*]4[*]0[*]3[*]1[*]1[*]0[*]0[*]1[*].*booster_count1 = 3.*popup: LayerJigsawComplete opened.*jigsaw_config = 0[*]0[*]7[*].*> kill.*jigsaw_config = 0[*]0[*]7[*].*popup: LayerJigsaw closed")
