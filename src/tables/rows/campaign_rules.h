// What play assumes of the stages and waves as a whole, or together with the characters: the rules across tables of
// the campaign, listed among the others in table_rows.cpp.
#pragma once

namespace velmora {

struct TableRows;

/// Stage n is read from the n-th row, and a player moves on from one number to the next: each row must be the stage of
/// its place, as the game numbers them, and the table must hold every stage of every difficulty.
void StagesStandAtTheirPlaces(const TableRows& rows);

/// A wave ends when its camp falls: the camp of a stage or a wave must be a camp, and none of its enemies or its boss
/// may be one. An id that is no row at all is told by the check of references.
void CampsAndFightersKeepTheirRoles(const TableRows& rows);

}  // namespace velmora
