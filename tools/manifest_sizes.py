#!/usr/bin/env python3
"""Writes each picture's size into the art manifests, so the game opens no SVG at start.

    python3 tools/manifest_sizes.py [ASSET_DIR]

After every frame's "art": "file.svg" it puts (or refreshes) "size": [w, h], the size the SVG
declares on its root (width and height in px, else its viewBox). A picture that does not say
its size plainly is left without one: the game then measures it at start. The manifests are
edited as text, so their layout stays as it was. The art check fails when a written size no
longer matches its picture: run this again after changing art.
"""
import pathlib
import re
import sys

ART = re.compile(r'("art"\s*:\s*"([^"]+)")(\s*,\s*"size"\s*:\s*\[[^\]]*\])?')


def attribute(tag, name):
    m = re.search(r'(?:^|\s)' + name + r'\s*=\s*(["\'])(.*?)\1', tag)
    return m.group(2) if m else None


def plain(v):
    m = re.fullmatch(r'\s*([0-9]*\.?[0-9]+(?:[eE][-+]?[0-9]+)?)(px)?\s*', v or '')
    return float(m.group(1)) if m and float(m.group(1)) > 0 else None


def declared(svg):
    head = svg.read_text(encoding='utf-8', errors='replace')[:4096]
    start = head.find('<svg')
    end = head.find('>', start)
    if start < 0 or end < 0:
        return None
    tag = head[start + 4:end]
    w, h = attribute(tag, 'width'), attribute(tag, 'height')
    if w is not None or h is not None:
        pw, ph = plain(w), plain(h)
        return (pw, ph) if pw and ph else None
    box = attribute(tag, 'viewBox')
    if not box:
        return None
    nums = re.split(r'[\s,]+', box.strip())
    if len(nums) != 4:
        return None
    bw, bh = float(nums[2]), float(nums[3])
    return (bw, bh) if bw > 0 and bh > 0 else None


def number(x):
    return str(int(x)) if float(x).is_integer() else repr(x)


def main():
    assets = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else pathlib.Path(__file__).resolve().parent.parent / 'assets')
    for manifest in sorted((assets / 'library').glob('*.json')) + sorted((assets / 'library' / 'later').glob('*.json')):
        text = manifest.read_text(encoding='utf-8')

        def put(m):
            size = declared(assets / 'art' / m.group(2))
            if size is None:
                return m.group(1)
            return f'{m.group(1)}, "size": [{number(size[0])}, {number(size[1])}]'

        new = ART.sub(put, text)
        if new != text:
            manifest.write_text(new, encoding='utf-8')
            print(manifest.name)


if __name__ == '__main__':
    main()
