"""The recipe of every clip: its name, its loudness and its layers. The instruments are in tools/audio/synth.py."""

from synth import (CELESTA, CHOIR, CLARINET, GLOCKENSPIEL, HARP, HORN, STRINGS, TIMPANI, TROMBONE, TRUMPET, TUBA, band,
                   bell, blast, bubble, hall, metal, mix, noise, run, scatter, thump, tone, voice, whoosh, wood)

# The level of a clip's loudest tenth of a second, in dBFS. What is heard all the time is quietest.
SOFT, PLAIN, BOLD = -22, -18, -14

REEDY = (1, 0, 0.3, 0, 0.12)
BRIGHT = (1, 0.5, 0.3, 0.2, 0.1)


def sparkle(seconds):
    return 0.25 * scatter(bell, 2200, 4600, round(seconds * 16), seconds, ring=0.2)


def interface():
    yield "sfx_normal_btn", SOFT, mix(wood("G5", 0.09), 0.6 * bubble(520, 0.06))
    yield "sfx_cancel_btn", SOFT, run(wood, "E5 B4", 0.07, 0.14)
    yield "sfx_slot_mount", PLAIN, mix(thump(170, 0.1), 0.4 * noise(2400, 0.03), (0.06, 0.7 * wood("D6")))
    yield "sfx_buy", PLAIN, hall(mix(0.5 * scatter(metal, 2000, 3400, 5, 0.14), (0.1, run(bell, "B5 E6", 0.08, 0.5))))
    yield "sfx_reward_get", PLAIN, hall(mix(run(bell, "G5 B5 D6 G6", 0.055, 0.45), (0.15, sparkle(0.25))))
    yield "sfx_chest_open", BOLD, hall(mix(
        0.6 * wood(240), (0.05, 0.3 * voice((70, 95, 150), "oe", 0.28, growl=0.6)), (0.33, 0.7 * thump(110)),
        (0.35, band(200, {HARP: "C5:.3 E5:.3 G5:.3 B5:.3 D6:.3 G6:3", CELESTA: "r:1.5 G5+C6+E6:4"})), (0.5, sparkle(0.7))))
    yield "sfx_level_up", PLAIN, hall(mix(
        run(lambda note, seconds: tone(note, seconds, REEDY), "C5 E5 G5 C6", 0.06, 0.18), (0.24, bell("E6", 0.6))))
    yield "sfx_enhance", BOLD, hall(mix(
        0.7 * metal(880, 0.25), 0.4 * thump(140), (0.2, metal(1175, 0.6)), (0.2, 0.5 * thump(140)),
        (0.36, 0.6 * run(bell, "D6 F#6 A6", 0.06, 0.5))))
    yield "sfx_evolve", BOLD, mix(0.25 * whoosh((300, 1200, 5000), 1.0), (0.9, sparkle(1.0)), band(150, {
        HARP: "D4:.5 F4:.5 Bb4:.5 D5:.5 E5:.5 G5:.5 C6:.5 E6:.5 F#6:4", CHOIR: "Bb3+F4:2 C4+G4:2 D4+A4+F#5:5",
        HORN: "r:4 D4+A4:5", TIMPANI: "r:4 D3:4"}))
    yield "sfx_newchar", BOLD, mix((0.4, sparkle(0.8)), band(170, {
        TRUMPET: "D5:.7 G5:.7 A5:.7 B5:4", GLOCKENSPIEL: "D5:.7 G5:.7 A5:.7 D6:4", STRINGS: "r:2.1 G3+D4+B4:4"}))
    yield "sfx_gacha1A", PLAIN, hall(mix(0.6 * whoosh((700, 4200), 0.2), (0.13, run(bell, "A5 E6 A6", 0.035, 0.45))))
    yield "sfx_pvp_match", BOLD, hall(mix(
        0.4 * whoosh((900, 3800), 0.2), (0.16, 0.7 * metal(1320, 0.6)),
        (0.16, band(160, {HORN: "A3+E4:1 A3+E4:.5 D4+A4:3", TIMPANI: "A2:1.5 D3:3"}))))
    yield "sfx_battle_start_1", BOLD, band(160, {
        TRUMPET: "A4:.67 A4:.67 A4:.66 D5:1 A5:4", HORN: "D4:2 F4:1 D4+A4:4", TIMPANI: "A2:.67 A2:.67 A2:1.66 D3:4"})
    yield "sfx_battle_start_2", BOLD, hall(mix(blast(70, 0.6), 0.6 * metal(990, 0.8), 0.4 * metal(1480, 0.6)))
    yield "sfx_battle_victory", BOLD, mix((1.5, sparkle(1.0)), band(150, {
        TRUMPET: "D5 F#5:.5 A5:1.5 G5 B5:.5 A5:1.5 E5 A5 D6:5", HORN: "D4+F#4:3 D4+G4:3 C#4+E4:2 D4+F#4+A4:5",
        TUBA: "D2:3 G2:3 A2:2 D2:5", TIMPANI: "D3:6 A2:.5 A2:.5 A2:.5 A2:.5 D3:5", GLOCKENSPIEL: "r:8 D6+A6:5"}))
    yield "sfx_battle_defeat", PLAIN, band(104, {
        CLARINET: "A4:1.5 G4:.5 F4:1 E4:2 D4:4", TROMBONE: "F3:2 Bb3:1 A3:2 F3:4", TUBA: "D2:2 G2:1 A1:2 D2:4"})


