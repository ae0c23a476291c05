#!/usr/bin/env bash
# Install pipeline benchmark: a 1 GiB game package of 10,000 files of random
# bytes (deflate entries) served from tmpfs by nginx on
# 127.0.0.1 and fetched once with our downloader. Then, three runs each:
# our hash check (zl-install-bench hash) against `openssl dgst -sha256` on the
# same file, and our extraction (zl-install-bench unpack) against `unzip -q`,
# both into tmpfs. Prints the medians and the ratios.
# Targets: hashing >= 0.95x OpenSSL's throughput; extraction <= 1.0x unzip's time.
#
# Usage: bench/install.sh [build-dir]   (default: build; needs the targets
# zl-install-bench and zl-download-bench). Installs nginx-light and unzip
# with apt-get when they are missing.
set -euo pipefail
# shellcheck source=bench/lib.sh
source "$(dirname "$0")/lib.sh"

BUILD_DIR="${1:-build}"
INSTALL_BIN="$BUILD_DIR/zl-install-bench"
DOWNLOAD_BIN="$BUILD_DIR/zl-download-bench"
FILES=10000
FILE_SIZE=$((1024 * 1024 * 1024 / FILES))
RUNS=3
PORT="${ZL_BENCH_PORT:-18432}"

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

mkdir -p "$WORK/www" "$WORK/nginx"
chmod 755 "$WORK" "$WORK/www"
echo "making the package: $FILES files of $FILE_SIZE bytes" >&2
python3 - "$WORK/www/package.zip" "$FILES" "$FILE_SIZE" <<'PY'
import os, sys, zipfile
path, files, size = sys.argv[1], int(sys.argv[2]), int(sys.argv[3])
with zipfile.ZipFile(path, "w", compression=zipfile.ZIP_DEFLATED, compresslevel=1) as archive:
    for i in range(files):
        archive.writestr("data/%02d/file%05d.bin" % (i % 100, i), os.urandom(size))
PY
chmod 644 "$WORK/www/package.zip"

bench_start_nginx "$PORT" 2 64

PACKAGE="$WORK/package.download"
SIZE="$(stat -c %s "$WORK/www/package.zip")"
"$DOWNLOAD_BIN" "http://127.0.0.1:$PORT/package.zip" "$PACKAGE" "$SIZE"
cmp -s "$PACKAGE" "$WORK/www/package.zip" || { echo "downloaded package differs" >&2; exit 1; }

OURS_SHA="$("$INSTALL_BIN" hash "$PACKAGE")"
OPENSSL_SHA="$(openssl dgst -sha256 -r "$PACKAGE" | cut -d' ' -f1)"
[ "$OURS_SHA" = "$OPENSSL_SHA" ] || { echo "digests differ: $OURS_SHA $OPENSSL_SHA" >&2; exit 1; }

# time_run <command...>: prints the wall seconds of one run.
time_run() {
  local start end
  start="$(date +%s.%N)"
  "$@" >/dev/null
  end="$(date +%s.%N)"
  echo "$end - $start" | bc -l
}

hash_ours=(); hash_openssl=(); unpack_ours=(); unpack_unzip=()
for run in $(seq "$RUNS"); do
  hash_ours+=("$(time_run "$INSTALL_BIN" hash "$PACKAGE")")
  hash_openssl+=("$(time_run openssl dgst -sha256 "$PACKAGE")")
  rm -rf "$WORK/ours" "$WORK/unzip"
  unpack_ours+=("$(time_run "$INSTALL_BIN" unpack "$PACKAGE" "$WORK/ours")")
  unpack_unzip+=("$(time_run unzip -q -o "$PACKAGE" -d "$WORK/unzip")")
  if [ "$run" -eq 1 ]; then
    diff -r "$WORK/ours" "$WORK/unzip" >/dev/null || { echo "unpacked trees differ" >&2; exit 1; }
  fi
  rm -rf "$WORK/ours" "$WORK/unzip"
done

MB=$(echo "$SIZE / 1048576" | bc -l)
h_ours="$(median "${hash_ours[@]}")"; h_ssl="$(median "${hash_openssl[@]}")"
u_ours="$(median "${unpack_ours[@]}")"; u_unzip="$(median "${unpack_unzip[@]}")"
printf 'package: %d bytes, %d files\n' "$SIZE" "$FILES"
printf 'hash    ours %.3f s (%.0f MiB/s)  openssl %.3f s (%.0f MiB/s)  throughput ratio ours/openssl %.3f (target >= 0.95)\n' \
  "$h_ours" "$(echo "$MB / $h_ours" | bc -l)" "$h_ssl" "$(echo "$MB / $h_ssl" | bc -l)" "$(echo "$h_ssl / $h_ours" | bc -l)"
printf 'unpack  ours %.3f s  unzip %.3f s  time ratio ours/unzip %.3f (target <= 1.0)\n' \
  "$u_ours" "$u_unzip" "$(echo "$u_ours / $u_unzip" | bc -l)"
