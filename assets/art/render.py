#!/usr/bin/env python3
"""Renders the game's sprites to PNG and writes their index, sprites.json.

A sprite is either an SVG file below this folder, named by its path ("kit/panel"), or one of the
(name, svg) pairs yielded by `sprites()` of a module in families/. The root element's width and
height are the sprite's size in canvas units. It may also carry:

    data-slice="L T R B"    the borders that keep their size when the sprite is stretched
    data-max-density="1"    for soft backdrops that gain nothing from more pixels

Each sprite is rendered once per density, and again only when its SVG has changed. A large
picture is kept as bands of rows, one file each ("name@1x_0.png" and on), which the game decodes
side by side; the index gives each band's height.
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
DENSITIES = (0.5, 0.75, 1, 2)
# A band decodes in a few milliseconds.
BAND_TEXELS = 256 * 1024


def bands_of(width, height):
    """The heights of the bands that a picture of this size is kept in; one band is the whole picture."""
    count = max(1, min(-(-width * height // BAND_TEXELS), height // 2))
    rows = -(-height // count)
    heights = [rows] * (height // rows) + ([height % rows] if height % rows else [])
    return heights


def band_files(picture, heights):
    if len(heights) == 1:
        return [picture]
    return [picture.with_name(f"{picture.stem}_{band}.png") for band in range(len(heights))]


def split(picture, heights):
    """Cuts the rendered picture into its bands, and checks that together they are the picture, texel for texel."""
    files = band_files(picture, heights)
    if len(files) == 1:
        return
    alpha = picture.read_bytes()[25] in (4, 6)
    decode = ["pngtopam", *(["-alphapam"] if alpha else []), str(picture)]
    whole = subprocess.run(decode, check=True, capture_output=True).stdout
    top = 0
    bands, pieces = [], []
    for height in heights:
        cut = subprocess.run(["pamcut", "-top", str(top), "-height", str(height)], input=whole, check=True,
                             capture_output=True).stdout
        bands.append(subprocess.run(["pamtopng"], input=cut, check=True, capture_output=True).stdout)
        pieces.append(subprocess.run(decode[:-1], input=bands[-1], check=True, capture_output=True).stdout)
        top += height
    def texels(image):
        # A PAM's header ends in ENDHDR; a PPM's is four fields, each followed by one space or newline.
        if image.startswith(b"P7"):
            return image[image.index(b"ENDHDR\n") + 7:]
        end = 0
        for _ in range(4):
            while image[end:end + 1].isspace():
                end += 1
            while not image[end:end + 1].isspace():
                end += 1
        return image[end + 1:]
    if b"".join(texels(piece) for piece in pieces) != texels(whole):
        sys.exit(f"{picture}: its bands differ from it")
    for file, band in zip(files, bands):
        file.write_bytes(band)
    picture.unlink()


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
    pixels = {density: (round(width * density), round(height * density)) for density in densities}
    bands = {density: bands_of(*pixels[density]) for density in densities}
    files = [file for density in densities for file in band_files(pictures[density], bands[density])]
    stamp = out / ".stamps" / name
    digest = hashlib.sha256(svg.encode()).hexdigest()
    if not (stamp.exists() and stamp.read_text() == digest and all(file.exists() for file in files)):
        for density, picture in pictures.items():
            picture.parent.mkdir(parents=True, exist_ok=True)
            size = ["-w", str(pixels[density][0]), "-h", str(pixels[density][1])]
            subprocess.run(["rsvg-convert", *size, "-o", picture], input=svg.encode(), check=True)
            split(picture, bands[density])
        stamp.parent.mkdir(parents=True, exist_ok=True)
        stamp.write_text(digest)

    entry = {"size": [width, height], "densities": densities}
    banded = {f"{density:g}": {"width": pixels[density][0], "rows": bands[density]}
              for density in densities if len(bands[density]) > 1}
    if banded:
        entry["bands"] = banded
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
