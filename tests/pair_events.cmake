# game-host scripts of the jigsaw and magic pair events.
# The jigsaw from its icon: a roll to the first milestone kept across a kill, a delivered dice pack, the close.
game_host_script(host_jigsaw jigsaw.txt
  PASS "popup: LayerJigsawReward opened.*> kill.*jigsaw_config = 0[*]0[*]5[*]4[*]0[*]3[*]1[*]1[*]0[*]0[*]1[*].*booster_count1 = 3.*popup: LayerJigsawComplete opened.*jigsaw_config = 0[*]0[*]7[*].*> kill.*jigsaw_config = 0[*]0[*]7[*].*popup: LayerJigsaw closed")
# The magic pair from its icon: a paid play, level 1 cleared and kept across a kill, the panel finishing it, a delivered pack.
game_host_script(host_magic_pair magic_pair.txt
  PASS "popup: LayerMagicPairBoard opened.*maigic_pair_config = 2[*]1[*]0[*]0[*].*> kill.*maigic_pair_config = 0[*]1[*]1[*]0[*].*maigic_pair_config = 0[*]2[*]0[*]0[*].*java bought 26.*maigic_pair_config = 0[*]2[*]0[*]75[*].*> kill.*maigic_pair_config = 0[*]2[*]0[*]75[*].*popup: LayerMagicPair closed")
# A jigsaw record of every field at the int maximum, then the minimum: read in range after a
# relaunch (one line), its guide, board and roll work, nothing wraps.
game_host_script(host_hostile_record hostile_record.txt
  PASS "packed record jigsaw_config: 29 slot.*LayerJigsawReward opened.*jigsaw_config = 7\\*2\\*2147483646\\*.*packed record jigsaw_config: 31 slot.*jigsaw_config = 0\\*0\\*0\\*0\\*0\\*1\\*")
