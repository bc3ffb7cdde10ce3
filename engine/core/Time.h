#pragma once
// Frame time as the game reads it. The world's frame loop writes it once per frame.

namespace engine {

struct Time {
    static inline float deltaTime = 0.0f;          // scaled, capped at maximumDeltaTime
    static inline float unscaledDeltaTime = 0.0f;  // capped, not scaled
    static inline float time = 0.0f;               // scaled seconds since start
    static inline float unscaledTime = 0.0f;
    static inline float timeScale = 1.0f;
    static inline float maximumDeltaTime = 1.0f / 3.0f;
    static inline int frameCount = 0;              // frames begun so far, from 0

    static void Reset() {
        deltaTime = unscaledDeltaTime = time = unscaledTime = 0.0f;
        timeScale = 1.0f;
        frameCount = 0;
    }
};

}  // namespace engine
