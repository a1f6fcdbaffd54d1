// What play assumes of the heroes' rows and of the camp's steps that only several tables, or the whole character
// table, can show. Each is a rule across tables, judged once every table has been read.
#pragma once

namespace velmora {

struct TableRows;

/// The first rows are the heroes that the chests, the capsules and the roster take: none is an evolved form, a boss or
/// a camp.
void TheHeroesComeFirst(const TableRows& rows);
/// A hero that evolves takes the row whose id is "Ev_" and its own, and keeps it in its record and in the team.
void AnEvolvedFormForEachHero(const TableRows& rows);
/// The figures, skills and portraits of a row are those of its id without "Ev_", and its abilities and evolved skin
/// count when it is flagged evolved; so "Ev_" begins the id of an evolved hero's row alone, and only those are flagged.
void EvolvedFormsByTheirIds(const TableRows& rows);
/// The battle treats a fighter whose id holds one of the routing names as that name's character, and one whose id holds
/// "camp" as a camp.
void TheNamesThatRoute(const TableRows& rows);
/// The battle sets the player's camp up from the row "camp".
void ThePlayersCamp(const TableRows& rows);
/// A capsule draws from the heroes of the chapters up to the best that the player has reached, which is at least the
/// chapter of the first stage.
void AHeroForTheFirstCapsules(const TableRows& rows);
/// Each level of camp research counts once towards the camp's steps, so the research has levels enough for each.
void TheCampStepsCanBeReached(const TableRows& rows);

}  // namespace velmora
