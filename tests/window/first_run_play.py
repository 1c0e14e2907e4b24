#!/usr/bin/env python3
"""A new player's first run in a real window: the intro, then the whole lobby tutorial to free
play, played with the mouse under Xvfb in real time, from a fresh data folder.

    first_run_play.py --bin BOUTIQUE --work DIR [--jobs 6]

The taps are the driver scripts' own (tests/e2e/game/intro_first_run.script up to its restart,
then tutorial_whole.script from Play on). Each tap's point, and the picture around it just
before it, come from running the same script headless up to that tap; in the window each tap
waits (at most a minute) until the window shows that picture there, so a slow window never gets
a tap early. The house ad's interstitial, which closes itself only headless, is closed with its
close control as a player would. Screenshots land in WORK/window/ at the scripts' screenshot
lines. Exit 0 when the record at the end holds a finished tutorial's state (20 coins, 34 XP,
level 1, Dressup and Shoes open, the second task current, five hearts). Slow (minutes), so it is
run by hand, not by CTest. Needs Xvfb, xdotool and xwd."""
import argparse
import json
import os
import re
import struct
import subprocess
import sys
import tempfile
import time
from concurrent.futures import ThreadPoolExecutor

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import pixels  # noqa: E402

SCRIPTS = os.path.join(HERE, "..", "e2e", "game")
R = 36              # half the side of the picture compared around a tap
MATCH = 14          # mean channel difference under which the window shows what the run did
TAP_WAIT_S = 60.0
AD_CLOSE = (975, 48)
DONE = {"punctaj": 20, "xp": 34, "level": 1, "levelStation": [1, 1, 0, 0, 0], "nrTask": 2,
        "lifes": 5, "_firstBol": False, "tipTask": "Painting"}


def first_run_script():
    out = []
    for line in open(os.path.join(SCRIPTS, "intro_first_run.script")).read().split("\n"):
        if line.startswith("restart"):
            break
        if not line.startswith("#"):
            out.append(line)
    started = False
    for line in open(os.path.join(SCRIPTS, "tutorial_whole.script")).read().split("\n"):
        if line.startswith("tap **.bt_play") and not started:
            started = True
            out.append("waitfor 10000 **.bt_play shown == true")
        if started:
            out.append(line)
    return out


PROBES = None  # a folder under --work for the headless runs


def headless(binary, lines, want_shot=None):
    """Runs `lines` headless; returns (stderr, the screenshot's path or None)."""
    d = tempfile.mkdtemp(prefix="run_", dir=PROBES)
    script = os.path.join(d, "p.script")
    open(script, "w").write("\n".join(lines) + "\n")
    r = subprocess.run([binary, "--headless", "--script", script, "--data-dir", os.path.join(d, "data")],
                       capture_output=True, text=True, cwd=d)
    shot = os.path.join(d, want_shot) if want_shot and os.path.exists(os.path.join(d, want_shot)) else None
    return r.stderr + r.stdout, shot


def probe(binary, lines, jobs):
    """Each tap's point (the centre of its element's stage bounds) and the picture before it."""
    taps = [(k, l.split(None, 1)[1]) for k, l in enumerate(lines) if l.startswith("tap ")]

    def one(k, path, prop):
        shot = [f"screenshot tap_{k}.png"] if prop == "left" else []
        text, png = headless(binary, lines[:k] + shot + [f"expect node {path} {prop} == -12345"],
                             f"tap_{k}.png" if shot else None)
        m = re.search(r"found (-?[0-9.e+]+)", text)
        return (float(m.group(1)) if m else None), png

    out = {}
    with ThreadPoolExecutor(jobs) as ex:
        futures = {(k, path): [ex.submit(one, k, path, p) for p in ("left", "right", "top", "bottom")]
                   for k, path in taps}
        for (k, path), fs in futures.items():
            (left, png), (right, _), (top, _), (bottom, _) = [f.result() for f in fs]
            if None in (left, right, top, bottom) or png is None:
                raise SystemExit(f"line {k + 1}: no point for {path}")
            out[k] = (int(round((left + right) / 2)), int(round((top + bottom) / 2)), png)
    return out


def ad_reference(binary, lines):
    """The interstitial as the first Shoes customer's return shows it."""
    at = next(k for k, l in enumerate(lines) if "wait_fer exists == true" in l)
    _, png = headless(binary, lines[:at] + ["waitfor 5000 **.ads.interstitial shown == true", "screenshot ad.png"], "ad.png")
    if png is None:
        raise SystemExit("no interstitial to take the close control's picture from")
    return png


def patch_png(path, cx, cy):
    w, h, rgb = pixels.read_png(path)
    return [tuple(rgb[(y * w + x) * 3:(y * w + x) * 3 + 3])
            for y in range(max(0, cy - R), min(h, cy + R)) for x in range(max(0, cx - R), min(w, cx + R))]


