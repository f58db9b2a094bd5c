"""Reads an SVG sheet: its includes, its sprites, and the SVG that shows one sprite alone."""

import re
from dataclasses import dataclass
from xml.etree import ElementTree

SVG = "{http://www.w3.org/2000/svg}"
INCLUDE = "{http://www.w3.org/2001/XInclude}include"
XLINK_HREF = "{http://www.w3.org/1999/xlink}href"

ElementTree.register_namespace("", SVG[1:-1])


class SheetError(Exception):
    pass


@dataclass
class Sprite:
    name: str
    element: ElementTree.Element
    pivot: tuple
    box: list
    slice: list
    detail: float
    atlas: str


def numbers(text):
    return [float(word) for word in text.replace(",", " ").split()]


def read_pivot(group):
    transform = group.get("transform", "translate(0 0)")
    match = re.fullmatch(r"translate\(([^)]*)\)", transform.strip())
    if not match:
        raise SheetError(f'"{group.get("id")}" may only be placed with translate(x y)')
    return (*numbers(match[1]), 0)[:2]


def read_sprite(group):
    return Sprite(
        name=group.get("id"),
        element=group,
        pivot=read_pivot(group),
        box=numbers(group.get("data-box", "")),
        slice=numbers(group.get("data-slice", "")),
        detail=float(group.get("data-detail", 1)),
        atlas=group.get("data-atlas", ""),
    )


class Sheet:
    def __init__(self, path):
        self.files = []
        self.root = self._read(path)
        self._keep_last_of_each_id()
        self._check_references()
        self.view = numbers(self.root.get("viewBox", ""))
        if len(self.view) != 4:
            raise SheetError("the sheet needs a viewBox")
        groups = self.root.findall(f"{SVG}g[@id]")
        self.sprites = [read_sprite(group) for group in groups]

    def only(self, sprite, view):
        """The SVG of one sprite, seen through `view`. The rest stays there to be referred to."""
        svg = ElementTree.Element(self.root.tag, self.root.attrib)
        svg.set("viewBox", " ".join(map(str, view)))
        svg.set("preserveAspectRatio", "none")
        rest = ElementTree.SubElement(svg, f"{SVG}defs")
        rest.extend(child for child in self.root if child is not sprite.element)
        svg.append(sprite.element)
        return ElementTree.tostring(svg)

    def _read(self, path):
        if path in self.files:
            return ElementTree.Element(f"{SVG}svg")
        self.files.append(path)
        try:
            root = ElementTree.parse(path).getroot()
        except (OSError, ElementTree.ParseError) as error:
            raise SheetError(f"{path.name}: {error}") from error
        children = []
        for child in root:
            if child.tag == INCLUDE:
                children += self._read((path.parent / child.get("href")).resolve())
            else:
                children.append(child)
        root[:] = children
        return root

    def _keep_last_of_each_id(self):
        """This is how a sheet replaces a piece of a file that it includes."""
        last = {element.get("id"): element for element in self.root.iter()}
        for parent in list(self.root.iter()):
            parent[:] = [c for c in parent if c.get("id") is None or last[c.get("id")] is c]

    def _check_references(self):
        """The renderer passes over a mistyped reference in silence."""
        ids = {element.get("id") for element in self.root.iter()}
        for element in self.root.iter():
            link = element.get("href") or element.get(XLINK_HREF) or ""
            wanted = re.findall(r"url\(#([^)]+)\)", " ".join(element.attrib.values()))
            for name in wanted + ([link[1:]] if link.startswith("#") else []):
                if name not in ids:
                    raise SheetError(f'nothing has the id "{name}"')
