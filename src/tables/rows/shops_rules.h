// The rules of the shops that only several tables together can break.
#pragma once

namespace velmora {

struct TableRows;

/// A chest's ticket draws one of the heroes of its grade, so each grade that a chest draws has heroes.
void EachChestTicketDrawsAHero(const TableRows& rows);

}  // namespace velmora
