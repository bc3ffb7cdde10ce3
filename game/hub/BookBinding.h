#pragma once
// On the hub: the frame rate the gallery is made for. (The gallery's finished-book
// counter, "index_book", moves on with each win's record: see WinRecord.)
#include "engine/core/Component.h"

namespace bindery {

class BookBinding : public engine::Behaviour<BookBinding> {
public:
    static constexpr int TargetFrameRate = 60;

protected:
    void Awake() override;
};

}  // namespace bindery
