#!/usr/bin/env bash
# Runs a test program as an unprivileged user. Root passes every permission
# test, so the cases about read-only files and folders prove nothing as root;
# run as root, this creates the user kordanth-tester when it is missing and
# runs a copy of the program, from a folder that user can read, as that user.
# Any other user runs the program as it is.
set -euo pipefail
PATH=$PATH:/usr/sbin:/sbin
if [ "$(id -u)" -ne 0 ]; then
  exec "$@"
fi
user=kordanth-tester
if ! id -u "$user" >/dev/null 2>&1; then
  useradd --system --no-create-home --shell /usr/sbin/nologin "$user"
fi
program=$1
shift
copy=$(mktemp -d)
trap 'rm -rf "$copy"' EXIT
cp "$program" "$copy/"
chmod 755 "$copy"
cd "$copy"
setpriv --reuid="$user" --regid="$user" --init-groups --reset-env \
  "$copy/$(basename "$program")" "$@"
