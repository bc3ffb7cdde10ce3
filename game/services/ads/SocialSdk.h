#pragma once
// The social SDK as the game uses it: initialise once, then report that the app was
// activated. A desktop has no such service, so the stand-in only logs what it would
// send ("Social SDK: activate app <app id>"). It is process-wide, like the SDK.
// Main thread only.
#include <functional>
#include <string>
#include <string_view>

namespace bindery::SocialSdk {

bool IsInitialized();
// Starts the SDK for the app id and then runs onInitialized; IsInitialized() tells
// how it went (an empty app id cannot start).
void Init(std::string_view appId, const std::function<void()>& onInitialized);
// Sends the app-activation event of the initialised SDK; nothing before Init succeeded.
void ActivateApp();

// Back to "never initialised" (tests run many starts in one process).
void Reset();

}  // namespace bindery::SocialSdk
