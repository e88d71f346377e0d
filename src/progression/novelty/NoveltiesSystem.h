#pragma once
// Novelty markers: the menus mark the buttons that lead to something new the player can now afford (the next
// figure to buy, the figure textures, the next booster) until the player has looked at it. The names looked at are
// kept in the preference store.

#include "core/GameMode.h"
#include "engine/scene/Event.h"
#include "engine/scene/Ref.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class BuyEventArg;
class FormSelectedEvent;
class PanelShowedEvent;
class PlasticChangedEventArg;
class Profile;
namespace Level {
class IBuyable;
}

/// Owned by the game-flow manager: made with it, started at the end of start-up, stopped at shutdown. The marks
/// are written at every save point of the profile and at shutdown.
class NoveltiesSystem {
public:
    /// Flags; there is no value 1.
    enum class NoveltyType : int32_t {
        None = 0,
        Location = 2,
        Figure = 4,
        Chromaticity = 8,
        Texture = 16,
        Booster = 32,
        Any = 62
    };

    class Element;
    class LocationElement;
    class ChromaticityElement;
    class FigureElement;
    class TextureElement;
    class BoosterElement;

    /// Makes the figure, texture and booster elements, in this order.
    NoveltiesSystem();
    ~NoveltiesSystem();
    NoveltiesSystem(const NoveltiesSystem&) = delete;
    NoveltiesSystem& operator=(const NoveltiesSystem&) = delete;

    /// Loads the marks, starts every element and follows the game state and the profile's saves.
    void Init();
    /// Stops every element and writes its marks.
    void DeInit();
    /// Some element whose kind is in the mask is novel.
    bool IsNovelty(NoveltyType mask) const;
    /// "NoveltiesSystem." + the element's class name + "." + its kind.
    static std::string GetSaveKey(const Element& element);
    /// Writes every element's marks into the preference store (the caller flushes it).
    void SaveMarks() const;
    const std::vector<std::unique_ptr<Element>>& Elements() const { return m_elements; }

    /// Every change of an element's novelty: its kind and its new state.
    Event<NoveltyType, bool> EventStateChanged;

private:
    void OnGameStateChanged(MainManagerTypes::GameState previous, MainManagerTypes::GameState current);
    void OnElementStateChanged(Element& element);
    void OnProfileSave() { SaveMarks(); }

    std::vector<std::unique_ptr<Element>> m_elements;
    bool m_started = false;
    Ref<Profile> m_profile;
};

const char* NoveltyTypeName(NoveltiesSystem::NoveltyType type);

/// One kind of novelty: its current target, whether it is novel, and the target names the player has seen.
class NoveltiesSystem::Element {
public:
    Element(NoveltyType type, std::string className) : m_type(type), m_className(std::move(className)) {}
    virtual ~Element() = default;

    virtual void Init(std::function<void(Element&)> onStateChanged);
    virtual void DeInit();
    virtual void OnBuyTarget(const BuyEventArg& /*message*/) {}
    /// The item the marker points at now, or none.
    virtual Level::IBuyable* GetTargetElement() = 0;
    /// A purchase of this item concerns the element.
    virtual bool IsTargetBuyableType(const Level::IBuyable* item) const = 0;
    /// A new element of the same kind, for the marks read from the store.
    virtual std::unique_ptr<Element> MakeNew() const = 0;

    NoveltyType Type() const { return m_type; }
    const std::string& ClassName() const { return m_className; }
    bool IsNovelty() const { return m_isNovelty; }
    Level::IBuyable* TargetElement() const { return m_target; }
    const std::vector<std::string>& MarkedElements() const { return m_markedElements; }
    void SetMarkedElements(std::vector<std::string> marked) { m_markedElements = std::move(marked); }
    bool IsMarked(const Level::IBuyable& item) const;
    /// Marks the target as seen; the target stays until the next refresh.
    void MarkTargetItem();
    /// Takes the target anew and recomputes the novelty.
    void RefreshItem();

protected:
    void SetNovelty(bool state);

private:
    void OnPlasticChanged(const PlasticChangedEventArg& message);
    void OnBuy(const BuyEventArg& message);
    void FollowPlastic(bool follow);

