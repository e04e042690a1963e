# game-host script of the run mini game's panel, runs and advances.
game_host_script(host_run_event run_event.txt
  PASS "popup: LayerRunMiniGame opened.*scene: RunScene.*monkey_run_ticket = 46.*popup: Layer opened.*monkey_level_finish = 1.*banana_count = 10.*scene: HomeScene.*popup: LayerRunMiniGame opened.*monkey_level = 2.*monkey_level = 2.*popup: Layer opened.*monkey_level = 2.monkey_level_finish = 1.*gold_count = 6730.*RewardChestPopup2 opened.*monkey_level = 3.monkey_level_finish = 0..*gold_count = 9730.*gold_count = 9730")
