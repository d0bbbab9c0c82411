#!/usr/bin/env python3
"""Writes every vector sprite of the game under resources/UI/Sprites/<Family>/,
one SVG per frame plus the family.json with nine-slice borders and pivots.
Deterministic: the same recipes give the same bytes. Usage:
    tools/uiart/uiart.py [resources/UI/Sprites]
Families written here are owned by this script: stale SVGs in them are removed
(PNG frames are left alone). The pictures of 3-D things (the heroes' portraits,
the map icons) are rendered from the race looks by tools/iconrender instead."""

import json
import os
import sys

sys.dont_write_bytecode = True  # keep the source folder clean
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import importlib  # noqa: E402

# Every recipe module beside this script (a file with a recipes() function)
# adds its families, so each screen's art lives in a file of its own.
SKIP = {"uiart", "svgkit", "strokefont"}


def recipe_modules():
    here = os.path.dirname(os.path.abspath(__file__))
    names = sorted(n[:-3] for n in os.listdir(here) if n.endswith(".py") and n[:-3] not in SKIP)
    modules = [importlib.import_module(n) for n in names]
    return [m for m in modules if hasattr(m, "recipes")]


def all_recipes():
    families = {}
    for module in recipe_modules():
        for family, entries in module.recipes().items():
            if family in families and set(families[family]) & set(entries):
                raise SystemExit(f"{module.__name__}: family {family} repeats frames")
            families.setdefault(family, {}).update(entries)
    return families


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "..", "resources", "UI", "Sprites")
    out = os.path.normpath(out)
    count = 0
    for family, entries in sorted(all_recipes().items()):
        folder = os.path.join(out, family)
        os.makedirs(folder, exist_ok=True)
        meta = {}
        written = set()
        for name, recipe in sorted(entries.items()):
            doc, settings = recipe()
            with open(os.path.join(folder, name + ".svg"), "w", encoding="utf-8", newline="\n") as fh:
                fh.write(doc.render())
            written.add(name + ".svg")
            if settings:
                meta[name] = settings
            count += 1
        for stale in sorted(os.listdir(folder)):
            if stale.endswith(".svg") and stale not in written:
                os.remove(os.path.join(folder, stale))
        family_json = {"comment": "Written by tools/uiart/uiart.py; edit the recipes, not this file.",
                       "frames": meta}
        with open(os.path.join(folder, "family.json"), "w", encoding="utf-8", newline="\n") as fh:
            json.dump(family_json, fh, indent=2, sort_keys=True)
            fh.write("\n")
    print(f"{count} sprites written under {out}")


if __name__ == "__main__":
    main()
