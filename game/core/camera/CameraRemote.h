#pragma once
// The hub camera: the player swipes it left and right along the room gallery, with
// inertia and fixed bounds, and other components fly it to a given x.
//
// Every frame, unless a touch is using the UI or a focus flight runs (then nothing
// changes, the velocity included): a finger on the screen adds its horizontal
// movement / 500 to the velocity x; the camera moves by -x along world x, clamped to
// [min, max]; then x loses a tenth. Dragging right therefore moves the camera toward
// smaller x, and a released swipe glides on.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace bindery {

class CameraRemote : public engine::Behaviour<CameraRemote> {
public:
    int max = 0;           // largest x of the camera
    int min = 0;           // smallest x of the camera
    float x = 0.0f;        // velocity, world units per frame
    bool isFocus = false;  // a focus flight runs

    // The hub camera created last; nullptr once it is gone.
    static CameraRemote* Instance() { return instance.Get(); }

    // Flies the camera's world x to posX clamped into [min, max] over 1 s with the
    // default ease; dragging is off meanwhile. complete, when given, runs at the end.
    void Focus(float posX, std::function<void()> complete = {});

protected:
    void Awake() override { instance = this; }
    void Update() override;

private:
    static inline engine::Ref<CameraRemote> instance;
    int flights = 0;  // focus flights under way; a second Focus may start before the first ends
};

}  // namespace bindery
