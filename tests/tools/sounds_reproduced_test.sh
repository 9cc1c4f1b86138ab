#!/bin/bash
# tools/make_sounds.py makes the sounds of data/sounds/ again byte for byte,
# so that the files in the tree are the tool's. Skipped (77) without Python.
set -euo pipefail
root=$1
command -v python3 >/dev/null || exit 77
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
python3 "$root/tools/make_sounds.py" "$work"
made=$(cd "$work" && ls)
kept=$(cd "$root/data/sounds" && ls)
if [ "$made" != "$kept" ]; then
  echo "the tool makes: $made; the tree holds: $kept" >&2
  exit 1
fi
for file in $made; do
  cmp "$work/$file" "$root/data/sounds/$file"
done
echo "sounds_reproduced_test: every sound is the tool's"
