#!/usr/bin/env bash
# One slow connection: a 64 MiB file served on 127.0.0.1 from tmpfs by
# bench/range_server.py, the range that starts at one 4 MiB piece (the
# second, at 4 MiB) paced at 100 KB/s and every other range at full speed.
# Times our downloader (zl-download-bench) on it, and on the same file with
# no slow piece. At its own rate the slow piece alone takes about 42 s.
# Target: the slow-piece download within a few seconds of the full-speed one.
#
# Usage: bench/slow-piece.sh [build-dir]   (default: build; needs target zl-download-bench)
# Environment: ZL_BENCH_BASELINE (another zl-download-bench, e.g. one built
# before a change, timed on the slow piece too), ZL_BENCH_RUNS (default 3).
set -euo pipefail
# shellcheck source=bench/lib.sh
source "$(dirname "$0")/lib.sh"

BUILD_DIR="${1:-build}"
BENCH_BIN="$BUILD_DIR/zl-download-bench"
SIZE=$((64 * 1024 * 1024))
SLOW_OFFSET=$((4 * 1024 * 1024))
SLOW_RATE=100000
RUNS="${ZL_BENCH_RUNS:-3}"
PORT="${ZL_BENCH_PORT:-18436}"
FAST_PORT=$((PORT + 1))

BASELINE="${ZL_BENCH_BASELINE:-}"
[ -z "$BASELINE" ] || [ -x "$BASELINE" ] || { echo "missing baseline $BASELINE" >&2; exit 1; }
[ -x "$BENCH_BIN" ] || { echo "missing $BENCH_BIN: cmake --build $BUILD_DIR --target zl-download-bench" >&2; exit 1; }

bench_workdir zl-slow-piece-bench
mkdir -p "$WORK/www" "$WORK/out" "$WORK/home"
head -c "$SIZE" /dev/urandom > "$WORK/www/file.bin"
EXPECTED_SHA="$(sha256sum "$WORK/www/file.bin" | cut -d' ' -f1)"

bench_start_range_server "$PORT" --slow-offset "$SLOW_OFFSET" --slow-rate "$SLOW_RATE"
SLOW_PID="$NGINX_PID"
bench_start_range_server "$FAST_PORT"
FAST_PID="$NGINX_PID"
stop_servers() { kill "$SLOW_PID" "$FAST_PID" 2>/dev/null || true; bench_cleanup; }
trap stop_servers EXIT

# fetch <bin> <port>: one timed download, checked against the file.
fetch() {
  local out="$WORK/out/file.bin" took got
  rm -f "$WORK/out/"* "$WORK/out/".* 2>/dev/null || true
  took="$(bench_time env HOME="$WORK/home" "$1" "http://127.0.0.1:$2/file.bin" "$out" "$SIZE")"
  got="$(sha256sum "$out" | cut -d' ' -f1)"
  [ "$got" = "$EXPECTED_SHA" ] || { echo "checksum mismatch for $1" >&2; exit 1; }
  echo "$took"
}

slow=(); fast=(); baseline=()
for _ in $(seq "$RUNS"); do
  slow+=("$(fetch "$BENCH_BIN" "$PORT")")
  fast+=("$(fetch "$BENCH_BIN" "$FAST_PORT")")
  [ -z "$BASELINE" ] || baseline+=("$(fetch "$BASELINE" "$PORT")")
done

printf 'runs: slow piece %s | full speed %s\n' "${slow[*]}" "${fast[*]}"
printf 'median wall time (s): slow piece %.3f  full speed %.3f (one piece of 4 MiB at 100 KB/s alone: %.1f s)\n' \
  "$(median "${slow[@]}")" "$(median "${fast[@]}")" "$(awk -v s="$SLOW_RATE" 'BEGIN { print 4194304 / s }')"
if [ -n "$BASELINE" ]; then
  printf 'baseline %s on the slow piece: runs %s, median %.3f s\n' "$BASELINE" "${baseline[*]}" \
    "$(median "${baseline[@]}")"
fi
