# Shared parts of the benchmark scripts: installing the reference tools,
# a tmpfs work folder and a real-disk one, nginx on 127.0.0.1, test packages,
# wall-clock timing and the median.
# Sourced by bench/*.sh, which set -euo pipefail themselves.

# bench_install_missing <package...>: installs the named Debian packages;
# with ZL_BENCH_NO_INSTALL=1 only names them (the scripts then do without:
# bench/range_server.py in place of nginx, no aria2c column).
bench_install_missing() {
  [ "$#" -gt 0 ] || return 0
  if [ "${ZL_BENCH_NO_INSTALL:-}" = 1 ]; then
    echo "not installing (ZL_BENCH_NO_INSTALL=1): $*" >&2
    return 0
  fi
  local sudo=""
  if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
  export DEBIAN_FRONTEND=noninteractive
  $sudo apt-get update -q
  $sudo apt-get install -y -q --no-install-recommends "$@"
}

# bench_workdir <name>: makes the tmpfs work folder $WORK, removed (and nginx
# stopped) when the script exits.
bench_workdir() {
  WORK="$(mktemp -d "/dev/shm/$1.XXXXXX")"
  DISK_WORK=""
  NGINX_PID=""
  trap bench_cleanup EXIT
}

# bench_disk_workdir <name>: makes $DISK_WORK, a folder on a real disk
# ($ZL_BENCH_DISK, default /var/tmp), removed when the script exits. Call
# after bench_workdir.
bench_disk_workdir() {
  DISK_WORK="$(mktemp -d "${ZL_BENCH_DISK:-/var/tmp}/$1.XXXXXX")"
}

bench_cleanup() {
  if [ -n "$NGINX_PID" ] && kill -0 "$NGINX_PID" 2>/dev/null; then
    # nginx stops gracefully on QUIT; a background python ignores it.
    if [ -n "${RANGE_SERVER:-}" ]; then kill -TERM "$NGINX_PID" 2>/dev/null || true; fi
    kill -QUIT "$NGINX_PID" 2>/dev/null || true
    for _ in $(seq 50); do kill -0 "$NGINX_PID" 2>/dev/null || break; sleep 0.1; done
  fi
  rm -rf "$WORK"
  if [ -n "${DISK_WORK:-}" ]; then rm -rf "$DISK_WORK"; fi
}

# bench_has_nginx: true when nginx is installed.
bench_has_nginx() { command -v nginx >/dev/null 2>&1 || [ -x /usr/sbin/nginx ]; }

# bench_start_nginx <port> <workers> <connections> [extra http directives]:
# serves $WORK/www on 127.0.0.1:<port> and sets NGINX_PID; without nginx,
# bench/range_server.py serves it (see bench_start_range_server).
bench_start_nginx() {
  if ! bench_has_nginx; then bench_start_range_server "$1"; return; fi
  local nginx
  nginx="$(command -v nginx || echo /usr/sbin/nginx)"
  mkdir -p "$WORK/nginx"
  cat > "$WORK/nginx/nginx.conf" <<CONF
worker_processes $2;
pid $WORK/nginx/nginx.pid;
error_log $WORK/nginx/error.log warn;
events { worker_connections $3; }
http {
  access_log off;
  sendfile on;
  ${4:-}
  client_body_temp_path $WORK/nginx;
  proxy_temp_path $WORK/nginx;
  fastcgi_temp_path $WORK/nginx;
  uwsgi_temp_path $WORK/nginx;
  scgi_temp_path $WORK/nginx;
  server {
    listen 127.0.0.1:$1;
    root $WORK/www;
  }
}
CONF
  "$nginx" -p "$WORK/nginx" -c "$WORK/nginx/nginx.conf"
  for _ in $(seq 50); do [ -s "$WORK/nginx/nginx.pid" ] && break; sleep 0.1; done
  NGINX_PID="$(cat "$WORK/nginx/nginx.pid")"
}

# bench_start_range_server <port> [range_server.py options]: serves
# $WORK/www on 127.0.0.1:<port> with bench/range_server.py and sets
# NGINX_PID (stopped by bench_cleanup like nginx).
bench_start_range_server() {
  local port="$1"
  shift
  rm -f "$WORK/range_server.pid"
  echo "serving with bench/range_server.py on port $port" >&2
  /usr/bin/python3 "$(dirname "${BASH_SOURCE[0]}")/range_server.py" "$port" "$WORK/www" "$@" &
  NGINX_PID=$!
  RANGE_SERVER=1
  for _ in $(seq 100); do
    curl -s -o /dev/null "http://127.0.0.1:$port/" && break
    sleep 0.05
  done
}

# median <number...>
median() { printf '%s\n' "$@" | sort -g | sed -n "$(( ($# + 1) / 2 ))p"; }

# bench_time <command...>: prints the wall seconds of one run (output discarded).
bench_time() {
  local start end
  start="$(date +%s.%N)"
  "$@" >/dev/null 2>&1
  end="$(date +%s.%N)"
  awk -v a="$start" -v b="$end" 'BEGIN { printf "%.3f", b - a }'
}

# bench_make_package <zip> <files> <file-bytes> <random|text>: a game package
# of deflate entries in data/NN/fileNNNNN.bin, either random bytes
# (incompressible, deflate level 1) or word-like text (about 3:1, level 6).
bench_make_package() {
  /usr/bin/python3 - "$@" <<'PY'
import os, random, sys, zipfile
path, files, size, kind = sys.argv[1], int(sys.argv[2]), int(sys.argv[3]), sys.argv[4]
level = 1 if kind == "random" else 6
if kind == "text":
    rng = random.Random(7)
    words = ["".join(rng.choice("abcdefghijklmnopqrstuvwxyz") for _ in range(rng.randint(2, 9)))
             for _ in range(4000)]
    text = " ".join(rng.choice(words) for _ in range(2 * 1024 * 1024 // 5)).encode()
with zipfile.ZipFile(path, "w", compression=zipfile.ZIP_DEFLATED, compresslevel=level) as archive:
    for i in range(files):
        if kind == "random":
            data = os.urandom(size)
        else:
            start = (i * 7919) % (len(text) - size)
            data = text[start:start + size]
        archive.writestr("data/%02d/file%05d.bin" % (i % 100, i), data)
PY
}

# bench_package_args [--tmpfs] [build-dir]: the arguments and settings of the
# package benchmarks. Sets TARGET (disk, or tmpfs with --tmpfs), BUILD_DIR
# (default build), FILES (ZL_BENCH_FILES, default 10000), FILE_SIZE (from
# ZL_BENCH_SIZE_MIB, default 1024 MiB in all) and RUNS (ZL_BENCH_RUNS, default 3).
bench_package_args() {
  TARGET=disk
  if [ "${1:-}" = "--tmpfs" ]; then TARGET=tmpfs; shift; fi
  BUILD_DIR="${1:-build}"
  FILES="${ZL_BENCH_FILES:-10000}"
  FILE_SIZE=$(( ${ZL_BENCH_SIZE_MIB:-1024} * 1024 * 1024 / FILES ))
  RUNS="${ZL_BENCH_RUNS:-3}"
}
