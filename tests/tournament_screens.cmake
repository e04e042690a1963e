# game-host script of the star tournament's screens.
game_host_script(host_tournament tournament.txt
  PASS "popup: LayerStarTournamentStart opened.*tournament_showed = 1.*popup: Layer_StarTournament opened.*> kill\n.*tournament_showed = 1\n.*popup: Layer_StarTournament opened")
