#!/usr/bin/env bash
# Waits that could hold the shared runtime (zl-stall-bench), each run
# ZL_BENCH_RUNS times (default 3), medians printed with their goals:
# - live_status behind 16 creator calls to a server on 127.0.0.1 that
#   accepts and never answers;
# - a press of one key after 70 long holds (5 s each) of 24 other keys, on
#   an X server (runs itself under xvfb-run when DISPLAY is unset; the holds
#   press real keys into that display).
#
# Usage: bench/stalls.sh [build-dir]   (default: build; needs target zl-stall-bench)
set -euo pipefail
# shellcheck source=bench/lib.sh
source "$(dirname "$0")/lib.sh"

BUILD_DIR="${1:-build}"
BENCH_BIN="$BUILD_DIR/zl-stall-bench"
RUNS="${ZL_BENCH_RUNS:-3}"
PORT="${ZL_BENCH_PORT:-18438}"
[ -x "$BENCH_BIN" ] || { echo "missing $BENCH_BIN: cmake --build $BUILD_DIR --target zl-stall-bench" >&2; exit 1; }
if [ -z "${DISPLAY:-}" ]; then
  exec xvfb-run -a -s "-screen 0 1280x800x24" "$0" "$@"
fi

bench_workdir zl-stall-bench
/usr/bin/python3 -c '
import socket, sys, time
server = socket.socket()
server.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
server.bind(("127.0.0.1", int(sys.argv[1])))
server.listen(64)
held = []
while True:
    client, _ = server.accept()
    held.append(client)  # read nothing, answer nothing
' "$PORT" &
NGINX_PID=$!
RANGE_SERVER=1  # stopped with TERM, as bench_cleanup stops its Python servers
for _ in $(seq 100); do (exec 3<>"/dev/tcp/127.0.0.1/$PORT") 2>/dev/null && break; sleep 0.05; done

# seconds_of <line>: the figure of zl-stall-bench's line.
seconds_of() { sed -n 's/.*: \([0-9.]*\) s$/\1/p'; }
creator=(); keys=()
for _ in $(seq "$RUNS"); do
  creator+=("$(env HOME="$WORK" "$BENCH_BIN" creator "http://127.0.0.1:$PORT/api/hang.php" | seconds_of)")
  keys+=("$(env HOME="$WORK" "$BENCH_BIN" keys | seconds_of)")
done
printf 'live_status behind 16 hanging creator calls (s): runs %s, median %.3f (goal <= 1)\n' \
  "${creator[*]}" "$(median "${creator[@]}")"
printf 'a press after 70 long holds (s): runs %s, median %.3f (goal <= 1)\n' \
  "${keys[*]}" "$(median "${keys[@]}")"
