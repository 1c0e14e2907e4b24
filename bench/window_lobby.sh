#!/usr/bin/env bash
# The game's lobby in a real window on a virtual X server, as a returning player reaches it:
# its CPU use once customers have sat down (nothing touched, only the lobby's own motion),
# and its resident memory. Needs Xvfb and xdotool (scripts/setup.sh installs them).
# Given the bare SDL window program too, it measures that program presenting a whole frame
# at the game's pace for as long, on the same server and renderer: what presenting alone
# costs there. The X server's own CPU over the same seconds is given beside each: what the
# frames sent to it cost the machine on top (a whole frame a present, or only its changes).
#
#   bench/window_lobby.sh BOUTIQUE [SECONDS] [BENCH_BARE_WINDOW]
#
# The renderer is SDL's choice unless SDL_RENDER_DRIVER (and SDL_FRAMEBUFFER_ACCELERATION)
# say otherwise, e.g. SDL_RENDER_DRIVER=software SDL_FRAMEBUFFER_ACCELERATION=0.
set -euo pipefail
bin=$(realpath "$1")
seconds=${2:-15}
bare=${3:+$(realpath "$3")}
display=:${WINDOW_BENCH_DISPLAY:-77}
work=$(mktemp -d)
game=""
xvfb=""
trap 'kill $game $xvfb 2>/dev/null || true; rm -rf "$work"' EXIT
printf 'set record introDressup bolIntro true\nset record GuestDressup punctaj 1000\nquit\n' > "$work/seed.script"
"$bin" --headless --script "$work/seed.script" --data-dir "$work/data"
Xvfb "$display" -screen 0 1280x800x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
sleep 1
DISPLAY=$display SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy "$bin" --windowed --data-dir "$work/data" >/dev/null 2>&1 &
game=$!
sleep 4
window=$(DISPLAY=$display xdotool search --sync --pid "$game" | tail -1)
# "No, thanks" to the ads question, then Play.
DISPLAY=$display xdotool mousemove --window "$window" 247 560 click 1
sleep 0.5
DISPLAY=$display xdotool mousemove --window "$window" 512 537 click 1
sleep 75  # the customers come in and sit down
ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }
percent() { echo "scale=1; $1 * 100 / ($(getconf CLK_TCK) * $seconds)" | bc; }
t0=$(ticks "$game")
x0=$(ticks "$xvfb")
sleep "$seconds"
t1=$(ticks "$game")
x1=$(ticks "$xvfb")
echo "idle lobby: $(percent $((t1 - t0))) % of a core (the X server: $(percent $((x1 - x0))) %)"
grep -E 'VmHWM|VmRSS' "/proc/$game/status" | tr -s ' \t' ' '
if [ -n "$bare" ]; then
    kill "$game"
    game=""
    DISPLAY=$display SDL_VIDEODRIVER=x11 "$bare" --hold $(( (seconds + 2) * 1000 )) &
    barePid=$!
    sleep 1
    b0=$(ticks "$barePid")
    x0=$(ticks "$xvfb")
    sleep "$seconds"
    b1=$(ticks "$barePid")
    x1=$(ticks "$xvfb")
    wait "$barePid"
    echo "bare window program presenting whole frames: $(percent $((b1 - b0))) % of a core (the X server: $(percent $((x1 - x0))) %)"
fi
