#!/usr/bin/env python3
"""Starts a copy of the game whose English texts are damaged, lack a text that a scene is built with or a table's
row is shown with, or have a place that the game does not fill, on a player's save. Each start must end in the box
that says the game cannot start, in words of its own, naming the file and the line or the text; and the store must stay
as it was to the byte. Beside a damaged store, the box says that the store was set aside. A translation that lacks a
text, or has a place that the game does not fill, gives way to English for that text.

Usage: damaged_texts_test.py PLAYTEST_DRIVER
"""
import re
import shutil

from game_copies import UNTOUCHED as TOLD, box_text, copy_of_the_game, run, run_checks


def damages(english):
    """(name, damaged text, the place that the box must name)"""
    lines = english.splitlines(keepends=True)
    ok_line = next(number for number, line in enumerate(lines, 1) if line.startswith("BTN_Ok = "))
    unclosed = lines[:ok_line - 1] + ['BTN_Ok = "OK\n'] + lines[ok_line:]

    def without(key):
        return "".join(line for line in lines if not line.startswith(key + " = "))

    def with_place(key, place):
        """The text of `key` with its {0} made `place`, and where the box must say it is."""
        number = next(number for number, line in enumerate(lines, 1) if line.startswith(key + " = "))
        changed = lines[:number - 1] + [lines[number - 1].replace("{0}", place)] + lines[number:]
        return "".join(changed), f'EN.toml:{number}: \\"{key}\\" in [{sheet_of(number)}] cannot be filled with'

    def sheet_of(number):
        return next(line.strip()[1:-1] for line in reversed(lines[:number]) if line.startswith("["))

    return [
        ("empty", "", "EN.toml:1: "),
        ("cut", "".join(lines[:600]), "EN.toml:601: "),
        ("malformed", "".join(unclosed), f"EN.toml:{ok_line}: "),
        *((f"no {key}", without(key), f'EN.toml: there is no text \\"{key}\\" in [{sheet}], which ')
          for sheet, key in [("UICommon", "BTN_Ok"), ("UISetting", "SETTING_BTN_Help"), ("UIBattle", "BTN_CampShot")]),
        *((f"no {key}", without(key), f'{place}: there is no text \\"{key}\\" in [{sheet}]')
          for place, sheet, key in [
              ('res_data_0020.txt, row 2, column \\"CharId\\"', "CharName", "squire"),
              ('res_data_0099.txt, row 16, column \\"BuffId\\"', "LabBuffName", "spell_meteo_enhance"),
          ]),
        # The box that says so, and the one that tells of a damaged save, keep their English words in the code.
        *((f"{key} with {place}", *with_place(key, place))
          for key, place in [("STAGE_LBL_Chapter", "{5}"), ("MS_CannotStart", "{5}"), ("MS_SaveDamaged", "{3}")]),
    ]


