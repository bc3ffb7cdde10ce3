#!/usr/bin/env bash
# The web test on a machine where the web tools could not be installed: each missing
# piece makes it skip (CTest's code 77) with one line naming it, and nothing is built.
set -euo pipefail
source_dir="$1"
tree="$(mktemp -d)"
trap 'rm -rf "$tree"' EXIT
mkdir -p "$tree/scripts" "$tree/tests/web" "$tree/bin"
cp "$source_dir/scripts/web-test" "$source_dir/scripts/web" "$tree/scripts/"
check() {  # what is missing, the PATH to run with, the word the line must name
  local what="$1" path="$2" word="$3" output status
  set +e
  output="$(env PATH="$path" BINDERY_WEB_BUILD="$tree/build-web" BINDERY_NATIVE_BUILD="$tree/build" \
    bash "$tree/scripts/web-test" phone 2>&1)"
  status=$?
  set -e
  echo "$what: exit $status: $output"
  [ "$status" -eq 77 ] || { echo "FAIL ($what): exit $status, not 77"; exit 1; }
  [ "$(wc -l <<<"$output")" -eq 1 ] || { echo "FAIL ($what): not one line"; exit 1; }
  grep -q "$word" <<<"$output" || { echo "FAIL ($what): does not name $word"; exit 1; }
}
# No node at all: a PATH holding only bash's own tools.
for tool in bash dirname env cat; do ln -s "$(command -v "$tool")" "$tree/bin/$tool"; done
check "no node" "$tree/bin" node
# Node (and Chromium, where installed) but no puppeteer-core in tests/web.
if command -v node >/dev/null && [ -x /usr/bin/chromium-headless-shell ]; then
  check "no puppeteer-core" "$PATH" puppeteer-core
fi
# Node, Chromium and puppeteer-core, but no emscripten to build the page with.
if command -v node >/dev/null && [ -x /usr/bin/chromium-headless-shell ] &&
   [ -f "$source_dir/tests/web/node_modules/puppeteer-core/package.json" ]; then
  ln -s "$source_dir/tests/web/node_modules" "$tree/tests/web/node_modules"
  ln -s "$(command -v node)" "$tree/bin/node"
  check "no emscripten" "$tree/bin" emscripten
fi
[ ! -e "$tree/build-web" ] || { echo "FAIL: something was built"; exit 1; }
echo "ok"
