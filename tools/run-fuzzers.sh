#!/usr/bin/env bash
# Runs every built fuzz target for a bounded time over its seed corpus; fails on any finding.
set -euo pipefail
build=${1:-build/fuzz}
seconds=${2:-20}
root="$(cd "$(dirname "$0")/.." && pwd)"
shopt -s nullglob
status=0
for bin in "$build"/fuzz/*_fuzz; do
  name=$(basename "$bin")
  corpus="$build/corpus/$name"
  mkdir -p "$corpus"
  seeds="$root/fuzz/seeds/$name"
  [ -d "$seeds" ] && cp -n "$seeds"/* "$corpus"/ 2>/dev/null || true
  echo "fuzz: $name for ${seconds}s"
  if ! "$bin" -max_total_time="$seconds" -rss_limit_mb=2048 -print_final_stats=0 "$corpus" >"$build/$name.log" 2>&1; then
    echo "fuzz: $name FAILED"; tail -50 "$build/$name.log"; status=1
  fi
done
exit $status
