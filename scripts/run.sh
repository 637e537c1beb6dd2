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

# The server points options.ini at itself (other settings of an existing file stay) before it
# listens; the program is started once it does. The server prints every request it receives,
# the program's keep-alive answers among them: into build/demo-server.log, or into the terminal
# with VELLAMOR_DEMO_VERBOSE=1.
log="$PWD/build/demo-server.log"
if [ "${VELLAMOR_DEMO_VERBOSE:-0}" = 1 ]; then
  build/vellamor-testserver --options "$home/options.ini" 127.0.0.1 "$port" &
  see=""
else
  build/vellamor-testserver --options "$home/options.ini" 127.0.0.1 "$port" >"$log" 2>&1 &
  see="; see $log"
fi
server_pid=$!
trap 'kill "$server_pid" 2>/dev/null || true; wait "$server_pid" 2>/dev/null || true' EXIT

# Wait until the server listens (it ends at once when the port is taken).
for _ in $(seq 1 50); do
  if ! kill -0 "$server_pid" 2>/dev/null; then
    echo "run.sh: the test server did not start (is port $port in use? set VELLAMOR_DEMO_PORT$see)" >&2
    exit 1
  fi
  if (exec 3<>"/dev/tcp/127.0.0.1/$port") 2>/dev/null; then
    break
  fi
  sleep 0.1
done

if [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  echo "run.sh: no display (DISPLAY is not set): the program runs unseen on a virtual display until ended (Ctrl+C); run it from a desktop session or with DISPLAY set to see it." >&2
  xvfb-run -a build/vellamor
else
  build/vellamor
fi
