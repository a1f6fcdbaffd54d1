"""Damages JSON, CSV and raw bytes, as a bad disk, a text editor or a hostile peer might."""
import copy
import csv
import io
import json
import re

NUMBERS = [0, -1, 1, 2, 7, 99, 201, 600, 601, 10_000, -10_000, 1_000_000, 2**31 - 1, 2**31 - 2, -2**31]
ODD_NUMBERS = [2**31, 2**63 - 1, -2**63, 10**30, 0.5, -1e-30, 1e30, 3e38, 1e308]
TEXTS = ["", " ", "None", "Blank", "camp", "Ev_", "Ev_squire", "squire", "E_bossgoblin", "nobody", "0", "-1",
         "2147483647", "{0}{9}{", "%s%n", "[FF0000FF][-][-][", "../../x", "a\nb\0c", "‮🎁ก็็็", "x" * 5000,
         "0001-01-01 00:00:00", "9999-12-31 23:59:59", "12/31/9999 23:59:59", "01/01/0001 00:00:00"]
STRANGERS = [None, True, [], {}, "", 0, [None], [[]], {"": {}}]
# Nearly any change to these gets the whole record refused.
FRAGILE_FIELDS = re.compile(r"(Curr|Best)Stage|Difficulty|BuffCat|Type$|BuffTarget|GetFrom|UserId|ChannelId|Code$")
CELLS = ["", "0", "0", "-1", "1", "0.0001", "99999", "-99999", "2147483647", "1e30", "NaN", "None", "x", '"', "{0}{"]


def mutate_bytes(dice, data):
    at = dice.randrange(len(data) + 1)
    span = dice.choice([1, 1, 4, 64, 4096])
    return dice.choice([
        data[:at],
        data[:at] + data[at + span:],
        data[:at] + dice.randbytes(span) + data[at + span:],
        data[:at] + bytes(span) + data[at + span:],
        data[:at] + data[at:at + span] * 3 + data[at:],
        b"[" * 100_000 + data,
    ])


def mutate_value(dice, value, relatives=()):
    """Another value of the same kind."""
    if isinstance(value, bool):
        return not value
    if isinstance(value, int):
        return dice.choice(NUMBERS)
    if isinstance(value, float):
        return float(dice.choice(NUMBERS + ODD_NUMBERS))
    if isinstance(value, str):
        return dice.choice(relatives if relatives and dice.random() < 0.4 else TEXTS)
    if isinstance(value, list):
        items = value or [dice.choice(TEXTS)]
        return copy.deepcopy(dice.choice([[], items[:1], items[1:], items[::-1], items + items, items[:1] * 40]))
    if isinstance(value, dict) and value:
        dropped = dice.choice(list(value))
        return {key: item for key, item in value.items() if key != dropped}
    return value


def places(value, kind=""):
    """Yields (kind, container, key) for all that the value holds. The items of one list are of one kind."""
    if isinstance(value, (dict, list)):
        for key in list(value) if isinstance(value, dict) else range(len(value)):
            inner = f"{kind}.{key}" if isinstance(value, dict) else kind + "[]"
            yield inner, value, key
            yield from places(value[key], inner)


def mutate_json(dice, data, changes):
    """Takes and gives bytes. Every kind of field is as likely, however long the lists are.

    Most documents stay readable, since a refused one tests little.
    """
    try:
        document = json.loads(data)
    except ValueError:
        return mutate_bytes(dice, data)
    is_rough = dice.random() < 0.2
    if is_rough and dice.random() < 0.3:
        return mutate_bytes(dice, data)
    kinds = {}
    for kind, container, key in places(document):
        if is_rough or not FRAGILE_FIELDS.search(kind):
            kinds.setdefault(kind, []).append((container, key))
    texts = sorted({held[key] for spots in kinds.values() for held, key in spots if isinstance(held[key], str)})
    for kind in dice.sample(sorted(kinds), min(changes, len(kinds))):
        spots = kinds[kind]
        container, key = dice.choice(spots)
        mutant = mutate_value(dice, container[key], texts)
        if is_rough and dice.random() < 0.1:
            mutant = dice.choice(STRANGERS + ODD_NUMBERS)
        for container, key in spots if dice.random() < 0.5 else [(container, key)]:
            container[key] = copy.deepcopy(mutant)
    return json.dumps(document).encode()


def mutate_csv(dice, data):
    """Takes and gives bytes. It changes whole columns too, so that play meets the change."""
    if dice.random() < 0.1:
        return mutate_bytes(dice, data)
    header, *rows = csv.reader(io.StringIO(data.decode()))
    roll = dice.random()
    if roll < 0.15 or not rows:
        rows = dice.choice([[], rows[:1], rows[1:], rows[:-1], rows[::2], rows[::-1], rows + rows])
    else:
        column = dice.randrange(len(header))
        cells = [row[column] for row in rows if column < len(row)] or CELLS
        cell = dice.choice(CELLS if dice.random() < 0.7 else cells)
        for row in rows if roll < 0.7 else dice.sample(rows, 1 + len(rows) // 8):
            row[column:column + 1] = [cell]
    text = io.StringIO()
    csv.writer(text, lineterminator="\n").writerows([header, *rows])
    return text.getvalue().encode()
