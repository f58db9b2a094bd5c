"""The command line of tools/music/make."""

import argparse
import sys
from pathlib import Path

from . import library, pictures, products


def _parser():
    parser = argparse.ArgumentParser(description="Makes the game's charts, songs and sounds.")
    parser.add_argument("ids", nargs="*", metavar="ID", help="what to make (default: everything)")
    parser.add_argument("--list", action="store_true", help="print every id and stop")
    parser.add_argument("--pictures", type=Path, metavar="DIR",
                        help="also draw each song's piano roll, chart and spectrogram there")
    return parser


def _make(name, recipe, picture_folder):
    try:
        recipe()
    except (ValueError, KeyError) as error:
        problem = f"{error} is missing or unknown" if isinstance(error, KeyError) else error
        print(f"{name}: {problem}", file=sys.stderr)
        return False
    if picture_folder and (files := library.songs().get(name)):
        pictures.draw(files, picture_folder / f"{name}.png")
    print(f"made {name}")
    return True


def main():
    parser = _parser()
    options = parser.parse_args()
    recipes = products.recipes()
    if options.list:
        print("\n".join(recipes))
        return 0
    if unknown := [name for name in options.ids if name not in recipes]:
        parser.error(f"no such id: {', '.join(unknown)} (see --list)")
    results = [_make(name, recipes[name], options.pictures) for name in options.ids or recipes]
    return 0 if all(results) else 1
