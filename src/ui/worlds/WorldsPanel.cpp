/*
 * Builds the worlds screen by cloning prototypes placed in the scene: the panel clones one tile
 * per world, and each tile clones one entry per figure. Refreshing runs downward from OnShow
 * through the tiles to their entries. A tap runs upward: it writes the chosen figure's name to
 * Profile::LastFigureName and then sends BackPanel, so the choice is stored before the panel is
 * asked to go back. A share request passes from tile to panel, which has a picture rendered and
 * hands the result to the sharing item.
 */
#include "ui/worlds/WorldsPanel.h"

#include "analytics/AnalyticsEvents.h"
#include "core/bus/BroadcastEventManager.h"
#include "core/bus/BroadcastEventManagerExtensions.h"
#include "engine/assets/Resources.h"
#include "engine/render/Texture.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Type.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "figures/Figure.h"
#include "flow/text/TextHelpers.h"
#include "progression/balance/BalanceManager.h"
#include "progression/inventory/Unlockable.h"
#include "progression/profile/Profile.h"
#include "ui/share/ScreenShotSharing.h"
#include "ui/share/ScreenshotSharingItem.h"
#include "ui/widgets/Rating.h"

namespace {

void BackToCarousel() {
    BroadcastEventManagerExtensions::BackPanel(BroadcastEvent::BroadcastEventManager::Instance(),
                                               PanelType::WorldsPanel);
}

}  // namespace

void WorldsPanel::Describe(::Type<WorldsPanel>& type) {
    type.Base<PanelContent>()
        .Field("m_title", &WorldsPanel::m_title)
        .Field("m_prototype", &WorldsPanel::m_prototype)
        .Field("m_elementsParent", &WorldsPanel::m_elementsParent)
        .Field("m_scrollView", &WorldsPanel::m_scrollView)
        .Field("m_sharingItem", &WorldsPanel::m_sharingItem);
}

void WorldsPanel::OnShow(const std::shared_ptr<PanelShowArgs>& args) {
    PanelContent::OnShow(args);
    SubscribeShare(true);
    BalanceManager& tables = BalanceManager::Instance();
    if (m_title)
        m_title->SetText(TextProvider::GetOpenedWorldsInTotalCount(static_cast<int>(tables.GetOpenedWorlds().size()),
                                                                   static_cast<int>(tables.Worlds().size())));
    // Stands before the early return below, so later shows also start from this scroll position
    // and not from where the player left the list.
    if (m_scrollView) m_scrollView->SetNormalizedPosition({1, 1});
    // Tiles are built once and kept. Figures may have been bought since the last show, so a later
    // show just brings the looks up to date.
    if (m_isElementsCreated) {
        for (const Ref<WorldElement>& element : m_createdElements)
            if (element) element->RefreshView();
        return;
    }
    // Set before the prototype is checked: a panel without one builds nothing, and its later shows
    // loop over an empty list.
    m_isElementsCreated = true;
    if (!m_prototype) return;
    SceneObject& prototype = m_prototype->Owner();
    // Without a parent of their own, the copies become siblings of the prototype.
    SceneObject* parent = m_elementsParent ? m_elementsParent.Get() : prototype.Parent();
    // Init keeps the address of the world it is given, so the loop must run over the table's own
    // rows by reference. The cast is needed because Worlds() hands them out as const while the
    // tile stores a non-const pointer.
    for (WorldData& world : const_cast<Table<WorldData>&>(tables.Worlds())) {
        SceneObject* copy = SceneObject::Instantiate(prototype, parent);
        copy->SetActive(true);
        copy->SetName("World" + std::to_string(world.Number));
        if (auto* element = copy->GetComponent<WorldElement>()) {
            element->Init(world, *this);
            m_createdElements.emplace_back(element);
        }
    }
    // The prototype stands for no world, so it is hidden once the copies are made.
    prototype.SetActive(false);
}

void WorldsPanel::OnHide() {
    SubscribeShare(false);
    PanelContent::OnHide();
}

