#!/usr/bin/env bash
# Every folder of src/ may include only its own layer and the layers below it.
# Lowest first: model < rules, cards < computer < storage < play < expert < net
# < ui < app, and inside ui its rooms: widgets < board < guide < menus
# < settings < dialogs < input < front_end < help < replay < sound
# < network < session.
# Prints each file that includes a higher layer, or lies in no layer, and
# fails if there is one. One pass of awk over the tree.
set -euo pipefail
cd "$(dirname "$0")/.."

find src -type f \( -name '*.h' -o -name '*.cpp' \) | sort | awk '
BEGIN {
  n = split("model:0 rules:1 cards:1 computer:2 storage:3 play:4 expert:5 net:6 " \
            "ui/widgets:7.0 ui/board:7.1 ui/guide:7.15 ui/menus:7.2 ui/settings:7.3 ui/dialogs:7.4 " \
            "ui/input:7.5 ui/front_end:7.6 ui/help:7.65 ui/replay:7.7 ui/sound:7.75 " \
            "ui/network:7.8 ui/session:7.9 app:8",
            entries, " ")
  for (i = 1; i <= n; i++) {
    split(entries[i], pair, ":")
    rank[pair[1]] = pair[2] + 0
  }
}
# The layer of a path under src/: its folder, or its room for the window code.
function layer(path,    parts, count) {
  count = split(path, parts, "/")
  if (parts[1] == "ui" && count > 2) return "ui/" parts[2]
  return parts[1]
}
{
  file = $0
  own = layer(substr(file, 5))
  if (!(own in rank)) {
    print file ": folder " own " has no layer" > "/dev/stderr"
    failed = 1
    next
  }
  while ((getline line < file) > 0) {
    if (line !~ /^[ \t]*#[ \t]*include[ \t]*"/) continue
    included = line
    sub(/^[^"]*"/, "", included)
    sub(/".*/, "", included)
    if (index(included, "/") == 0) continue
    target = layer(included)
    if ((target in rank) && rank[target] > rank[own]) {
      print file ": includes \"" included "\" from a higher layer" > "/dev/stderr"
      failed = 1
    }
  }
  close(file)
}
END {
  if (failed) {
    print "check_layers: an include points up (see docs/architecture.md)" > "/dev/stderr"
    exit 1
  }
  print "check_layers: every include points down or sideways"
}'
