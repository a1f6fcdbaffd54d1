#!/usr/bin/env python3
"""Plays the tour of every screen in one language, and checks the labels at each `shot` (see docs/testing.md)."""
import argparse
import json
import re
import sys
from pathlib import Path

HERE = Path(__file__).resolve().parent
sys.dont_write_bytecode = True
sys.path.insert(0, str(HERE.parent))
from run_play import Failure, Play, prepare_folder  # noqa: E402

SCENES = HERE.parents[2] / "content/scenes"
SMALLEST_SHRINK = 0.7
KOREAN_ONLY_WINDOWS = {"Terms"}
RESULT_WINDOWS = {"StageClear", "StageFail", "PvPWin", "PvPLose"}
# What of the battle screen must not show under a result: the tray along the foot and the new-enemy card.
BATTLE_TRAY = re.compile(r"/Controls/(Tray|Toggles/NewEnemy)(/|$)")


class Tour(Play):
    def __init__(self, driver, folder, language, with_shots):
        super().__init__(driver, HERE / "tour.inc", folder)
        self.language = language
        self.with_shots = with_shots
        self.skips_start = False
        self.labels = []
        self.shots = []

    def do_only(self, language):
        """The next start is played in that language alone."""
        self.skips_start = language != self.language

    def drive(self, options, commands):
        if self.skips_start:
            self.skips_start = False
            return ""
        self.do_sql(f"REPLACE INTO prefs VALUES('Option_Language', '{self.language}')")
        checked = []
        for place, line in commands:
            is_shot = line.startswith("shot ")
            if is_shot:
                checked.append((place, "dump"))
            if self.with_shots or not is_shot:
                checked.append((place, line))
        items = list(map(json.loads, super().drive(options, checked).splitlines()))
        self.labels += [item for item in items if item["kind"] == "label"]
        self.shots += dumps_of(items)
        return ""

    def misfits(self):
        for label in self.labels:
            where = re.sub(r"\(Clone\)|\[\d+\]", "", label["path"]) + " " + json.dumps(label["text"], ensure_ascii=False)
            if label.get("clipped"):
                yield f"clipped: {where}"
            if label["shrink"] < SMALLEST_SHRINK:
                yield f"shrunk to {label['shrink']:.0%}: {where}"

    def tray_under_results(self):
        for shot in self.shots:
            results = {step for item in shot for step in item["path"].split("/") if step in RESULT_WINDOWS}
            for item in shot if results else []:
                if BATTLE_TRAY.search(item["path"]):
                    text = json.dumps(item["text"], ensure_ascii=False)
                    yield f"under {', '.join(sorted(results))}: {item['path']} {text}"

    def missed_windows(self):
        seen = {step for label in self.labels for step in label["path"].split("/")}
        if self.language != "KO":
            seen |= KOREAN_ONLY_WINDOWS
        for scene in SCENES.rglob("*.xml"):
            if "unused" in scene.name:
                continue
            text = re.sub(r"<!--.*?-->", "", scene.read_text(encoding="utf-8"), flags=re.DOTALL)
            for name in re.findall(r'<(?:Window|ShopWindow|TabbedScreen) name="(\w+)"', text):
                if name not in seen:
                    yield f"not on the tour: {name} of {scene.name}"


def dumps_of(items):
    """Splits the dumps of one start. A dump names each node once, so a path met again begins the next one: two dumps
    run together only where they share no node, as the lobby's and a battle's may, never a battle's and a result's."""
    dumps, seen = [], set()
    for item in items:
        if not dumps or item["path"] in seen:
            dumps.append([])
            seen = set()
        dumps[-1].append(item)
        seen.add(item["path"])
    return dumps


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("driver", type=Path)
    parser.add_argument("language", help="a file of content/text, such as DE")
    parser.add_argument("folder", type=Path, help="emptied first, and left behind")
    parser.add_argument("--shots", action="store_true", help="also save the screenshots")
    arguments = parser.parse_args()
    tour = Tour(arguments.driver.resolve(), arguments.folder.resolve(), arguments.language, arguments.shots)
    try:
        prepare_folder(tour.folder)
        tour.run()
        faults = list(tour.missed_windows())
    except (Failure, OSError) as failure:
        faults = [str(failure)]
    faults += sorted(set(tour.misfits()))
    faults += sorted(set(tour.tray_under_results()))
    if faults:
        sys.exit("\n".join(faults))


if __name__ == "__main__":
    main()
