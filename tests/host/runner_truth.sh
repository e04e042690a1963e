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

# Nothing in memory survives a restart: the host's record of analytics events starts empty.
run restart $'restart fresh\nrestart\nevents\nquit'
[ "$rc" = 0 ] || fail "restart: exit status $rc"
after events | grep -q 'game_start start_times@002' || fail "restart: the relaunch sent no game_start"
after events | grep -q 'game_install' && fail "restart: events of the first process survived"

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
run tap $'restart fresh\nset card_level 12\nrestart\nadvance 1.5\npopups\ntap LayerDailyHarvest/DailyHarvest/Panel_Main/Button_Collect\ntap HomeLayout/Button_Play\ntouch 5 5\njava bought 1\nadvance 1.5\nclock\npopups'
after popups | grep -qx 'LayerDailyHarvest' || fail "popups: the open popup is not listed"
after popups | grep -qx 'NoticePopup' || fail "popups: an unnamed popup is not listed"
printf '%s\n' "$out" | grep -q '^tap: LayerDailyHarvest/DailyHarvest/Panel_Main/Button_Collect taken by LayerDailyHarvest/DailyHarvest/Panel_Main/Button_Collect$' ||
    fail "tap: the open popup's button did not take its tap"
printf '%s\n' "$out" | grep -q '^error: HomeLayout/Button_Play is covered by ' || fail "tap: a covered button was not an error"
after 'touch 5 5' | grep -q '^touch: 5 5 taken by ' || fail "touch: no taker named"
[ "$rc" = 1 ] || fail "tap: exit status $rc after an error line, wanted 1"

# A swipe moves one finger over its seconds, a move each frame: the home's farm map pans with it. From
# a covered node it is an error, as a tap is; bad arguments are errors.
home=$'set card_level 40\nset merge_guide 3\nset maigic_pair_config 2*1*0*30*836481600*1\nset WelcomePack 2\nset sales_endtime 836481000\nset daily_time_day 165\nset level_quest 1\nset last_shell_showtime 836481600'
run swipe "restart fresh"$'\n'"$home"$'\nrestart\nadvance 1\nfarm map\nswipe 900 400 500 400 0.5\nfarm map\nswipe HomeLayout 900 400\nfarm map\nswipe 1 2 3\nswipe HomeLayout 1 2 11\nset card_level 12\nset daily_time_day 0\nrestart\nadvance 1.5\nswipe HomeLayout/Button_Play 100 100'
at() { after "farm map" | sed -n "$1p" | sed 's/.* at //'; }
printf '%s\n' "$out" | grep -q '^swipe: 900 400 taken by HomeLayout$' || fail "swipe: the point's taker not named"
[ "$(at 1)" != "$(at 2)" ] || fail "swipe: the map did not pan ($(at 1))"
printf '%s\n' "$out" | grep -q '^swipe: HomeLayout taken by HomeLayout$' || fail "swipe: a node's swipe not taken"
[ "$(at 2)" != "$(at 3)" ] || fail "swipe: the swipe from a node did not pan"
[ "$(after 'swipe 1 2 3' | grep -c '^error: swipe wants')" = 1 ] || fail "swipe: a short swipe was taken"
[ "$(after 'swipe HomeLayout 1 2 11' | grep -c '^error: swipe wants')" = 1 ] || fail "swipe: 11 seconds were taken"
printf '%s\n' "$out" | grep -q '^error: HomeLayout/Button_Play is covered by LayerDailyHarvest' ||
    fail "swipe: a covered start was not an error"

# An unnamed node is reached by its type.
run type $'restart fresh\ntree HomeLayout\nset card_level 12\nrestart\ntree HomeLayout/CoinCounter'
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
run full $'restart fresh\nset card_level 12\nrestart\nquit'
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
for word in --data --assets --script restart kill tap touch swipe popups away java autoplay; do
    grep -q -- "$word" "$work/help.out" || fail "--help does not mention $word"
done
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
