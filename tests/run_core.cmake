# game-host script of the monkey run's scene.
game_host_script(host_run_core run_core.txt
  PASS "run: opened level 1.*run: level 1 state 0 moving 1.*run: level 1 state 2 moving 1.*swipe: .*run: level 1 state 9 moving 1.*scene: .*run: opened level 1.*run: level 1 state 8 moving 0 goal 1.*run: opened level 3.*run: level 3 state 5 moving 0 goal 0")
