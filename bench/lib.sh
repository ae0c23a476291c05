# Shared parts of the benchmark scripts: installing the reference tools,
# a tmpfs work folder, nginx on 127.0.0.1 and the median.
# Sourced by bench/*.sh, which set -euo pipefail themselves.

# bench_install_missing <package...>: installs the named Debian packages.
bench_install_missing() {
  [ "$#" -gt 0 ] || return 0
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
  NGINX_PID=""
  trap bench_cleanup EXIT
}

bench_cleanup() {
  if [ -n "$NGINX_PID" ] && kill -0 "$NGINX_PID" 2>/dev/null; then
    kill -QUIT "$NGINX_PID" 2>/dev/null || true
    for _ in $(seq 50); do kill -0 "$NGINX_PID" 2>/dev/null || break; sleep 0.1; done
  fi
  rm -rf "$WORK"
}

# bench_start_nginx <port> <workers> <connections> [extra http directives]:
# serves $WORK/www on 127.0.0.1:<port> and sets NGINX_PID.
bench_start_nginx() {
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

# median <number...>
median() { printf '%s\n' "$@" | sort -g | sed -n "$(( ($# + 1) / 2 ))p"; }
