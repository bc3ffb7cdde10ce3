#pragma once
// The settings of the outside services, read from "ads.json" in the data folder:
//   {"mode": "grant", "attribution_token": "k2v8m4q9x1zt", "social_app_id": "bindery-desktop"}
// Every entry is optional; a missing file is all defaults. A bad entry (or a file that
// is not a JSON object) costs one log line naming it, and its default is kept. The
// attribution token is never written to the log.
#include <string>
#include <string_view>

#include "game/services/ads/AdMode.h"

namespace bindery {

struct AdSettings {
    static constexpr std::string_view FileName = "ads.json";
    // The token the attribution service knows this game by, unless the file gives one.
    static constexpr std::string_view DefaultAttributionToken = "bndry7k2m9qx";
    static constexpr std::string_view DefaultSocialAppId = "bindery-desktop";

    AdMode mode = AdMode::Interactive;
    std::string attributionToken{DefaultAttributionToken};
    std::string socialAppId{DefaultSocialAppId};  // empty: the social SDK cannot start

    // The file in Application::persistentDataPath over the defaults (defaults alone
    // without a data folder).
    static AdSettings Load();
};

// The attribution service's token shape: 12 lowercase letters or digits.
bool IsAttributionToken(std::string_view token);

}  // namespace bindery
