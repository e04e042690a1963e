# Timed events played in game-host: won levels credit the tournament and the car race, kept over a kill.
game_host_script(host_race_tournament race_tournament.txt
  PASS "won in.*tournament_user_star = 1\n.*car_real_config = 1\\*.*> kill\n.*tournament_user_star = 2\n.*car_real_config = 2\\*")
