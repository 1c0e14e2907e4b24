#!/usr/bin/env bash
# The real program's start against the bare SDL window program, as whole processes in turn
# (game, bare, game, bare …) and compared pair by pair: from exec to the first presented frame
# of the first loaded screen (`--exit-after-first-screen`). Two cases: a returning player
# (records, picture cache and library index from an earlier start) and a first run (a new
# data folder for every start; the bare program is started through the same shell and
# mktemp). With the dummy video driver, or with --xvfb in a window on a virtual X server of
# its own (needs Xvfb: scripts/setup.sh installs it). Prints the median of the pairs' ratios
# of CPU (user + sys) and of wall time, with each side's median; the first pair is a warm-up.
#
#   bench/cold_start.sh BUILD_DIR [PAIRS] [--xvfb]
set -euo pipefail
build=$(realpath "$1")
pairs=${2:-21}
mode=${3:-}
bin=$build/boutique
bare=$build/bench/bench_bare_window
work=$(mktemp -d)
xvfb=""
trap 'if [ -n "$xvfb" ]; then kill "$xvfb" 2>/dev/null || true; fi; rm -rf "$work"' EXIT
export SDL_AUDIODRIVER=dummy
if [ "$mode" = "--xvfb" ]; then
    n=90
    while [ -e "/tmp/.X$n-lock" ]; do n=$((n + 1)); done
    Xvfb ":$n" -screen 0 1280x800x24 -nolisten tcp >/dev/null 2>&1 &
    xvfb=$!
    sleep 1
    export DISPLAY=":$n" SDL_VIDEODRIVER=x11
else
    export SDL_VIDEODRIVER=dummy
fi

printf 'set record introDressup bolIntro true\nset record GuestDressup punctaj 1000\nquit\n' > "$work/seed.script"
"$bin" --headless --script "$work/seed.script" --data-dir "$work/returning" >/dev/null 2>&1
"$bin" --windowed --exit-after-first-screen --data-dir "$work/returning" >/dev/null 2>&1  # fills the caches
mkdir -p "$work/first"

# Each start's CPU from the kernel's own accounting of the finished process (wait4), to the
# microsecond: /usr/bin/time rounds to 10 ms, longer than the bare program runs.
python3 - "$work" "$pairs" "$bin" "$bare" <<'PY'
import os, statistics, subprocess, sys, tempfile, time
work, pairs, game_bin, bare_bin = sys.argv[1], int(sys.argv[2]), sys.argv[3], sys.argv[4]
def start(argv):
    t0 = time.perf_counter()
    proc = subprocess.Popen(argv, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    _, _, usage = os.wait4(proc.pid, 0)
    proc.returncode = 0  # reaped above: Popen must not wait for it again
    return time.perf_counter() - t0, usage.ru_utime + usage.ru_stime
returning = [game_bin, "--windowed", "--exit-after-first-screen", "--data-dir", f"{work}/returning"]
cases = {
    "returning player to the first cover frame": (lambda: returning, lambda: [bare_bin]),
    # A new folder for every first run; the bare program is started through the same shell.
    "first run to the intro's first frame": (
        lambda: ["sh", "-c", 'exec "$0" --windowed --exit-after-first-screen --data-dir "$(mktemp -d -p "$1")"',
                 game_bin, f"{work}/first"],
        lambda: ["sh", "-c", 'd=$(mktemp -d -p "$1"); exec "$0"', bare_bin, f"{work}/first"]),
}
for label, (game, bare) in cases.items():
    pairs_seen = []
    for i in range(pairs + 1):
        g, b = start(game()), start(bare())
        if i > 0:  # the first pair is a warm-up
            pairs_seen.append((g, b))
    med = statistics.median
    cpu = med(g[1] / max(b[1], 1e-6) for g, b in pairs_seen)
    wall = med(g[0] / max(b[0], 1e-6) for g, b in pairs_seen)
    print(f"{label}: CPU {cpu:.2f} x ({med(g[1] for g, _ in pairs_seen):.4f} s against "
          f"{med(b[1] for _, b in pairs_seen):.4f} s), wall {wall:.2f} x "
          f"({med(g[0] for g, _ in pairs_seen):.4f} s against {med(b[0] for _, b in pairs_seen):.4f} s), "
          f"{len(pairs_seen)} pairs")
PY
