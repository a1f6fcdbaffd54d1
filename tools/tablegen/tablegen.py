#!/usr/bin/env python3
"""Writes the generated design tables in content/tables/ from roster.toml and campaign.toml."""

import argparse
import csv
import io
import math
import sys
import tomllib
from decimal import Decimal
from pathlib import Path

sys.dont_write_bytecode = True

from campaign import Campaign
from roster import character_rows, skill_rows

HERE = Path(__file__).resolve().parent
TABLES = HERE.parents[1] / "content" / "tables"


def read_plan(name):
    with open(HERE / name, "rb") as file:
        return tomllib.load(file)


def read_constants():
    with open(TABLES / "res_data_0001.csv", newline="", encoding="utf-8") as file:
        return {row["Name"]: row["Value"] for row in csv.DictReader(file)}


def cell_text(cell):
    """A decimal in plain digits that read back as exactly the same number; a whole one without its point."""
    if not isinstance(cell, float):
        return cell
    if not math.isfinite(cell):
        raise ValueError(f"a table cannot hold {cell}")
    if cell.is_integer():
        return str(int(cell))
    return format(Decimal(repr(cell)), "f")


def to_csv(rows):
    """The game reads a line break after the last row as one more, empty, row, so there is none."""
    rows = list(rows)
    text = io.StringIO()
    writer = csv.DictWriter(text, list(rows[0]), lineterminator="\n")
    writer.writeheader()
    for row in rows:
        writer.writerow({column: cell_text(cell) for column, cell in row.items()})
    return text.getvalue().rstrip("\n")


def generate():
    roster = read_plan("roster.toml")
    characters = character_rows(roster)
    campaign = Campaign(read_plan("campaign.toml"), roster, characters, read_constants())
    tables = {
        12: campaign.stage_rows(),
        20: characters,
        29: skill_rows(roster),
        104: campaign.daily_shop_rows(),
        107: campaign.chapter_reward_rows(),
        110: campaign.wave_rows(),
    }
    return {f"res_data_{number:04}.csv": to_csv(rows) for number, rows in tables.items()}


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--check", action="store_true", help="write nothing; fail if a table is out of date")
    parser.add_argument("--out", type=Path, default=TABLES, help="another folder, to try with velmora-playtest --tables")
    options = parser.parse_args()
    try:
        tables = generate()
    except KeyError as error:
        sys.exit(f"tablegen: the plans lack, or misspell, {error}")
    except (OSError, ValueError) as error:
        sys.exit(f"tablegen: {error}")

    paths = {options.out / name: text for name, text in tables.items()}
    stale = [path for path, text in paths.items() if not path.exists() or path.read_text("utf-8") != text]
    if options.check and stale:
        sys.exit(f"out of date, run tools/tablegen/tablegen.py: {', '.join(path.name for path in stale)}")
    for path in stale:
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_text(paths[path], "utf-8", newline="\n")
        print(f"wrote {path}")


if __name__ == "__main__":
    main()
