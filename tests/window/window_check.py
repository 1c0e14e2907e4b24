#!/usr/bin/env python3
"""The game in a real window on an X server (Xvfb): after each thing that can leave a window
showing stale or half-drawn pixels (hidden and shown again, covered by another window,
resized and back, shrunk to one pixel, grown to 8K, moved), the window is read back from the
X server and compared with a headless screenshot of the same screen. Last, a tap on the sound
button changes only the button, so only its rectangle is drawn and sent to the screen: the
read-back must show it changed and everything else as it was. Then SIGTERM must close the
window with exit code 0, so in the sanitizer tree a report at exit (86) fails the check too.

    window_check.py --bin BOUTIQUE --work DIR [--renderer software|opengl]

Run it with DISPLAY set to an X server that has no other windows (xvfb-run does that).
Needs xdotool, xwd and xclock. Exit 0 when every read-back matches."""
import argparse
import os
import shutil
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import pixels  # noqa: E402

RECORDS = ["set record introDressup bolIntro true", "set record GuestDressup punctaj 1000"]
# The main menu of a returning player, once its consent box has gone: nothing on it moves.
SETTLE_S = 16
# Blending rounds a little differently in the window's pixel format than in the headless
# driver's: a channel may be off by this much, no more.
TOLERANCE = 3


def run(cmd, **kw):
    return subprocess.run(cmd, check=True, capture_output=True, text=True, **kw)


def headless_reference(binary, work, name="reference", then=()):
    data = os.path.join(work, name + "-data")
    shutil.rmtree(data, ignore_errors=True)
    os.makedirs(data)
    script = os.path.join(work, name + ".script")
    shot = os.path.join(work, name + ".png")
    with open(script, "w") as f:
        f.write("\n".join(RECORDS + ["start", "waitfor 5000 **.bt_play shown == true",
                                     "wait %d" % (SETTLE_S * 1000)] + list(then)
                           + ["screenshot " + shot, "quit"]) + "\n")
    run([binary, "--headless", "--script", script, "--data-dir", data], cwd=work)
    return pixels.read_png(shot)


def seeded_data(binary, work):
    data = os.path.join(work, "window-data")
    shutil.rmtree(data, ignore_errors=True)
    os.makedirs(data)
    script = os.path.join(work, "seed.script")
    with open(script, "w") as f:
        f.write("\n".join(RECORDS + ["quit"]) + "\n")
    run([binary, "--headless", "--script", script, "--data-dir", data], cwd=work)
    return data


def grab(window, work, name):
    dump = subprocess.run(["xwd", "-id", window, "-silent"], check=True, capture_output=True).stdout
    w, h, rgb = pixels.read_xwd(dump)
    pixels.write_png(os.path.join(work, name + ".png"), w, h, rgb)
    return w, h, rgb


def differing(a, b):
    """Pixels of b off a by more than the tolerance in any channel."""
    if a[0] != b[0] or a[1] != b[1]:
        return -1
    ra, rb = a[2], b[2]
    n = 0
    for i in range(0, len(ra), 3):
        if (abs(ra[i] - rb[i]) > TOLERANCE or abs(ra[i + 1] - rb[i + 1]) > TOLERANCE
                or abs(ra[i + 2] - rb[i + 2]) > TOLERANCE):
            n += 1
    return n


