// What play assumes of the stages as a whole: the rules of the campaign, listed among those across tables in
// table_rows.cpp.
#pragma once

namespace velmora {

struct TableRows;

/// Stage n is read from the n-th row, and a player moves on from one number to the next: each row must be the stage of
/// its place, as the game numbers them, and the table must hold every stage of every difficulty.
void StagesStandAtTheirPlaces(const TableRows& rows);

}  // namespace velmora