def board():
    yield "sfx_Match3_BlockPop", PLAIN, mix(bubble(440), (0.035, 0.7 * bubble(660)), (0.05, 0.35 * bell("E6", 0.22)))
    yield "sfx_Match3_WrongMove", SOFT, mix(tone((247, 220), 0.11, REEDY, decay=2), (0.12, tone((196, 165), 0.18, REEDY)))
    yield "sfx_Match3_Alert1", PLAIN, run(lambda note, seconds: tone(note, seconds, REEDY), "A5 F5 A5 F5", 0.12, 0.16)
    yield "sfx_Match3_ManaUp", PLAIN, hall(mix(
        *((step * 0.055, 0.6 * bubble(300 * 1.26 ** step)) for step in range(5)), (0.28, run(bell, "F6 A6", 0.07, 0.45))))
    yield "sfx_mp_charge", SOFT, hall(mix(0.6 * bubble(700, 0.06), (0.04, bell("D6", 0.3))))
    yield "sfx_max_mana", SOFT, hall(run(bell, "E6 C6 E6 G6", 0.09, 0.3))
    yield "sfx_puzzle_hint", SOFT, hall(run(bell, "B6 F#6", 0.13, 0.45), wet=0.4)
    yield "sfx_puzzle_change", PLAIN, mix(scatter(wood, 450, 1200, 16, 0.55), 0.5 * whoosh((500, 2400, 700), 0.65))
    yield "sfx_damage_puzzle", PLAIN, mix(tone((1500, 500, 260), 0.22, BRIGHT), 0.7 * noise((4000, 700), 0.3, 2))
    yield "sfx_spell", SOFT, hall(mix(tone(("E5", "B5", "B5"), 0.4, attack=0.06, vibrato=0.015), (0.1, 2 * sparkle(0.25))))


def fighting():
    yield "sfx_bullet_atk", SOFT, mix(0.5 * tone((420, 330), 0.08, BRIGHT), noise((3200, 1100), 0.17, 3, attack=0.03))
    yield "sfx_bullet_gun", SOFT, mix(noise((2600, 500), 0.14, decay=6), 0.8 * thump(190, 0.09))
    yield "sfx_hit_normal", SOFT, mix(thump(170, 0.12), 0.8 * noise((2200, 800), 0.07), 0.3 * wood(520, 0.06))
    yield "sfx_hit_boom", PLAIN, blast(90, 0.42)
    yield "sfx_hit_fire", SOFT, mix(noise((500, 1400, 450), 0.36, attack=0.03), 0.4 * scatter(noise, 2500, 5000, 8, 0.28, 0.012))
    yield "sfx_hit_thunder", SOFT, mix(
        tone((1500, 240), 0.22, BRIGHT, vibrato=0.45, vibrato_rate=73), 0.8 * scatter(noise, 1800, 5200, 9, 0.2, 0.03))
    yield "sfx_hit_water", SOFT, mix(noise((2800, 1000), 0.22, attack=0.01), 0.8 * scatter(bubble, 350, 900, 6, 0.22))
    yield "sfx_die", SOFT, mix(tone((620, 760, 420, 210), 0.3, REEDY, decay=2), (0.16, 0.7 * noise((1100, 400), 0.2, attack=0.02)))
    yield "sfx_campexplosion", BOLD, hall(mix(
        blast(62, 0.9), (0.22, 0.7 * blast(84, 0.6)), (0.48, blast(50, 1.2)), (0.4, 0.3 * scatter(wood, 180, 700, 20, 1.1))))
    yield "sfx_missile_charge", PLAIN, mix(
        *((step * 0.06, 0.6 * wood(300 + 45 * step, 0.05)) for step in range(7)), (0.45, bell("A5", 0.35)))
    yield "sfx_missile_bomb", BOLD, mix(
        thump(100, 0.25), 0.5 * tone((130, 210), 0.35, BRIGHT, vibrato=0.12, vibrato_rate=22), 0.6 * whoosh((500, 2200, 1200), 0.5))
    yield "sfx_heal_skill", SOFT, hall(run(lambda note, seconds: tone(note, seconds, attack=0.03), "F5 A5 C6 F6", 0.07, 0.35))
    yield "sfx_statup_skill", SOFT, hall(mix(tone((330, 660), 0.2, REEDY, decay=1), (0.13, tone((495, 990, 990), 0.3, REEDY))))
    yield "sfx_statdown_skill", SOFT, hall(tone((620, 410, 190), 0.5, REEDY, decay=1.5, vibrato=0.06, vibrato_rate=13))


