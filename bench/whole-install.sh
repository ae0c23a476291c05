#!/usr/bin/env bash
# Whole install benchmark: the install_game command (through zolvex-invoke:
# download, SHA-256 check, extraction, record) against the pipeline
# `curl -o` + `openssl dgst -sha256` + `unzip -q` on the same package, served
# by nginx on 127.0.0.1 from tmpfs, both installing into a folder on a real
# disk (default) or on tmpfs; also the peak resident set of install_game
# (/usr/bin/time), and the gaps between the install's stages in one more,
# untimed run. The package holds 10,000 files of random bytes,
# 1 GiB in all, by default. Rounds alternate which runs first; the disk is
# synced before each timed run. Prints the medians and, last, the ratio.
# Targets: ours <= 0.25x the pipeline's time at 1 GiB and <= 0.30x from 100
# MiB up, <= 2x the overlapped bound (the longer of the pipeline's fetch and
# hash, each timed on its own); less than 0.1 s from the last download
# progress to "verifying".
#
# Usage: bench/whole-install.sh [--tmpfs] [build-dir]   (default: build; needs
# the target zolvex-invoke)
# Environment: ZL_BENCH_FILES (default 10000), ZL_BENCH_SIZE_MIB (default
# 1024), ZL_BENCH_RUNS (default 3), ZL_BENCH_DISK (real-disk folder, default
# /var/tmp), ZL_BENCH_BASELINE (another zolvex-invoke, e.g. one built before a
# change, timed in the same rotation). Installs nginx-light, curl, openssl,
# unzip and time with apt-get when missing.
set -euo pipefail
# shellcheck source=bench/lib.sh
source "$(dirname "$0")/lib.sh"

bench_package_args "$@"
INVOKE="$BUILD_DIR/zolvex-invoke"
PORT="${ZL_BENCH_PORT:-18434}"

[ -x "$INVOKE" ] || { echo "missing $INVOKE: cmake --build $BUILD_DIR --target zolvex-invoke" >&2; exit 1; }
BASELINE="${ZL_BENCH_BASELINE:-}"
[ -z "$BASELINE" ] || [ -x "$BASELINE" ] || { echo "missing baseline $BASELINE" >&2; exit 1; }

need=()
command -v nginx >/dev/null 2>&1 || [ -x /usr/sbin/nginx ] || need+=(nginx-light)
for tool in curl openssl unzip; do command -v "$tool" >/dev/null 2>&1 || need+=("$tool"); done
[ -x /usr/bin/time ] || need+=(time)
bench_install_missing ${need[@]+"${need[@]}"}

bench_workdir zl-whole-install-bench
if [ "$TARGET" = disk ]; then bench_disk_workdir zl-whole-install-bench; OUT="$DISK_WORK"; else OUT="$WORK/out"; fi
mkdir -p "$WORK/www" "$WORK/nginx" "$WORK/home" "$OUT/library" "$OUT/reference"
chmod 755 "$WORK" "$WORK/www"
echo "making the package: $FILES files of $FILE_SIZE bytes" >&2
bench_make_package "$WORK/www/game.zip" "$FILES" "$FILE_SIZE" random
chmod 644 "$WORK/www/game.zip"
SIZE="$(stat -c %s "$WORK/www/game.zip")"
SHA="$(sha256sum "$WORK/www/game.zip" | cut -d' ' -f1)"
bench_start_nginx "$PORT" 2 64 "tcp_nopush on; keepalive_timeout 30;"
URL="http://127.0.0.1:$PORT/game.zip"
curl -s -o /dev/null "$URL"  # warms nginx and the page cache

ours_env=(env -u XDG_CONFIG_HOME -u XDG_DATA_HOME -u XDG_CACHE_HOME -u XDG_STATE_HOME
          -u APPDATA -u LOCALAPPDATA HOME="$WORK/home")
"${ours_env[@]}" "$INVOKE" set_library_path "{\"path\":\"$OUT/library\"}" >/dev/null
MANIFEST="{\"manifest\":{\"id\":\"bench-game\",\"name\":\"Bench Game\",\"version\":\"1.0.0\",\
\"executable\":\"game.bin\",\"download\":{\"url\":\"$URL\",\"size\":$SIZE,\"sha256\":\"$SHA\"}}}"

ours=(); reference=(); baseline=()
# time_install <invoke> <rss-file>: one timed install_game into a fresh
# library; appends the process's peak resident set (KiB) to <rss-file>.
time_install() {
  rm -rf "$OUT/library" && mkdir -p "$OUT/library"
  sync
  bench_time /usr/bin/time -a -o "$2" -f %M "${ours_env[@]}" "$1" install_game "$MANIFEST"
  [ -f "$OUT/library/bench-game/data/00/file00000.bin" ] || { echo "install_game left no game" >&2; exit 1; }
}
run_ours() { ours+=("$(time_install "$INVOKE" "$WORK/ours.rss")"); }
run_baseline() { baseline+=("$(time_install "$BASELINE" "$WORK/baseline.rss")"); }
# peak_mib <rss-file>: the largest peak resident set recorded, in MiB.
peak_mib() { sort -n "$1" | tail -1 | awk '{ printf "%.1f", $1 / 1024 }'; }
# run_reference: the pipeline, each tool timed on its own; the pipeline's
# time is their sum. The overlapped bound is the longer of the fetch and the
# hash: one stream of SHA-256 and one server cannot be split, the unpacking
# can, so an install that overlaps all three can reach no less.
stage_curl=(); stage_openssl=(); stage_unzip=()
run_reference() {
  rm -rf "$OUT/reference" && mkdir -p "$OUT/reference"
  sync
  local fetched hashed unpacked
  fetched="$(bench_time curl -s -o "$OUT/reference/game.zip" "$URL")"
  hashed="$(bench_time openssl dgst -sha256 "$OUT/reference/game.zip")"
  unpacked="$(bench_time unzip -q -o "$OUT/reference/game.zip" -d "$OUT/reference/game")"
  stage_curl+=("$fetched"); stage_openssl+=("$hashed"); stage_unzip+=("$unpacked")
  reference+=("$(awk -v a="$fetched" -v b="$hashed" -v c="$unpacked" 'BEGIN { printf "%.3f", a + b + c }')")
}

