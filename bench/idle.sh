#!/usr/bin/env bash
# Idle memory, idle CPU and cold start of the launcher against `chromium --app`
# and against the engine's own floor (zl-webkit-floor: a bare WebKitGTK window
# on the same page, same scheme and software rendering), all under one Xvfb.
# Every contender shows the same still screen, the start gate's "Can't reach
# Zolvex": ours has its proxy on a closed local port, so its update check fails
# at once; chromium and the floor get a stand-in for the shell whose update
# check fails the same way (every other command stays on its way, as at our
# start). Nothing on that screen moves but the stage's drift, so the idle CPU
# is what a launcher at rest costs. Each run starts the
# program with a fresh profile (a new HOME and cache, a new --user-data-dir for
# chromium), takes the time from the process start to the first screen grab
# of its window that shows the page's content (zl-first-paint: the same rule
# for all), lets it settle 10 s, then takes the CPU used by every process the
# program started (its process tree plus any process naming the run's folder,
# such as a re-parented crash handler) over one whole cycle of the stage's
# drift (46 s, in which it changes 14 times: a shorter window would catch
# some number of its changes by chance), as % of one core, and their summed
# PSS at its end; then the window is minimised (unmapped, as a window manager
# does) and the CPU is taken again over 20 s, after 5 s to settle (hiding
# releases the window's buffers and the page's layers: seconds of work that
# are the change, not the rest). Rounds
# rotate the order. Prints the medians and, last, the ratios, one per line.
# Targets: idle PSS <= 0.5x chromium's and <= 1.0x the floor's, first paint <=
# 0.7x chromium's and <= 1.0x the floor's; idle CPU <= 2 % of one core,
# minimised <= 0.5 %.
#
# The signed-in screens, when a launcher built against the demo services with
# the automation switch is at hand (ZL_BENCH_DEMO_LAUNCHER, else
# <build-dir>/full-stack/zolvex-launcher): the demo services start on their
# fixed ports, the bench makes a signed-in profile with it (phone sign-in,
# bench/signed-in-profile.mjs), and bench/signed-in-scenes.mjs takes, over
# ZL_BENCH_CPU_S after settling, the CPU of the home at rest (shown and
# minimised), of the home showing the progress of the large game's download
# on its card (the demo services serve it at 3 MiB/s, made large enough to
# last beyond the measuring; cancelled then), and of the stream tools'
# workspace with the demo bridge connected and quiet, then with one live
# event a second, and the PSS on each;
# ZL_BENCH_STREAM_S (default 0: left out) adds the web and main processes'
# PSS growth over that long a stream at ten events a second. Targets: 2 % of
# one core at rest, 0.5 % minimised, 5 % above rest for a feed of one event a
# second, under 10 MiB of growth through the stream. The bare window
# (zl-webkit-floor) is then taken on the same signed-in home: the demo
# launcher's page (ZL_BENCH_DEMO_PAGE, else the page beside the demo launcher)
# with the page's own stored sign-in and a stand-in shell, shown and
# minimised, with its PSS, and likewise on the stream tools' workspace, to
# which that stand-in opens the page once the home shows (as a press on the
# sidebar does) and, once the workspace's feed is connected, names it in the
# page's title, which the bare window shows as its window's: a run whose
# window does not say so gives no figures. Last, the cold start to the
# signed-in home, median over ZL_BENCH_RUNS starts of each on fresh folders
# with an empty cache: ours, the demo launcher on a copy of the signed-in
# profile, and the bare window on that signed-in page. Both clocks run from
# the process start to the first grab of its window like a picture of the
# same program's settled home, taken once before, IDLE_S after its first
# paint (zl-first-paint with ZL_FIRST_PAINT_LIKE: 97 % of the pixels within
# 24 levels of it): the home's content drawn, whatever screen (ours' start
# gate, a loading state) comes first. Target: ours <= 1.1x the bare window.
# The demo services take their
# fixed loopback ports (21211 among them): run it where nothing else holds them,
# for example in a network namespace of its own.
#
# Usage: bench/idle.sh [build-dir]   (default: build; needs zolvex-launcher,
#        zl-first-paint, zl-webkit-floor and the built page in
#        <build-dir>/ui-build/dist)
# Environment: ZL_BENCH_RUNS (default 3); ZL_BENCH_IDLE_S (default 10, the
#   time to settle after the first paint); ZL_BENCH_CPU_S (default 46, the
#   time the idle CPU is taken over); ZL_BENCH_PAINT_TIMEOUT_S (default 30);
#   ZL_BENCH_DEMO_LAUNCHER, ZL_BENCH_STREAM_S (the signed-in screens, above);
#   ZL_BENCH_PICTURES=<folder> keeps there a grab (PPM) of each contender's
#   window at the end of its shown CPU and the pictures of the settled homes;
#   ZL_BENCH_VARIANT="NAME=VALUE ..." adds a third contender: ours with those
#   environment settings (for example ZOLVEX_WEBVIEW_ACCELERATION=default).
# Runs itself under xvfb-run when DISPLAY is unset. Installs nginx-light and
# chromium with apt-get when they are missing.
set -euo pipefail
# shellcheck source=bench/lib.sh
source "$(dirname "$0")/lib.sh"
# shellcheck source=bench/signed-in-floor.sh
source "$(dirname "$0")/signed-in-floor.sh"

