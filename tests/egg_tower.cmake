# game-host scripts of the egg smash and the shell tower.
game_host_script(host_egg_smash egg_smash.txt
  PASS "EggSmash_run_showtime = 836481600.*egg_smash_config = 0[*]1[*]0[*]0[*].*egg_smash_config = 0[*]1[*]0[*]1[*].*gold_count = 7000.*egg_smash_config = 5[*]1[*].*[*]10[*]1[*]0[*]0\n.*request 112.*booster_count1 = 3.*booster_count1 = 3.*Layer_EggSmashBox opened.*gold_count = 18000.*Layer_EggSmashBox closed.*gold_count = 18000")
