// The screens' ad and analytics links, answered by the game's ad manager and analytics facade.

#include "ui/panels/links/ServiceLinks.h"

#include "ads/AdsHelper.h"
#include "analytics/Analytics.h"
#include "ui/panels/links/AdsLink.h"
#include "ui/panels/links/AnalyticsEventLink.h"

namespace {

/// Hands a screen's request to the ad manager; the two vocabularies share their numbers.
class AdsHelperLink final : public AdsLink {
public:
    AdsHelperLink() { AdsLink::Attach(); }
    void ShowAd(Callback callback, AdsTypes::Placement placement, AdsTypes::AdType type, AdsTypes::Mode mode) override {
        AdsHelper* ads = AdsHelper::TryInstance();
        if (!ads) {
            // No ad manager (the program is ending): as without a connection.
            if (callback) callback(AdsTypes::Result::Fail);
            return;
        }
        ads->ShowAd(
            [callback](AdsHelper::Result result) {
                if (callback) callback(static_cast<AdsTypes::Result>(result));
            },
            static_cast<AdsHelper::Placement>(placement), static_cast<AdsHelper::AdType>(type),
            static_cast<AdsHelper::Mode>(mode));
    }
};

/// Sends a screen's event through the analytics facade, its values as the facade's kinds.
class AnalyticsFacadeLink final : public AnalyticsEventLink {
public:
    AnalyticsFacadeLink() { AnalyticsEventLink::Attach(); }
    void CustomEvent(std::string_view name, const Data& data) override {
        Analytics::EventData values;
        for (const auto& [key, value] : data.Members()) {
            switch (value.kind()) {
                case Data::Kind::Bool:
                    values[key] = value.AsBool().value_or(false);
                    break;
                case Data::Kind::Int:
                    values[key] = static_cast<int32_t>(value.AsInt().value_or(0));
                    break;
                case Data::Kind::Float:
                    values[key] = static_cast<float>(value.AsFloat().value_or(0));
                    break;
                default:
                    values[key] = value.AsString();
                    break;
            }
        }
        Analytics::CustomEvent(std::string(name), values);
    }
};

}  // namespace

void ServiceLinks::Attach() {
    static AdsHelperLink ads;
    static AnalyticsFacadeLink analytics;
}
