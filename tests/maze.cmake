# game-host scripts of the panda maze.
game_host_script(host_panda_maze panda_maze.txt
  PASS "PandaMaze_run_showtime = 836481600.*panda_maze_config = 30[*]1[*]1[*]1[*]4[*]9[*]3[*]8[*]58[*]11[*].*300[*].*Layer_PandaMazeCongrats opened.*Layer_PandaMazeCongrats opened.*panda_maze_config = 30[*]0[*]2[*].*gold_count = 5300.*request 116.*LayerPandaMazeGhostlyGoodsComplete opened.*panda_maze_config = 70[*]0[*]2[*].*gold_count = 12800")
# game-host plays the panda maze's screens by taps: help, the pumpkin popup (kill after an opening), the build
# screen (kill after a build), the out-of-steps offer continued (kill) and given up, the front page closed.
game_host_script(host_maze_screens maze_screens.txt PASS
  "popup: LayerPandaMazeHelp closed.*panda_maze_config = 60[*]0[*]1[*]0[*]0[*]11[*]0[*]0[*]-1[*]-1[*]-1[*]-1[*]-1[*]-1[*]0[*]0[*]0[*]0[*]0[*]0[*]0[*]10[*]2[*]1[*]0[*]0[*]2[0-9][0-9][*].*popup: LayerPandaMazePumpkin closed.*popup: Layer_PandaMazeBuild opened.*> kill.*panda_maze_config = [^\n]*[*]10[*]2[*]0[*]0[*]0[*][0-9]+[*]1[*].*popup: Layer_PandaMazeBuild closed.*popup: Layer_PandaMazeOffer opened.*> kill.*panda_maze_config = 25[*]1[*]1[*]1[*]2[*]9[*].*popup: Layer_PandaMazeOffer closed.*panda_maze_config = 25[*]0[*]2[*].*popup: Layer_PandaMaze closed")
# game-host plays a panda maze card cell by taps: its content in the bag at the tap (a kill during the reveal keeps
# it, 300 coins in bag slot 0), the reveal not offered again, the maze left by the board's back button.
game_host_script(host_maze_card maze_card.txt PASS
  "popup: LayerPandaMazeBlockCardAni opened.*> kill.*panda_maze_config = 30[*]1[*]1[*]2[*]0[*]8[*]3[*]8[*]11[*]-1[*]-1[*]-1[*]-1[*]-1[*]300[*].*popup: Layer_PandaMaze opened.*popup: Layer_PandaMaze closed")
# game-host plays the panda maze congratulation's continue by taps: the tap stores maze 2 with its start, goal and
# first reveal and the bag with its 2000-coin bonus, so a kill right after it reopens on maze 2's board.
game_host_script(host_maze_congrats maze_congrats.txt PASS
  "popup: Layer_PandaMazeCongrats opened.*> kill.*panda_maze_config = 30[*]1[*]2[*]4[*]8[*]11[*]0[*]0[*]58[*]11[*]-1[*]-1[*]-1[*]-1[*]2[*]2300[*].*[*]10[*]10[*]0[*]1[*].*popup: Layer_PandaMaze opened.*popup: Layer_PandaMaze closed")