if [ -z "${DISPLAY:-}" ]; then
  exec xvfb-run -a -s "-screen 0 1280x800x24" "$0" "$@"
fi

BUILD_DIR="$(cd "${1:-build}" && pwd)"
LAUNCHER="$BUILD_DIR/zolvex-launcher"
PROBE="$BUILD_DIR/zl-first-paint"
FLOOR="$BUILD_DIR/zl-webkit-floor"
PAGE="$BUILD_DIR/ui-build/dist"
RUNS="${ZL_BENCH_RUNS:-3}"
IDLE_S="${ZL_BENCH_IDLE_S:-10}"
PAINT_TIMEOUT_S="${ZL_BENCH_PAINT_TIMEOUT_S:-30}"
PORT="${ZL_BENCH_PORT:-18433}"
VARIANT="${ZL_BENCH_VARIANT:-}"
CPU_S="${ZL_BENCH_CPU_S:-46}"  # the idle CPU is taken over this time after settling
SETTLE_S=5  # after minimising, before the CPU is taken again
MIN_CPU_S=20  # long, as one clock tick is already 1/20 % of it
DOWNLOAD_KIB=3072  # the demo services' rate limit for the large game
# The large game lasts its install's start, the settling and the measuring, and half a minute more.
LARGE_MIB=$(( (IDLE_S + CPU_S + 30) * DOWNLOAD_KIB / 1024 ))
PICTURES="${ZL_BENCH_PICTURES:-}"

for bin in "$LAUNCHER" "$PROBE" "$FLOOR"; do
  [ -x "$bin" ] || { echo "missing $bin: cmake --build ${1:-build} --target $(basename "$bin")" >&2; exit 1; }
done
[ -f "$PAGE/index.html" ] || { echo "missing the built page $PAGE/index.html" >&2; exit 1; }

need=()
command -v nginx >/dev/null 2>&1 || [ -x /usr/sbin/nginx ] || need+=(nginx-light)
command -v chromium >/dev/null 2>&1 || need+=(chromium)
command -v xdotool >/dev/null 2>&1 || need+=(xdotool)
bench_install_missing ${need[@]+"${need[@]}"}

bench_workdir zl-idle-bench
mkdir -p "$WORK/www"
cp -r "$PAGE/." "$WORK/www/"
# The stand-in for the shell, loaded before the page's own scripts.
cat > "$WORK/www/zl-bench-shell.js" <<'JS'
window.__ZOLVEX_IPC__ = {
  invoke: (command) => command === 'plugin:updater|check'
    ? Promise.reject('Could not connect to server')
    : new Promise(() => {}),
  listen: () => () => {},
};
JS
sed -i 's|<head>|<head><script src="/zl-bench-shell.js"></script>|' "$WORK/www/index.html"
grep -q zl-bench-shell "$WORK/www/index.html" || { echo "cannot add the shell stand-in to index.html" >&2; exit 1; }
chmod -R a+rX "$WORK"
bench_start_nginx "$PORT" 1 64 "include /etc/nginx/mime.types;"
URL="http://127.0.0.1:$PORT/index.html"

