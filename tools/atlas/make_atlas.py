#!/usr/bin/python3
"""Turns one SVG sheet into an atlas: a page in two sizes and a JSON list of its sprites.

    make_atlas.py SHEET.svg OUT     writes OUT.png, OUT.half.png, OUT.json and OUT.d

Sprites with data-atlas="NAME" go to the atlas OUT/NAME instead. docs/art.md describes the sheets.
"""

import io
import json
import math
import subprocess
import sys
from dataclasses import dataclass
from pathlib import Path

from PIL import Image

from packing import pack
from sheet import Sheet, SheetError

# Texels per design pixel: one to one on a 1440x2560 screen.
DENSITY = 4 / 3
# Filtering reads past a sprite's edge, and further at each mipmap level.
GUTTER = 8


@dataclass
class Cutout:
    """One drawn sprite. `box` is left, top, width and height in design pixels from its pivot."""

    name: str
    image: Image.Image
    box: list
    slice: list


def rasterise(svg, width, height):
    command = ["rsvg-convert", "--width", str(width), "--height", str(height)]
    result = subprocess.run(command, input=svg, capture_output=True, check=False)
    if result.returncode != 0:
        raise SheetError(result.stderr.decode().strip())
    return Image.open(io.BytesIO(result.stdout)).convert("RGBA")


def texels(length, density):
    """Even, so that a sprite also covers whole texels of the half-size page."""
    return 2 * math.ceil(length * density / 2 - 1e-6)


def draw_boxed(sheet, sprite, density):
    left, top, width, height = sprite.box
    view = (sprite.pivot[0] + left, sprite.pivot[1] + top, width, height)
    image = rasterise(sheet.only(sprite, view), texels(width, density), texels(height, density))
    return Cutout(sprite.name, image, list(sprite.box), sprite.slice)


def draw_trimmed(sheet, sprite, density):
    left, top, width, height = sheet.view
    size = (texels(width, density), texels(height, density))
    view = (left, top, size[0] / density, size[1] / density)
    image = rasterise(sheet.only(sprite, view), *size)
    ink = image.getchannel("A").getbbox()
    if ink is None:
        return None
    if ink[0] == 0 or ink[1] == 0 or ink[2] == size[0] or ink[3] == size[1]:
        raise SheetError(f'"{sprite.name}" is cut off by the edge of the sheet')
    # A clear rim keeps the edge smooth when the sprite is turned.
    x0, y0 = ((edge - 1) // 2 * 2 for edge in ink[:2])
    x1, y1 = ((edge + 2) // 2 * 2 for edge in ink[2:])
    box = [
        left + x0 / density - sprite.pivot[0],
        top + y0 / density - sprite.pivot[1],
        (x1 - x0) / density,
        (y1 - y0) / density,
    ]
    return Cutout(sprite.name, image.crop((x0, y0, x1, y1)), box, sprite.slice)


def draw(sheet, sprite):
    method = draw_boxed if sprite.box else draw_trimmed
    return method(sheet, sprite, DENSITY * sprite.detail)


def with_gutter(image):
    """Repeats the edge texels outward, so that tiles and stretched pieces join without a seam."""
    width, height = image.size
    wide = Image.new("RGBA", (width + 2 * GUTTER, height + 2 * GUTTER))
    columns = [(0, 1, 0, GUTTER), (0, width, GUTTER, width)]
    columns.append((width - 1, width, GUTTER + width, GUTTER))
    rows = [(0, 1, 0, GUTTER), (0, height, GUTTER, height)]
    rows.append((height - 1, height, GUTTER + height, GUTTER))
    for x0, x1, to_x, to_width in columns:
        for y0, y1, to_y, to_height in rows:
            piece = image.crop((x0, y0, x1, y1)).resize((to_width, to_height), Image.NEAREST)
            wide.paste(piece, (to_x, to_y))
    return wide


def write_atlas(cutouts, out):
    tiles = [with_gutter(cutout.image) for cutout in cutouts]
    size, places = pack([tile.size for tile in tiles])
    page = Image.new("RGBA", size)
    sprites = {}
    for cutout, tile, (x, y) in zip(cutouts, tiles, places):
        page.paste(tile, (x, y))
        entry = {
            "texels": [x + GUTTER, y + GUTTER, *cutout.image.size],
            "box": [round(value, 3) for value in cutout.box],
        }
        if cutout.slice:
            entry["slice"] = cutout.slice
        sprites[cutout.name] = entry
    out.parent.mkdir(parents=True, exist_ok=True)
    page.save(f"{out}.png", compress_level=3)
    page.convert("RGBa").reduce(2).convert("RGBA").save(f"{out}.half.png", compress_level=3)
    Path(f"{out}.json").write_text(json.dumps({"size": size, "sprites": sprites}))


def main(source, out):
    sheet = Sheet(Path(source).resolve())
    atlases = {}
    for sprite in sheet.sprites:
        if cutout := draw(sheet, sprite):
            atlases.setdefault(sprite.atlas, []).append(cutout)
    if "" not in atlases:
        raise SheetError("the sheet has no sprite")
    # The sheet's own atlas comes last, as the build takes it for a sign that all are written.
    for name in sorted(atlases, reverse=True):
        write_atlas(atlases[name], Path(out, name))
    sources = " ".join(str(path).replace(" ", "\\ ") for path in sheet.files)
    target = f"{out}.json".replace(" ", "\\ ")
    Path(f"{out}.d").write_text(f"{target}: {sources}\n")


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    try:
        main(*sys.argv[1:])
    except (SheetError, ValueError) as error:
        sys.exit(f"{sys.argv[1]}: {error}")