def check_damaged_english(driver, root, player, failures):
    game = copy_of_the_game(driver, root / "game", ["text"])
    english = (game.parent.parent / "data/text/EN.toml").read_text(encoding="utf-8")
    for case, text, place in damages(english):
        (game.parent.parent / "data/text/EN.toml").write_text(text, encoding="utf-8")
        folder = root / case
        shutil.copytree(player, folder)
        before = (folder / "prefs.db").read_bytes()
        # A refused table is reported as an error, as in the real game, which plays on to the box.
        shown = run(game, folder, "wait-for MsgBox/Ok 10\nwait 0.5\ndump\nquit\n", "--ignore-errors")
        if shown.returncode != 0 or TOLD not in shown.stdout or place not in shown.stdout:
            failures.append(f"{case}: no box that names {place.strip()}\n{shown.stdout}{shown.stderr}")
        if (folder / "prefs.db").read_bytes() != before:
            failures.append(f"{case}: the start wrote the store")
        if sorted(path.name for path in folder.iterdir()) != sorted(path.name for path in player.iterdir()):
            failures.append(f"{case}: the start left files behind")

    # The store was set aside before the texts were found damaged: the box must not say that it was not touched.
    (game.parent.parent / "data/text/EN.toml").write_text(damages(english)[1][1], encoding="utf-8")
    folder = root / "damaged store"
    shutil.copytree(player, folder)
    (folder / "prefs.db").write_bytes(b"x" * 4096)
    shown = run(game, folder, "wait-for MsgBox/Ok 10\nwait 0.5\ndump\nkill\n")
    told = box_text(shown) or ""
    if TOLD in told or "prefs.db.damaged" not in told or "EN.toml:" not in told:
        failures.append(f"damaged store: the box does not say that the store was set aside\n{told}{shown.stderr}")
    # With the texts whole again, the start tells of the copy as it always does.
    told = box_text(run(driver, folder, "wait-for MsgBox/Ok 10\nwait 0.5\ndump\nkill\n")) or ""
    if "A copy is kept in the game's data folder:\\nprefs.db.damaged" not in told:
        failures.append(f"damaged store: the next good start does not tell of the copy\n{told}")


def check_translation_without_a_text(driver, root, player, failures):
    """Another language may lack any text: English stands in for it."""
    game = copy_of_the_game(driver, root / "german game", ["text"])
    german = game.parent.parent / "data/text/DE.toml"
    german.write_text("".join(line for line in german.read_text(encoding="utf-8").splitlines(keepends=True)
                              if not line.startswith("LOBBY_BTN_Char = ")), encoding="utf-8")
    script = "wait-for Lobby\nexpect Lobby/Heroes/Caption Heroes\nexpect Lobby/Laboratory/Caption Labor\nquit\n"
    played = run(game, root / "german", script, "--save", "mid", "--set", "device.language=de")
    if played.returncode != 0:
        failures.append(f"a translation without a text: no English in its place\n{played.stdout}{played.stderr}")


def check_translation_with_a_place_that_is_not_filled(driver, root, player, failures):
    """English stands in for the text, on the stage select and in the box that ends a refused start."""
    game = copy_of_the_game(driver, root / "german places", ["text"])
    german = game.parent.parent / "data/text/DE.toml"
    lines = german.read_text(encoding="utf-8").splitlines(keepends=True)
    for key in ("STAGE_LBL_Chapter", "MS_CannotStart"):
        lines = [line.replace("{0}", "{5}") if line.startswith(key + " = ") else line for line in lines]
    german.write_text("".join(lines), encoding="utf-8")
    folder = root / "german stages"
    script = "wait-for Lobby\nwait 2\ntap Lobby/Battle\nwait 1\nexpect StageSelect/Ribbon/Title Chapter 5\ndump\nquit\n"
    played = run(game, folder, script, "--save", "mid", "--set", "device.language=de")
    buttons = len(re.findall(r'"kind":"button","path":"[^"]*ChapterItem\(Clone\)\[\d+\]/Stage"', played.stdout))
    if played.returncode != 0 or buttons != 20 or 'DE.toml:' not in played.stderr:
        failures.append(f"a German chapter with a place that is not filled: {buttons} stage buttons, not English\n"
                        f"{played.stdout[-2000:]}{played.stderr[-2000:]}")

    tables = root / "german tables"
    tables.mkdir()
    (tables / "res_data_0020.csv").write_bytes(b"")
    told = box_text(run(game, folder, "wait-for MsgBox/Ok 10\nwait 0.5\ndump\nquit\n", "--tables", str(tables),
                        "--ignore-errors")) or ""
    if TOLD not in told or "res_data_0020.txt" not in told:
        failures.append(f"a German box with a place that is not filled: not told in English\n{told}")


if __name__ == "__main__":
    run_checks(__doc__, [check_damaged_english, check_translation_without_a_text,
                         check_translation_with_a_place_that_is_not_filled],
               "every damage was told, and no save was touched")
