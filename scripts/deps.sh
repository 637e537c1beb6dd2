#!/usr/bin/env bash
# Installs the Debian packages that are missing for one use of the checkout:
#   deps.sh program   the program, the test server and the demo (scripts/run.sh)
#   deps.sh test      the above, plus the tests, benchmarks and fuzz targets (scripts/test.sh)
set -euo pipefail
set_name="${1:-program}"
program=(cmake g++ make qt6-base-dev qtkeychain-qt6-dev xdg-utils xvfb xauth)
testing=(libgtest-dev libgmock-dev libbenchmark-dev poppler-utils fonts-liberation2 clang)
case "$set_name" in
  program) packages=("${program[@]}") ;;
  test) packages=("${program[@]}" "${testing[@]}") ;;
  *) echo "deps.sh: unknown set '$set_name' (program or test)" >&2; exit 2 ;;
esac

install_missing() {
  local missing=() p
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -gt 0 ] || return 0
  local sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  DEBIAN_FRONTEND=noninteractive $sudo apt-get update
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends "${missing[@]}"
}

install_missing "${packages[@]}"
if [ "$set_name" = test ]; then
  # The fuzzer and sanitizer runtime must match the clang that was installed.
  clang_major="$(clang -dumpversion | cut -d. -f1)"
  install_missing "libclang-rt-${clang_major}-dev"
fi
