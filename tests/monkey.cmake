# The seeded random player (game-host `monkey`): random taps on what `buttons` lists, with kills,
# restarts and time away, from a fresh install and from saves at several levels and days. Each fails
# on a crash, a sanitizer report, an "error:" line or a dead end.
game_host_script(monkey_fresh monkey_fresh.txt PASS "monkey: 11 done, 1000 steps")
game_host_script(monkey_level40 monkey_level40.txt PASS "monkey: 23 done, 500 steps")
game_host_script(monkey_level300 monkey_level300.txt PASS "monkey: 5 done, 500 steps")
game_host_script(monkey_level800 monkey_level800.txt PASS "monkey: 41 done, 500 steps" ARGS --now "2026-12-20 09:00:00")
# From level 300 into the open box pass, whose guide's second step has nothing to point at.
game_host_script(monkey_open_box_guide monkey_open_box_guide.txt PASS "monkey: 37 done, 500 steps")
