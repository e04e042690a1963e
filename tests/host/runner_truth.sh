#!/usr/bin/env bash
# game-host's own behaviour: restart is a new process, kill loses the uncommitted frame, a covered
# tap is an error, "error:" lines set the exit status across relaunches, one runner per data folder.
set -u
host=$1
work=$2
source=$3
rm -rf "$work" && mkdir -p "$work"
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# run NAME SCRIPT-TEXT [extra options]: runs a script from a fresh data folder; sets out and rc.
run() {
    local name=$1 text=$2
    shift 2
    printf '%s\n' "$text" > "$work/$name.txt"
    out=$("$host" --data "$work/$name" --seed 7 --now "2026-06-15 12:00:00" --script "$work/$name.txt" "$@" 2>&1)
    rc=$?
    printf '%s\n' "$out" > "$work/$name.out"
}
# after MARK: the output after the line "> MARK" up to the next command echo.
after() { printf '%s\n' "$out" | awk -v m="> $1" '$0 == m {on = 1; next} /^> / {on = 0} on'; }
# nth MARK N: the same for the N-th "> MARK" alone.
nth() { printf '%s\n' "$out" | awk -v m="> $1" -v n="$2" '$0 == m {k++; on = (k == n); next} /^> / {on = 0} on'; }

# Nothing in memory survives a restart: the host's record of analytics events starts empty.
run restart $'restart fresh\nrestart\nanalytics\nquit'
[ "$rc" = 0 ] || fail "restart: exit status $rc"
after analytics | grep -q 'game_start start_times@002' || fail "restart: the relaunch sent no game_start"
after analytics | grep -q 'game_install' && fail "restart: events of the first process survived"

# kill drops what no frame committed; a frame or a restart commits.
run kill $'restart fresh\nset probe_a 1\nkill\nsettings probe_\nset probe_b 2\nadvance 0.1\nkill\nsettings probe_\nset probe_c 3\nrestart\nsettings probe_\nquit'
[ "$rc" = 0 ] || fail "kill: exit status $rc"
[ "$(printf '%s\n' "$out" | grep -c '^> settings probe_')" = 3 ] || fail "kill: the script did not go on after the relaunches"
printf '%s\n' "$out" | grep -q 'probe_a =' && fail "kill: an uncommitted value survived"
printf '%s\n' "$out" | grep -q 'probe_b = 2' || fail "kill: a committed value was lost"
printf '%s\n' "$out" | grep -q 'probe_c = 3' || fail "restart: the clean quit did not commit"

# The clock goes on across a relaunch; away moves it without frames; advance is bounded.
run clock $'restart fresh\nadvance 2\nkill\nclock\naway 90000\nclock\nadvance 3601'
after clock | head -1 | grep -q 'clock: 2026-06-15 12:00:02' || fail "kill: the clock did not go on"
printf '%s\n' "$out" | grep -q 'clock: 2026-06-16 13:00:02' || fail "away: the clock did not move a day and an hour"
[ "$rc" = 1 ] || fail "advance 3601: exit status $rc, wanted 1"

# A tap names what took it; a covered target is an error, and so the exit status is 1.
run tap $'restart fresh\nset card_level 12\nset farm_layer_config 0*0*12*0*0*0*0*0*0*0*0*0*0*0*0*0*0*0\nrestart\nadvance 1.5\npopups\ntap LayerDailyHarvest/DailyHarvest/Panel_Main/Button_Collect\ntap HomeLayout/Button_Play\ntouch 5 5\njava bought 1\nadvance 1.5\nclock\npopups'
after popups | grep -qx 'LayerDailyHarvest' || fail "popups: the open popup is not listed"
after popups | grep -qx 'NoticePopup' || fail "popups: an unnamed popup is not listed"
printf '%s\n' "$out" | grep -q '^tap: LayerDailyHarvest/DailyHarvest/Panel_Main/Button_Collect taken by LayerDailyHarvest/DailyHarvest/Panel_Main/Button_Collect$' ||
    fail "tap: the open popup's button did not take its tap"
