#!/usr/bin/env python3
"""Kills the game at a spread of moments in its first 150 ms on a store that is no store at all. Each kill must leave
either the damaged file where it was, or a store that still knows where the file was kept: the next start tells.

Usage: early_kills_test.py PLAYTEST_DRIVER
"""
import signal
import subprocess
import sys
import tempfile
import time
from pathlib import Path

DAMAGED = b"x" * 4096
KILL_AFTER_MS = range(0, 151, 5)
FOLLOW_UP = "wait-for MsgBox/Ok 10\ndump\nkill\n"
SECONDS_PER_START = 60


def kill_after(driver, folder, milliseconds):
    game = subprocess.Popen([driver, "--data-dir", str(folder), "-"], stdin=subprocess.PIPE,
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    game.stdin.write(b"wait-for Lobby\n")
    game.stdin.close()
    time.sleep(milliseconds / 1000)
    game.send_signal(signal.SIGKILL)
    game.wait(timeout=SECONDS_PER_START)


def what_the_next_start_tells(driver, folder):
    result = subprocess.run([driver, "--data-dir", str(folder), "-"], input=FOLLOW_UP, capture_output=True,
                            encoding="utf-8", errors="replace", timeout=SECONDS_PER_START)
    return result.returncode, result.stdout + result.stderr


def check(driver, milliseconds):
    """Why this kill lost the damaged file or the notice, or None."""
    with tempfile.TemporaryDirectory() as name:
        folder = Path(name)
        (folder / "prefs.db").write_bytes(DAMAGED)
        kill_after(driver, folder, milliseconds)
        status, told = what_the_next_start_tells(driver, folder)
        if status != 0:
            return f"the next start told nothing (status {status}):\n{told}"
        kept = [path.name for path in folder.glob("prefs.db.damaged*") if not path.name.endswith("-journal")]
        named = [name for name in kept if name in told]
        if not any((folder / name).read_bytes() == DAMAGED for name in named):
            return f"the notice names no copy of the damaged file; kept: {kept}\n{told}"
        return None


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    driver = Path(sys.argv[1]).resolve()
    failures = [(ms, why) for ms in KILL_AFTER_MS if (why := check(driver, ms))]
    for milliseconds, why in failures:
        print(f"killed after {milliseconds} ms: {why}")
    print(f"{len(KILL_AFTER_MS) - len(failures)} of {len(KILL_AFTER_MS)} kills lost nothing")
    sys.exit(1 if failures else 0)


if __name__ == "__main__":
    main()