# run_pids <root-pid> <folder>: the root, its descendants and every process
# whose command line names <folder>.
run_pids() {
  ps -e -o pid=,ppid=,args= | awk -v root="$1" -v folder="$2" '
    { pid[NR] = $1; ppid[NR] = $2; named[$1] = index($0, folder) > 0 }
    END {
      keep[root] = 1
      do { grew = 0
        for (i = 1; i <= NR; i++) if (!(pid[i] in keep) && (ppid[i] in keep || named[pid[i]])) { keep[pid[i]] = 1; grew = 1 }
      } while (grew)
      for (p in keep) print p
    }'
}

# proc_sum <file> <awk program> <pid...>: the sum over the processes of what
# the program prints from /proc/<pid>/<file> (a process that has ended counts
# nothing).
proc_sum() {
  local file="$1" program="$2" total=0 p value
  shift 2
  for p in "$@"; do
    value="$(awk "$program" "/proc/$p/$file" 2>/dev/null || true)"
    total=$((total + ${value:-0}))
  done
  echo "$total"
}

# cpu_ticks <pid...>: the summed user and system CPU time, in clock ticks.
cpu_ticks() { proc_sum stat '{ print $14 + $15 }' "$@"; }

# pss_mib <pid...>: the summed PSS.
pss_mib() {
  awk -v k="$(proc_sum smaps_rollup '/^Pss:/ { print $2 }' "$@")" 'BEGIN { printf "%.1f", k / 1024 }'
}

stop_run() {
  local pids p
  mapfile -t pids < <(run_pids "$1" "$2")
  for p in "${pids[@]}"; do kill -TERM "$p" 2>/dev/null || true; done
  for _ in $(seq 50); do
    local alive=0
    for p in "${pids[@]}"; do kill -0 "$p" 2>/dev/null && alive=1; done
    [ "$alive" -eq 0 ] && break
    sleep 0.1
  done
  for p in "${pids[@]}"; do kill -KILL "$p" 2>/dev/null || true; done
  wait "$1" 2>/dev/null || true
}

# sleep_until_ns <CLOCK_REALTIME ns>
sleep_until_ns() {
  local left=$(( $1 - $(date +%s%N) ))
  [ "$left" -gt 0 ] && sleep "$(awk -v n="$left" 'BEGIN { printf "%.3f", n / 1e9 }')"
  return 0
}

# cpu_percent <ticks-before> <ticks-after> <seconds>: % of one core.
cpu_percent() {
  awk -v a="$1" -v b="$2" -v hz="$(getconf CLK_TCK)" -v s="$3" 'BEGIN { printf "%.1f", (b - a) * 100 / hz / s }'
}

# minimise <pid>: unmaps every viewable top-level window of the process, as a
# window manager does when it minimises one (GTK then sees itself iconified).
minimise() {
  local window
  for window in $(xdotool search --onlyvisible --pid "$1" 2>/dev/null); do
    xdotool windowunmap "$window" 2>/dev/null || true
  done
}

