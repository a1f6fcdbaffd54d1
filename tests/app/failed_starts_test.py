#!/usr/bin/env python3
"""Starts the game on a player's save where something that it needs is damaged or out of reach: a hero table cut to
nothing, tables that end before the player's stage, a table's bundle that cannot be opened, a lobby that cannot be
built, a save that is a link to a file that is gone. Each start must end in the box that says the game cannot start and
why, in words that are true; the store must stay as it was to the byte, or not be made at all but for a consent given
on the way, however the game is closed; no reminder is scheduled; and once the fault is gone the player plays on as
before.

Usage: failed_starts_test.py PLAYTEST_DRIVER
"""
import json
import os
import shutil
from pathlib import Path

from game_copies import CANNOT_START, UNTOUCHED, box_text, copy_of_the_game, rows, run, run_checks

TELL = "wait-for MsgBox/Ok 20\nwait 0.5\ndump\n"
PLAYER = ("GD_UserInfo", "GD_CharList")
STAGES = ("CurrStage", "CurrStage_Easy", "CurrStage_Hard", "CurrStage_Hell", "BestStage_Easy", "BestStage_Hard",
          "BestStage_Hell")


def store_files(folder):
    """The bytes of the store and its journal, by name."""
    return {path.name: path.read_bytes() for path in folder.glob("prefs.db*")}


def scheduled(folder):
    """The reminders scheduled in the folder, in the order they were."""
    path = folder / "reminders.jsonl"
    lines = path.read_text(encoding="utf-8").splitlines() if path.exists() else []
    return [line for line in lines if json.loads(line)["action"] == "schedule"]


def without_reminders(player, folder):
    """A copy of the player, without the reminders of the start that made it."""
    shutil.copytree(player, folder)
    (folder / "reminders.jsonl").unlink(missing_ok=True)


def expect_refusal(driver, folder, tables, expected, case, failures):
    """Starts the player in the folder on the tables: the box must say that the save was not touched and name the
    place, the store must stay as it was to the byte, and no reminder may be scheduled."""
    stored = store_files(folder)
    told = box_text(run(driver, folder, TELL + "quit\n", "--tables", str(tables), "--ignore-errors")) or ""
    if UNTOUCHED not in told or expected not in told:
        failures.append(f"{case}: the box does not name the place\n{told}")
    if store_files(folder) != stored or scheduled(folder):
        failures.append(f"{case}: the refused start wrote the store or scheduled {scheduled(folder)}")


def stages(folder):
    profile = json.loads(rows(folder)["GD_UserInfo"])
    return {name: profile[name] for name in STAGES}


def check_empty_hero_table(driver, root, player, failures):
    folder, tables = root / "empty table", root / "tables"
    without_reminders(player, folder)
    tables.mkdir()
    (tables / "res_data_0020.csv").write_bytes(b"")
    before, stored = rows(folder), store_files(folder)
    shown = run(driver, folder, TELL + "quit\n", "--tables", str(tables), "--ignore-errors")
    if CANNOT_START not in (box_text(shown) or ""):
        failures.append(f"empty hero table: no box\n{shown.stdout[-2000:]}{shown.stderr[-2000:]}")
    if store_files(folder) != stored:
        changed = [key for key, value in rows(folder).items() if before.get(key) != value]
        failures.append(f"empty hero table: the store was written, {changed}")
    if scheduled(folder):
        failures.append(f"empty hero table: a refused start scheduled {scheduled(folder)}")

    # A first start that is refused makes no store at all.
    new = root / "new player"
    shown = run(driver, new, TELL + "quit\n", "--tables", str(tables), "--ignore-errors")
    if CANNOT_START not in (box_text(shown) or "") or list(new.glob("prefs.db*")) or scheduled(new):
        failures.append(f"empty hero table: a new player's refused start left {sorted(new.iterdir())}")
    again = run(driver, folder, "wait-for Lobby\nquit\n")
    if again.returncode != 0 or any(rows(folder)[key] != before[key] for key in PLAYER):
        failures.append(f"empty hero table: the good tables do not bring the player back whole\n{again.stdout}")
    if len(scheduled(folder)) != 1:
        failures.append(f"empty hero table: the good start that quit scheduled {scheduled(folder)}")