def centre_of_change(a, b):
    """The centre of the box around the pixels that differ between two same-sized pictures."""
    w, rgb_a, rgb_b = a[0], a[2], b[2]
    xs, ys = [], []
    for i in range(0, len(rgb_a), 3):
        if rgb_a[i:i + 3] != rgb_b[i:i + 3]:
            xs.append((i // 3) % w)
            ys.append((i // 3) // w)
    return (min(xs) + max(xs)) // 2, (min(ys) + max(ys)) // 2


def xdo(*args):
    run(["xdotool"] + list(args))


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--bin", required=True)
    ap.add_argument("--work", required=True)
    ap.add_argument("--renderer", default="software", help="SDL's render driver: software or opengl")
    opts = ap.parse_args()
    opts.bin = os.path.abspath(opts.bin)
    opts.work = os.path.abspath(opts.work)
    os.makedirs(opts.work, exist_ok=True)
    for tool in ("xdotool", "xwd", "xclock"):
        if shutil.which(tool) is None:
            print("window check: %s is missing (scripts/setup.sh installs it)" % tool)
            return 1

    reference = headless_reference(opts.bin, opts.work)
    muted = headless_reference(opts.bin, opts.work, "muted", ["tap **.btSound", "wait 1000"])
    # The window is 1:1 with the stage: the button is where the two screenshots differ.
    sound_button = centre_of_change(reference, muted)
    data = seeded_data(opts.bin, opts.work)
    # The suite runs with SDL's dummy video driver; this one needs the X server's.
    env = dict(os.environ, SDL_VIDEODRIVER="x11", SDL_AUDIODRIVER="dummy", SDL_RENDER_DRIVER=opts.renderer,
               SDL_FRAMEBUFFER_ACCELERATION="0")
    game = subprocess.Popen([opts.bin, "--windowed", "--data-dir", data], env=env,
                            stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
    failures = []
    try:
        window = run(["xdotool", "search", "--sync", "--pid", str(game.pid), "--name", "Boutique Hall"],
                     timeout=20).stdout.split()[-1]
        time.sleep(SETTLE_S + 2)

        def check(name, expected=None, within_s=1.0):
            time.sleep(1.0)
            shot = grab(window, opts.work, name)
            bad = differing(reference if expected is None else expected, shot)
            # A frame the game is still making (an 8K frame's pictures are rasterised on the
            # loop, one a frame) may hold back the next for a while: it must come by then.
            started = time.time()
            deadline = started + within_s - 1.0
            while bad != 0 and time.time() < deadline:
                time.sleep(0.5)
                shot = grab(window, opts.work, name)
                bad = differing(reference if expected is None else expected, shot)
            waited = time.time() - started
            verdict = ("ok" if waited < 0.4 else "ok after %.1f s more" % waited) if bad == 0 else ("%d pixels differ" % bad if bad > 0 else
                                             "size %dx%d" % (shot[0], shot[1]))
            print("window check: %-28s %s" % (name, verdict))
            if bad != 0:
                failures.append(name)

        check("first-frame")
        xdo("windowunmap", "--sync", window)
        time.sleep(0.5)
        xdo("windowmap", "--sync", window)
        check("hidden-then-shown")
        cover = subprocess.Popen(["xclock", "-geometry", "500x400+200+100"])
        time.sleep(1.0)
        cover.terminate()
        cover.wait()
        check("covered-then-uncovered")
        xdo("windowsize", "--sync", window, "700", "410")
        time.sleep(1.0)
        xdo("windowsize", "--sync", window, "1024", "600")
        check("resized-and-back")
        xdo("windowsize", "--sync", window, "1", "1")
        time.sleep(1.0)
        xdo("windowsize", "--sync", window, "1024", "600")
        check("one-pixel-and-back")
        # An 8K window is drawn whole, without a kept frame; back at its size it keeps one again.
        xdo("windowsize", "--sync", window, "7680", "4320")
        time.sleep(2.0)
        xdo("windowsize", "--sync", window, "1024", "600")
        check("8k-and-back", within_s=20.0)
        xdo("windowmove", "--sync", window, "150", "120")
        check("moved")
        xdo("mousemove", "--window", window, str(sound_button[0]), str(sound_button[1]), "click", "1")
        check("only-the-button-changed", muted)
        if game.poll() is not None:
            failures.append("the game ended by itself (exit %d)" % game.returncode)
    finally:
        game.terminate()
        try:
            _, err = game.communicate(timeout=10)
        except subprocess.TimeoutExpired:
            game.kill()
            _, err = game.communicate()
        if err.strip():
            print(err.strip())
        if game.returncode != 0:
            failures.append("the game exited %d at SIGTERM" % game.returncode)
    if failures:
        print("window check failed: " + ", ".join(failures) + " (read-backs in " + opts.work + ")")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
