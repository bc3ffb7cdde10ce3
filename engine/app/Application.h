#pragma once
// Facts about the running application and the few things it can be asked to do.
// The host fills them in at start-up.
#include <string>

#include "engine/core/Event.h"

namespace engine {

struct Application {
    static inline std::string version = "0.0.0";
    static inline std::string identifier = "com.bindery.game";
    static inline std::string persistentDataPath;  // the data folder, no trailing slash
    static inline int targetFrameRate = 60;
    static inline bool isHeadless = false;

    // Raised once when the application begins to quit, before scenes are torn down.
    static Event<>& quitting();
    static bool IsQuitting();
    // Asks the host to stop after the current frame.
    static void Quit();
    // Raises `quitting` (once); the host calls it on its way out.
    static void NotifyQuitting();
    static bool QuitRequested();
    // Ctrl-C and SIGTERM ask the host to stop, as closing the window does; a second one
    // ends the process at once. StopSignal() is the signal that asked (0 for none).
    static void HandleStopSignals();
    static int StopSignal();
    // Opens a web page with the desktop's handler, or logs it when there is none.
    static void OpenURL(const std::string& url);
    // Back to a fresh state (tests).
    static void Reset();
};

}  // namespace engine