def check_consent_before_a_refused_start(driver, root, player, failures):
    """A new player who consents and then meets a bad table keeps the consent alone: the clock's anchor, the options and
    the language wait with the rest of the start, and go with it. Told and closed either way, no reminder is due."""
    tables = root / "no heroes"
    tables.mkdir()
    (tables / "res_data_0020.csv").write_bytes(b"")
    for case, options, consent, key, leave in [
        ("terms", ["--set", "device.language=ko_KR"], "wait-for Terms\nwait 0.5\ntap Service/Agree\ntap Policy/Agree\n",
         "EULA", "quit\n"),
        ("data protection", ["--set", "device.country=FR"], "wait-for Privacy\nwait 0.5\ntap Ask/Agree\n", "AgreeGDPR",
         "tap MsgBox/Ok\n"),
    ]:
        folder = root / f"{case} given"
        shown = run(driver, folder, consent + TELL + leave, "--tables", str(tables), "--ignore-errors", *options)
        # In Korean the box has its own words, and the table's name.
        if "res_data_0020.txt, row 2" not in (box_text(shown) or ""):
            failures.append(f"{case}: no box\n{shown.stdout[-2000:]}{shown.stderr[-2000:]}")
        elif not (folder / "prefs.db").exists() or rows(folder) != {key: 1}:
            failures.append(f"{case}: the refused start left more than the consent: {rows(folder)}")
        if scheduled(folder):
            failures.append(f"{case}: a refused start scheduled {scheduled(folder)}")
        # The consent is not asked again, and the good tables make the player.
        again = run(driver, folder, "wait-for Lobby\nquit\n", *options)
        if again.returncode != 0 or not {key, *PLAYER} <= rows(folder).keys() or len(scheduled(folder)) != 1:
            failures.append(f"{case}: the next start does not go on from the consent\n{again.stdout}{again.stderr}")


def check_lowered_max_stage(driver, root, player, failures):
    """Tables that end before the stage that the player stands at are refused, and lower no stage."""
    folder, tables = root / "lowered", root / "fifty stages"
    without_reminders(player, folder)
    tables.mkdir()
    shipped = (Path(__file__).parents[2] / "content/tables/res_data_0001.csv").read_text(encoding="utf-8")
    (tables / "res_data_0001.csv").write_text(shipped.replace("\nMaxStage,600,", "\nMaxStage,50,"), encoding="utf-8")
    reached = stages(folder)
    expected = ('res_data_0001.txt, row 2, column \\"Value\\": MaxStage: 50 is not the number of the last stage of '
                "res_data_0012.txt")
    expect_refusal(driver, folder, tables, expected, "lowered MaxStage", failures)

    # With the shipped tables the player stands where they stood, and plays on from there.
    script = "wait-for Lobby\nwait 2\ntap Lobby/Battle\nwait 1\nexpect StageSelect/Ribbon/Title Chapter 5\nquit\n"
    again = run(driver, folder, script)
    if again.returncode != 0 or stages(folder) != reached:
        failures.append(f"lowered MaxStage: the shipped tables do not bring back {reached}: {stages(folder)}\n"
                        f"{again.stdout[-2000:]}{again.stderr[-2000:]}")


def check_dropped_research(driver, root, player, failures):
    """Tables without a research that the player owns would hide its paid levels: the start is refused by the save's
    field, and the shipped tables play the player on with every level."""
    folder, tables = root / "dropped research", root / "no evasion"
    without_reminders(player, folder)
    tables.mkdir()
    shipped = (Path(__file__).parents[2] / "content/tables/res_data_0099.csv").read_text(encoding="utf-8")
    kept = [line for line in shipped.splitlines(keepends=True) if not line.startswith("battle_heaven_evade,")]
    (tables / "res_data_0099.csv").write_text("".join(kept), encoding="utf-8")
    before = rows(folder)
    expected = ('LabBattleBuffs holds \\"battle_heaven_evade\\" at level 3, which is the BuffId of no research in '
                "res_data_0099.txt")
    expect_refusal(driver, folder, tables, expected, "dropped research", failures)
    again = run(driver, folder, "wait-for Lobby\nquit\n")
    if again.returncode != 0 or any(rows(folder)[key] != before[key] for key in PLAYER):
        failures.append(f"dropped research: the shipped tables do not bring the player back whole\n{again.stdout}")


