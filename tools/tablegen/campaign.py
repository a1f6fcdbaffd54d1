"""The stage, wave, chapter reward and daily shop tables, from campaign.toml."""

import math
import random
from dataclasses import dataclass, replace

STAGES_PER_CHAPTER = 20
BOSS_STAGES = {10: "mid", 20: "final"}
GROUP_SLOTS = 6
GUEST_CHAPTERS = 2  # On the first difficulty, guests come from this many chapters back.


@dataclass(frozen=True)
class Stage:
    number: int
    difficulty: dict
    chapter: int
    place: int  # Within the chapter, from 1.

    @property
    def id(self):
        return f"{self.difficulty['name']}_{self.chapter}_{self.place}"

    @property
    def is_first_visit(self):
        return self.number == (self.chapter - 1) * STAGES_PER_CHAPTER + self.place


@dataclass(frozen=True)
class Group:
    char_id: str = "None"
    start: float = 0
    interval: float = 0
    count: int = 0
    level: int = 0
    shield: str = "None"
    is_new: bool = False


class Dice:
    """Draws that depend only on the seed and a name, so that editing one stage leaves the others as they were."""

    def __init__(self, seed, name):
        # random() is the one draw whose sequence Python promises to keep between versions.
        self.roll = random.Random(f"{seed}/{name}").random

    def pick(self, choices):
        return choices[int(self.roll() * len(choices))]


def on_curve(points, x):
    for (x0, y0), (x1, y1) in zip(points, points[1:]):
        if x <= x1:
            return y0 * (y1 / y0) ** ((x - x0) / (x1 - x0))
    raise ValueError(f"the curve {points} ends before stage {x}")


def two_digits(amount):
    """Rounds to two significant digits, as a reward should read."""
    return int(round(amount, 2 - len(str(int(amount)))))


def group_cells(groups):
    if len(groups) > GROUP_SLOTS:
        raise ValueError(f"more than {GROUP_SLOTS} groups: {groups}")
    cells = {}
    for slot, group in enumerate(groups + [Group()] * (GROUP_SLOTS - len(groups)), 1):
        cells |= {
            f"E{slot}_CharId": group.char_id,
            f"E{slot}_Start": group.start,
            f"E{slot}_Interval": group.interval,
            f"E{slot}_Count": group.count,
            f"E{slot}_Lv": group.level,
            f"E{slot}_Shield": group.shield,
            f"E{slot}_New": int(group.is_new),
        }
    return cells


def merged(waves):
    """One group for each kind of enemy, as the preparation screen lists them."""
    kinds = {}
    for group in (group for wave in waves for group in wave):
        first = kinds.get(group.char_id)
        kinds[group.char_id] = replace(first, count=first.count + group.count) if first else group
    return list(kinds.values())


