#pragma once
// Everything a win records, written at the moment of the win as one committed
// transaction: the won-level counter ("level_index" + 1), the level's done flag, its
// place in the room gallery (the next free slot, "index_book", which moves on by one)
// and how the notebook was bound. A kill or a crash at any moment leaves either the
// whole win or none of it, so a level is never counted without being done, or done
// without its slot.
#include "game/levels/Level.h"

namespace bindery {

struct WinRecord {
    int levelIndex = 0;  // wins so far, this one included
    int slot = -1;       // the gallery slot the notebook took
    bool saved = false;  // the transaction landed (false, logged, when the store refused it)
};

// binding None keeps the kind stored before (a level won without the end popup).
WinRecord RecordWin(const Level& level, DoneType binding);

}  // namespace bindery
