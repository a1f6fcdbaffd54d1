#!/usr/bin/env python3
"""Starts a copy of the game whose English texts are damaged, on a player's save. Each start must end in the box that
says the game cannot start, in words of its own, naming the file and the line; and the save must stay as it was.

Usage: damaged_texts_test.py PLAYTEST_DRIVER
"""
import os
import shutil
import sqlite3
import subprocess
import sys
import tempfile
from contextlib import closing
from pathlib import Path

SECONDS_PER_START = 60
TOLD = "The game cannot start. Your save has not been touched."


def damages(english):
    """(name, damaged text, the place that the box must name)"""
    lines = english.splitlines(keepends=True)
    ok_line = next(number for number, line in enumerate(lines, 1) if line.startswith("BTN_Ok = "))
    unclosed = lines[:ok_line - 1] + ['BTN_Ok = "OK\n'] + lines[ok_line:]
    return [
        ("empty", "", "EN.toml:1: "),
        ("cut", "".join(lines[:600]), "EN.toml:601: "),
        ("malformed", "".join(unclosed), f"EN.toml:{ok_line}: "),
    ]


def rows(folder):
    with closing(sqlite3.connect(folder / "prefs.db")) as database:
        return dict(database.execute("SELECT key, value FROM prefs"))


def run(driver, folder, script, *options):
    return subprocess.run([str(driver), "--data-dir", str(folder), *options, "-"], input=script, capture_output=True,
                          encoding="utf-8", errors="replace", timeout=SECONDS_PER_START)


def copy_of_the_game(driver, root):
    """The driver and its data, with a text folder of its own; the rest is linked."""
    shutil.copytree(driver.parent.parent / "data", root / "data", copy_function=os.link)
    shutil.rmtree(root / "data/text")
    shutil.copytree(driver.parent.parent / "data/text", root / "data/text")
    (root / "bin").mkdir()
    shutil.copy2(driver, root / "bin")
    return root / "bin" / driver.name


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    driver = Path(sys.argv[1]).resolve()
    failures = []
    with tempfile.TemporaryDirectory(dir=driver.parent.parent) as name:
        root = Path(name)
        player = root / "player"
        made = run(driver, player, "wait-for Lobby\nquit\n", "--save", "mid")
        if made.returncode != 0:
            sys.exit(f"no player to try it on:\n{made.stderr}")
        game = copy_of_the_game(driver, root / "game")
        english = (game.parent.parent / "data/text/EN.toml").read_text(encoding="utf-8")

        for case, text, place in damages(english):
            (game.parent.parent / "data/text/EN.toml").write_text(text, encoding="utf-8")
            folder = root / case
            shutil.copytree(player, folder)
            before = rows(folder)
            shown = run(game, folder, "wait-for MsgBox/Ok 10\nwait 0.5\ndump\nkill\n")
            after = rows(folder)
            if shown.returncode != 0 or TOLD not in shown.stdout or place not in shown.stdout:
                failures.append(f"{case}: no box that names {place.strip()}\n{shown.stdout}{shown.stderr}")
            changed = [key for key, value in before.items() if after.get(key) != value]
            if changed:
                failures.append(f"{case}: the start changed {changed}")
            if sorted(path.name for path in folder.iterdir()) != sorted(path.name for path in player.iterdir()):
                failures.append(f"{case}: the start left files behind")

    print("\n".join(failures) or "every damage was told, and no save was touched")
    sys.exit(1 if failures else 0)


if __name__ == "__main__":
    main()
