#!/usr/bin/env python3
"""Runs one play script as a test, obeying its "#!" directives (see docs/testing.md).

Usage: run_play.py DRIVER SCRIPT WORK_FOLDER

The work folder is emptied first and left behind, with the screenshots and the data folder "data" in it.
"""
import contextlib
import datetime
import os
import re
import shlex
import shutil
import sqlite3
import subprocess
import sys
from pathlib import Path

FIRST_START = datetime.datetime(2026, 3, 1, 9)
TIME_BETWEEN_STARTS = datetime.timedelta(hours=1)


class Failure(Exception):
    pass


def read_lines(path):
    """Yields (place, line), with the included files in their places."""
    for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
        line = line.strip()
        if included := re.fullmatch(r"#!\s*include\s+(.+)", line):
            yield from read_lines(path.parent / included[1])
        elif line.startswith("#!") or (line and not line.startswith("#")):
            yield f"{path}:{number}", line


class Play:
    def __init__(self, driver, script, folder):
        self.driver = driver
        self.script = script
        self.folder = folder
        self.now = FIRST_START
        self.options = None  # not None while a start is being collected
        self.commands = []

    def run(self):
        for place, line in read_lines(self.script):
            if not line.startswith("#!"):
                self.options = self.options or []
                self.commands.append((place, line))
                continue
            self.run_game()
            name, _, argument = line[2:].strip().partition(" ")
            try:
                directive = getattr(self, "do_" + name.replace("-", "_"), None)
                if not directive:
                    raise Failure("there is no such directive")
                directive(argument.strip())
            except (Failure, OSError, ValueError, sqlite3.Error) as error:
                raise Failure(f"{place}: {line}: {error}") from None
        self.run_game()

    def run_game(self):
        if self.options is None:
            return
        options = self.options
        if "--now" in options:
            self.now = datetime.datetime.fromisoformat(options[options.index("--now") + 1])
        else:
            options = [*options, "--now", str(self.now)]
        sys.stdout.write(self.drive(options, self.commands))

        skipped = sum(float(line.split()[1]) for _, line in self.commands if line.startswith(("clock ", "wait ")))
        self.now += TIME_BETWEEN_STARTS + datetime.timedelta(seconds=round(skipped))
        self.options = None
        self.commands = []

    def drive(self, options, commands):
        """One start of the game. Returns what it printed."""
        result = subprocess.run([self.driver, "--data-dir", "data", *options, "-"], cwd=self.folder,
                                input="".join(line + "\n" for _, line in commands),
                                capture_output=True, encoding="utf-8", errors="replace")
        sys.stderr.write(re.sub(r"stdin:(\d+)", lambda at: commands[int(at[1]) - 1][0], result.stderr))
        if result.returncode != 0:
            raise Failure(f"{self.script}: the driver ended with status {result.returncode}")
        return result.stdout

    @contextlib.contextmanager
    def preferences(self):
        with contextlib.closing(sqlite3.connect(self.folder / "data/prefs.db")) as database:
            database.execute("CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, value)")
            yield database

    def do_start(self, options):
        self.options = [word.replace("$HERE", str(self.script.parent)) for word in shlex.split(options)]

    def do_sql(self, statements):
        if statements.endswith(".sql"):
            statements = (self.script.parent / statements).read_text(encoding="utf-8")
        with self.preferences() as database:
            database.executescript(statements)

    def do_expect_sql(self, check):
        query, _, expected = check.rpartition("=>")
        with self.preferences() as database:
            found = " ".join(str(value) for row in database.execute(query) for value in row)
        if found != expected.strip():
            raise Failure(f'found "{found}"')

    def do_shell(self, command):
        environment = {**os.environ, "HERE": str(self.script.parent), "BIN": str(self.driver.parent)}
        status = subprocess.run(["bash", "-ec", command], cwd=self.folder, env=environment).returncode
        if status != 0:
            raise Failure(f"it ended with status {status}")


def prepare_folder(folder):
    marker = folder / ".play"
    if folder.exists() and any(folder.iterdir()) and not marker.exists():
        raise Failure(f"{folder}: not emptying a folder that no play script made")
    shutil.rmtree(folder, ignore_errors=True)
    (folder / "data").mkdir(parents=True)
    marker.touch()


def main():
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    driver, script, folder = (Path(argument).resolve() for argument in sys.argv[1:])
    try:
        prepare_folder(folder)
        Play(driver, script, folder).run()
    except (Failure, OSError) as failure:
        sys.exit(str(failure))


if __name__ == "__main__":
    main()
