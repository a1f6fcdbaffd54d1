#!/usr/bin/env python3
"""Starts a copy of the game whose English texts are damaged, or lack a text that a scene is built with or a table's
row is shown with, on a player's save. Each start must end in the box that says the game cannot start, in words of its
own, naming the file and the line or the text; and the save must stay as it was. Beside a damaged store, the box says
that the store was set aside.

Usage: damaged_texts_test.py PLAYTEST_DRIVER
"""
import shutil

from game_copies import UNTOUCHED as TOLD, box_text, copy_of_the_game, rows, run, run_checks


def damages(english):
    """(name, damaged text, the place that the box must name)"""
    lines = english.splitlines(keepends=True)
    ok_line = next(number for number, line in enumerate(lines, 1) if line.startswith("BTN_Ok = "))
    unclosed = lines[:ok_line - 1] + ['BTN_Ok = "OK\n'] + lines[ok_line:]

    def without(key):
        return "".join(line for line in lines if not line.startswith(key + " = "))

    return [
        ("empty", "", "EN.toml:1: "),
        ("cut", "".join(lines[:600]), "EN.toml:601: "),
        ("malformed", "".join(unclosed), f"EN.toml:{ok_line}: "),
        *((f"no {key}", without(key), f'EN.toml: there is no text \\"{key}\\" in [{sheet}], which ')
          for sheet, key in [("UICommon", "BTN_Ok"), ("UISetting", "SETTING_BTN_Help"), ("UIBattle", "BTN_CampShot")]),
        *((f"no {key}", without(key), f'{table}, the row of {column}: there is no text \\"{key}\\" in [{sheet}]')
          for table, column, sheet, key in [
              ("res_data_0020.txt", 'CharId \\"squire\\"', "CharName", "squire"),
              ("res_data_0099.txt", 'BuffId \\"spell_meteo_enhance\\"', "LabBuffName", "spell_meteo_enhance"),
          ]),
    ]


def check_damaged_english(driver, root, player, failures):
    game = copy_of_the_game(driver, root / "game", ["text"])
    english = (game.parent.parent / "data/text/EN.toml").read_text(encoding="utf-8")
    for case, text, place in damages(english):
        (game.parent.parent / "data/text/EN.toml").write_text(text, encoding="utf-8")
        folder = root / case
        shutil.copytree(player, folder)
        before = rows(folder)
        # A refused table is reported as an error, as in the real game, which plays on to the box.
        shown = run(game, folder, "wait-for MsgBox/Ok 10\nwait 0.5\ndump\nkill\n", "--ignore-errors")
        after = rows(folder)
        if shown.returncode != 0 or TOLD not in shown.stdout or place not in shown.stdout:
            failures.append(f"{case}: no box that names {place.strip()}\n{shown.stdout}{shown.stderr}")
        changed = [key for key, value in before.items() if after.get(key) != value]
        if changed:
            failures.append(f"{case}: the start changed {changed}")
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


if __name__ == "__main__":
    run_checks(__doc__, [check_damaged_english, check_translation_without_a_text],
               "every damage was told, and no save was touched")