# timeline_install: one more install_game (untimed) with each printed event
# stamped on arrival; prints the gaps between its stages: the last download
# progress to "verifying", "verifying" to the first extracting progress, and
# the last extracting progress to "complete".
timeline_install() {
  rm -rf "$OUT/library" && mkdir -p "$OUT/library"
  sync
  "${ours_env[@]}" "$INVOKE" install_game "$MANIFEST" 2>/dev/null |
    /usr/bin/python3 -c '
import sys, time
start = time.monotonic()
stamps = {}
for line in sys.stdin:
    at = time.monotonic() - start
    for phase in ("downloading", "verifying", "extracting", "complete"):
        if "\"phase\":\"%s\"" % phase in line:
            first, _ = stamps.get(phase, (at, at))
            stamps[phase] = (first, at)
def gap(a, b, last_of_a=True):
    if a not in stamps or b not in stamps: return "n/a"
    return "%.3f" % (stamps[b][0] - stamps[a][1 if last_of_a else 0])
print("stage gaps (s): last download progress -> verifying %s (target < 0.1), verifying -> first extracting %s, "
      "last extracting -> complete %s" % (gap("downloading", "verifying"),
      gap("verifying", "extracting"), gap("extracting", "complete")))
'
}

order=(run_ours run_reference)
[ -z "$BASELINE" ] || order+=(run_baseline)
for run in $(seq 0 $((RUNS - 1))); do
  for k in $(seq 0 $(( ${#order[@]} - 1 ))); do "${order[$(( (run + k) % ${#order[@]} ))]}"; done
  if [ "$run" -eq 0 ]; then
    diff -r "$OUT/library/bench-game/data" "$OUT/reference/game/data" >/dev/null ||
      { echo "installed trees differ" >&2; exit 1; }
  fi
done

gaps="$(timeline_install)"
# The harness's own start (loading the launcher's libraries) with a command
# that does nothing: a launcher already running pays it once, at its start.
harness=()
for _ in $(seq "$RUNS"); do
  harness+=("$(bench_time "${ours_env[@]}" "$INVOKE" get_library_path)")
done

m_ours=$(median "${ours[@]}"); m_ref=$(median "${reference[@]}")
printf 'package: %d bytes, %d files; target: %s\n' "$SIZE" "$FILES" "$TARGET"
printf 'runs: ours %s | curl+openssl+unzip %s\n' "${ours[*]}" "${reference[*]}"
printf 'median wall time (s): ours %.3f  curl+openssl+unzip %.3f\n' "$m_ours" "$m_ref"
printf 'peak resident set of install_game (largest of the runs): %s MiB\n' "$(peak_mib "$WORK/ours.rss")"
echo "$gaps"
if [ -n "$BASELINE" ]; then
  m_base=$(median "${baseline[@]}")
  printf 'baseline %s: runs %s, median %.3f s, peak resident set %s MiB\n' "$BASELINE" \
    "${baseline[*]}" "$m_base" "$(peak_mib "$WORK/baseline.rss")"
  awk -v o="$m_ours" -v b="$m_base" 'BEGIN { printf "ratio whole install ours/baseline %.3f\n", o / b }'
  awk -v b="$m_base" -v r="$m_ref" 'BEGIN { printf "ratio whole install baseline/curl+openssl+unzip %.3f\n", b / r }'
fi
m_curl=$(median "${stage_curl[@]}"); m_openssl=$(median "${stage_openssl[@]}"); m_unzip=$(median "${stage_unzip[@]}")
bound="$(printf '%s\n' "$m_curl" "$m_openssl" | sort -g | tail -1)"
printf 'pipeline stages (median s): curl %.3f  openssl %.3f  unzip %.3f; overlapped bound (the longer of curl and openssl) %.3f\n' \
  "$m_curl" "$m_openssl" "$m_unzip" "$bound"
awk -v o="$m_ours" -v b="$bound" 'BEGIN { printf "ratio whole install ours/overlapped bound %.3f (target <= 2)\n", o / b }'
m_harness=$(median "${harness[@]}")
awk -v o="$m_ours" -v h="$m_harness" -v r="$m_ref" 'BEGIN { printf "zolvex-invoke start alone %.3f s; ours less it %.3f s, %.3f of the pipeline\n", h, o - h, (o - h) / r }'
awk -v o="$m_ours" -v r="$m_ref" 'BEGIN { printf "ratio whole install ours/curl+openssl+unzip %.3f (target <= 0.25 at 1 GiB, <= 0.30 from 100 MiB up)\n", o / r }'
