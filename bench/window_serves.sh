#!/usr/bin/env bash
# Peak resident memory of a whole play in a real window on a virtual X server, against a bare
# SDL window program's in the same run. The play is bench/serves30.sh's 30 serves, run by the
# driver on its own clock with every frame drawn in the window as the game draws it
# (--in-window); the resident size is sampled while it runs, so its course after the first
# serves shows whether it stays flat. Needs Xvfb (scripts/setup.sh installs it).
#
#   bench/window_serves.sh BOUTIQUE BENCH_BARE_WINDOW [SERVES]
#
# The renderer is SDL's choice unless SDL_RENDER_DRIVER (and SDL_FRAMEBUFFER_ACCELERATION)
# say otherwise.
set -euo pipefail
bin=$(realpath "$1")
bare=$(realpath "$2")
serves=${3:-30}
here=$(dirname "$(realpath "$0")")
work=$(mktemp -d)
display=:$((78 + RANDOM % 100))
trap 'kill "$xvfb" 2>/dev/null || true; rm -rf "$work"' EXIT
"$here/serves30.sh" "$serves" > "$work/play.script"
Xvfb "$display" -screen 0 1280x800x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
sleep 1
export DISPLAY=$display SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy
/usr/bin/time -o "$work/bare.time" -f '%M' "$bare" --hold 3000
DISPLAY=$display /usr/bin/time -o "$work/game.time" -f '%e %U %S %M' \
    "$bin" --headless --in-window --script "$work/play.script" --data-dir "$work/data" &
timer=$!
sleep 0.2
game=$(pgrep -P "$timer" | head -1)
: > "$work/rss"
while kill -0 "$game" 2>/dev/null; do
    awk '/VmRSS/ {print $2}' "/proc/$game/status" >> "$work/rss" 2>/dev/null || true
    sleep 0.25
done
wait "$timer"
bareKb=$(cat "$work/bare.time")
read -r wall user sys peakKb < "$work/game.time"
n=$(wc -l < "$work/rss")
at() { sed -n "$(( (n * $1 + 99) / 100 ))p" "$work/rss"; }
mib() { echo "scale=1; $1 / 1024" | bc; }
echo "bare window program: peak $(mib "$bareKb") MiB"
echo "$serves serves in a window: peak $(mib "$peakKb") MiB, +$(mib $((peakKb - bareKb))) MiB over the bare program (${wall} s)"
echo "resident at 10 / 25 / 50 / 75 / 100 % of the play: $(mib "$(at 10)") / $(mib "$(at 25)") / $(mib "$(at 50)") / $(mib "$(at 75)") / $(mib "$(at 100)") MiB"
