#pragma once
// The worlds screen: the map of the single-figure mode, one tile per world with its figures; a tap picks the
// figure that the carousel shows next, and each tile can make a share card of its world.

#include "ui/panels/PanelContent.h"

#include <vector>

class Figure;
class Rating;
class ScreenshotSharingItem;
class ScrollRect;
class Texture;
class Text;
class UiImage;
class WorldData;
class WorldElement;
class WorldFormElement;

/// Builds its tiles at the first show and refreshes them at every later one.
class WorldsPanel : public PanelContent {
public:
    static void Describe(::Type<WorldsPanel>& type);
    const std::vector<Ref<WorldElement>>& Elements() const { return m_createdElements; }

    /// Renders a share card of the tile's world from its location's picture and opens it.
    void OnShowSharingView(WorldElement& tile);
    void OnRendered(Texture* texture);
    void OnShareClick();
    /// Closes an open share card first; a second Back leaves the screen.
    void OnBackClick() override;

protected:
    void OnShow(const std::shared_ptr<PanelShowArgs>& args) override;
    void OnHide() override;
    void SubscribeShare(bool subscribe);

    Ref<Text> m_title;
    Ref<WorldElement> m_prototype;
    Ref<SceneObject> m_elementsParent;
    Ref<ScrollRect> m_scrollView;
    Ref<ScreenshotSharingItem> m_sharingItem;
    bool m_isElementsCreated = false;
    bool m_shareSubscribed = false;
    std::vector<Ref<WorldElement>> m_createdElements;
};

/// One world: closed or opened look, number, picture and its figures.
class WorldElement : public Component {
public:
    static void Describe(::Type<WorldElement>& type);

    void Init(WorldData& world, WorldsPanel& panel);
    void RefreshView();
    void DeInit();
    void OnDestroy() override { DeInit(); }
    void OnWorldClick();
    void OnShareClick();
    WorldData* World() const { return m_world; }

    Ref<SceneObject> m_closedDummy;
    Ref<SceneObject> m_openedDummy;
    Ref<UiImage> m_mainImage;
    Ref<Text> m_worldNumber;
    Ref<Rating> m_worldStars;
    Ref<SceneObject> m_formsParent;
    Ref<WorldFormElement> m_formElementTemplate;

private:
    WorldData* m_world = nullptr;
    Ref<WorldsPanel> m_panel;
    std::vector<Ref<WorldFormElement>> m_createdElements;
};

/// One figure of a world: its number in the figure list, its stars and whether it is bought.
class WorldFormElement : public Component {
public:
    static void Describe(::Type<WorldFormElement>& type);

    void Init(Figure& figure);
    void RefreshView();
    void DeInit() { m_form = {}; }
    void OnClick();

    Ref<SceneObject> m_boughtDummy;
    Ref<SceneObject> m_notBoughtDummy;
    Ref<Text> m_number;
    Ref<Rating> m_stars;

private:
    Ref<Figure> m_form;
};