# measure <name> <command...>: one cold start; appends to paint_<name>,
# pss_<name>, cpu_<name> and min_<name>.
RUN_NO=0
measure() {
  local name="$1"; shift
  RUN_NO=$((RUN_NO + 1))
  local run="$WORK/run$RUN_NO-$name"
  mkdir -p "$run/home" "$run/runtime" "$run/profile"
  chmod 700 "$run/runtime"
  local start pid paint
  start="$(date +%s%N)"
  env -u XDG_CONFIG_HOME -u XDG_DATA_HOME -u XDG_CACHE_HOME -u XDG_STATE_HOME -u APPDATA -u LOCALAPPDATA \
    HOME="$run/home" XDG_RUNTIME_DIR="$run/runtime" RUN_FOLDER="$run" "$@" >"$run/out.log" 2>&1 &
  pid=$!
  paint="$("$PROBE" "$pid" "$start" "$PAINT_TIMEOUT_S")" || { echo "$name: no first paint; its output:" >&2; tail -20 "$run/out.log" >&2; stop_run "$pid" "$run"; exit 1; }
  # Settled for IDLE_S seconds with the first screen shown, then at rest for CPU_S.
  local pids ticks_from
  sleep_until_ns $((start + (paint + IDLE_S * 1000) * 1000000))
  mapfile -t pids < <(run_pids "$pid" "$run")
  ticks_from="$(cpu_ticks "${pids[@]}")"
  sleep "$CPU_S"
  mapfile -t pids < <(run_pids "$pid" "$run")
  local pss cpu minimised
  pss="$(pss_mib "${pids[@]}")"
  cpu="$(cpu_percent "$ticks_from" "$(cpu_ticks "${pids[@]}")" "$CPU_S")"
  # With MEASURE_TITLE set, TITLE_SEEN says whether a window of the program carries that title.
  TITLE_SEEN=""
  if [ -n "${MEASURE_TITLE:-}" ] && xdotool search --all --pid "$pid" --name "$MEASURE_TITLE" >/dev/null 2>&1; then
    TITLE_SEEN=1
  fi
  [ -z "$PICTURES" ] || "$PROBE" --grab "$pid" "$PICTURES/run$RUN_NO-$name.ppm" || true
  minimise "$pid"
  sleep "$SETTLE_S"
  mapfile -t pids < <(run_pids "$pid" "$run")
  ticks_from="$(cpu_ticks "${pids[@]}")"
  sleep "$MIN_CPU_S"
  minimised="$(cpu_percent "$ticks_from" "$(cpu_ticks "${pids[@]}")" "$MIN_CPU_S")"
  stop_run "$pid" "$run"
  eval "paint_$name+=(\"$paint\"); pss_$name+=(\"$pss\"); cpu_$name+=(\"$cpu\"); min_$name+=(\"$minimised\")"
  printf '%-8s first paint %5s ms  idle PSS %7s MiB  idle CPU %5s %%  minimised %5s %% (%d processes; load %s)\n' \
    "$name" "$paint" "$pss" "$cpu" "$minimised" "${#pids[@]}" "$(cut -d' ' -f1 /proc/loadavg)" >&2
}

# signed_in_scenes <launcher>: the demo services on their fixed ports, a fresh
# signed-in profile, then the figures of bench/signed-in-scenes.mjs, one per line.
signed_in_scenes() {
  local run="$WORK/signed-in" repo services status=0
  repo="$(cd "$(dirname "$0")/.." && pwd)"
  mkdir -p "$run/home" "$run/config" "$run/data" "$run/cache" "$run/state" "$run/runtime" "$run/games"
  chmod 700 "$run/runtime"
  node "$repo/tools/demo-services/main.mjs" --games "$run/games" --large-mib "$LARGE_MIB" --rate-kib "$DOWNLOAD_KIB" \
    >"$run/services.log" 2>&1 &
  services=$!
  for _ in $(seq 300); do grep -q '^Ready\.' "$run/services.log" && break; kill -0 "$services" 2>/dev/null || break; sleep 0.1; done
  grep -q '^Ready\.' "$run/services.log" || { cat "$run/services.log" >&2; kill "$services" 2>/dev/null; return 1; }
  local control
  control="$(awk '$1 == "control" { print $2 }' "$run/services.log")"
  local profile=(env -u APPDATA -u LOCALAPPDATA HOME="$run/home" XDG_CONFIG_HOME="$run/config" XDG_DATA_HOME="$run/data"
    XDG_CACHE_HOME="$run/cache" XDG_STATE_HOME="$run/state" XDG_RUNTIME_DIR="$run/runtime" GIO_USE_NETWORK_MONITOR=base)
  "${profile[@]}" node "$repo/bench/signed-in-profile.mjs" "$1" >&2 &&
    "${profile[@]}" ZL_BENCH_IDLE_S="$IDLE_S" ZL_BENCH_CPU_S="$CPU_S" \
      node "$repo/bench/signed-in-scenes.mjs" "$1" "$control" || status=$?
  if [ "$status" -eq 0 ] && [ -f "$DEMO_PAGE/index.html" ]; then
    # Each in a subshell of its own: a floor that never paints leaves ours' figures.
    (floor_signed_in_home) || echo "the bare window on the signed-in home could not be measured" >&2
    (floor_signed_in_workspace) || echo "the bare window on the stream tools' workspace could not be measured" >&2
    (cold_signed_in_home "$run") || echo "the cold start to the signed-in home could not be measured" >&2
  fi
  kill "$services" 2>/dev/null || true
  wait "$services" 2>/dev/null || true
  return "$status"
}

