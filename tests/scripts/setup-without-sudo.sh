#!/usr/bin/env bash
# scripts/setup run by a user who is not root, on a machine without sudo, with packages
# missing: it must say what to run as root and fail, not "sudo: command not found".
set -euo pipefail
source_dir="$1"
if [ -e /usr/bin/sudo ] || [ -e /bin/sudo ]; then echo "sudo is installed here; nothing to check"; exit 0; fi
fake="$(mktemp -d)"
trap 'rm -rf "$fake"' EXIT
# Every package reads as missing.
printf '#!/bin/sh\nexit 1\n' > "$fake/dpkg-query"
chmod 755 "$fake" "$fake/dpkg-query"
run=(env PATH="$fake:/usr/bin:/bin" bash "$source_dir/scripts/setup")
if [ "$(id -u)" -eq 0 ]; then run=(setpriv --reuid=65534 --regid=65534 --clear-groups "${run[@]}"); fi
set +e
output="$("${run[@]}" 2>&1)"
status=$?
set -e
echo "$output"
[ "$status" -eq 1 ] || { echo "FAIL: exit $status, not 1"; exit 1; }
grep -q "there is no sudo here" <<<"$output" || { echo "FAIL: does not say there is no sudo"; exit 1; }
grep -q "apt-get update && apt-get install --no-install-recommends .*libsdl2-dev" <<<"$output" ||
  { echo "FAIL: does not give the apt-get line"; exit 1; }
if grep -q "command not found" <<<"$output"; then echo "FAIL: a command was not found"; exit 1; fi
echo "ok"
