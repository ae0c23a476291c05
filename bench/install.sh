#!/usr/bin/env bash
# Install pipeline benchmark, in two parts:
# - hashing: our hash check (zl-install-bench hash) against
#   `openssl dgst -sha256` on the same package;
# - extraction: our unpacking (zl-install-bench unpack) against `unzip -q`
#   and the zlib-based `python3 -m zipfile -e`, on a package of
#   incompressible files (random bytes) and one of compressible files
#   (word-like text), into a folder on a real disk (default) or on tmpfs.
# By default two cases: 10,000 files holding 1 GiB of contents, and 100,000
# small files of 1 KiB. The packages are served by nginx from tmpfs and
# fetched once with our downloader. Each round runs the contenders in a
# rotated order, so none always runs first; the disk is synced before each
# timed run. Prints the medians and, last, the ratios, one per line.
# Targets: hashing >= 0.95x OpenSSL's throughput; extraction <= 1.0x unzip's
# time (10,000 files: <= 0.15x; 100,000 small files: <= 0.5x).
#
# Usage: bench/install.sh [--tmpfs] [build-dir]   (default: build; needs the
# targets zl-install-bench and zl-download-bench)
# Environment: ZL_BENCH_FILES and ZL_BENCH_SIZE_MIB (either one set: that one
# case only, defaults 10000 and 1024), ZL_BENCH_RUNS (default 3), ZL_BENCH_DISK (real-disk folder, default
# /var/tmp), ZL_BENCH_BASELINE_UNPACK (another zl-install-bench, e.g. one built
# before a change, whose unpacking joins the same rotation). Installs
# nginx-light, unzip and openssl with apt-get when missing.
set -euo pipefail
# shellcheck source=bench/lib.sh
source "$(dirname "$0")/lib.sh"

bench_package_args "$@"
# The cases: "files bytes-per-file" each.
if [ -n "${ZL_BENCH_FILES:-}${ZL_BENCH_SIZE_MIB:-}" ]; then
  CASES=("$FILES $FILE_SIZE")
else
  CASES=("10000 $(( 1024 * 1024 * 1024 / 10000 ))" "100000 1024")
fi
INSTALL_BIN="$BUILD_DIR/zl-install-bench"
DOWNLOAD_BIN="$BUILD_DIR/zl-download-bench"
PORT="${ZL_BENCH_PORT:-18432}"
PYTHON="$(command -v /usr/bin/python3 || command -v python3)"
BASELINE="${ZL_BENCH_BASELINE_UNPACK:-}"
[ -z "$BASELINE" ] || [ -x "$BASELINE" ] || { echo "missing baseline $BASELINE" >&2; exit 1; }

for bin in "$INSTALL_BIN" "$DOWNLOAD_BIN"; do
  if [ ! -x "$bin" ]; then
    echo "missing $bin: cmake --build $BUILD_DIR --target zl-install-bench zl-download-bench" >&2
    exit 1
  fi
done

need=()
command -v nginx >/dev/null 2>&1 || [ -x /usr/sbin/nginx ] || need+=(nginx-light)
command -v unzip >/dev/null 2>&1 || need+=(unzip)
command -v openssl >/dev/null 2>&1 || need+=(openssl)
bench_install_missing ${need[@]+"${need[@]}"}

bench_workdir zl-install-bench
if [ "$TARGET" = disk ]; then bench_disk_workdir zl-install-bench; OUT="$DISK_WORK"; else OUT="$WORK/out"; fi
mkdir -p "$WORK/www" "$WORK/nginx" "$OUT"
chmod 755 "$WORK" "$WORK/www"
bench_start_nginx "$PORT" 2 64

# timed <array> <command...>: syncs the disk, then appends the wall seconds.
timed() {
  local into="$1"; shift
  sync
  eval "$into+=(\"$(bench_time "$@")\")"
}

hash_round() {
  local order=(hash_a hash_b) k
  hash_a() { timed hash_ours "$INSTALL_BIN" hash "$PACKAGE"; }
  hash_b() { timed hash_openssl openssl dgst -sha256 "$PACKAGE"; }
  for k in 0 1; do "${order[$(( ($1 + k) % 2 ))]}"; done
}

unpack_round() {
  local kind="$1" run="$2" zip="$WORK/$1.download" k
  local order=(ours unzip python)
  [ -z "$BASELINE" ] || order+=(baseline)
  for k in $(seq 0 $(( ${#order[@]} - 1 ))); do
    local who="${order[$(( (run + k) % ${#order[@]} ))]}"
    local dest="$OUT/$who"
    rm -rf "$dest"
    case "$who" in
      ours) timed times "$INSTALL_BIN" unpack "$zip" "$dest" ;;
      unzip) timed times unzip -q -o "$zip" -d "$dest" ;;
      python) timed times "$PYTHON" -m zipfile -e "$zip" "$dest" ;;
      baseline) timed times "$BASELINE" unpack "$zip" "$dest" ;;
    esac
    unpack[$kind.$who]+=" ${times[-1]}"
  done
  if [ "$run" -eq 0 ]; then
    diff -r "$OUT/ours" "$OUT/unzip" >/dev/null || { echo "unpacked trees differ ($kind)" >&2; exit 1; }
  fi
  rm -rf "$OUT/ours" "$OUT/unzip" "$OUT/python" "$OUT/baseline"
}