printf '%s\n' "$out" | grep -q '^error: HomeLayout/Button_Play is covered by ' || fail "tap: a covered button was not an error"
after 'touch 5 5' | grep -q '^touch: 5 5 taken by ' || fail "touch: no taker named"
[ "$rc" = 1 ] || fail "tap: exit status $rc after an error line, wanted 1"

# A swipe moves one finger over its seconds, a move each frame: the home's farm map pans with it. From
# a covered node it is an error, as a tap is; bad arguments are errors.
home=$'set card_level 40\nset farm_layer_config 0*0*12*0*0*0*0*0*0*0*0*0*0*0*0*0*0*0\nset merge_guide 3\nset maigic_pair_config 2*1*0*30*836481600*1\nset WelcomePack 2\nset sales_endtime 836481000\nset daily_time_day 165\nset level_quest 1\nset last_shell_showtime 836481600'
run swipe "restart fresh"$'\n'"$home"$'\nrestart\nadvance 1\nfarm map\nswipe 900 400 500 400 0.5\nfarm map\nswipe HomeLayout 900 400\nfarm map\nswipe 1 2 3\nswipe HomeLayout 1 2 11\nset card_level 12\nset farm_layer_config 0*0*12*0*0*0*0*0*0*0*0*0*0*0*0*0*0*0\nset daily_time_day 0\nrestart\nadvance 1.5\nswipe HomeLayout/Button_Play 100 100'
at() { after "farm map" | sed -n "$1p" | sed 's/.* at //'; }
printf '%s\n' "$out" | grep -q '^swipe: 900 400 taken by HomeLayout$' || fail "swipe: the point's taker not named"
[ "$(at 1)" != "$(at 2)" ] || fail "swipe: the map did not pan ($(at 1))"
printf '%s\n' "$out" | grep -q '^swipe: HomeLayout taken by HomeLayout$' || fail "swipe: a node's swipe not taken"
[ "$(at 2)" != "$(at 3)" ] || fail "swipe: the swipe from a node did not pan"
[ "$(after 'swipe 1 2 3' | grep -c '^error: swipe wants')" = 1 ] || fail "swipe: a short swipe was taken"
[ "$(after 'swipe HomeLayout 1 2 11' | grep -c '^error: swipe wants')" = 1 ] || fail "swipe: 11 seconds were taken"
printf '%s\n' "$out" | grep -q '^error: HomeLayout/Button_Play is covered by LayerDailyHarvest' ||
    fail "swipe: a covered start was not an error"

# The screen as a player sees it: buttons lists what a tap reaches (the popup's, not the home's under it),
# a covered tap touches nothing, status sums up, tree shows texts and hides what is invisible.
run screen $'restart fresh\nset card_level 12\nset farm_layer_config 0*0*12*0*0*0*0*0*0*0*0*0*0*0*0*0*0*0\nrestart\nadvance 1.5\nbuttons\nstatus\ntap HomeLayout/Button_Play\ntree LayerDailyHarvest\ntree --all HomeLayout\ntree HomeLayout\ntree HomeLayout/root#2\ntap LayerDailyHarvest/DailyHarvest/Panel_Main/Button_Collect\nadvance 8\nbuttons\nsnapshot '"$work"$'/home.png\ntouch 2000 100\ntouch -1 5'
nth buttons 1 > "$work/buttons.out"
grep -qx 'LayerDailyHarvest/DailyHarvest/Panel_Main/Button_Collect' "$work/buttons.out" || fail "buttons: the popup's button is not listed"
grep -q '^HomeLayout/' "$work/buttons.out" && fail "buttons: a home button under the popup is listed"
after status | grep -qx 'status: level 12 coins 5000 lives 5 screen HomeScene popup LayerDailyHarvest' ||
    fail "status: $(after status)"
printf '%s\n' "$out" | grep -q '^error: HomeLayout/Button_Play is covered by LayerDailyHarvest.*; nothing was touched$' ||
    fail "tap: a covered button was touched, or its cover not named"
