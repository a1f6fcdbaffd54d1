// The pieces held of one hero. Nothing fills it.
#pragma once

#include "tables/rows/char_info.h"

namespace velmora {

struct CharPieceInfo {
    CharInfo charInfo{};
    int pieceCount = 0;
};

}  // namespace velmora
