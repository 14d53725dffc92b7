#!/usr/bin/env python3
"""Renders the game's sprites to PNG and writes their index, sprites.json.

A sprite is either an SVG file below this folder, named by its path ("kit/panel"), or one of the
(name, svg) pairs yielded by `sprites()` of a module in families/. The root element's width and
height are the sprite's size in canvas units. It may also carry:

    data-slice="L T R B"    the borders that keep their size when the sprite is stretched
    data-max-density="1"    for soft backdrops that gain nothing from more pixels

Each sprite is rendered once per density, and again only when its SVG has changed.
"""

import argparse
import hashlib
import importlib
import json
import os
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path
from xml.etree import ElementTree

SOURCES = Path(__file__).resolve().parent
DENSITIES = (0.5, 1, 2)


def all_sprites(families):
    for path in sorted(SOURCES.rglob("*.svg")):
        name = path.relative_to(SOURCES).with_suffix("").as_posix()
        if not name.startswith("families/"):
            yield name, path.read_text(encoding="utf-8")
    sys.dont_write_bytecode = True
    sys.path.insert(0, str(SOURCES / "families"))
    for path in sorted((SOURCES / "families").glob("*.py")):
        if not families or path.stem in families:
            yield from getattr(importlib.import_module(path.stem), "sprites", tuple)()


def render(name, svg, out):
    """Brings one sprite's pictures up to date and returns its entry in the index."""
    try:
        root = ElementTree.fromstring(svg)
    except ElementTree.ParseError as error:
        sys.exit(f"{name}: {error}")
    width, height = float(root.get("width")), float(root.get("height"))
    densities = [d for d in DENSITIES if d <= float(root.get("data-max-density", DENSITIES[-1]))]

    pictures = {density: out / f"{name}@{density:g}x.png" for density in densities}
    stamp = out / ".stamps" / name
    digest = hashlib.sha256(svg.encode()).hexdigest()
    if not (stamp.exists() and stamp.read_text() == digest and all(p.exists() for p in pictures.values())):
        for density, picture in pictures.items():
            picture.parent.mkdir(parents=True, exist_ok=True)
            size = ["-w", str(round(width * density)), "-h", str(round(height * density))]
            subprocess.run(["rsvg-convert", *size, "-o", picture], input=svg.encode(), check=True)
        stamp.parent.mkdir(parents=True, exist_ok=True)
        stamp.write_text(digest)

    entry = {"size": [width, height], "densities": densities}
    if "data-slice" in root.attrib:
        entry["slice"] = [float(border) for border in root.get("data-slice").split()]
    return entry


def main():
    parser = argparse.ArgumentParser(description="Render the game's sprites.")
    parser.add_argument("out", type=Path, help="folder for the pictures and the index")
    parser.add_argument("families", nargs="*", help="render only these families (default: all)")
    arguments = parser.parse_args()

    sprites = {}
    for name, svg in all_sprites(arguments.families):
        if name in sprites:
            sys.exit(f"{name}: defined twice")
        sprites[name] = svg
    arguments.out.mkdir(parents=True, exist_ok=True)
    with ThreadPoolExecutor(os.cpu_count()) as pool:
        entries = pool.map(lambda name: render(name, sprites[name], arguments.out), sprites)
        index = dict(zip(sprites, entries))
    (arguments.out / "sprites.json").write_text(json.dumps(index, sort_keys=True))


if __name__ == "__main__":
    main()