    NoveltyType m_type;
    std::string m_className;
    bool m_isNovelty = false;
    Level::IBuyable* m_target = nullptr;
    std::vector<std::string> m_markedElements;
    std::function<void(Element&)> m_onStateChanged;
    bool m_followsPlastic = false;
};

/// The first location not bought; seen when the locations screen opens, which first scrolls to it. The system makes
/// no element of this kind.
class NoveltiesSystem::LocationElement final : public Element {
public:
    LocationElement() : Element(NoveltyType::Location, "NoveltiesSystem+LocationElement") {}
    void Init(std::function<void(Element&)> onStateChanged) override;
    void DeInit() override;
    /// A bought location marks the target held until then.
    void OnBuyTarget(const BuyEventArg& message) override;
    Level::IBuyable* GetTargetElement() override;
    bool IsTargetBuyableType(const Level::IBuyable* item) const override;
    std::unique_ptr<Element> MakeNew() const override { return std::make_unique<LocationElement>(); }

private:
    void OnPanelShowed(const PanelShowedEvent& message);
};

/// The colour schemes as a whole, priced at all those not bought; seen when the colours screen opens. The system
/// makes no element of this kind.
class NoveltiesSystem::ChromaticityElement final : public Element {
public:
    class FakeColorBuyable;

    ChromaticityElement();
    ~ChromaticityElement() override;
    void Init(std::function<void(Element&)> onStateChanged) override;
    void DeInit() override;
    /// Computed once: later calls return the target already held.
    Level::IBuyable* GetTargetElement() override;
    bool IsTargetBuyableType(const Level::IBuyable* item) const override;
    std::unique_ptr<Element> MakeNew() const override { return std::make_unique<ChromaticityElement>(); }

private:
    void OnPanelShowed(const PanelShowedEvent& message);

    std::unique_ptr<FakeColorBuyable> m_fake;
    bool m_computed = false;
};

/// The first figure not bought; seen when the single-mode carousel shows it.
class NoveltiesSystem::FigureElement final : public Element {
public:
    FigureElement() : Element(NoveltyType::Figure, "NoveltiesSystem+FigureElement") {}
    void Init(std::function<void(Element&)> onStateChanged) override;
    void DeInit() override;
    Level::IBuyable* GetTargetElement() override;
    bool IsTargetBuyableType(const Level::IBuyable* item) const override;
    std::unique_ptr<Element> MakeNew() const override { return std::make_unique<FigureElement>(); }

private:
    void OnFormSelected(const FormSelectedEvent& message);
};

/// The textures as a whole, priced at the second texture; seen when the textures screen opens.
class NoveltiesSystem::TextureElement final : public Element {
public:
    class FakeTextureElement;

    TextureElement();
    ~TextureElement() override;
    void Init(std::function<void(Element&)> onStateChanged) override;
    void DeInit() override;
    /// Computed once: later calls return the target already held.
    Level::IBuyable* GetTargetElement() override;
    bool IsTargetBuyableType(const Level::IBuyable* item) const override;
    std::unique_ptr<Element> MakeNew() const override { return std::make_unique<TextureElement>(); }

private:
    void OnPanelShowed(const PanelShowedEvent& message);

    std::unique_ptr<FakeTextureElement> m_fake;
    bool m_computed = false;
};

/// The first booster not bought, priced at its first level; seen when the boosters screen opens.
class NoveltiesSystem::BoosterElement final : public Element {
public:
    class FakeBoosterElement;

    BoosterElement();
    ~BoosterElement() override;
    void Init(std::function<void(Element&)> onStateChanged) override;
    void DeInit() override;
    Level::IBuyable* GetTargetElement() override;
    bool IsTargetBuyableType(const Level::IBuyable* item) const override;
    std::unique_ptr<Element> MakeNew() const override { return std::make_unique<BoosterElement>(); }

private:
    void OnPanelShowed(const PanelShowedEvent& message);

    std::unique_ptr<FakeBoosterElement> m_fake;
};