def spells():
    yield "sfx_userskill1_1", PLAIN, mix(
        0.4 * tone((1900, 1200, 420), 0.9, attack=0.3, decay=0.5), whoosh((2400, 900, 260), 1.0))
    yield "sfx_userskill1_2", BOLD, mix(blast(66, 0.65), (0.1, 0.25 * scatter(wood, 200, 600, 8, 0.4)))
    yield "sfx_userskill1_3", BOLD, hall(mix(blast(48, 1.1), (0.1, 0.25 * scatter(noise, 1500, 4000, 16, 0.8, 0.02))))
    yield "sfx_userskill1_4", BOLD, mix(blast(78, 0.5), 0.5 * noise((1500, 500), 0.15, 4), (0.05, 0.3 * scatter(bubble, 180, 380, 4, 0.2)))
    yield "sfx_userskill2_1", PLAIN, hall(mix(
        noise((900, 2600, 1500), 1.0, 7, attack=0.35, decay=1), (0.15, 0.5 * run(bell, "B6 G6 E6 B5", 0.12, 0.5))))
    yield "sfx_userskill2_2", PLAIN, hall(mix(0.7 * noise(4500, 0.1), scatter(metal, 1700, 3900, 9, 0.25, 0.2)))
    yield "sfx_userskill3", BOLD, hall(mix(0.6 * metal("C5", 1.0), band(150, {HORN: "C4+G4:1 C4+G4+C5:4", CHOIR: "E4+G4+E5:5"})))
    yield "sfx_userskill4", PLAIN, mix((0.3, sparkle(0.7)), band(150, {
        HARP: "F4:.4 A4:.4 C5:.4 G5:.4 A5:.4 C6:.4 F6:3", CHOIR: "F4+A4+C5:5"}))
    yield "sfx_userskill5", PLAIN, hall(mix(
        voice((260, 440, 370, 190), "uou", 1.1), 0.6 * voice((368, 622, 523, 269), "uou", 1.1), 0.6 * thump(60, 0.6)), 0.9, 0.6)


def bosses():
    yield "sfx_E_bossgoblin_1", BOLD, hall(voice((95, 150, 140, 85), "oaao", 0.8, growl=0.7))
    yield "sfx_E_bossgoblin_2", BOLD, mix(blast(56, 0.6), 0.6 * wood(150, 0.25), 0.5 * voice((140, 90), "au", 0.25, growl=0.5))
    yield "sfx_E_catboss_1", BOLD, hall(voice((330, 560, 520, 300), "ieaou", 0.75, growl=0.15))
    yield "sfx_E_catboss_2", BOLD, mix(
        *((step * 0.09, noise((5200 - 700 * step, 1300), 0.16, 3, attack=0.03)) for step in range(3)), (0.2, 0.7 * thump(120)))
    yield "sfx_E_deadtree", BOLD, hall(mix(
        0.6 * voice((42, 66, 48), "uoe", 0.6, growl=0.9), scatter(wood, 130, 420, 10, 0.45), 0.7 * thump(70, 0.3)))
    yield "sfx_E_desertking", BOLD, mix(
        whoosh((500, 3000, 900), 0.8), 0.35 * run(lambda note, seconds: tone(note, seconds, REEDY, decay=1), "D5 Eb5 F#5 Eb5 D5", 0.1, 0.14))
    yield "sfx_E_maskgoblin", BOLD, mix(
        *((step * 0.11, 0.7 * voice((430 - 35 * step, 340 - 35 * step), "ea", 0.09, growl=0.3)) for step in range(4)),
        thump(130), (0.22, thump(100)))
    yield "sfx_E_twins", BOLD, hall(mix(
        voice((300, 420), "ia", 0.16), 0.5 * metal(1100, 0.2), (0.17, voice((225, 315), "io", 0.2)), (0.17, 0.5 * metal(825, 0.3))))
    yield "sfx_E_dragonviolet", BOLD, hall(mix(
        voice((70, 175, 160, 120, 60), "oaaou", 1.3, growl=1), (0.3, 0.6 * noise((500, 1500, 400), 1.1, attack=0.25, decay=2))), 0.9)


def recipes():
    for group in (interface, board, fighting, spells, bosses):
        yield from group()
