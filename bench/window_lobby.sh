#!/usr/bin/env bash
# The game's lobby in a real window on a virtual X server, as a returning player reaches it:
# its CPU use once customers have sat down (nothing touched, only the lobby's own motion),
# and its resident memory. Needs Xvfb and xdotool (scripts/setup.sh installs them).
#
#   bench/window_lobby.sh BOUTIQUE [SECONDS]
#
# The renderer is SDL's choice unless SDL_RENDER_DRIVER (and SDL_FRAMEBUFFER_ACCELERATION)
# say otherwise, e.g. SDL_RENDER_DRIVER=software SDL_FRAMEBUFFER_ACCELERATION=0.
set -euo pipefail
bin=$(realpath "$1")
seconds=${2:-15}
work=$(mktemp -d)
trap 'kill "$game" "$xvfb" 2>/dev/null || true; rm -rf "$work"' EXIT
printf 'set record introDressup bolIntro true\nset record GuestDressup punctaj 1000\nquit\n' > "$work/seed.script"
"$bin" --headless --script "$work/seed.script" --data-dir "$work/data"
Xvfb :77 -screen 0 1280x800x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
sleep 1
DISPLAY=:77 SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy "$bin" --windowed --data-dir "$work/data" >/dev/null 2>&1 &
game=$!
sleep 4
window=$(DISPLAY=:77 xdotool search --sync --pid "$game" | tail -1)
# "No, thanks" to the ads question, then Play.
DISPLAY=:77 xdotool mousemove --window "$window" 247 560 click 1
sleep 0.5
DISPLAY=:77 xdotool mousemove --window "$window" 512 537 click 1
sleep 75  # the customers come in and sit down
ticks() { awk '{print $14 + $15}' "/proc/$game/stat"; }
t0=$(ticks)
sleep "$seconds"
t1=$(ticks)
echo "idle lobby: $(echo "scale=1; ($t1 - $t0) * 100 / ($(getconf CLK_TCK) * $seconds)" | bc) % of a core"
grep -E 'VmHWM|VmRSS' "/proc/$game/status" | tr -s ' \t' ' '
