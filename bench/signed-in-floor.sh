# The bare window (zl-webkit-floor) on the signed-in screens, and the cold
# start to the signed-in home of ours beside it, for bench/idle.sh, which
# sources this file and runs these while the demo services run. They use its
# measure, stop_run, $WORK, $FLOOR, $PROBE, $DEMO_PAGE, $DEMO_LAUNCHER, $RUNS,
# $IDLE_S, $PAINT_TIMEOUT_S and $PICTURES, and the figures measure appends.
# shellcheck shell=bash disable=SC2154

# signed_in_page <folder>: the demo launcher's page (its hosts are the demo
# services') in <folder> with a stand-in for the shell that answers as a
# shell of a machine without games running whose event bridge (the demo
# services') is up: the LIVE status read from the bridge as ours reads it,
# the version ours reports, every other command null, the update check
# finding nothing; and the page's own stored sign-in, accepted terms and
# finished onboarding, so the page opens on the home as ours does on the
# signed-in profile.
signed_in_page() {
  local www="$1" version
  version="$(sed -n 's/.*kVersion = "\([^"]*\)".*/\1/p' "$(dirname "${BASH_SOURCE[0]}")/../src/config/app_config.hpp")"
  mkdir -p "$www"
  cp -r "$DEMO_PAGE/." "$www/"
  sed "s|@VERSION@|$version|" > "$www/zl-bench-shell.js" <<'JS'
// The demo services' event bridge runs: the shell's bridge commands find it, as ours do.
const answers = {
  'plugin:app|version': '@VERSION@',
  get_autostart: true, machine_fingerprint: null, running_game_ids: [],
  ensure_event_bridge_running: 'Event Bridge already reachable on port 21211',
  wait_for_event_bridge: true, event_bridge_status: true,
};
// The LIVE status is the bridge's /status document, as the shell reads it.
const liveStatus = () => fetch('http://127.0.0.1:21211/status', { cache: 'no-store' })
  .then((answer) => (answer.ok ? answer.json() : Promise.reject(new Error('not answering'))))
  .catch(() => Promise.reject('LIVE services are not answering.'));
window.__ZOLVEX_IPC__ = {
  invoke: (command) => (command === 'live_status' ? liveStatus() : Promise.resolve(answers[command] ?? null)),
  listen: () => () => {},
};
const stored = {
  'zolvex.legal.accepted.v1': '2026-08-16',
  'zolvex.onboarded.v1': '1',
  'zolvex.session.v1': JSON.stringify({
    method: 'email', tier: 'none', displayName: 'bench', email: 'bench@example.com', avatarUrl: null,
    sessionToken: 'demo-bench-session', emailVerified: true, signedInAt: '2026-01-05T09:00:00.000Z',
    tiktokUsername: null, tiktokNickname: null, tiktokAvatarUrl: null,
  }),
};
for (const [key, value] of Object.entries(stored)) localStorage.setItem(key, value);
JS
  sed -i 's|<head>|<head><script src="/zl-bench-shell.js"></script>|' "$www/index.html"
  grep -q zl-bench-shell "$www/index.html" || { echo "cannot add the shell stand-in to the demo page" >&2; return 1; }
}

# floor_signed_in_home: the bare window on the signed-in home. Prints
# floor_home_cpu, floor_home_minimised_cpu and floor_home_pss lines.
floor_signed_in_home() {
  local www="$WORK/www-signed-in"
  signed_in_page "$www" || return 1
  # The network state as ours is given it (a namespace with loopback only reads offline).
  measure floorhome env GIO_USE_NETWORK_MONITOR=base "$FLOOR" "$www" >&2
  printf 'floor_home_cpu %s\nfloor_home_minimised_cpu %s\nfloor_home_pss %s\n' \
    "${cpu_floorhome[-1]}" "${min_floorhome[-1]}" "${pss_floorhome[-1]}"
}

# floor_signed_in_workspace: the bare window on the stream tools' workspace
# with the demo bridge connected and quiet: the signed-in page whose stand-in
# opens the stream tools once the home shows, by a press on the sidebar's
# entry as a user would, and once the workspace's feed is connected sets the
# page's title, which the bare window shows as its window's. Prints
# floor_workspace_cpu, floor_workspace_minimised_cpu and floor_workspace_pss
# lines, or fails when the window never said so.
WORKSPACE_TITLE="zl-bench: workspace connected"
floor_signed_in_workspace() {
  local www="$WORK/www-workspace"
  signed_in_page "$www" || return 1
  sed "s|@TITLE@|$WORKSPACE_TITLE|" >> "$www/zl-bench-shell.js" <<'JS'
{
  let pressed = false;
  const opening = setInterval(() => {
    const tools = document.querySelector('[data-nav="tools"]');
    if (!pressed && tools && document.body.innerText.includes('Ready when you are')) {
      tools.click();
      pressed = true;
    }
    if (document.querySelector('[data-feed-connected="1"]')) {
      document.title = '@TITLE@';
      clearInterval(opening);
    }
  }, 250);
}
JS
  MEASURE_TITLE="$WORKSPACE_TITLE" measure floorworkspace env GIO_USE_NETWORK_MONITOR=base "$FLOOR" "$www" >&2
  [ -n "$TITLE_SEEN" ] || { echo "the bare window's page did not reach a connected workspace" >&2; return 1; }
  printf 'floor_workspace_cpu %s\nfloor_workspace_minimised_cpu %s\nfloor_workspace_pss %s\n' \
    "${cpu_floorworkspace[-1]}" "${min_floorworkspace[-1]}" "${pss_floorworkspace[-1]}"
}

# home_start <ours|floor>: starts ours (the demo launcher on a copy of the
# signed-in profile $SIGNED_IN, its cache left out) or the bare window (on
# the signed-in page of floor_signed_in_home), each on fresh folders and an
# empty cache, with the network state ours is given; sets RUN, START and PID.
# The caller removes RUN once the run has ended.
home_start() {
  RUN_NO=$((RUN_NO + 1))
  RUN="$WORK/run$RUN_NO-home-$1"
  mkdir -p "$RUN/runtime" "$RUN/cache"
  chmod 700 "$RUN/runtime"
  local command=("$FLOOR" "$WORK/www-signed-in")
  if [ "$1" = ours ]; then
    cp -a "$SIGNED_IN/home" "$SIGNED_IN/config" "$SIGNED_IN/data" "$SIGNED_IN/state" "$RUN/"
    command=("$DEMO_LAUNCHER")
  else
    mkdir -p "$RUN/home" "$RUN/config" "$RUN/data" "$RUN/state"
  fi
  START="$(date +%s%N)"
  env -u APPDATA -u LOCALAPPDATA HOME="$RUN/home" XDG_CONFIG_HOME="$RUN/config" XDG_DATA_HOME="$RUN/data" \
    XDG_CACHE_HOME="$RUN/cache" XDG_STATE_HOME="$RUN/state" XDG_RUNTIME_DIR="$RUN/runtime" \
    GIO_USE_NETWORK_MONITOR=base "${command[@]}" >"$RUN/out.log" 2>&1 &
  PID=$!
}

# home_picture <ours|floor>: one start, IDLE_S after its first paint a
# picture of its settled home in $WORK/home-<who>.ppm.
home_picture() {
  home_start "$1"
  if ! "$PROBE" "$PID" "$START" "$PAINT_TIMEOUT_S" >/dev/null; then
    echo "$1: no first paint on the signed-in home; its output:" >&2
    tail -20 "$RUN/out.log" >&2
    stop_run "$PID" "$RUN"
    rm -rf "$RUN"
    return 1
  fi
  sleep "$IDLE_S"
  local status=0
  "$PROBE" --grab "$PID" "$WORK/home-$1.ppm" || status=$?
  stop_run "$PID" "$RUN"
  rm -rf "$RUN"
  [ -z "$PICTURES" ] || cp "$WORK/home-$1.ppm" "$PICTURES/" || true
  return "$status"
}

# home_drawn <ours|floor>: one cold start; appends the ms from the process
# start to the first grab like its settled home's picture to cold_<who>.
home_drawn() {
  local ms
  home_start "$1"
  ms="$(ZL_FIRST_PAINT_LIKE="$WORK/home-$1.ppm" "$PROBE" "$PID" "$START" "$PAINT_TIMEOUT_S")" || ms=""
  stop_run "$PID" "$RUN"
  rm -rf "$RUN"
  [ -n "$ms" ] || { echo "$1: the signed-in home was not drawn in ${PAINT_TIMEOUT_S} s" >&2; return 1; }
  eval "cold_$1+=(\"$ms\")"
  printf 'cold start %-5s signed-in home drawn at %5s ms (load %s)\n' "$1" "$ms" "$(cut -d' ' -f1 /proc/loadavg)" >&2
}

# cold_signed_in_home <signed-in-profile-folder>: a picture of
# each one's settled home, then ZL_BENCH_RUNS cold starts of each, in turns.
# Prints cold_home_ours and cold_home_floor lines (the medians).
cold_signed_in_home() {
  SIGNED_IN="$1"
  [ -f "$WORK/www-signed-in/zl-bench-shell.js" ] || signed_in_page "$WORK/www-signed-in" || return 1
  declare -a cold_ours=() cold_floor=()
  home_picture ours && home_picture floor || return 1
  local run
  for run in $(seq "$RUNS"); do
    if [ $((run % 2)) -eq 1 ]; then home_drawn ours && home_drawn floor || return 1
    else home_drawn floor && home_drawn ours || return 1
    fi
  done
  printf 'runs cold start to the signed-in home ms: ours %s | floor %s\n' "${cold_ours[*]}" "${cold_floor[*]}" >&2
  printf 'cold_home_ours %s\ncold_home_floor %s\n' "$(median "${cold_ours[@]}")" "$(median "${cold_floor[@]}")"
}
