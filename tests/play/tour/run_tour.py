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
TICKER_LINE = re.compile(r"UI/Ticker/")
HERO_CARD = re.compile(r"(.*?)/Card/")
SORT_NAME = re.compile(r"(.*/Sort/Grid)/[^/]+/nameLabel$")
# What lies beneath every popup: the ticker may rise over these as over any screen.
NO_POPUPS = re.compile(r"UI/(Lobby|BattleScreen)/")


def overlap(first, second):
    """Whether two rectangles [x, y, width, height] share more than their edges."""
    return (first[0] < second[0] + second[2] and second[0] < first[0] + first[2]
            and first[1] < second[1] + second[3] and second[1] < first[1] + first[3])


def union(first, second):
    if first is None:
        return second
    left, top = min(first[0], second[0]), min(first[1], second[1])
    right = max(first[0] + first[2], second[0] + second[2])
    bottom = max(first[1] + first[3], second[1] + second[3])
    return [left, top, right - left, bottom - top]


class Tour(Play):
    def __init__(self, driver, folder, language, with_shots):
        super().__init__(driver, HERE / "tour.inc", folder)
        self.language = language
        self.with_shots = with_shots
        self.skips_start = False
        self.labels = []
        self.shots = {}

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
                checked.append((place, "dump " + line.split()[1]))
            if self.with_shots or not is_shot:
                checked.append((place, line))
        for item in map(json.loads, super().drive(options, checked).splitlines()):
            self.shots.setdefault(item["shot"], []).append(item)
            if item["kind"] == "label":
                self.labels.append(item)
        return ""

    def misfits(self):
        for label in self.labels:
            where = re.sub(r"\(Clone\)|\[\d+\]", "", label["path"]) + " " + json.dumps(label["text"], ensure_ascii=False)
            if label.get("clipped"):
                yield f"clipped: {where}"
            if label["shrink"] < SMALLEST_SHRINK:
                yield f"shrunk to {label['shrink']:.0%}: {where}"

    def tray_under_results(self):
        for items in self.shots.values():
            results = {step for item in items for step in item["path"].split("/") if step in RESULT_WINDOWS}
            for item in items if results else []:
                if BATTLE_TRAY.search(item["path"]):
                    text = json.dumps(item["text"], ensure_ascii=False)
                    yield f"under {', '.join(sorted(results))}: {item['path']} {text}"

    def ticker_over_cards(self):
        """No line of the ticker lies over a hero's card or figure that a popup shows, where the list that holds
        them does not scroll them under it."""
        for shot, items in self.shots.items():
            lines = [item for item in items if item["kind"] == "label" and TICKER_LINE.match(item["path"])]
            shown = {}
            for item in items if lines else []:
                path = item["path"]
                if item.get("covered") or item.get("inList") or TICKER_LINE.match(path) or NO_POPUPS.match(path):
                    continue
                if item["kind"] == "figure":
                    shown[path] = item["rect"]
                elif card := HERO_CARD.match(path):
                    shown[card[1]] = union(shown.get(card[1]), item["rect"])
                elif path.endswith("/TouchArea") and path.removesuffix("/TouchArea") in shown:
                    shown[path.removesuffix("/TouchArea")] = union(shown[path.removesuffix("/TouchArea")], item["rect"])
            for line in lines:
                for path, rect in shown.items():
                    if overlap(line["rect"], rect):
                        yield f"the ticker's \"{line['text']}\" lies over {path} in {shot}"

    def uneven_sort_rows(self):
        """The names of a row of sort buttons share one shrink: the smallest that any of them needs."""
        for shot, items in self.shots.items():
            rows = {}
            for item in items:
                if item["kind"] == "label" and (name := SORT_NAME.match(item["path"])):
                    rows.setdefault(name[1], []).append(item)
            for row, names in rows.items():
                heights = [name["rect"][3] for name in names]
                if len({name["shrink"] for name in names}) > 1 or max(heights) - min(heights) > 1:
                    shrinks = ", ".join(f"{name['text']} {name['shrink']:.0%}" for name in names)
                    yield f"sort names of unequal shrinks in {shot}: {shrinks}"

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
    faults += list(tour.ticker_over_cards()) + list(tour.uneven_sort_rows())
    if faults:
        sys.exit("\n".join(faults))


if __name__ == "__main__":
    main()