def patch_xwd(raw, cx, cy):
    h = struct.unpack(">25I", raw[:100])
    header_size, width, height, byte_order, bpl, ncolors = h[0], h[4], h[5], h[7], h[12], h[19]
    off = header_size + ncolors * 12
    e = "<" if byte_order == 0 else ">"
    out = []
    for y in range(max(0, cy - R), min(height, cy + R)):
        x0, x1 = max(0, cx - R), min(width, cx + R)
        row = struct.unpack(e + "%dI" % (x1 - x0), raw[off + y * bpl + x0 * 4: off + y * bpl + x1 * 4])
        out.extend(((p >> 16) & 255, (p >> 8) & 255, p & 255) for p in row)
    return out


def diff(a, b):
    n = max(min(len(a), len(b)), 1)
    return sum(abs(p[0] - q[0]) + abs(p[1] - q[1]) + abs(p[2] - q[2]) for p, q in zip(a, b)) / (3 * n)


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--bin", required=True)
    ap.add_argument("--work", required=True)
    ap.add_argument("--jobs", type=int, default=6)
    opts = ap.parse_args()
    binary = os.path.abspath(opts.bin)
    global PROBES
    PROBES = os.path.join(os.path.abspath(opts.work), "headless")
    subprocess.run(["rm", "-rf", PROBES])
    os.makedirs(PROBES)
    lines = first_run_script()
    ok, _ = headless(binary, lines)
    if "expected" in ok:
        raise SystemExit("the scripts do not pass headless: " + ok.strip().splitlines()[-1])
    points = probe(binary, lines, opts.jobs)
    ad_close = patch_png(ad_reference(binary, lines), *AD_CLOSE)

    out = os.path.join(opts.work, "window")
    data = os.path.join(opts.work, "data")
    subprocess.run(["rm", "-rf", out, data])
    os.makedirs(out)
    os.makedirs(data)
    display = next(n for n in range(79, 160)
                   if not os.path.exists(f"/tmp/.X11-unix/X{n}") and not os.path.exists(f"/tmp/.X{n}-lock"))
    env = dict(os.environ, DISPLAY=f":{display}")
    env.pop("SDL_VIDEODRIVER", None)
    xvfb = subprocess.Popen(["Xvfb", f":{display}", "-screen", "0", "1024x600x24", "-nolisten", "tcp"],
                            stderr=subprocess.DEVNULL)
    time.sleep(1.5)
    log = open(os.path.join(out, "game.log"), "w")
    game = subprocess.Popen([binary, "--windowed", "--data-dir", data], env=env, stdout=log, stderr=log)
    report = open(os.path.join(out, "taps.txt"), "w")
    try:
        window = subprocess.run(["xdotool", "search", "--sync", "--name", "Boutique"], env=env,
                                capture_output=True, text=True, timeout=30).stdout.split()[0]

        def grab():
            return subprocess.run(["xwd", "-root", "-display", f":{display}", "-silent"], capture_output=True).stdout

        def click(x, y):
            subprocess.run(["xdotool", "mousemove", "--window", window, str(x), str(y),
                            "mousedown", "1", "sleep", "0.05", "mouseup", "1"], env=env)

        shots = 0
        for k, line in enumerate(lines):
            if game.poll() is not None:
                raise SystemExit(f"the game exited at line {k + 1} with {game.returncode}")
            parts = line.split()
            if not parts or parts[0].startswith("#"):
                continue
            if parts[0] == "tap":
                x, y, png = points[k]
                want = patch_png(png, x, y)
                start, best = time.time(), 1e9
                while time.time() - start < TAP_WAIT_S:
                    raw = grab()
                    if diff(patch_xwd(raw, *AD_CLOSE), ad_close) < MATCH:
                        click(*AD_CLOSE)
                        print(f"line {k + 1}: closed an interstitial", file=report, flush=True)
                        time.sleep(1.0)
                        continue
                    best = min(best, diff(patch_xwd(raw, x, y), want))
                    if best < MATCH:
                        break
                    time.sleep(0.25)
                time.sleep(0.3)
                click(x, y)
                print(f"line {k + 1}: {line} at ({x}, {y}) after {time.time() - start:.1f} s, difference {best:.1f}",
                      file=report, flush=True)
                time.sleep(0.3)
            elif parts[0] == "tapxy":
                click(int(float(parts[1])), int(float(parts[2])))
                time.sleep(0.3)
            elif parts[0] == "wait":
                time.sleep(min(int(parts[1]), 3000) / 1000)
            elif parts[0] == "screenshot":
                shots += 1
                w, h, rgb = pixels.read_xwd(grab())
                pixels.write_png(os.path.join(out, f"{shots:02d}_{parts[1]}"), w, h, rgb)
        time.sleep(12)
        w, h, rgb = pixels.read_xwd(grab())
        pixels.write_png(os.path.join(out, "99_free_play.png"), w, h, rgb)
    finally:
        if game.poll() is None:
            game.terminate()
            try:
                game.wait(15)
            except subprocess.TimeoutExpired:
                game.kill()
        xvfb.terminate()
        xvfb.wait()
    text = open(os.path.join(data, "GuestDressup.json"), encoding="utf-8").read()
    record = json.loads(text[text.index("{"):])
    wrong = {k: record.get(k) for k, v in DONE.items() if record.get(k) != v}
    print("first run: " + ("a finished tutorial" if not wrong else f"not as a finished tutorial: {wrong}"))
    return 1 if wrong else 0


if __name__ == "__main__":
    sys.exit(main())
