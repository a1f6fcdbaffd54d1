"""The character and skill tables, from roster.toml."""

ABILITY_SLOTS = 5
LEVEL_SKILL_SLOTS = 15
TRANSCEND_STAGES = 3
SKILL_SLOTS = 3
STOP_DISTANCE = 1.2  # A fighter halts this many attack ranges from its target.
NO_BUFF = "None None 0"

# whom -> (SkillTarget, RangeType)
TARGETS = {
    "me": ("Me", "Single"),
    "allies": ("AllyAll", "Range"),
    "foe": ("Enemy", "Single"),
    "foes": ("EnemyAll", "Range"),
}


def attack_of(roster, fighter):
    return roster["attacks"][fighter["attack"]["style"]] | fighter["attack"]


def damage_type(attack):
    return "Magic" if attack.get("magic") else "Physical"


def delivery(attack):
    if attack.get("bullet") == "PassThroughArrow":
        return "BulletPassThrougnArrow"  # Misspelt, but the game reads it so.
    return ("Bullet" if "bullet" in attack else "Melee") + ("Range" if attack.get("area") else "Single")


def attack_cells(attack, delay, clip):
    has_bullet = "bullet" in attack
    hits = attack.get("hits", 1)
    return {
        "BulletRangeType": delivery(attack),
        "AtkType": damage_type(attack),
        "AtkRangeType": "Range" if attack.get("area") else "Single",
        "HitDir": "One",
        "IsUseCurrPos": 0,
        "AtkPosType": "AtkPos",
        "AtkRange": attack["range"],
        "DamageRange": attack["reach"] if has_bullet else max(attack["reach"], attack["range"]),
        "HasBullet": int(has_bullet),
        "BulletType": attack.get("bullet", "None"),
        "BulletMoveSpeed": attack.get("bullet_speed", 0),
        "BulletRange": round(attack["range"] * STOP_DISTANCE) + 8 if has_bullet else 0,
        "AtkHitEffType": attack["effect"],
        "AtkCount": hits,
        "BulletAtkCount": hits,
        "AtkDelay": delay,
        "AtkAnimClipTime": clip,
        "AtkSpeed": round(delay + clip, 2),
    }


def buff_cells(family, slots, buffs):
    if len(buffs) > len(slots):
        raise ValueError(f"more than {len(slots)} {family} buffs: {buffs}")
    cells = {}
    for slot, buff in zip(slots, buffs + [NO_BUFF] * len(slots)):
        for column, cell in zip(("Type", "Target", "Value"), buff.split(), strict=True):
            cells[f"{family}Buff{column}{slot}"] = cell
    return cells


def growth_cells(abilities=(), level_skills=(), transcend=(), material="None"):
    cells = {"CanTranscend": int(bool(transcend)), "HasTribeSkill": 0}
    cells |= buff_cells("Ability", range(1, ABILITY_SLOTS + 1), list(abilities))
    cells |= buff_cells("LvSkill", range(1, LEVEL_SKILL_SLOTS + 1), list(level_skills))
    for stage in range(1, TRANSCEND_STAGES + 1):
        # Nothing is ever spent as material, but a stage without one has no buffs.
        cells[f"TranscendMat{stage}"] = material
        cells |= buff_cells("Transcend", [f"{stage}_1", f"{stage}_2"], transcend[stage - 1] if transcend else [])
    return cells


def fighter_row(roster, char_id, fighter, factor):
    base, grades = roster["base"], roster["grades"]
    role, attack = roster["roles"][fighter["role"]], attack_of(roster, fighter)
    grade = fighter["grade"] - 1
    strength = grades["strength"][grade] * factor
    is_boss = fighter["role"] == "Boss"
    size = "Large" if is_boss else fighter.get("size", "Mid")
    scale = roster["sizes"]["Boss" if is_boss else size]
    defence = base["defence"] * strength * role["defence"]
    # Casters resist magic better, and everyone else blows.
    physical, magical = (0.7, 1.3) if attack.get("magic") else (1.2, 0.8)
    return {
        "CharId": char_id,
        "Grade": fighter["grade"],
        "Chapter": fighter["chapter"],
        "Tribe": fighter["tribe"],
        "CharAttribute": "Dark" if fighter["tribe"] == "Devil" else "Light",
        "CharType": role.get("class", fighter["role"]),
        "SpecialSkillType": fighter.get("skill", {}).get("kind", "None"),
        "MP": round(grades["cost"][grade] * role["cost"] * fighter.get("cost", 1)),
        "CharInterval": grades["cooldown"][grade],
        "Population": 1,
        "Line": fighter["lane"],
        "Atk": round(base["atk"] * strength * role["atk"] * attack.get("atk", 1)),
        "Hp": round(base["hp"] * strength * role["hp"] * attack.get("hp", 1)),
        "PhyDef": round(defence * physical),
        "MagDef": round(defence * magical),
        "MoveSpeed": fighter.get("speed", role["speed"]),
        "Explore": 0,
        "Scale": scale["battle"],
        "ScaleUI": scale["screen"],
        "CharSize": size,
        "IsReverse": 0,
        "IsCamp": 0,
        "IsBoss": int(is_boss),
        "IsEvolve": 0,
        "IsAir": int(fighter.get("air", False)),
        "EvolveChar": "None",
        **attack_cells(attack, round(role["delay"] + attack.get("delay", 0), 2), base["attack_clip"]),
        **growth_cells(),
    }