// The flag makes repeated calls harmless: two shows in a row add the handler once, and a hide
// without a show removes nothing.
void WorldsPanel::SubscribeShare(bool subscribe) {
    if (!m_sharingItem || subscribe == m_shareSubscribed) return;
    m_shareSubscribed = subscribe;
    if (subscribe)
        m_sharingItem->EventShareClick.Add(this, &WorldsPanel::OnShareClick);
    else
        m_sharingItem->EventShareClick.Remove(this, &WorldsPanel::OnShareClick);
}

void WorldsPanel::OnBackClick() {
    if (m_mainCanvasGroup && !m_mainCanvasGroup->interactable) return;
    if (m_sharingItem && m_sharingItem->IsOpenedState()) {
        m_sharingItem->OnChangeStateClick();
        return;
    }
    PanelContent::OnBackClick();
}

void WorldsPanel::OnShowSharingView(WorldElement& tile) {
    ScreenShotSharing* sharing = ScreenShotSharing::FindInScenes();
    WorldData* world = tile.World();
    if (!sharing || !m_sharingItem || !world || !world->Location()) return;
    const std::string path = "Textures/UI/Locations/" + world->Location()->Name();
    // A location without a picture file still gets its card: the null is passed on to the
    // renderer.
    Texture* picture = Resources::Exists(path) ? Resources::Load<Texture>(path) : nullptr;
    // The location's picture alone: no second image over it.
    sharing->GenerateRandomScreenshot(picture, false, [self = Ref<WorldsPanel>(this)](Texture* texture) {
        // The callback holds a Ref and not a bare this, so a picture finished after the panel has
        // gone is dropped.
        if (self) self->OnRendered(texture);
    });
}

// Receives the finished picture. The card gets its screenshot before it is opened, so it does not
// open with the previous one.
void WorldsPanel::OnRendered(Texture* texture) {
    if (!m_sharingItem) return;
    m_sharingItem->SetScreenshot(texture);
    m_sharingItem->ExternalChangeState(true, true);
}

void WorldsPanel::OnShareClick() {
    AnalyticsEvents::ShareClickFromScreen(PanelType::WorldsPanel);
}

void WorldElement::Describe(::Type<WorldElement>& type) {
    type.Base<Component>()
        .Field("m_closedDummy", &WorldElement::m_closedDummy)
        .Field("m_openedDummy", &WorldElement::m_openedDummy)
        .Field("m_mainImage", &WorldElement::m_mainImage)
        .Field("m_worldNumber", &WorldElement::m_worldNumber)
        .Field("m_worldStars", &WorldElement::m_worldStars)
        .Field("m_formsParent", &WorldElement::m_formsParent)
        .Field("m_formElementTemplate", &WorldElement::m_formElementTemplate)
        .Method("OnWorldClick", &WorldElement::OnWorldClick)
        .Method("OnShareClick", &WorldElement::OnShareClick);
}

// Keeps pointers to the world and the panel, so the world must stay in place until DeInit. Entries
// are appended to m_createdElements, which is expected to be empty here. The entries do not set
// their own looks; the RefreshView at the end does that for the tile and for them.
void WorldElement::Init(WorldData& world, WorldsPanel& panel) {
    m_world = &world;
    m_panel = &panel;
    if (m_worldNumber) m_worldNumber->SetText(std::to_string(world.Number));
    if (m_formElementTemplate) {
        SceneObject& prototype = m_formElementTemplate->Owner();
        SceneObject* parent = m_formsParent ? m_formsParent.Get() : prototype.Parent();
        for (Figure* figure : world.Forms()) {
            if (!figure) continue;
            SceneObject* copy = SceneObject::Instantiate(prototype, parent);
            copy->SetActive(true);
            if (auto* element = copy->GetComponent<WorldFormElement>()) {
                element->Init(*figure);
                m_createdElements.emplace_back(element);
            }
        }
        prototype.SetActive(false);
    }
    if (m_mainImage) {
        // A world without a picture of its own in the tables shows the one the build draws of its location.
        auto* picture = dynamic_cast<Texture*>(world.Image());
        const std::string drawn = world.Location() ? "Textures/UI/Worlds/" + world.Location()->Name() : std::string();
        if (!picture && !drawn.empty() && Resources::Exists(drawn)) picture = Resources::Load<Texture>(drawn);
        // With neither picture found, the image keeps the texture and colour it already has.
        if (picture) {
            // The world's picture shows itself: no tint and no mark over it.
            m_mainImage->texture = picture;
            m_mainImage->color = Color(1, 1, 1, 1);
            if (m_openedDummy)
                if (auto* mark = m_openedDummy->GetComponentInChildren<::Icon>(true)) mark->Owner().SetActive(false);
        }
    }
    RefreshView();
}

