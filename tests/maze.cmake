# game-host scripts of the panda maze.
game_host_script(host_panda_maze panda_maze.txt
  PASS "PandaMaze_run_showtime = 836481600.*panda_maze_config = 30[*]1[*]1[*]1[*]4[*]9[*]3[*]8[*]58[*]11[*].*300[*].*Layer_PandaMazeCongrats opened.*Layer_PandaMazeCongrats opened.*panda_maze_config = 30[*]0[*]2[*].*gold_count = 5300.*request 116.*LayerPandaMazeGhostlyGoodsComplete opened.*panda_maze_config = 70[*]0[*]2[*].*gold_count = 12800")
