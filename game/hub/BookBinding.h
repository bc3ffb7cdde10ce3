#pragma once
// The gallery's finished-book counter: the next free shelf slot, which the win panel
// gives each newly finished notebook. On the hub it also sets the frame rate.
#include "engine/core/Component.h"

namespace bindery {

class BookBinding : public engine::Behaviour<BookBinding> {
public:
    static constexpr int TargetFrameRate = 60;

    // "index_book", 0 when never stored.
    static int CurrentIndex();
    static void SetCurrentIndex(int value);

protected:
    void Awake() override;
};

}  // namespace bindery
