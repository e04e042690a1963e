#!/usr/bin/env bash
# Runs one runner script from a fresh data folder; fails on a non-zero exit status, any "error:" line,
# or a picture or text the game asked for that the pack lacks.
set -u
host=$1 data=$2 script=$3
shift 3
rm -rf "$data"
mkdir -p "$(dirname "$data")"  # the log lies beside the data folder
log="$data.out"
"$host" --data "$data" --seed 7 --now "2026-06-15 12:00:00" --script "$script" "$@" 2>&1 | tee "$log"
rc=${PIPESTATUS[0]}
errors=$(grep -c '^error:' "$log")
missing=$(grep -c -e 'missing picture ' -e ' missing from catalog/' "$log")
if [ "$rc" != 0 ] || [ "$errors" != 0 ] || [ "$missing" != 0 ]; then
    echo "HOST SCRIPT FAILED: exit status $rc, $errors error line(s), $missing missing picture or text line(s)"
    exit 1
fi