# A proxy nobody listens on: every request of ours that would leave the machine
# fails at once, as the stand-in's update check does.
OFFLINE=(https_proxy=http://127.0.0.1:9 http_proxy=http://127.0.0.1:9 no_proxy=)
run_ours() { measure ours env "${OFFLINE[@]}" "$LAUNCHER"; }
run_chromium() {
  measure chromium sh -c 'exec chromium --no-sandbox --user-data-dir="$RUN_FOLDER/profile" --no-first-run \
    --no-default-browser-check --window-size=1180,780 --app="$0"' "$URL"
}
run_floor() { measure floor "$FLOOR" "$WORK/www"; }
run_variant() {
  # shellcheck disable=SC2086 # the variant is a list of NAME=VALUE words
  measure variant env "${OFFLINE[@]}" $VARIANT "$LAUNCHER"
}

for who in ours chromium floor variant; do
  declare -a "paint_$who=()" "pss_$who=()" "cpu_$who=()" "min_$who=()"
done
order=(run_ours run_chromium run_floor)
[ -n "$VARIANT" ] && order+=(run_variant)
n=${#order[@]}
for run in $(seq "$RUNS"); do
  for k in $(seq 0 $((n - 1))); do
    "${order[$(( (run - 1 + k) % n ))]}"
  done
done

p_ours=$(median "${paint_ours[@]}"); m_ours=$(median "${pss_ours[@]}")
p_chr=$(median "${paint_chromium[@]}"); m_chr=$(median "${pss_chromium[@]}")
p_flo=$(median "${paint_floor[@]}"); m_flo=$(median "${pss_floor[@]}")
# runs_of <name> / medians_of <name>: one contender's runs, or its medians.
runs_of() {
  local -n p="paint_$1" m="pss_$1" c="cpu_$1" z="min_$1"
  printf 'runs %-8s first paint ms %s | idle PSS MiB %s | idle CPU %% %s | minimised CPU %% %s\n' "$1" \
    "${p[*]}" "${m[*]}" "${c[*]}" "${z[*]}"
}
medians_of() {
  local -n p="paint_$1" m="pss_$1" c="cpu_$1" z="min_$1"
  printf 'median %-8s first paint %s ms, idle PSS %s MiB, idle CPU %s %%, minimised CPU %s %%\n' "$1" \
    "$(median "${p[@]}")" "$(median "${m[@]}")" "$(median "${c[@]}")" "$(median "${z[@]}")"
}
for who in ours chromium floor; do runs_of "$who"; done
if [ -n "$VARIANT" ]; then
  p_var=$(median "${paint_variant[@]}"); m_var=$(median "${pss_variant[@]}")
  printf 'variant (%s): first paint %s ms, idle PSS %s MiB (runs %s / %s)\n' "$VARIANT" "$p_var" "$m_var" \
    "${paint_variant[*]}" "${pss_variant[*]}"
  awk -v a="$p_var" -v b="$p_chr" -v c="$m_var" -v d="$m_chr" \
    'BEGIN { printf "variant/chromium: first paint %.3f  idle PSS %.3f\n", a / b, c / d }'
fi
for who in ours chromium floor; do medians_of "$who"; done

# The signed-in screens of ours (above).
DEMO_LAUNCHER="${ZL_BENCH_DEMO_LAUNCHER:-$BUILD_DIR/full-stack/zolvex-launcher}"
DEMO_PAGE="${ZL_BENCH_DEMO_PAGE:-$(dirname "$DEMO_LAUNCHER")/page}"
declare -a cpu_floorhome=() min_floorhome=() pss_floorhome=() paint_floorhome=()
declare -a cpu_floorworkspace=() min_floorworkspace=() pss_floorworkspace=()
scenes=""
if [ -x "$DEMO_LAUNCHER" ]; then
  scenes="$(signed_in_scenes "$DEMO_LAUNCHER")" || { echo "the signed-in screens could not be measured" >&2; scenes=""; }
else
  echo "no demo launcher with the automation switch at $DEMO_LAUNCHER: the signed-in screens are left out" >&2
fi
figure() { awk -v k="$1" '$1 == k { print $2 }' <<<"$scenes"; }
# floor_figures <screen> <figure prefix> <line when missing>: the bare window's figures on a
# signed-in screen and its PSS ratio against ours.
floor_figures() {
  if [ -n "$(figure "floor_$2_pss")" ]; then
    printf '%s: idle CPU floor %s %%, minimised %s %%, PSS %s MiB\n' "$1" \
      "$(figure "floor_$2_cpu")" "$(figure "floor_$2_minimised_cpu")" "$(figure "floor_$2_pss")"
    awk -v o="$(figure "$2_pss")" -v f="$(figure "floor_$2_pss")" -v s="$1" \
      'BEGIN { printf "ratio %s PSS ours/floor %.3f (target <= 1.0)\n", s, o / f }'
  else
    echo "$3"
  fi
}
printf 'load at the end %s\n' "$(cut -d' ' -f1-3 /proc/loadavg)"
if [ -n "$scenes" ]; then
  printf 'signed-in home: idle CPU ours %s %% (target <= 2), minimised %s %% (target <= 0.5), PSS %s MiB\n' \
    "$(figure home_cpu)" "$(figure home_minimised_cpu)" "$(figure home_pss)"
  floor_figures "signed-in home" home "signed-in home: no floor figures (no demo page at $DEMO_PAGE)"
  if [ -n "$(figure download_cpu)" ]; then
    printf 'download progress on the home: %s %% (target <= 5 above rest: rest %s %%)\n' \
      "$(figure download_cpu)" "$(figure home_cpu)"
  else
    echo "download progress on the home: not measured"
  fi
  printf 'stream tools workspace: idle CPU ours %s %% (target <= 2), PSS %s MiB; one live event a second %s %% (target <= 5 above rest)\n' \
    "$(figure workspace_cpu)" "$(figure workspace_pss)" "$(figure feed_cpu)"
  floor_figures "stream tools workspace" workspace "stream tools workspace: no floor figures"
  if [ -n "$(figure cold_home_floor)" ]; then
    awk -v o="$(figure cold_home_ours)" -v f="$(figure cold_home_floor)" \
      'BEGIN { printf "cold start to the signed-in home: ours %d ms, bare window %d ms, ratio %.3f (target <= 1.1)\n", o, f, o / f }'
  else
    echo "cold start to the signed-in home: not measured"
  fi
  if [ -n "$(figure stream_pss_start)" ]; then
    awk -v a="$(figure stream_pss_start)" -v b="$(figure stream_pss_end)" -v s="${ZL_BENCH_STREAM_S}" \
      'BEGIN { printf "long stream (%d s at 10 events a second): PSS %.1f -> %.1f MiB, growth %.1f MiB (target < 10)\n", s, a, b, b - a }'
  fi
fi
awk -v o="$m_ours" -v c="$m_chr" 'BEGIN { printf "ratio idle PSS ours/chromium %.3f (target <= 0.5)\n", o / c }'
awk -v o="$m_ours" -v f="$m_flo" 'BEGIN { printf "ratio idle PSS ours/floor %.3f (target <= 1.0)\n", o / f }'
awk -v o="$p_ours" -v c="$p_chr" 'BEGIN { printf "ratio first paint ours/chromium %.3f (target <= 0.7)\n", o / c }'
awk -v o="$p_ours" -v f="$p_flo" 'BEGIN { printf "ratio first paint ours/floor %.3f (target <= 1.0)\n", o / f }'
printf 'idle CPU ours %s %% (target <= 2), minimised %s %% (target <= 0.5)\n' "$(median "${cpu_ours[@]}")" \
  "$(median "${min_ours[@]}")"
