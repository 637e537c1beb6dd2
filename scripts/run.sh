#!/usr/bin/env bash
# Builds the program and the test server, starts the server with its made-up records on
# loopback, and runs the program connected to it from a program folder of its own.
# The demonstration server knows one user: user name "demo", password "demo".
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh program
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVELLAMOR_BUILD_TESTS=OFF >/dev/null
cmake --build build -j"$(nproc)" --target vellamor vellamor-testserver
home="${VELLAMOR_HOME:-$PWD/build/demo-home}"
mkdir -p "$home"
chmod 700 "$home"
export VELLAMOR_HOME="$home"
port="${VELLAMOR_DEMO_PORT:-18080}"

build/vellamor-testserver 127.0.0.1 "$port" &
server_pid=$!
trap 'kill "$server_pid" 2>/dev/null || true; wait "$server_pid" 2>/dev/null || true' EXIT

# Wait until the server listens (it ends at once when the port is taken).
for _ in $(seq 1 50); do
  if ! kill -0 "$server_pid" 2>/dev/null; then
    echo "run.sh: the test server did not start (is port $port in use? set VELLAMOR_DEMO_PORT)" >&2
    exit 1
  fi
  if (exec 3<>"/dev/tcp/127.0.0.1/$port") 2>/dev/null; then
    break
  fi
  sleep 0.1
done

# Point the program at the demo server; other settings of an existing options.ini stay.
options="$home/options.ini"
set_option() { # key value, in [Communications]
  if [ ! -f "$options" ]; then
    printf '[Communications]\r\n' > "$options"
    chmod 600 "$options"
  fi
  if grep -qi "^$1=" "$options"; then
    sed -i "s/^$1=.*/$1=$2\r/I" "$options"
  elif grep -qi '^\[Communications\]' "$options"; then
    sed -i "0,/^\[Communications\]/I{/^\[Communications\]/Ia $1=$2\r
}" "$options"
  else
    printf '[Communications]\r\n%s=%s\r\n' "$1" "$2" >> "$options"
  fi
}
set_option VMServerIP1 127.0.0.1
set_option VMServerPort "$port"

if [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  xvfb-run -a build/vellamor
else
  build/vellamor
fi
