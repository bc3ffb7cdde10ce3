#pragma once
// The kind of ad an analytics report is about; the event is named after the member.
#include <string_view>

namespace bindery {

enum class AdsType { AdReward = 1 };

constexpr std::string_view AdsTypeName(AdsType type) {
    switch (type) {
        case AdsType::AdReward: return "AdReward";
    }
    return "AdReward";
}

}  // namespace bindery
