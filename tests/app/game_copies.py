"""What the tests that start a damaged copy of the game share: a player to try it on, a copy of the game whose data
can be damaged, and a look into the store."""
import os
import shutil
import sqlite3
import subprocess
import sys
import tempfile
from contextlib import closing
from pathlib import Path

SECONDS_PER_START = 60
CANNOT_START = "The game cannot start."
UNTOUCHED = "The game cannot start. Your save has not been touched."


def rows(folder):
    with closing(sqlite3.connect(folder / "prefs.db")) as database:
        return dict(database.execute("SELECT key, value FROM prefs"))


def run(driver, folder, script, *options):
    return subprocess.run([str(driver), "--data-dir", str(folder), *options, "-"], input=script, capture_output=True,
                          encoding="utf-8", errors="replace", timeout=SECONDS_PER_START)


def box_text(result):
    """The text of the message box in a dump, or None."""
    for line in result.stdout.splitlines():
        if '"path":"UI/MsgBox/Box/Frame/Text"' in line:
            return line
    return None


def make_player(driver, folder):
    made = run(driver, folder, "wait-for Lobby\nquit\n", "--save", "mid")
    if made.returncode != 0:
        raise SystemExit(f"no player to try it on:\n{made.stderr}")


def copy_of_the_game(driver, root, own):
    """The driver and its data, with the folders of the data folder named in `own` its own to damage; the rest is
    linked."""
    data = driver.parent.parent / "data"
    shutil.copytree(data, root / "data", copy_function=os.link)
    for folder in own:
        shutil.rmtree(root / "data" / folder)
        shutil.copytree(data / folder, root / "data" / folder)
    (root / "bin").mkdir()
    shutil.copy2(driver, root / "bin")
    return root / "bin" / driver.name


def run_checks(usage, checks, success):
    """Runs each check(driver, root, player, failures) on a player of its own folder, prints what failed, and exits."""
    if len(sys.argv) != 2:
        sys.exit(usage)
    driver = Path(sys.argv[1]).resolve()
    failures = []
    with tempfile.TemporaryDirectory(dir=driver.parent.parent) as name:
        root = Path(name)
        player = root / "player"
        make_player(driver, player)
        for check in checks:
            check(driver, root, player, failures)
    print("\n".join(failures) or success)
    sys.exit(1 if failures else 0)
