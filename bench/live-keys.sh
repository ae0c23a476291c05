#!/usr/bin/env bash
# Key actions of the event bridge's desktop feed pressed in the game: 1,000 keys
# messages at 50 a second from the demo services' event bridge on "/overlay/desktop",
# each timed from the bridge's write to the key-down that a small X client of the
# benchmark (zl-key-listener, XInput2 raw events) sees. Run twice: the same messages
# carried by `curl -N` into one `xdotool -` reading a key command per message (what a streamer would
# otherwise script), then by the real launcher window, signed in, under Xvfb. Prints
# p50, p99 and the number lost of each, and last the ratio of our p99 to curl's.
# Targets: ours p99 <= 50 ms and 0 lost at 50 a second; ratio at most 1.0, aiming at 0.5.
#
# Usage: bench/live-keys.sh [build-dir]   (default: build; needs zl-key-listener and the
#        full-stack launcher <build-dir>/full-stack/zolvex-launcher, see tests/full-stack/README.md)
# The demo services take their fixed loopback ports (21211 among them): run it where
# nothing else holds them, for example in a network namespace of its own.
# Environment: ZL_BENCH_KEYS (default 1000), ZL_BENCH_RATE (default 50 a second).
# Runs itself under xvfb-run when DISPLAY is unset. Installs xdotool and curl with
# apt-get when they are missing.
set -euo pipefail
# shellcheck source=bench/lib.sh
source "$(dirname "$0")/lib.sh"

if [ -z "${DISPLAY:-}" ]; then
  exec xvfb-run -a -s "-screen 0 1280x800x24" "$0" "$@"
fi

ROOT="$(cd "$(dirname "$0")/.." && pwd)"
BUILD_DIR="$(cd "${1:-build}" && pwd)"
LISTENER="$BUILD_DIR/zl-key-listener"
LAUNCHER="$BUILD_DIR/full-stack/zolvex-launcher"

[ -x "$LISTENER" ] || { echo "missing $LISTENER: cmake --build ${1:-build} --target zl-key-listener" >&2; exit 1; }
[ -x "$LAUNCHER" ] || { echo "missing $LAUNCHER: build it as tests/full-stack/README.md says" >&2; exit 1; }

need=()
command -v xdotool >/dev/null 2>&1 || need+=(xdotool)
command -v curl >/dev/null 2>&1 || need+=(curl)
bench_install_missing ${need[@]+"${need[@]}"}

NODE="node"
if [ -x "$BUILD_DIR/node/bin/node" ]; then NODE="$BUILD_DIR/node/bin/node"; fi

ZL_FULL_STACK_LAUNCHER="$LAUNCHER" ZL_FULL_STACK_WORK="$BUILD_DIR/test-artifacts/bench" ZL_KEY_LISTENER="$LISTENER" \
  "$NODE" "$ROOT/bench/live-keys.mjs"
