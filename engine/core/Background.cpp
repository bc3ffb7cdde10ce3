/*
 * Starts and joins one empty thread on the first call and returns that remembered answer from then
 * on.
 */
#include "engine/core/Background.h"

#include <thread>

namespace engine {

bool CanStartThreads() {
    static const bool can = [] {
        try {
            std::thread([] {}).join();
            return true;
        } catch (const std::system_error&) {
            return false;
        }
    }();
    return can;
}

}  // namespace engine
