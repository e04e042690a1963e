# game-host scripts of the Santa event and the open box.
game_host_script(host_santa santa.txt
  PASS "santa: tickets 3 step 1.*screen: running 1 busy 0 air 0 at 1 .*santa: tickets 2 step 1 gifts 0 stage 2 .*request 122.*gold_count = 15000.*gold_count = 15000.*santa: tickets 2 step 2 .*gold_count = 30000.*Layer_JollySantaStageCongrats opened.*santa: tickets 2 step 1 gifts 0 stage 0 gold 0 lock 3599.*gold_count = 45000")
# game-host script of the open box.
game_host_script(host_open_box open_box.txt
  PASS "open_box_config = 2[*]1[*].*open_box_config = 9[*]2[*]0[*]0[*]0[*]6[*]0[*]0[*]0[*]2[*]1[*].*gold_count = 300.*Layer_OpenBoxChestOfFortune opened.*open_box_config = 7[*]1[*]1[*]1[*]0[*]6[*]0[*]0[*]0[*]1[*]1[*]1[*].*RewardListPopup opened.*open_box_config = 14[*]1[*]1[*]1[*]0[*]6[*]1[*]1[*].*gold_count = 24000.*open_box_config = 46[*].*gold_count = 24000")
