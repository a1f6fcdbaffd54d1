#!/usr/bin/env python3
"""Tries to break the game: random play, SIGKILLs, and damaged saves, tables and server replies (see docs/testing.md).

Each case is a function of its kind and its seed. One that fails leaves its folder behind, with the output in log.txt.
"""
import argparse
import collections
import concurrent.futures
import contextlib
import hashlib
import http.server
import os
import random
import shlex
import shutil
import signal
import sqlite3
import subprocess
import sys
import threading
import time
import urllib.request
from pathlib import Path

sys.dont_write_bytecode = True
from mutate import mutate_csv, mutate_json, mutate_value  # noqa: E402

ROOT = Path(__file__).resolve().parents[2]
SANITIZER_STATUS = 86
HANG_SECONDS = 1200
PLAYERS = [[], ["--save", "late"], ["--save", "mid"], ["--save", "late"]]
SIZES = ["1280x720", "1920x1080", "2400x1080", "1024x768", "1280x720"]
KILLS_IN_A_ROW = 5

# A run of this many monkeys that misses one of these has not tried the whole game.
MONKEYS_FOR_COVERAGE = 20
LANDMARKS = ["screen StageClear", "screen StageFail", "screen PvPWin", "screen PvPLose", "screen ChestReveal",
             "screen Coupon", "scene scTitle", "event new day", "event relaunch", "Languages/", "SimulatedStore", "SimulatedVideo", "Tutorial"]

# Both go through what reads the player, the tables and the server's word, however the taps before have turned out.
STAGE_BATTLE = ["try-tap Lobby/Battle", "wait 0.5", "try-tap Ready", "wait 0.5", "try-tap Preparation/Start", "wait 6",
                *["try-tap Card1", "try-tap Card2", "try-tap Card4", "wait 3"] * 3]
PVP_BATTLE = ["try-tap Lobby/PvP", "wait 2", "try-tap Bronze/Enter", "wait 5", "try-tap Fight", "wait 12",
              "try-tap AutoButton", "wait 15"]
COUPON = ["try-tap Lobby/Settings", "wait 0.5", "try-tap Links/Coupon", "wait 0.5", "try-tap Coupon/Code",
          "type WELCOME", "try-tap Redeem", "wait 0.5", "try-tap MsgBox/Ok", "wait 1"]


class Failure(Exception):
    pass