// One bought figure is enough to open a world: with bought states no, yes, no the opened look
// shows. A world without figures stays closed.
void WorldElement::RefreshView() {
    if (!m_world) return;
    bool owned = false;
    for (Figure* figure : m_world->Forms())
        if (figure && Level::IUnlockableExt::IsBought(*figure)) owned = true;
    if (m_closedDummy) m_closedDummy->SetActive(!owned);
    if (m_openedDummy) m_openedDummy->SetActive(owned);
    if (m_worldStars) {
        // The rating is filled in, but its object is switched off at every refresh, so the tile
        // shows no stars of its own.
        m_worldStars->SetRating(static_cast<float>(BalanceManager::Instance().GetStarsCount(*m_world)));
        m_worldStars->Owner().SetActive(false);
    }
    for (const Ref<WorldFormElement>& element : m_createdElements)
        if (element) element->RefreshView();
}

// Lets go of the world, the panel and the entries' figures; the cloned objects themselves are not
// destroyed here. Afterwards a refresh or a tap returns at its null check, and a second call finds
// an empty list.
void WorldElement::DeInit() {
    for (const Ref<WorldFormElement>& element : m_createdElements)
        if (element) element->DeInit();
    m_createdElements.clear();
    m_world = nullptr;
    m_panel = {};
}

// Chooses the last bought figure in the world's order: of bought, bought, not bought it takes the
// second. In a world with none bought the tap does nothing.
void WorldElement::OnWorldClick() {
    if (!m_world) return;
    Figure* last = nullptr;
    for (Figure* figure : m_world->Forms())
        if (figure && Level::IUnlockableExt::IsBought(*figure)) last = figure;
    if (!last) return;
    Profile::Instance().LastFigureName = last->Name();
    BackToCarousel();
}

void WorldElement::OnShareClick() {
    if (m_panel) m_panel->OnShowSharingView(*this);
}

void WorldFormElement::Describe(::Type<WorldFormElement>& type) {
    type.Base<Component>()
        .Field("m_boughtDummy", &WorldFormElement::m_boughtDummy)
        .Field("m_notBoughtDummy", &WorldFormElement::m_notBoughtDummy)
        .Field("m_number", &WorldFormElement::m_number)
        .Field("m_stars", &WorldFormElement::m_stars)
        .Method("OnClick", &WorldFormElement::OnClick);
}

// The index counts from 0 and the label from 1, so the figure at index 4 is named "Figure5" and
// shows "5".
void WorldFormElement::Init(Figure& figure) {
    m_form = &figure;
    Owner().SetName("Figure" + std::to_string(BalanceManager::Instance().GetFormIndex(&figure) + 1));
    if (m_number) m_number->SetText(std::to_string(BalanceManager::Instance().GetFormIndex(&figure) + 1));
}

void WorldFormElement::RefreshView() {
    if (!m_form) return;
    // Stars are looked up by a number counted from 0: the figure whose Number is 1 asks for 0.
    if (m_stars) m_stars->SetRating(static_cast<float>(BalanceManager::Instance().GetStarsCount(m_form->Number() - 1)));
    const bool bought = Level::IUnlockableExt::IsBought(*m_form);
    if (m_boughtDummy) m_boughtDummy->SetActive(bought);
    if (m_notBoughtDummy) m_notBoughtDummy->SetActive(!bought);
}

// Unlike a tap on the tile, this does not ask whether the figure is bought; it selects exactly
// this one.
void WorldFormElement::OnClick() {
    if (!m_form) return;
    Profile::Instance().LastFigureName = m_form->Name();
    BackToCarousel();
}
