# Timed events played in game-host: won levels credit the tournament and the car race, kept over a kill.
game_host_script(host_race_tournament race_tournament.txt
  PASS "won in.*tournament_user_star = 1\n.*car_real_config = 1\\*.*> kill\n.*tournament_user_star = 2\n.*car_real_config = 2\\*")
# The car race and star tournament screens from the home queue and their icons, cars advancing.
game_host_script(host_race_tournament_screens race_tournament_screens.txt
  PASS "popup: LayerCarRace opened.*car_real_config = 0\\*[^\n]*\\*1\n.*> kill\n[^>]*> advance 2\n> popups\n\\(no popup\\).*popup: LayerStarTournamentStart opened.*tournament_showed = 1.*popup: LayerStarTournament opened.*> popups\n\\(no popup\\)\n> away 3600.*car_real_config = 2\\*8\\*10\\*5\\*11\\*10\\*10\\*10\\*10\\*2\\*8\\*10\\*5\\*11\\*.*> kill\n[^>]*> advance 1\n> settings car_real_config\ncar_real_config = 2\\*8\\*10\\*5\\*11\\*10\\*10\\*10\\*10\\*2\\*8\\*10\\*5\\*11\\*")