class Case:
    def __init__(self, kind, seed, options):
        self.kind = kind
        self.seed = seed
        self.options = options
        self.dice = random.Random(f"{kind} {seed}")
        self.folder = options.build / "stress" / f"{kind}-{seed}"
        self.data = self.folder / "data"
        self.counts = collections.Counter()

    def run(self):
        shutil.rmtree(self.folder, ignore_errors=True)
        self.data.mkdir(parents=True)
        getattr(self, "try_" + self.kind)()
        shutil.rmtree(self.folder)
        return self.counts

    def start(self, script, *arguments):
        command = [self.options.build / "bin/velmora-playtest", "--data-dir", "data", "--seed", self.seed, *arguments]
        command = [str(word) for word in (*command, "script.play")]
        (self.folder / "script.play").write_text("".join(line + "\n" for line in script))
        environment = {**os.environ, "UBSAN_OPTIONS": f"print_stacktrace=1:exitcode={SANITIZER_STATUS}",
                       "ASAN_OPTIONS": f"handle_abort=1:hard_rss_limit_mb=3000:exitcode={SANITIZER_STATUS}"}
        with open(self.folder / "log.txt", "a") as log:
            print("$", shlex.join(command), file=log, flush=True)
            return subprocess.Popen(command, cwd=self.folder, env=environment, stdout=subprocess.PIPE, stderr=log,
                                    encoding="utf-8", errors="replace")

    def play(self, script, *arguments, statuses=(0,)):
        """Gives the driver's status and output."""
        with self.start(script, *arguments) as game:
            try:
                output, _ = game.communicate(timeout=self.options.patience)
            except subprocess.TimeoutExpired:
                game.send_signal(signal.SIGABRT)  # under the sanitizers this prints where it hangs
                raise Failure("it hangs") from None
        if game.returncode not in statuses:
            lines = (self.folder / "log.txt").read_text(errors="replace").splitlines()
            telling = [line for line in lines if "runtime error" in line or line.startswith("SUMMARY")] or lines[-1:]
            raise Failure(f"status {game.returncode}: {telling[0][:300]}")
        return game.returncode, output

    def monkey(self, actions):
        return f"monkey {actions // 10 if self.options.short else actions}"

    def try_monkey(self):
        _, visits = self.play([self.monkey(5000), "home", "visits"], *PLAYERS[self.seed % len(PLAYERS)],
                              "--size", SIZES[self.seed % len(SIZES)],
                              "--set", "device.country=" + ("DE" if self.seed % 3 == 0 else "US"))
        for line in visits.splitlines():
            count, _, place = line.partition(" ")
            if count.isdigit():
                self.counts[place] += int(count)

    def try_kills(self):
        """Each start plays on what the kill before it left."""
        self.play(["home"], *PLAYERS[self.seed % len(PLAYERS)])
        for day in range(2 if self.options.short else KILLS_IN_A_ROW):
            now = ["--now", f"{2027 + day}-03-01 09:00:00"]
            allowed = self.kill_during_play(now)
            if self.stored_digest() not in allowed:
                raise Failure("the save is neither the last one written nor the one that was being written")
            self.play(["home", "kill"], *now)
            if damaged := list(self.data.rglob("*.damaged*")):
                raise Failure(f"{damaged[0].name} could not be read")
            self.counts["kills"] += 1
            self.counts["kills inside a write"] += len(allowed) > 1

    def kill_during_play(self, arguments):
        """Gives the digests that the store may have now. Writes are brief, so half of the kills are aimed at one."""
        allowed = {self.stored_digest()}
        is_aimed = self.dice.random() < 0.5
        writes_to_go = self.dice.randrange(1, 30)
        delay = self.dice.uniform(0, 0.002 if is_aimed else 0.5)
        with self.start(["monkey 20000"], "--log-saves", *arguments) as game:
            killer = threading.Timer(delay, game.kill)
            for line in game.stdout:
                stage, _, digest = line.strip().partition(" ")
                if stage == "saved":
                    allowed = {digest}
                elif stage == "saving":
                    allowed.add(digest)
                    writes_to_go -= 1
                    if writes_to_go == 0:
                        killer.start()
        if game.returncode != -signal.SIGKILL:
            raise Failure(f"the game ended by itself, with status {game.returncode}")
        return allowed

    def stored_digest(self):
        """Reads a copy, so that rolling back a broken write is left to the game."""
        copy = self.folder / "copy"
        shutil.rmtree(copy, ignore_errors=True)
        shutil.copytree(self.data, copy)
        with contextlib.closing(sqlite3.connect(copy / "prefs.db")) as database:
            rows = database.execute("SELECT key, value FROM prefs ORDER BY key").fetchall()
        lines = (f"{key}={value:.6f}\n" if isinstance(value, float) else f"{key}={value}\n" for key, value in rows)
        return hashlib.md5("".join(lines).encode()).hexdigest()

    def try_saves(self):
        """The game must mend or set aside what it cannot use, so not even an error is allowed."""
        self.play(["home", "monkey 60"], "--save", self.dice.choice(["early", "mid", "late"]))
        self.mutate_preferences()
        files = sorted(path for path in self.data.rglob("*") if path.is_file() and path.stat().st_size > 0)
        for path in files:
            if self.dice.random() < (0.05 if path.suffix == ".db" else 0.3):
                path.write_bytes(mutate_json(self.dice, path.read_bytes(), 3))
        shutil.copytree(self.data, self.folder / "data-as-mutated")
        battle = self.dice.choice([STAGE_BATTLE, STAGE_BATTLE, PVP_BATTLE])
        status, _ = self.play(["home", *battle, self.monkey(40), "home", self.monkey(300), "home"],
                              "--now", self.dice.choice(["2026-03-01 10:00:00", "2026-03-02 10:00:00"]),
                              statuses=(0, 1))
        # A stage to play past the tables' last may be progress that other tables made, and a day, a stage, a star
        # reward, an offer or a research that they lack would be paid twice or hidden: each is refused by name, not
        # lowered or dropped.
        log = (self.folder / "log.txt").read_text(errors="replace")
        refusals = {"error: currStage is invalid: ": "refused past the last stage",
                    "error: The save's ": "refused for what the tables lack"}
        refused = [count for words, count in refusals.items() if words in log]
        if status and not refused:
            raise Failure(f"status {status}: {log[-300:]}")
        if status:
            self.counts[refused[0]] += 1
        else:
            self.counts["with a file set aside" if list(self.data.rglob("*.damaged*")) else "loaded whole"] += 1

    def mutate_preferences(self):
        with contextlib.closing(sqlite3.connect(self.data / "prefs.db")) as database, database:
            for key, value in database.execute("SELECT key, value FROM prefs ORDER BY key").fetchall():
                if self.dice.random() > (0.9 if key.startswith("GD_") else 0.25):
                    continue
                if isinstance(value, str) and value.startswith(("{", "[")):
                    changes = self.dice.randint(1, 50 if key == "GD_UserInfo" else 6)
                    value = mutate_json(self.dice, value.encode(), changes).decode(errors="replace")
                else:
                    value = mutate_value(self.dice, self.dice.choice([value] * 9 + [0, 0.0, ""]))
                database.execute("UPDATE prefs SET value = ? WHERE key = ?", (value, key))

    def try_tables(self):
        """A table may be refused, and one that makes no sense may cause errors, but the process must survive them."""
        self.play(["quit"], "--save", self.dice.choice(["early", "mid", "late"]))
        (self.folder / "tables").mkdir()
        sources = sorted((ROOT / "content/tables").glob("*.csv"))
        weights = [min(path.stat().st_size, 10_000) for path in sources]
        for source in self.dice.choices(sources, weights, k=2):
            (self.folder / "tables" / source.name).write_bytes(mutate_csv(self.dice, source.read_bytes()))
        battle = self.dice.choice([STAGE_BATTLE, STAGE_BATTLE, PVP_BATTLE])
        status, _ = self.play(["wait-for Lobby 15", "wait 2", *battle, self.monkey(300)],
                              "--tables", "tables", "--ignore-errors", statuses=(0, 1))
        self.counts["refused" if status else "played on"] += 1

    def try_replies(self):
        with self.lying_server() as url:
            self.play(["home", *COUPON, "home", *PVP_BATTLE, self.monkey(40), "home"],
                      "--save", self.dice.choice(["mid", "late"]), "--set", "server.url=" + url)

    @contextlib.contextmanager
    def lying_server(self):
        """Stands between the game and the real server, and damages the replies."""
        case = self

        class Liar(http.server.BaseHTTPRequestHandler):
            def do_POST(self):
                form = self.rfile.read(int(self.headers["Content-Length"]))
                with opener.open(honest_url + self.path, form) as reply:
                    body = mutate_json(case.dice, reply.read(), case.dice.randint(1, 4))
                with open(case.folder / "replies.txt", "ab") as log:
                    log.write(body + b"\n")
                case.counts["replies"] += 1
                self.send_response(case.dice.choice([200] * 30 + [302, 404, 500]))
                self.send_header("Content-Length", str(len(body) + (case.dice.random() < 0.03)))
                self.end_headers()
                self.wfile.write(body)

            def log_message(self, *_):
                pass

        opener = urllib.request.build_opener(urllib.request.ProxyHandler({}))
        command = [self.options.build / "bin/velmora-server", "--port", "0", "--data-dir", self.folder / "server"]
        with subprocess.Popen(command, stdout=subprocess.PIPE, text=True) as honest, \
                http.server.HTTPServer(("127.0.0.1", 0), Liar) as liar:
            honest_url = honest.stdout.readline().strip()
            threading.Thread(target=liar.serve_forever).start()
            try:
                yield f"http://127.0.0.1:{liar.server_port}"
            finally:
                liar.shutdown()
                honest.terminate()