def check_quoted_start_team(driver, root, player, failures):
    """A start team whose ids keep the quotation marks of a spreadsheet names no hero: refused on a player's save and on
    a new one, and the shipped tables give the new player the real heroes."""
    tables = root / "quoted"
    tables.mkdir()
    shipped = (Path(__file__).parents[2] / "content/tables/res_data_0001.csv").read_text(encoding="utf-8")
    quoted = shipped.replace('\nStartChar,"squire,ranger,bruin,witch",',
                             '\nStartChar,"""squire"",""ranger"",""bruin"",""witch""",')
    (tables / "res_data_0001.csv").write_text(quoted, encoding="utf-8")
    expected = ('res_data_0001.txt, row 88, column \\"Value\\": StartChar: \\"\\"squire\\"\\" is the id of none of the 47 '
                "heroes of res_data_0020.txt")

    folder = root / "quoted team"
    without_reminders(player, folder)
    before = rows(folder)
    expect_refusal(driver, folder, tables, expected, "quoted start team", failures)
    again = run(driver, folder, "wait-for Lobby\nquit\n")
    if again.returncode != 0 or any(rows(folder)[key] != before[key] for key in PLAYER):
        failures.append(f"quoted start team: the shipped tables do not bring the player back whole\n{again.stdout}")

    new = root / "quoted new player"
    told = box_text(run(driver, new, TELL + "quit\n", "--tables", str(tables), "--ignore-errors")) or ""
    if expected not in told or list(new.glob("prefs.db*")):
        failures.append(f"quoted start team: a new player's start was not refused, or left a store\n{told}")
    run(driver, new, "wait-for Lobby\nquit\n")
    heroes = [hero["CharId"] for hero in json.loads(rows(new)["GD_CharList"])["charList"]]
    if heroes != ["squire", "ranger", "bruin", "witch"]:
        failures.append(f"quoted start team: the new player then starts with {heroes}")


def check_what_cells_name(driver, root, player, failures):
    """A bullet, an effect, a move of a figure or a text that a table names and the data lacks is refused by name at the
    start, which would otherwise throw in battle, strike short, never cast or show a bare key, and the store stays as it
    was."""
    content = Path(__file__).parents[2] / "content/tables"
    for case, stem, row_start, column, value, expected in [
        ("undrawn bullet", "res_data_0020", "squire,", "HasBullet", "1",
         'res_data_0020.txt, row 2, column \\"HasBullet\\": the art has no bullet \\"squire_bullet\\" in the bundle '
         '\\"squire\\"'),
        ("attack of more blows than drawn", "res_data_0020", "squire,", "AtkCount", "2",
         'res_data_0020.txt, row 2, column \\"AtkCount\\": 2 splits an attack into 2 blows, and the \\"atk\\" of the '
         'figure \\"squire\\" in the bundle \\"squire\\" deals 1'),
        ("mistyped effect", "res_data_0029", "peapod,", "SkillEff1", "buff_atkspeed_upp",
         'res_data_0029.txt, row 8, column \\"SkillEff1\\": \\"buff_atkspeed_upp\\" is none of the effects'),
        ("unnamed gem pack", "res_data_0100", "Cash1,", "CashShopId", "Cash7",
         'res_data_0100.txt, row 2, column \\"CashShopId\\": there is no text \\"Cash7\\" in [ShopName]'),
    ]:
        tables = root / f"{case} tables"
        tables.mkdir()
        lines = (content / f"{stem}.csv").read_text(encoding="utf-8").split("\n")
        position = lines[0].split(",").index(column)
        row = next(index for index, line in enumerate(lines) if line.startswith(row_start))
        cells = lines[row].split(",")
        cells[position] = value
        lines[row] = ",".join(cells)
        (tables / f"{stem}.csv").write_text("\n".join(lines), encoding="utf-8")

        folder = root / case
        without_reminders(player, folder)
        expect_refusal(driver, folder, tables, expected, case, failures)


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
    stored = store_files(folder)
    told = box_text(run(game, folder, TELL + "quit\n", "--ignore-errors")) or ""
    if CANNOT_START not in told or 'chest_reveal.xml:6: sprite: there is no sprite \\"nonesuch\\"' not in told:
        failures.append(f"damaged scene: the title waits without a box\n{told}")
    if store_files(folder) != stored:
        failures.append("damaged scene: closing the game wrote the store")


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
    run_checks(__doc__, [check_empty_hero_table, check_consent_before_a_refused_start, check_lowered_max_stage,
                         check_dropped_research, check_quoted_start_team, check_what_cells_name, check_damaged_bundle,
                         check_damaged_scene, check_links],
               "every failed start was told, and no save was written")
