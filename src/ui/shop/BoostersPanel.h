#pragma once
// The boosters screen: one card per booster of the tables, to buy and upgrade it with plastic; and the booster
// indicator that the cards and the run's heads-up display share.

#include "engine/scene/Component.h"
#include "ui/panels/PanelContent.h"

#include <string>
#include <vector>

class Animation;
class BoosterCard;
class BoosterDesc;
class BoosterItem;
class BoosterProgressEventArg;
class BoosterWithUpgrades;
class BuyEventArg;
class Rating;
class Text;
class UiImage;
namespace Interactives {
class IBooster;
}

/// Makes its cards at the first show and refreshes them at every later one.
class BoostersPanel : public PanelContent {
public:
    static void Describe(::Type<BoostersPanel>& type);
    const std::vector<Ref<BoosterCard>>& Elements() const { return m_elements; }

protected:
    void OnShow(const std::shared_ptr<PanelShowArgs>& args) override;

    Ref<BoosterCard> m_prototype;
    Ref<SceneObject> m_elementsParent;
    std::vector<Ref<BoosterCard>> m_elements;
    bool m_isElementsCreated = false;
};

/// One booster: its name, description, level, price and the button of its state.
class BoosterCard : public Component {
public:
    static void Describe(::Type<BoosterCard>& type);

    void Init(int configIndex);
    void RefreshView();
    void DeInit();
    void OnDestroy() override { DeInit(); }
    void OnBuyClick();
    Interactives::IBooster* Booster() const;

    /// The booster's name: the translation of "Booster" + the booster's name + "Title".
    Ref<Text> m_titleText;
    Ref<Text> m_descriptionText;
    Ref<BoosterItem> m_boosterItem;
    Ref<Rating> m_level;
    Ref<SceneObject> m_plasticDummy;
    Ref<Text> m_plasticCostText;
    std::vector<Ref<SceneObject>> m_cantBuyDummies;
    std::vector<Ref<SceneObject>> m_createDummies;
    std::vector<Ref<SceneObject>> m_updateDummies;
    std::vector<Ref<SceneObject>> m_allBoughtDummies;

private:
    const BoosterWithUpgrades* Item() const;
    /// The price of the next level (the override while the booster is not bought); -1 with no next level.
    int NextPrice() const;
    void OnBuy(const BuyEventArg& message);

    int m_configIndex = -1;
    bool m_itemInited = false;
    bool m_subscribed = false;
};

/// A booster's icon in its colour with a level fill, or a use counter for a booster that acts at once.
class BoosterItem : public Component {
public:
    static void Describe(::Type<BoosterItem>& type);

    void Init(Interactives::IBooster* booster, BoosterDesc* desc);
    void DeInit();
    void OnDestroy() override { DeInit(); }
    void RefreshView();
    void SetItemDesc(BoosterDesc* desc);
    BoosterDesc* ItemDesc() const { return m_itemDesc.Get(); }
    Interactives::IBooster* Item() const;

    int Level = 0;
    int MaxLevel = 0;

    Ref<Animation> m_animationOfUse;
    std::string m_useSuffixAnimationName = "UseLevel";
    Ref<SceneObject> m_boosterDummy;
    Ref<UiImage> m_boosterImage;
    Ref<SceneObject> m_boosterCountingDummy;
    Ref<SceneObject> m_boosterFillDummy;
    std::vector<Ref<UiImage>> m_boosterMaxFillImages;
    std::vector<Ref<UiImage>> m_boosterFillImages;
    std::vector<Ref<UiImage>> m_boosterImagesForColor;

private:
    float LevelFraction() const;
    void ShowBlocks();
    void CounterView();
    void FillView();
    void OnProgress(const BoosterProgressEventArg& message);
    void OnPickUped(Interactives::IBooster* booster);
    void OnPickUsed(Interactives::IBooster* booster);
    void OnPickBreaked();

    Ref<Object> m_item;
    Ref<BoosterDesc> m_itemDesc;
    int m_lastUseCountApplied = -1;
    bool m_progressSubscribed = false;
    bool m_playerSubscribed = false;
};
