#!/usr/bin/env bash
# Builds the program and the test server, starts the server with its made-up records on
# loopback, and runs the program connected to it from a program folder of its own.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVELLAMOR_BUILD_TESTS=OFF >/dev/null
cmake --build build -j"$(nproc)" --target vellamor
home="${VELLAMOR_HOME:-$PWD/build/demo-home}"
mkdir -p "$home"
export VELLAMOR_HOME="$home"
port="${VELLAMOR_DEMO_PORT:-18080}"
server_pid=""
if cmake --build build -j"$(nproc)" --target vellamor-testserver >/dev/null 2>&1; then
  build/vellamor-testserver 127.0.0.1 "$port" &
  server_pid=$!
  trap '[ -n "$server_pid" ] && kill "$server_pid" 2>/dev/null || true' EXIT
  # Point the program at the demo server.
  if [ ! -f "$home/options.ini" ]; then
    printf '[Communications]\r\nVMServerIP1=127.0.0.1\r\nVMServerPort=%s\r\n' "$port" > "$home/options.ini"
    chmod 600 "$home/options.ini"
  fi
fi
if [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  exec xvfb-run -a build/vellamor
fi
build/vellamor
