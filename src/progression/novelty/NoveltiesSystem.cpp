/*
 * Runs a set of novelty elements: loads their marks from the preferences, refreshes them when the
 * main menu is entered, and passes their state changes on to listeners. Init loads the marks and
 * subscribes to the game flow and the profile; DeInit undoes the subscriptions and writes the
 * marks back. The elements do the actual detection, while this class only combines their answers.
 */
#include "progression/novelty/NoveltiesSystem.h"

#include "engine/scene/Type.h"
#include "engine/system/Json.h"
#include "engine/system/Log.h"
#include "engine/system/Preferences.h"
#include "progression/links/GameFlowLink.h"
#include "progression/profile/Profile.h"

#include <string>
#include <vector>

namespace {

/// The saved form of an element: only its marks.
struct Marks {
    static void Describe(Type<Marks>& type) { type.Field("m_markedElements", &Marks::m_markedElements); }
    std::vector<std::string> m_markedElements;
};

}  // namespace

// These names are part of the save keys, so changing one leaves the marks stored under the old key
// unread.
const char* NoveltyTypeName(NoveltiesSystem::NoveltyType type) {
    using T = NoveltiesSystem::NoveltyType;
    switch (type) {
        case T::None:
            return "None";
        case T::Location:
            return "Location";
        case T::Figure:
            return "Figure";
        case T::Chromaticity:
            return "Chromaticity";
        case T::Texture:
            return "Texture";
        case T::Booster:
            return "Booster";
        case T::Any:
            return "Any";
    }
    // Reached by a value equal to no single enumerator, such as a combination of flags.
    return "None";
}

NoveltiesSystem::NoveltiesSystem() {
    // Loading, saving and queries all loop over this list, so a new kind of element takes part
    // only once it is added to it.
    m_elements.push_back(std::make_unique<FigureElement>());
    m_elements.push_back(std::make_unique<TextureElement>());
    m_elements.push_back(std::make_unique<BoosterElement>());
}

NoveltiesSystem::~NoveltiesSystem() {
    // Without this test, a system that was never started would write marks it had not loaded over
    // the stored ones, and one already shut down would save a second time.
    if (m_started) DeInit();
}

std::string NoveltiesSystem::GetSaveKey(const Element& element) {
    return "NoveltiesSystem." + element.ClassName() + "." + NoveltyTypeName(element.Type());
}

void NoveltiesSystem::Init() {
    Preferences& store = Preferences::Get();
    for (auto& element : m_elements) {
        std::string text = store.GetString(GetSaveKey(*element));
        if (!text.empty()) {
            // The replacement must come before the marks and the callback are set, since both
            // belong to the element object that stays in the list.
            element = element->MakeNew();
            Marks marks;
            try {
                Json::Read(marks, text);
            } catch (const JsonError& e) {
                Log::Warning("The novelty marks under {} could not be read ({}); they start empty",
                             GetSaveKey(*element), e.what());
            }
            element->SetMarkedElements(std::move(marks.m_markedElements));
        }
        // The callback captures this system, so it must not be called after the system is gone;
        // DeInit shuts the elements down.
        element->Init([this](Element& changed) { OnElementStateChanged(changed); });
    }
    if (GameFlowLink* flow = GameFlowLink::Current())
        flow->EventGameStateChanged.Add(this, &NoveltiesSystem::OnGameStateChanged);
    // Remembered so that DeInit unsubscribes from the same profile, even if another one is current
    // by then.
    m_profile = Profile::TryInstance();
    if (Profile* profile = m_profile.Get()) profile->EventSave.Add(this, &NoveltiesSystem::OnProfileSave);
    m_started = true;
}

void NoveltiesSystem::DeInit() {
    if (GameFlowLink* flow = GameFlowLink::Current())
        flow->EventGameStateChanged.Remove(this, &NoveltiesSystem::OnGameStateChanged);
    if (Profile* profile = m_profile.Get()) profile->EventSave.Remove(this, &NoveltiesSystem::OnProfileSave);
    m_profile = nullptr;
    for (const auto& element : m_elements) element->DeInit();
    SaveMarks();
    m_started = false;
}

void NoveltiesSystem::SaveMarks() const {
    Preferences& store = Preferences::Get();
    for (const auto& element : m_elements) {
        Marks marks{element->MarkedElements()};
        // Elements with no marks are written too, which replaces any older marks under their key.
        store.SetString(GetSaveKey(*element), Json::Write(marks));
    }
}

bool NoveltiesSystem::IsNovelty(NoveltyType mask) const {
    // One shared bit is enough to include an element, and the search ends at the first one that
    // has a novelty.
    for (const auto& element : m_elements)
        if ((static_cast<int32_t>(element->Type()) & static_cast<int32_t>(mask)) != 0 && element->IsNovelty())
            return true;
    return false;
}

void NoveltiesSystem::OnGameStateChanged(MainManagerTypes::GameState /*previous*/,
                                         MainManagerTypes::GameState current) {
    // Only the new state matters, so assigning MainMenu again while already there refreshes the
    // elements once more.
    if (current != MainManagerTypes::GameState::MainMenu) return;
    for (const auto& element : m_elements) element->RefreshItem();
}

void NoveltiesSystem::OnElementStateChanged(Element& element) {
    // Reports the changed element's own state; a listener that follows several types has to ask
    // IsNovelty with its mask.
    if (!EventStateChanged.Empty()) EventStateChanged.Invoke(element.Type(), element.IsNovelty());
}
