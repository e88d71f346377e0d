#pragma once
// The locations screen: a carousel of location cards, the first for random locations, where the runs' location is
// chosen and the next location bought.

#include "progression/links/InterfaceRef.h"
#include "progression/links/LocationsScreenLink.h"
#include "ui/panels/PanelContent.h"

#include <string>
#include <vector>

class Animator;
class BuyEventArg;
class ElementSwitcher;
class LocationView;
class Object;
class Rating;
class ScreenshotSharingItem;
class Text;
class UiImage;
class WorldData;
namespace Level {
class ILocation;
}

/// The choice is saved as a number (0 for random) whenever a bought card is shown, and as a name while the screen is
/// shown; the level reads both when a run starts. A card that is not bought can be bought once the location before
/// it is bought.
class SwipeLocationsPanel : public PanelContent, public LocationsScreenLink {
public:
    static void Describe(::Type<SwipeLocationsPanel>& type);
    ~SwipeLocationsPanel() override;

    void SetCurrentLocation(int locationIndex) override;
    static int GetCorrectedLocationIndex(int locationIndex) { return locationIndex + 1; }
    void OnCurrentLocationChanged(SceneObject* current);
    void OnShowSharingView();
    /// Remembers the card whose purchase starts, then plays the purchase.
    void StartBuy(LocationView& view);
    /// Buys the card remembered at the click, once, if it is still not bought and the balance still pays.
    void FactOfBuyLocation();

    const std::vector<Ref<LocationView>>& Cards() const { return m_components; }
    LocationView* CurrentView() const { return m_currentSelectedView.Get(); }
    ElementSwitcher* Switcher() const { return m_switcher.Get(); }

    void OnCreate() override;
    void OnDestroy() override;
    void OnBackClick() override;

protected:
    void OnShow(const std::shared_ptr<PanelShowArgs>& args) override;
    void OnShowFinish() override;
    void OnHide() override;

private:
    void OnBuy(const BuyEventArg& message);
    void OnShareClick();
    void SubscribeBuy(bool subscribe);

    Ref<ElementSwitcher> m_switcher;
    Ref<SceneObject> m_selectButton;
    Ref<SceneObject> m_locationViewPrototype;
    Ref<Text> m_locationName;
    Ref<ScreenshotSharingItem> m_sharingItem;
    Ref<SceneObject> m_openedDummy;
    Ref<Animator> m_animator;
    std::string m_textLocationStageNumberFromTotalId = "LocationStageNumberFromTotal";
    std::string m_textRandomWorldsId = "RandomWorlds";
    std::string m_locationTipPanelId = "LocationTipPanel";
    std::vector<Ref<LocationView>> m_components;
    std::vector<Level::ILocation*> m_locationsWithoutStart;
    Ref<LocationView> m_currentSelectedView;
    Ref<LocationView> m_pendingPurchase;
    bool m_buySubscribed = false;
    bool m_shareSubscribed = false;
};

/// One location card: its picture, and while the location is not free to open its price, the world's progress and
/// whether it can be bought yet.
class LocationView : public Component {
public:
    static constexpr const char* RandomLocationName = "Random";
    static void Describe(::Type<LocationView>& type);
    ~LocationView() override;

    void Init(Level::ILocation* location, SwipeLocationsPanel* panel, int number);
    void DeInit();
    void OnBuyButtonClick();
    void RefreshView();
    bool IsBought() const;
    /// The location before this one is bought (or there is none).
    bool IsReadyToBuy() const;
    std::string GetLocationName() const;
    Object* Icon() const;

    int Number = 0;
    Level::ILocation* Location() const { return m_location.Get(); }
    WorldData* World() const { return m_worldData; }

private:
    void OnBuy(const BuyEventArg& message);

    InterfaceRef<Level::ILocation> m_location;
    WorldData* m_worldData = nullptr;
    Ref<SwipeLocationsPanel> m_panel;
    Ref<UiImage> m_locationView;
    Ref<SceneObject> m_notOpenedDummy;
    Ref<Text> m_scoreCounter;
    Ref<Rating> m_formOpenedRating;
    Ref<Text> m_buyCostText;
    Ref<SceneObject> m_readyToBuyDummy;
    Ref<SceneObject> m_notReadyToBuyDummy;
    Ref<SceneObject> m_buyButton;
    std::string m_totalNeededFormsId = "FormsTotalNeededInWorld";
    Ref<Object> m_icon;
    std::string m_picturePath;
    bool m_subscribed = false;
};