after 'tree LayerDailyHarvest' | grep -q "Button 'Button_Collect' .*title=\"Collect\" enabled" || fail "tree: no button title or state"
after 'tree LayerDailyHarvest' | grep -q ' text="' || fail "tree: no text strings"
[ "$(after 'tree --all HomeLayout' | grep -c ' hidden')" -gt 0 ] || fail "tree --all: no hidden node"
after 'tree HomeLayout' | grep -q ' hidden' && fail "tree: an invisible node is shown without --all"
after 'tree HomeLayout/root#2' | head -1 | grep -q "^Node 'root' as root#2 " || fail "path: the second root is not reached by root#2"
# After the popup: the home's own buttons, each one a path that taps back.
nth buttons 2 | grep -qx 'HomeLayout/Button_Play' || fail "buttons: Play is not listed once the popup closed"
[ -s "$work/home.png" ] && [ "$(head -c 4 "$work/home.png" | tail -c 3)" = PNG ] || fail "snapshot: no PNG written"
[ "$(after 'touch 2000 100' | grep -c '^error: touch 2000 100 is outside the screen')" = 1 ] || fail "touch: off the screen was taken"
[ "$(after 'touch -1 5' | grep -c '^error: touch -1 5 is outside the screen')" = 1 ] || fail "touch: left of the screen was taken"

# Every path buttons prints taps back (on a fresh copy of the same screen each time).
home12=$'restart fresh\nset card_level 12\nset farm_layer_config 0*0*12*0*0*0*0*0*0*0*0*0*0*0*0*0*0*0\nrestart\nadvance 1.5\ntap LayerDailyHarvest/DailyHarvest/Panel_Main/Button_Collect\nadvance 8'
run paths "$home12"$'\nbuttons'
after buttons | head -12 > "$work/paths.out"
[ "$(wc -l < "$work/paths.out")" -ge 5 ] || fail "buttons: few buttons on the home at level 12: $(cat "$work/paths.out")"
while read -r path; do
    run tapback "$home12"$'\ntap '"$path"
    [ "$(after "tap $path" | grep -c '^tap: ')" = 1 ] || fail "tap back: $path: $(after "tap $path" | head -2)"
done < "$work/paths.out"

# The rotation: events lists each kind; event start opens one through its own start, the home shows
# it after a restart, record shows its window end, event end closes it.
run events $'restart fresh\nset card_level 40\nset farm_layer_config 0*0*12*0*0*0*0*0*0*0*0*0*0*0*0*0*0*0\nrestart\nevent start bingo\nevents\nrecord activities_config\nrestart\nadvance 2\ntree --all EventIcons\nevent end 23\nevent end magic pair\nevent end run mini game\nevent start jigsaw 5000\nevents\nevent start nothing\nevent start jigsaw 90000\nrecord\nrecord no_such_record'
after 'event start bingo' | grep -q '^event: 23 bingo started, 86400s left' || fail "event start: $(after 'event start bingo')"
nth events 1 | grep -q '^23 bingo: runs 1, running, 86400s left$' || fail "events: bingo not running: $(nth events 1 | grep bingo)"
[ "$(nth events 1 | grep -c '^[0-9]* .*: ')" = 26 ] || fail "events: not every kind listed"
after 'record activities_config' | grep -q '^  124 = 836568000  .*\[' || fail "record: no window end with its meaning and range at slot 124"
after 'tree --all EventIcons' | grep -q 'Bingo' || fail "event start: the home shows no bingo icon"
after 'event end 23' | grep -q '^event: 23 bingo ended for its gap of 432000s' || fail "event end: $(after 'event end 23')"
nth events 2 | grep -q '^23 bingo: runs 1, idle, next in 432000s$' || fail "event end: bingo still runs: $(nth events 2 | grep bingo)"
nth events 2 | grep -q '^2 magic pair: runs 1, idle, next in 691200s$' || fail "event end: the magic pair is not kept off for its gap"
after 'event end run mini game' | grep -q '^event: 1 run mini game was not running; kept off for its gap' || fail "event end: a kind that did not run"
nth events 2 | grep -q '^12 jigsaw: runs 1, running, 5000s left$' || fail "event start: the seconds left were not taken"
after 'event start jigsaw 90000' | grep -q '^error: event start' || fail "event start: more than the window was taken"
after 'event start nothing' | grep -q '^error: event start NAME|KIND' || fail "event start: an unknown name was taken"
after record | grep -q '^activities_config (202 slots)$' || fail "record: the live records are not listed"
after 'record no_such_record' | grep -q '^error: record no_such_record: no such record' || fail "record: an unknown key was taken"

