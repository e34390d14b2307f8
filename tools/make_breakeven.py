#!/usr/bin/env python3
"""Writes assets/BoardXML/ItemBreakEven.xml from the squares of the world board.

A break-even factor is counted in rounds of the board: how many times one opponent has to go
round the board before the rent the colour group takes at that level has paid back what was put
into the whole group to reach it. A pawn moves 7 squares a throw on average, so in one round it
lands on a given square 1/7 of a time, and the group takes 1/7 of the sum of its rents:
  ONE       7 * sum(price) / sum(landRent)
  ALL       7 * sum(price) / (2 * sum(landRent))        (a complete group doubles the bare rent)
  k houses  7 * sum(price + k * buildingCost) / sum(rent with k buildings)  (the hotel is k = 5)
In this unit the computer player's valuation, max(1, 13 / three-house factor) times the price
before its other weights, stays between one and three times the price of an estate.
Both editions share the break-even file, so the Vasteria board must carry the same figures as
the world board; the script refuses to write when they differ.

  make_breakeven.py            rewrite the file
  make_breakeven.py --check    exit 1 when the committed file differs from what would be written
"""

import argparse
import os
import sys
import xml.etree.ElementTree as ET

BOARD_FILES = ("BoardItemWorld.xml", "BoardItemVasteria.xml")
OUTPUT_FILE = "ItemBreakEven.xml"
RENT_TAGS = ("FirstHouseRent", "TwoHouseRent", "ThreeHouseRent", "FourHouseRent", "HotelRent")
FIGURE_TAGS = ("BoardOrder", "Type", "GroupCode", "Price", "Mortgage", "LandRent") + RENT_TAGS + (
    "BuildingCost",)
FACTOR_TAGS = ("OneLand", "AllLand", "OneHouse", "TwoHouse", "ThreeHouse", "FourHouse", "Hotel")


class BoardError(Exception):
    pass


def default_dir():
    return os.path.normpath(
        os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets", "BoardXML"))


def read_squares(path):
    try:
        root = ET.parse(path).getroot()
    except (OSError, ET.ParseError) as err:
        raise BoardError("%s: cannot read: %s" % (path, err))
    squares = []
    for item in root.iter("BoardItem"):
        squares.append({child.tag: (child.text or "").strip() for child in item})
    if len(squares) != 40:
        raise BoardError("%s: %d squares, expected 40" % (path, len(squares)))
    return squares


def figures(square):
    return tuple(square.get(tag, "") for tag in FIGURE_TAGS)


def number(square, tag, path):
    text = square.get(tag, "0") or "0"
    try:
        return int(text)
    except ValueError:
        raise BoardError("%s: square %s: %s is not an integer: %r"
                         % (path, square.get("BoardOrder", "?"), tag, text))


LANDINGS_PER_ROUND = 1.0 / 7.0


def group_factors(lands, path):
    spent = [0.0] * len(FACTOR_TAGS)
    earned = [0.0] * len(FACTOR_TAGS)
    for square in lands:
        price = number(square, "Price", path)
        cost = number(square, "BuildingCost", path)
        rents = [number(square, "LandRent", path)] + [number(square, t, path) for t in RENT_TAGS]
        if min(rents) <= 0 or price <= 0:
            raise BoardError("%s: square %s needs a price and rents above 0"
                             % (path, square.get("BoardOrder", "?")))
        spent[0] += price
        earned[0] += rents[0]
        spent[1] += price
        earned[1] += 2 * rents[0]
        for k in range(1, 6):
            spent[k + 1] += price + k * cost
            earned[k + 1] += rents[k]
    return [s / (e * LANDINGS_PER_ROUND) for s, e in zip(spent, earned)]


def group_key(code):
    return (0, int(code)) if code.isdigit() else (1, code)


def render(board_dir):
    boards = [read_squares(os.path.join(board_dir, name)) for name in BOARD_FILES]
    world = boards[0]
    for name, other in zip(BOARD_FILES[1:], boards[1:]):
        for a, b in zip(world, other):
            if figures(a) != figures(b):
                raise BoardError("%s: square %s differs from %s in its figures"
                                 % (name, b.get("BoardOrder", "?"), BOARD_FILES[0]))
    path = os.path.join(board_dir, BOARD_FILES[0])
    groups = {}
    for square in world:
        if square.get("Type") == "LAND":
            groups.setdefault(square.get("GroupCode", ""), []).append(square)
    lines = ['<?xml version="1.0" encoding="utf-8"?>',
             "<!-- Written by tools/make_breakeven.py from BoardItemWorld.xml; do not edit. -->",
             "<ItemBreakEvens>"]
    for code in sorted(groups, key=group_key):
        lines.append("  <ItemBreakEven>")
        lines.append("    <GroupCode>%s</GroupCode>" % code)
        for tag, value in zip(FACTOR_TAGS, group_factors(groups[code], path)):
            lines.append("    <%s>%.3f</%s>" % (tag, value, tag))
        lines.append("  </ItemBreakEven>")
    lines.append("</ItemBreakEvens>")
    return "\n".join(lines) + "\n"


def write_atomic(path, text):
    temp = path + ".tmp"
    with open(temp, "w", encoding="utf-8", newline="\n") as out:
        out.write(text)
        out.flush()
        os.fsync(out.fileno())
    os.replace(temp, path)


def main(argv):
    parser = argparse.ArgumentParser(description="Write the break-even file from the board.")
    parser.add_argument("--check", action="store_true",
                        help="compare with the committed file instead of writing it")
    parser.add_argument("--dir", default=default_dir(), help="the BoardXML folder")
    args = parser.parse_args(argv)
    target = os.path.join(args.dir, OUTPUT_FILE)
    try:
        text = render(args.dir)
    except BoardError as err:
        print("make_breakeven: %s" % err, file=sys.stderr)
        return 2
    if args.check:
        try:
            with open(target, encoding="utf-8") as current:
                same = current.read() == text
        except OSError:
            same = False
        if not same:
            print("make_breakeven: %s is out of date; run tools/make_breakeven.py" % target,
                  file=sys.stderr)
            return 1
        return 0
    write_atomic(target, text)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
