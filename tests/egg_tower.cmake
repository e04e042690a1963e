# game-host scripts of the egg smash and the shell tower.
game_host_script(host_egg_smash egg_smash.txt
  PASS "EggSmash_run_showtime = 836481600.*egg_smash_config = 0[*]1[*]0[*]0[*].*egg_smash_config = 0[*]1[*]0[*]1[*].*gold_count = 7000.*egg_smash_config = 5[*]1[*].*[*]10[*]1[*]0[*]0\n.*request 112.*booster_count1 = 3.*booster_count1 = 3.*Layer_EggSmashBox opened.*gold_count = 18000.*Layer_EggSmashBox closed.*gold_count = 18000")
game_host_script(host_shell_tower shell_tower.txt
  PASS "last_shell_showtime = 836481600.*shell_floor = 0\nshell_ticket = 0.*> kill.*shell_floor = 1\nshell_rewards = .*ui_shell_reward opened.*> kill.*shell_floor = -1\nshell_rewards = 0[*]0[*]0[*]0[*]0[*]0[*]0[*]0[*]0[*]0[*]0[*]0[*]0\n.*unlimitied_live_end_time = .*shell_ticket = 1.*> kill.*shell_ticket = 1")
