// What play takes outside the tables by the names in their cells: the figures, bullets, portraits and effects that the
// bake makes of the art, and the English texts. Without one a fighter throws as it spawns or shoots, an effect never
// plays, or a screen shows nothing or a bare key. Each is a rule across tables, judged against `TableRows::assets`.
#pragma once

namespace velmora {

struct TableRows;

/// Each character has its figure and its picture, and its bullet if it shoots one.
void TheArtOfTheCharacters(const TableRows& rows);
/// A skill's bullet is among its fighter's figures, and each effect that it shows is one that the battle loads.
void TheArtOfTheSkills(const TableRows& rows);
/// English has the name, the description or the line that each row is shown with.
void TheTextsOfTheRows(const TableRows& rows);

}  // namespace velmora
