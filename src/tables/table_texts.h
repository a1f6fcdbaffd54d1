// The texts that the rows of the tables are shown with.
#pragma once

namespace velmora {

/// Refuses the first table with a row that English has no text for, naming the row and the text: a name, a
/// description or a line that the screens would show as its bare key.
void CheckTableTexts();

}  // namespace velmora