# A player's Play at no lives is the game's: the level's start popup, then the lives refill, no level.
run nolives $'restart fresh\nset card_level 12\nset booster_guide4 1\nset farm_layer_config 0*0*12*0*0*0*0*0*0*0*0*0*0*0*0*0*0*0\nset daily_time_day 165\nset WelcomePack 2\nset livesNum 0\nset lose_lives_time 836481000\nrestart\nadvance 2\ntap HomeLayout/Button_Play\nadvance 1\ntap LayerLevelStart/LevelRetryPopup/Panel_Main/Button_Play\nadvance 1\nstatus'
after status | grep -qx 'status: level 12 coins 5000 lives 0 screen HomeScene popup LayerLivesRefill' ||
    fail "no lives: Play did not lead to the lives refill: $(after status)"

# The monkey goes on after its own kills and relaunches, and ends where its steps end.
run monkey $'restart fresh\nmonkey 11 150\nstatus'
[ "$rc" = 0 ] || fail "monkey: exit status $rc: $(printf '%s\n' "$out" | grep '^error' | head -3)"
printf '%s\n' "$out" | grep -q '^monkey: goes on at step ' || fail "monkey: no relaunch among its steps"
printf '%s\n' "$out" | grep -q '^monkey: 11 done, 150 steps$' || fail "monkey: did not finish"
run monkeybad $'monkey 1\nmonkey 1 0\nmonkey x 5'
[ "$(printf '%s\n' "$out" | grep -c '^error: monkey wants SEED STEPS')" = 3 ] || fail "monkey: bad arguments taken"

# Driven through a pipe, each command's lines arrive when it ends, not at exit.
mkfifo "$work/pipe-in"
"$host" --data "$work/piped" --seed 7 --now "2026-06-15 12:00:00" < "$work/pipe-in" > "$work/piped.out" 2>&1 &
piped=$!
exec 8> "$work/pipe-in"
echo "status" >&8
for _ in $(seq 100); do grep -q '^status: ' "$work/piped.out" && break; sleep 0.1; done
grep -q '^status: ' "$work/piped.out" || fail "pipe: the status line did not come before the end of input"
echo "quit" >&8
exec 8>&-
wait "$piped"

# An unnamed node is reached by its type.
run type $'restart fresh\ntree HomeLayout\nset card_level 12\nset farm_layer_config 0*0*12*0*0*0*0*0*0*0*0*0*0*0*0*0*0*0\nrestart\ntree HomeLayout/CoinCounter'
after 'tree HomeLayout/CoinCounter' | grep -q '^CoinCounter ' || fail "path: an unnamed node was not found by its type"

# An error before a relaunch still fails the run; bad numbers are errors.
for bad in 'java bought 1.5' 'advance 1abc' 'java bought -1' 'touch 1 2 3' 'restart later'; do
    run strict "restart fresh"$'\n'"$bad"$'\nrestart\nkill\nquit'
    [ "$rc" = 1 ] || fail "'$bad': exit status $rc, wanted 1"
    after "$bad" | grep -q '^error:' || fail "'$bad' printed no error"
done
long=$(head -c 70000 /dev/zero | tr '\0' x)
run long "restart fresh"$'\n'"set k $long"$'\nsettings k'
printf '%s\n' "$out" | grep -q '^error: line 2 is longer than' || fail "a long line was not refused"