# The number of cases of each kind, in a full run and in a short one.
CASES = {"monkey": (20, 2), "kills": (200 // KILLS_IN_A_ROW, 2), "saves": (100, 3), "tables": (100, 3),
         "replies": (40, 2)}


def report_coverage(counts, cases):
    """Gives the number of landmarks that a full run has missed."""
    kinds = collections.Counter(place.split()[0] for place in counts)
    print(f"  pressed {kinds['button']} different buttons on {kinds['screen']} screens")
    met = {mark: sum(count for place, count in counts.items() if mark in place) for mark in LANDMARKS}
    print("  " + ", ".join(f"{mark.split(' ', 1)[-1]} {count}" for mark, count in met.items()))
    missed = [mark for mark, count in met.items() if count == 0 and cases >= MONKEYS_FOR_COVERAGE]
    for mark in missed:
        print(f"  FAILED: no monkey met {mark}")
    return len(missed)


def run_kind(kind, options):
    """Gives the number of failures."""
    began = time.monotonic()
    count = options.cases or CASES[kind][options.short]
    cases = [Case(kind, seed, options) for seed in range(options.seed, options.seed + count)]
    counts = collections.Counter()
    failures = 0
    with concurrent.futures.ThreadPoolExecutor(options.jobs) as pool:
        for case, result in [(case, pool.submit(case.run)) for case in cases]:
            try:
                counts += result.result()
            except (Failure, sqlite3.Error) as failure:
                failures += 1
                print(f"FAILED {case.folder}: {failure}", flush=True)
    print(f"{kind}: {count - failures} of {count} cases passed in {time.monotonic() - began:.0f} s")
    if kind == "monkey":
        (options.build / "stress/visits.txt").write_text("".join(f"{n} {at}\n" for at, n in sorted(counts.items())))
        return failures + report_coverage(counts, 0 if options.short else count)
    print("  " + ", ".join(f"{what}: {number}" for what, number in sorted(counts.items())), flush=True)
    return failures


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("kinds", nargs="*", metavar="KIND", help=", ".join(CASES) + " (default: all)")
    parser.add_argument("--build", type=lambda path: Path(path).resolve(), default=ROOT / "build-sanitize",
                        help="the build folder (default: build-sanitize)")
    parser.add_argument("--short", action="store_true", help="a few brief cases, as the tests run")
    parser.add_argument("--seed", type=int, default=1, help="of the first case")
    parser.add_argument("--cases", type=int, help="of each kind")
    parser.add_argument("--jobs", type=int, default=os.cpu_count())
    parser.add_argument("--patience", type=float, default=HANG_SECONDS, help="seconds after which a run counts as hung")
    options = parser.parse_args()
    if unknown := set(options.kinds) - set(CASES):
        parser.error("there is no such kind: " + ", ".join(sorted(unknown)))
    if not (options.build / "bin/velmora-playtest").exists():
        parser.error(f"{options.build} has not been built (tools/build.sh sanitize builds the default)")
    sys.exit(1 if sum(run_kind(kind, options) for kind in options.kinds or CASES) else 0)


if __name__ == "__main__":
    main()