class Campaign:
    def __init__(self, plan, roster, characters, constants):
        self.plan = plan
        self.roster = roster
        self.characters = {row["CharId"]: row for row in characters}
        self.constants = constants
        self.stages = []
        for difficulty in plan["difficulties"]:
            for chapter in range(1, len(plan["chapters"]) + 1):
                for place in range(1, STAGES_PER_CHAPTER + 1):
                    self.stages.append(Stage(len(self.stages) + 1, difficulty, chapter, place))

    def curve(self, name, stage):
        return on_curve(self.plan["curves"][name], stage.number)

    def coin(self, stage):
        return round(self.curve("gold", stage))

    def of_chapters(self, kind, chapters):
        return [char_id for char_id, fighter in self.roster[kind].items() if fighter["chapter"] in chapters]

    def growth(self, stat, char_id):
        return float(self.constants[f"Char{stat}LvUp"].split(",")[self.characters[char_id]["Grade"] - 1])

    def stat(self, stat, char_id, level):
        return self.characters[char_id][stat] + self.growth(stat, char_id) * (level - 1)

    def top_up(self, stat, fighters, level, strength):
        """The percent to add so that these fighters have, together, `strength` times the stat of their roles."""
        wanted = actual = 0
        strength /= self.threat(fighters)
        for char_id in fighters:
            row = self.characters[char_id]
            own = self.roster["grades"]["strength"][row["Grade"] - 1] * self.roster["base"]["enemy"]
            wanted += row[stat] / own * strength
            actual += self.stat(stat, char_id, level)
        return max(0, round((wanted / actual - 1) * 100))

    def threat(self, fighters):
        """How much more dangerous these fighters are, on average, than their stats say."""
        threats, foes = self.plan["threats"], self.roster["enemies"] | self.roster["bosses"]
        return sum(threats.get(foe) or threats[foes[foe]["role"]] for foe in fighters) / len(fighters)

    def debut(self, stage):
        """The enemy that the player meets for the first time in this stage, if any."""
        debuts = dict(zip(self.plan["stages"]["debuts"], self.of_chapters("enemies", [stage.chapter])))
        return debuts.get(stage.place) if stage.is_first_visit else None

    def cast(self, stage, dice):
        """Who plays each part of the stage's wave patterns."""
        locals_ = self.of_chapters("enemies", [stage.chapter])
        if stage.is_first_visit:
            locals_ = [e for e, place in zip(locals_, self.plan["stages"]["debuts"]) if place <= stage.place]
            earlier = range(stage.chapter - GUEST_CHAPTERS, stage.chapter)
        else:
            earlier = range(1, len(self.plan["chapters"]) + 1)
        guests = self.of_chapters("enemies", earlier) or locals_

        def pick(shoots):
            for pool in (locals_, guests):
                if fitting := [e for e in pool if self.characters[e]["HasBullet"] == shoots]:
                    return dice.pick(fitting)
            return dice.pick(locals_)

        star = self.debut(stage) or locals_[stage.place % len(locals_)]
        return {"star": star, "line": pick(False), "back": pick(True), "guest": dice.pick(guests)}

    def waves(self, stage):
        dice = Dice(self.plan["seed"], stage.id)
        difficulty, cast = stage.difficulty, self.cast(stage, dice)
        layout = difficulty.get("opening_waves") if stage.chapter == 1 else None
        wave_count = int((layout or difficulty["waves"])[stage.place - 1])
        patterns = list(self.plan["patterns"].values())
        level = round(self.curve("level", stage))
        waves = []
        for index in range(wave_count):
            crowd, is_last = self.curve("crowd", stage), index == wave_count - 1
            if is_last and stage.place in BOSS_STAGES:
                crowd *= self.plan["bosses"]["escort"]
            groups = []
            for part, start, interval, count in patterns[(stage.number - 1 + 2 * index) % len(patterns)]:
                # A larger crowd comes closer together, so that a wave lasts as long whatever its size.
                count, interval = max(1, round(count * crowd)), round(interval / crowd, 1)
                if not is_last:
                    count = min(count, math.ceil((self.plan["camps"]["outpost_seconds"] - start) / interval))
                if count < 1:
                    continue
                groups.append(Group(cast[part], start, interval, count, level, "None", cast[part] == self.debut(stage)))
            if stage.chapter >= difficulty["shields_from_chapter"] and dice.roll() * 100 < difficulty["shields"]:
                groups[-1] = replace(groups[-1], shield=dice.pick(["PhyShield", "MagShield"]))
            waves.append(groups)
        return waves

    def boss_cells(self, stage, strength, is_last_wave):
        rank = BOSS_STAGES.get(stage.place) if is_last_wave else None
        cells = {"Boss_CharId": "None", "Boss_Move": 0, "Boss_Lv": 0, "Boss_Scale": 1, "BossCharShield": "None"}
        if not rank:
            return cells | {"Boss_HpAddBuff": 0, "Boss_AtkAddBuff": 0}
        rules = self.plan["bosses"]
        boss = self.plan["chapters"][stage.chapter - 1]["bosses"][rank == "final"]
        level = round(self.curve("level", stage))
        strength *= rules["strength"][rank]
        cells |= {"Boss_CharId": boss, "Boss_Move": rules["hold"], "Boss_Lv": level, "Boss_Scale": rules["scale"][rank]}
        return cells | {f"Boss_{stat}AddBuff": self.top_up(stat, [boss], level, strength) for stat in ("Hp", "Atk")}

    def camp_cells(self, stage, strength, is_last_wave):
        rules = self.plan["camps"]
        camp = self.plan["chapters"][stage.chapter - 1]["camp"]
        # One level serves both camps, so it is chosen for the player's and the enemy's is topped up.
        own_atk = rules["own_atk"] * self.curve("strength", stage) ** rules["own_growth"]
        level = 1 + max(0, round((own_atk - self.characters["camp"]["Atk"]) / self.growth("Atk", "camp")))
        wanted = {"Hp": rules["enemy_hp"] * (1 if is_last_wave else rules["outpost"]), "Atk": rules["enemy_atk"]}
        cells = {"Camp_CharId": camp, "Camp_Lv": level}
        for stat, amount in wanted.items():
            cells[f"Camp_{stat}AddBuff"] = max(0, round((amount * strength / self.stat(stat, camp, level) - 1) * 100))
        return cells

    def battle_cells(self, stage, groups, is_last_wave):
        """The columns that the stage and wave tables share."""
        strength = self.curve("strength", stage) * self.plan["stages"]["pace"][stage.place - 1]
        fighters = [group.char_id for group in groups for _ in range(group.count)]
        lengths, coin = self.plan["stages"]["lengths"], self.coin(stage)
        return {
            "StageNum": stage.number,
            "EnemyRewardGold": coin,
            "BossRewardGold": coin * self.plan["gold"]["boss"],
            "CampRewardGold": coin * self.plan["gold"]["camp"],
            "MaxCapsuleCount": stage.difficulty["capsules"],
            "StageLength": lengths[(stage.place - 1) * len(lengths) // STAGES_PER_CHAPTER],
            **{f"E_{stat}AddBuff": self.top_up(stat, fighters, groups[0].level, strength) for stat in ("Hp", "Atk")},
            **self.boss_cells(stage, strength, is_last_wave),
            **self.camp_cells(stage, strength, is_last_wave),
            **group_cells(groups),
        }

    def reward(self, stage, kind, amount):
        """(type, value, count) of a reward in the plan's words."""
        if kind == "gold":
            return "Gold", two_digits(amount * self.coin(stage)), 1
        return "Cash" if kind == "gems" else kind, amount, 1

    def first_clear_reward(self, stage):
        rules = self.plan["stages"]
        kind = rules["rewards"][stage.place - 1]
        if kind == "hero":
            heroes = self.of_chapters("heroes", [stage.chapter])
            heroes = [hero for hero in heroes if hero not in self.constants["StartChar"].split(",")]
            *others, best = sorted(heroes, key=lambda hero: self.characters[hero]["Grade"])
            places = [place for place, reward in enumerate(rules["rewards"], 1) if reward == "hero"]
            if hero := (dict(zip(places, others)) | {places[-1]: best}).get(stage.place):
                return "CharId", hero, stage.difficulty["copies"][self.characters[hero]["Grade"] - 1]
            kind = "gems"
        amounts = {"gold": rules["reward_coins"], "gems": stage.difficulty["gems"]}
        return self.reward(stage, kind, amounts.get(kind, 1))

    def stage_rows(self):
        for stage in self.stages:
            has_tip = self.debut(stage) or (stage.is_first_visit and stage.place == STAGES_PER_CHAPTER)
            yield {
                "StageId": stage.id,
                "DifficultyType": stage.difficulty["name"],
                "Chapter": stage.chapter,
                "ChapterStageNum": stage.place,
                **dict(zip(("SpRewardType", "SpRewardValue", "SpRewardCount"), self.first_clear_reward(stage))),
                "StageTip": int(bool(has_tip)),
                **self.battle_cells(stage, merged(self.waves(stage)), True),
            }

    def wave_rows(self):
        for stage in self.stages:
            waves = self.waves(stage)
            for number, groups in enumerate(waves, 1):
                yield {"WaveId": f"{stage.id}_{number}", **self.battle_cells(stage, groups, number == len(waves))}

    def chapter_reward_rows(self):
        finales = [stage for stage in self.stages if stage.place == STAGES_PER_CHAPTER]
        for reward_set, stage in enumerate(finales, 1):
            for stars, kind, amount in stage.difficulty["star_rewards"]:
                yield {
                    "ChapterRewardId": f"{stage.difficulty['name']}_{stage.chapter}_stars{stars}",
                    "DifficultyType": stage.difficulty["name"],
                    "Chapter": stage.chapter,
                    "RewardSet": reward_set,
                    "StarCount": stars,
                    **dict(zip(("RewardType", "RewardValue", "RewardCount"), self.reward(stage, kind, amount))),
                }

    def daily_shop_rows(self):
        shop = self.plan["daily_shop"]
        for day in range(1, shop["days"] + 1):
            dice = Dice(self.plan["seed"], f"shop/{day}")
            grades = {char_id: hero["grade"] for char_id, hero in self.roster["heroes"].items()}
            for slot, offer in enumerate(shop["offers"], 1):
                hero = dice.pick([char_id for char_id, grade in grades.items() if grade in offer["grades"]])
                grade = grades.pop(hero)
                prices = shop["price"].get(offer["pay"])
                yield {
                    "DailyShopId": f"day{day}_{slot}",
                    "Day": day,
                    "LimitedType": "LimitedBuy",
                    "LimitedCount": offer["limit"],
                    "PurchaseType": offer["pay"],
                    "Use": prices[grade - 1] * offer["copies"] if prices else 0,
                    "RewardType": "CharId",
                    "RewardValue": hero,
                    "RewardCount": offer["copies"],
                }