ratios=()
first_case=1
for case in "${CASES[@]}"; do
  read -r FILES FILE_SIZE <<<"$case"
  for kind in random text; do
    echo "making the $kind package: $FILES files of $FILE_SIZE bytes" >&2
    bench_make_package "$WORK/www/$kind.zip" "$FILES" "$FILE_SIZE" "$kind"
    chmod 644 "$WORK/www/$kind.zip"
    "$DOWNLOAD_BIN" "http://127.0.0.1:$PORT/$kind.zip" "$WORK/$kind.download" "$(stat -c %s "$WORK/www/$kind.zip")"
    cmp -s "$WORK/$kind.download" "$WORK/www/$kind.zip" || { echo "downloaded $kind package differs" >&2; exit 1; }
    rm -f "$WORK/www/$kind.zip"
  done
  PACKAGE="$WORK/random.download"
  if [ "$first_case" -eq 1 ]; then
    OURS_SHA="$("$INSTALL_BIN" hash "$PACKAGE")"
    OPENSSL_SHA="$(openssl dgst -sha256 -r "$PACKAGE" | cut -d' ' -f1)"
    [ "$OURS_SHA" = "$OPENSSL_SHA" ] || { echo "digests differ: $OURS_SHA $OPENSSL_SHA" >&2; exit 1; }
  fi

  hash_ours=(); hash_openssl=()
  unset unpack; declare -A unpack
  times=()
  for run in $(seq 0 $((RUNS - 1))); do
    [ "$first_case" -eq 1 ] && hash_round "$run"
    for kind in random text; do unpack_round "$kind" "$run"; done
  done

  printf 'packages: %d files of %d bytes; extraction target: %s (%s); load %s\n' "$FILES" "$FILE_SIZE" "$TARGET" "$OUT" \
    "$(cut -d' ' -f1-3 /proc/loadavg)"
  if [ "$first_case" -eq 1 ]; then
    MB=$(awk -v s="$(stat -c %s "$PACKAGE")" 'BEGIN { print s / 1048576 }')
    h_ours="$(median "${hash_ours[@]}")"; h_ssl="$(median "${hash_openssl[@]}")"
    printf 'hash    runs ours %s | openssl %s\n' "${hash_ours[*]}" "${hash_openssl[*]}"
    printf 'hash    ours %.3f s (%.0f MiB/s)  openssl %.3f s (%.0f MiB/s)\n' \
      "$h_ours" "$(awk -v m="$MB" -v t="$h_ours" 'BEGIN { print m / t }')" \
      "$h_ssl" "$(awk -v m="$MB" -v t="$h_ssl" 'BEGIN { print m / t }')"
    ratios+=("$(awk -v o="$h_ours" -v s="$h_ssl" 'BEGIN { printf "ratio hash throughput ours/openssl %.3f (target >= 0.95)", s / o }')")
  fi
  for kind in random text; do
    # shellcheck disable=SC2086 # the runs are a list of words
    u_ours=$(median ${unpack[$kind.ours]}); u_unzip=$(median ${unpack[$kind.unzip]}); u_py=$(median ${unpack[$kind.python]})
    printf 'unpack %-6s runs ours%s | unzip%s | python%s\n' "$kind" "${unpack[$kind.ours]}" "${unpack[$kind.unzip]}" "${unpack[$kind.python]}"
    printf 'unpack %-6s ours %.3f s  unzip %.3f s  python zipfile %.3f s\n' "$kind" "$u_ours" "$u_unzip" "$u_py"
    if [ -n "$BASELINE" ]; then
      # shellcheck disable=SC2086
      u_base=$(median ${unpack[$kind.baseline]})
      printf 'unpack %-6s baseline %s: runs%s, median %.3f s\n' "$kind" "$BASELINE" "${unpack[$kind.baseline]}" "$u_base"
      ratios+=("$(awk -v o="$u_ours" -v b="$u_base" -v k="$kind" -v n="$FILES" 'BEGIN { printf "ratio unpack %d files %s ours/baseline %.3f", n, k, o / b }')")
    fi
    ratios+=("$(awk -v o="$u_ours" -v u="$u_unzip" -v k="$kind" -v n="$FILES" 'BEGIN { printf "ratio unpack %d files %s ours/unzip %.3f (target <= 1.0)", n, k, o / u }')")
    ratios+=("$(awk -v o="$u_ours" -v p="$u_py" -v k="$kind" -v n="$FILES" 'BEGIN { printf "ratio unpack %d files %s ours/python-zipfile %.3f", n, k, o / p }')")
  done
  first_case=0
done
printf '%s\n' "${ratios[@]}"
