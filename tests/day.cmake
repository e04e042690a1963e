# A first day in the game through game-host: levels, chests, the home decoration board, kills at a
# find and at a chapter claim; every reward checked to be paid once (`expect` lines).
game_host_script(host_day_in_the_game day_in_the_game.txt
  PASS "expect: level_chest_level = 0.*expect: star_chest_star = 0.*expect: gold_count = .*expect: decorate_home_claim = 0")
