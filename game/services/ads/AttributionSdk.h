#pragma once
// The attribution SDK as the game starts it: a configuration (the app's token, the
// environment, log settings) and a scene object carrying the SDK's component. A desktop
// has no attribution service, so starting logs the one line the SDK would send, with
// the token masked:
//   Attribution SDK: start token=********m9qx environment=sandbox logLevel=info ...
#include <string>
#include <string_view>

#include "engine/core/Component.h"

namespace bindery {

enum class AttributionEnvironment { Production, Sandbox };
enum class AttributionLogLevel { Verbose, Info, Warn, Error };

struct AttributionConfig {
    std::string appToken;
    AttributionEnvironment environment = AttributionEnvironment::Production;
    bool allowSuppressLogLevel = false;
    AttributionLogLevel logLevel = AttributionLogLevel::Info;
    bool sendInBackground = false;
};

class AttributionSdk : public engine::Behaviour<AttributionSdk> {
public:
    static constexpr const char* ObjectName = "Attribution SDK";

    void StartSdk(const AttributionConfig& config);

protected:
    // The SDK keeps its object for the whole run, as it tracks the session.
    void Awake() override;
};

// All but the last four characters hidden; short values entirely.
std::string MaskToken(std::string_view token);

}  // namespace bindery
