#!/usr/bin/env python3
"""Starts the game on a player's save where something that it needs is damaged or out of reach: a hero table cut to
nothing, a table's bundle that cannot be opened, a lobby that cannot be built, a save that is a link to a file that is
gone. Each start must end in the box that says the game cannot start and why, in words that are true; closing the game
then must not write the save, and once the fault is gone the player plays on as before.

Usage: failed_starts_test.py PLAYTEST_DRIVER
"""
import os
import shutil

from game_copies import CANNOT_START, box_text, copy_of_the_game, rows, run, run_checks

TELL = "wait-for MsgBox/Ok 20\nwait 0.5\ndump\n"
PLAYER = ("GD_UserInfo", "GD_CharList")


def check_empty_hero_table(driver, root, player, failures):
    folder, tables = root / "empty table", root / "tables"
    shutil.copytree(player, folder)
    tables.mkdir()
    (tables / "res_data_0020.csv").write_bytes(b"")
    before = rows(folder)
    shown = run(driver, folder, TELL + "quit\n", "--tables", str(tables), "--ignore-errors")
    if CANNOT_START not in (box_text(shown) or ""):
        failures.append(f"empty hero table: no box\n{shown.stdout[-2000:]}{shown.stderr[-2000:]}")
    after = rows(folder)
    changed = [key for key in PLAYER if after.get(key) != before[key]]
    if changed:
        failures.append(f"empty hero table: closing the game wrote {changed}")
    again = run(driver, folder, "wait-for Lobby\nquit\n")
    if again.returncode != 0 or any(rows(folder)[key] != before[key] for key in PLAYER):
        failures.append(f"empty hero table: the good tables do not bring the player back whole\n{again.stdout}")


def check_damaged_bundle(driver, root, player, failures):
    game = copy_of_the_game(driver, root / "game", ["AssetBundles"])
    bundle = game.parent.parent / "data/AssetBundles/Linux/res_data_0020"
    bundle.write_bytes(bundle.read_bytes()[:100])
    folder = root / "damaged bundle"
    shutil.copytree(player, folder)
    told = box_text(run(game, folder, TELL + "kill\n", "--ignore-errors")) or ""
    if "url: AssetBundles/Linux/res_data_0020" not in told or str(root) in told:
        failures.append(f"damaged bundle: the box does not name the bundle from the data folder\n{told}")


def check_damaged_scene(driver, root, player, failures):
    game = copy_of_the_game(driver, root / "scene game", ["scenes"])
    scene = game.parent.parent / "data/scenes/popups/heroes/chest_reveal.xml"
    damaged = scene.read_text(encoding="utf-8").replace('sprite="shadow"', 'sprite="nonesuch"')
    scene.write_text(damaged, encoding="utf-8")
    folder = root / "damaged scene"
    shutil.copytree(player, folder)
    before = rows(folder)
    told = box_text(run(game, folder, TELL + "quit\n", "--ignore-errors")) or ""
    if CANNOT_START not in told or 'chest_reveal.xml:6: sprite: there is no sprite \\"nonesuch\\"' not in told:
        failures.append(f"damaged scene: the title waits without a box\n{told}")
    if any(rows(folder)[key] != before[key] for key in PLAYER):
        failures.append("damaged scene: closing the game wrote the player")


def check_links(driver, root, player, failures):
    # A save on a drive that is not there: said so, and the link stays as the player made it.
    folder = root / "unreachable"
    folder.mkdir()
    target = root / "drive/velmora/prefs.db"
    os.symlink(target, folder / "prefs.db")
    told = box_text(run(driver, folder, TELL + "quit\n")) or ""
    if CANNOT_START not in told or f'prefs.db leads to \\"{target}\\", which cannot be reached' not in told:
        failures.append(f"unreachable save: the box does not say so\n{told}")
    if not (folder / "prefs.db").is_symlink() or os.readlink(folder / "prefs.db") != str(target):
        failures.append("unreachable save: the link was replaced")
    if (root / "drive").exists():
        failures.append("unreachable save: the game wrote through the link")

    # A link to a save that is there plays on it.
    folder, kept = root / "linked", root / "kept"
    shutil.copytree(player, kept)
    folder.mkdir()
    os.symlink(kept / "prefs.db", folder / "prefs.db")
    before = rows(kept)["GD_UserInfo"]
    played = run(driver, folder, "wait-for Lobby\nquit\n")
    if played.returncode != 0 or not (folder / "prefs.db").is_symlink() or rows(kept)["GD_UserInfo"] != before:
        failures.append(f"linked save: not played on through the link\n{played.stdout}{played.stderr}")


if __name__ == "__main__":
    run_checks(__doc__, [check_empty_hero_table, check_damaged_bundle, check_damaged_scene, check_links],
               "every failed start was told, and no save was written")
