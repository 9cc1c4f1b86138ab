#!/usr/bin/env bash
# Every folder of src/ may include only its own layer and the layers below it.
# Lowest first: model < rules, cards < computer < storage < play < expert < net < ui, app.
# Prints each file that includes a higher layer and fails if there is one.
set -euo pipefail
cd "$(dirname "$0")/.."

rank() {
  case "$1" in
    model) echo 0 ;;
    rules | cards) echo 1 ;;
    computer) echo 2 ;;
    storage) echo 3 ;;
    play) echo 4 ;;
    expert) echo 5 ;;
    net) echo 6 ;;
    ui | app) echo 7 ;;
    *) echo -1 ;;
  esac
}

failed=0
while IFS= read -r file; do
  folder=${file#src/}
  folder=${folder%%/*}
  own=$(rank "$folder")
  if [ "$own" -lt 0 ]; then
    echo "$file: folder $folder has no layer" >&2
    failed=1
    continue
  fi
  while IFS= read -r included; do
    target=${included%%/*}
    [ "$target" = "$included" ] && continue
    theirs=$(rank "$target")
    [ "$theirs" -lt 0 ] && continue
    if [ "$theirs" -gt "$own" ]; then
      echo "$file: includes \"$included\" from a higher layer" >&2
      failed=1
    fi
  done < <(sed -n 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*"\([^"]*\)".*/\1/p' "$file")
done < <(find src -type f \( -name '*.h' -o -name '*.cpp' \) | sort)

if [ "$failed" -ne 0 ]; then
  echo "check_layers: an include points up (see docs/architecture.md)" >&2
  exit 1
fi
echo "check_layers: every include points down or sideways"
