#!/usr/bin/env bash
# game-host over an asset folder holding one damaged file each time: every case ends with a line
# naming the file (the built-in copy standing in, or what was refused), no sanitizer report, no hang.
set -u
host=$1
work=$2
build_assets=$3
source_assets=$4
keys="$(dirname "$0")/../../content/keys.json"
rm -rf "$work" && mkdir -p "$work"
printf 'advance 2\nautoplay 1\nadvance 2\nquit\n' > "$work/script.txt"

# One file of each kind the launch and a level read.
files=(
  "home/home_layer.csb" "level/game_hud.csb" "ui/common_sheet.json" "level/card_sheet.json"
  "wit_plwomen/wit_feedback/dq_doily_beenies.skel" "level/star.png" "note/good/bar.png"
  "application/background1.data" "catalog/fat.csv"
)
damages=(dir nul huge badutf8 tiny)

original() {
  if [ -f "$build_assets/$1" ]; then echo "$build_assets/$1"; else echo "$source_assets/$1"; fi
}

damage() {  # kind, original, target
  mkdir -p "$(dirname "$3")"
  case $1 in
    dir) mkdir -p "$3" ;;
    nul) head -c 4096 /dev/zero > "$3" ;;
    huge) head -c 16 "$2" > "$3"; truncate -s 64M "$3" ;;
    badutf8) { printf '\xff\xfe\xc3\x28'; cat "$2"; printf '\xed\xa0\x80\xf8'; } > "$3" ;;
    # Every number made tiny: in text files, in a text table's deciphered text (XOR with the catalog
    # key of content/keys.json), or the first bytes of a binary file.
    tiny)
      case $2 in
        */catalog/*) python3 - "$2" "$3" "$keys" <<'PY' ;;
import json, re, sys
key = json.load(open(sys.argv[3]))["catalog_key"]
text = bytes(b ^ key for b in open(sys.argv[1], "rb").read())
text = re.sub(rb"[0-9]+(\.[0-9]+)?", b"1e-320", text)
open(sys.argv[2], "wb").write(bytes(b ^ key for b in text))
PY
        *) if grep -Iq . "$2"; then sed -E 's/[0-9]+(\.[0-9]+)?/1e-320/g' "$2" > "$3"; else { printf '1e-320'; tail -c +7 "$2"; } > "$3"; fi ;;
      esac ;;
  esac
}

failed=0
cases=0
for f in "${files[@]}"; do
  src=$(original "$f")
  [ -f "$src" ] || { echo "FAIL: no such asset $f"; failed=1; continue; }
  for d in "${damages[@]}"; do
    cases=$((cases + 1))
    pack="$work/pack-$cases"
    damage "$d" "$src" "$pack/$f"
    out=$(timeout 120 "$host" --data "$work/data-$cases" --assets "$pack" --now "2026-06-15 12:00:00" \
          --script "$work/script.txt" 2>&1)
    rc=$?
    if [ $rc -eq 124 ]; then echo "FAIL: $d $f hangs"; failed=1; continue; fi
    if grep -q "runtime error\|AddressSanitizer\|LeakSanitizer" <<<"$out"; then
      echo "FAIL: $d $f: sanitizer report"; grep -m3 "runtime error\|Sanitizer" <<<"$out"; failed=1; continue
    fi
    if ! grep -qF "$f" <<<"$out"; then echo "FAIL: $d $f leaves no line naming it"; failed=1; continue; fi
    rm -rf "$pack" "$work/data-$cases"
  done
done
echo "damaged assets: $cases cases"
exit $failed