# A store that cannot be written (here: no room for its journal): the progress is still shown, and
# the run ends saying that nothing was saved, with exit status 1.
run full $'restart fresh\nset card_level 12\nset farm_layer_config 0*0*12*0*0*0*0*0*0*0*0*0*0*0*0*0*0*0\nrestart\nquit'
out=$(trap '' XFSZ; ulimit -f 1; printf 'settings card_level\nset probe 1\nadvance 0.1\nquit\n' |
    "$host" --data "$work/full" 2>&1)
rc=$?
[ "$rc" = 1 ] || fail "unwritable store: exit status $rc, wanted 1"
printf '%s\n' "$out" | grep -q '^card_level = 12$' || fail "unwritable store: the stored progress was not read"
printf '%s\n' "$out" | grep -q '^error: progress was not saved' || fail "unwritable store: no word that progress was lost"

# A pack given by --assets comes before the built-in one; a level whose card or HUD nodes did not
# load from it is stopped with an error line instead of being tapped through missing nodes.
mkdir -p "$work/no-cards/level" "$work/no-stock/level"
echo '{' > "$work/no-cards/level/card_node.csb"
sed 's/"Button_Stock"/"Button_Gone"/' "$source/assets/level/game_hud.csb" > "$work/no-stock/level/game_hud.csb"
for pack in no-cards no-stock; do
    out=$("$host" --data "$work/$pack-data" --assets "$work/$pack" --autoplay 3 2>&1)
    rc=$?
    [ "$rc" = 1 ] || fail "$pack: exit status $rc, wanted 1"
    [ "$(printf '%s\n' "$out" | grep -c '^error: level 1: the .* did not load; the level is stopped')" = 1 ] ||
        fail "$pack: the level was not stopped once: $(printf '%s\n' "$out" | tail -3)"
done

# Options: --help, a script that is no file, an empty data folder, an asset folder that is none.
"$host" --help > "$work/help.out" 2>&1 || fail "--help: exit status $?"
for word in --data --assets --script restart kill tap touch swipe popups away java autoplay buttons status events \
    record snapshot monkey 'what a player does:' 'what the phone does:' 'what inspects' 'shortcuts that bypass taps'; do
    grep -q -- "$word" "$work/help.out" || fail "--help does not mention $word"
done
grep -A2 '^  autoplay' "$work/help.out" | grep -q 'skipping the home and the lives check' || fail "--help: autoplay does not say what it skips"
grep -A2 '^  play' "$work/help.out" | grep -q 'skipping the home and the lives check' || fail "--help: play does not say what it skips"
"$host" --script "$work" > /dev/null 2>&1 && fail "--script with a folder was taken"
"$host" --data "" --script "$work/restart.txt" > /dev/null 2>&1 && fail "an empty --data was taken"
"$host" --assets "$work/none" --script "$work/restart.txt" > /dev/null 2>&1 && fail "--assets of no folder was taken"

# A second game-host on the same data folder is refused while the first runs.
mkfifo "$work/hold"
"$host" --data "$work/shared" < "$work/hold" > "$work/first.out" 2>&1 &
first=$!
exec 7> "$work/hold"
for _ in $(seq 50); do [ -e "$work/shared/game-host.lock" ] && grep -q scene: "$work/first.out" 2>/dev/null && break; sleep 0.1; done
echo "advance 0.1" >&7
second=$("$host" --data "$work/shared" --script "$work/restart.txt" 2>&1)
[ $? = 3 ] || fail "a second game-host on a busy data folder was not refused"
printf '%s\n' "$second" | grep -q 'in use by another game-host' || fail "the refusal does not say why: $second"
echo "kill" >&7
echo "quit" >&7
exec 7>&-
wait "$first" || fail "the first game-host failed: $(cat "$work/first.out")"
"$host" --data "$work/shared" --script "$work/restart.txt" > /dev/null 2>&1 || fail "the data folder stayed locked after the first quit"

if [ "$failures" -gt 0 ]; then
    echo "$failures runner check(s) failed"
    exit 1
fi
echo "runner checks passed"
