#!/usr/bin/env bash
# Downloader benchmark: one 1 GiB file served from tmpfs by nginx on
# 127.0.0.1, fetched three times each by our downloader (zl-download-bench),
# by aria2c -x8 -s8 -k1M and by curl -o, all writing to tmpfs. Prints the
# median wall time of each and the ratios ours/aria2c and ours/curl.
# Target: ours <= 1.0x aria2c and <= 1.1x curl.
#
# Usage: bench/download.sh [build-dir]   (default: build; needs target zl-download-bench)
# Environment: ZL_BENCH_BASELINE (another zl-download-bench, e.g. one built
# before a change, timed in the same rotation).
# Installs nginx-light and aria2 with apt-get when they are missing.
set -euo pipefail
# shellcheck source=bench/lib.sh
source "$(dirname "$0")/lib.sh"

BUILD_DIR="${1:-build}"
BENCH_BIN="$BUILD_DIR/zl-download-bench"
SIZE=$((1024 * 1024 * 1024))
RUNS=3
PORT="${ZL_BENCH_PORT:-18431}"

BASELINE="${ZL_BENCH_BASELINE:-}"
[ -z "$BASELINE" ] || [ -x "$BASELINE" ] || { echo "missing baseline $BASELINE" >&2; exit 1; }
if [ ! -x "$BENCH_BIN" ]; then
  echo "missing $BENCH_BIN: cmake --build $BUILD_DIR --target zl-download-bench" >&2
  exit 1
fi

need=()
command -v nginx >/dev/null 2>&1 || [ -x /usr/sbin/nginx ] || need+=(nginx-light)
command -v aria2c >/dev/null 2>&1 || need+=(aria2)
command -v curl >/dev/null 2>&1 || need+=(curl)
bench_install_missing ${need[@]+"${need[@]}"}

bench_workdir zl-download-bench

mkdir -p "$WORK/www" "$WORK/out" "$WORK/nginx" "$WORK/home"
chmod 755 "$WORK" "$WORK/www"
head -c "$SIZE" /dev/urandom > "$WORK/www/file.bin"
chmod 644 "$WORK/www/file.bin"
EXPECTED_SHA="$(sha256sum "$WORK/www/file.bin" | cut -d' ' -f1)"

bench_start_nginx "$PORT" 4 256 "tcp_nopush on; keepalive_timeout 30;"
URL="http://127.0.0.1:$PORT/file.bin"

check() {
  local got
  got="$(sha256sum "$1" | cut -d' ' -f1)"
  if [ "$got" != "$EXPECTED_SHA" ]; then echo "checksum mismatch for $2" >&2; exit 1; fi
  rm -f "$1"
}


run_ours() {
  ours+=("$(bench_time env HOME="$WORK/home" "$BENCH_BIN" "$URL" "$WORK/out/ours.bin" "$SIZE")")
  check "$WORK/out/ours.bin" ours
}
run_baseline() {
  baseline+=("$(bench_time env HOME="$WORK/home" "$BASELINE" "$URL" "$WORK/out/baseline.bin" "$SIZE")")
  check "$WORK/out/baseline.bin" baseline
}
run_aria() {
  aria+=("$(bench_time aria2c -q -x8 -s8 -k1M --allow-overwrite=true --auto-file-renaming=false \
             -d "$WORK/out" -o aria.bin "$URL")")
  check "$WORK/out/aria.bin" aria2c
}
run_curl() {
  plain+=("$(bench_time curl -s -o "$WORK/out/curl.bin" "$URL")")
  check "$WORK/out/curl.bin" curl
}

# One untimed fetch warms nginx and the page cache; then each round starts
# with another tool, so none always runs first.
curl -s -o /dev/null "$URL"
ours=(); aria=(); plain=(); baseline=()
order=(run_ours run_curl)
HAS_ARIA=0
if command -v aria2c >/dev/null 2>&1; then HAS_ARIA=1; order+=(run_aria); fi
[ -z "$BASELINE" ] || order+=(run_baseline)
for run in $(seq "$RUNS"); do
  for k in $(seq 0 $(( ${#order[@]} - 1 ))); do
    rm -f "$WORK/out/"*
    "${order[$(( (run - 1 + k) % ${#order[@]} ))]}"
  done
done

m_ours=$(median "${ours[@]}"); m_curl=$(median "${plain[@]}")
m_aria=0
[ "$HAS_ARIA" = 0 ] || m_aria=$(median "${aria[@]}")
printf 'runs: ours %s | aria2c %s | curl %s\n' "${ours[*]}" "${aria[*]:-n/a}" "${plain[*]}"
printf 'median wall time (s): ours %.3f  aria2c %.3f  curl %.3f\n' "$m_ours" "$m_aria" "$m_curl"
if [ -n "$BASELINE" ]; then
  m_base=$(median "${baseline[@]}")
  printf 'baseline %s: runs %s, median %.3f s\n' "$BASELINE" "${baseline[*]}" "$m_base"
  awk -v o="$m_ours" -v b="$m_base" 'BEGIN { printf "ratio ours/baseline %.3f\n", o / b }'
fi
if [ "$HAS_ARIA" = 1 ]; then
  awk -v o="$m_ours" -v a="$m_aria" 'BEGIN { printf "ratio ours/aria2c %.3f (target <= 1.0)\n", o / a }'
else
  echo "ratio ours/aria2c n/a (aria2c not installed) (target <= 1.0)"
fi
awk -v o="$m_ours" -v c="$m_curl" 'BEGIN { printf "ratio ours/curl %.3f (target <= 1.1)\n", o / c }'