def hero_row(roster, char_id, hero):
    row = fighter_row(roster, char_id, hero, 1) | {"EvolveChar": f"Ev_{char_id}"}
    return row | growth_cells(level_skills=roster["level_skills"]["buffs"])


def evolved_row(roster, char_id, hero):
    role = roster["roles"][hero["role"]]
    row = fighter_row(roster, f"Ev_{char_id}", hero, roster["base"]["evolved"]) | {"IsEvolve": 1}
    abilities = role["evolve"] + [hero["gift"]]
    return row | growth_cells(abilities, roster["level_skills"]["buffs"], role["transcend"], char_id)


def camp_row(roster, char_id, camp):
    stand_in = {"grade": camp["grade"], "chapter": 1, "tribe": "None", "role": "Tanker", "lane": 3}
    row = fighter_row(roster, char_id, stand_in | {"attack": {"style": "melee"}}, 0)
    shot = {"range": camp["range"], "reach": camp["reach"], "effect": "Boom", "area": True}
    shot |= {"bullet": "TweenMissile", "bullet_speed": 50}
    row |= attack_cells(shot, camp["delay"], roster["base"]["attack_clip"])
    row |= {"Atk": camp["atk"], "Hp": camp["hp"], "MP": 0, "Population": 0, "MoveSpeed": 0}
    return row | {"IsCamp": 1, "CharAttribute": "None", "CharSize": "Large", "ScaleUI": 1}


def character_rows(roster):
    """Heroes come first: the game takes the first 47 rows as the collection."""
    heroes = roster["heroes"].items()
    foes = (roster["enemies"] | roster["bosses"]).items()
    return [
        *(hero_row(roster, *hero) for hero in heroes),
        *(evolved_row(roster, *hero) for hero in heroes),
        *(fighter_row(roster, *foe, roster["base"]["enemy"]) for foe in foes),
        *(camp_row(roster, *camp) for camp in roster["camps"].items()),
    ]


def effect_cells(roster, effect, skill, attack):
    kind, whom, *numbers = effect.split()
    seconds = next((float(n[:-1]) for n in numbers if n.endswith("s")), 0)
    value = next((float(n) for n in numbers if not n.endswith("s")), 0)
    target, range_type = TARGETS[whom]
    pictures = skill.get("pictures", {}).get(kind) or roster["pictures"].get(kind, ["None"])
    return {
        "SkillType": kind,
        "SkillTarget": target,
        "SkillValue": value,
        "SkillDuration": seconds,
        "RangeType": range_type,
        "Range": skill["reach"],
        "SkillEff": pictures[1 if value < 0 else 0],
        "SkillAtkType": damage_type(attack),
        "SkillRate": 100,
        "HitDir": "Both",
    }


def skill_row(roster, char_id, fighter):
    attack = attack_of(roster, fighter)
    skill = roster["skill"] | {"range": attack["range"]} | fighter["skill"]
    if len(skill["effects"]) > SKILL_SLOTS:
        raise ValueError(f"{char_id}: a skill has at most {SKILL_SLOTS} effects")
    has_bullet = "bullet" in skill
    row = {
        "CharId": char_id,
        "CoolTime": skill["cooldown"],
        "TriggerRate": skill["chance"],
        "AtkRange": skill["range"],
        "SkillAtkPosType": "CurrPos",
        "HasBullet": int(has_bullet),
        "BulletType": skill.get("bullet", "None"),
        "BulletMoveSpeed": skill["bullet_speed"] if has_bullet else 0,
        "AtkCount": 1,
        "BulletAtkCount": 1,
    }
    effects = [effect_cells(roster, effect, skill, attack) for effect in skill["effects"]]
    empty = {column: "None" if isinstance(cell, str) else 0 for column, cell in effects[0].items()}
    for slot, cells in enumerate((effects + [empty] * SKILL_SLOTS)[:SKILL_SLOTS], 1):
        row |= {f"{column}{slot}": cell for column, cell in cells.items()}
    return row


def skill_rows(roster):
    fighters = roster["heroes"] | roster["enemies"] | roster["bosses"]
    return [skill_row(roster, char_id, fighter) for char_id, fighter in fighters.items() if "skill" in fighter]
