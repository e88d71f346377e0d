/*
 * Fills a section's slots with pooled decorations and gives them back when the section is retired.
 * Init chooses a template for each slot, either the column or a chance pick, and a column section
 * then listens to the generator until the next column section appears and is stored in
 * NextSection. DeInit ends that watch before it returns the decorations.
 */
#include "level/Section.h"

#include "core/chance/IChanceGeneratedExt.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Type.h"
#include "level/Decoration.h"
#include "level/LevelGenExts.h"
#include "level/LevelGenerator.h"
#include "level/LevelServices.h"
#include "level/Location.h"

namespace Level {

void Section::Describe(Type<Section>& type) {
    type.Base<Component>()
        .Field("m_width", &Section::m_width)
        .Field("m_tags", &Section::m_tags)
        .Field("m_possibleDecorations", &Section::m_possibleDecorations)
        .Field("m_column", &Section::m_column);
}

// After a pick at index 3 the template gets chance 0 at 4 and 1 again at 5, so it is not drawn
// twice running.
float Section::GetChance(int currentIndex) const {
    if (m_lastGenerationIndex == -1) return 1;
    return currentIndex - m_lastGenerationIndex < 2 ? 0.0f : 1.0f;
}

void Section::PrepareTemplates() {
    m_lastGenerationIndex = -1;
    for (auto& decoration : m_possibleDecorations)
        if (decoration) decoration->SetLastGenerationIndex(-1);
}

void Section::Init(Location* location, bool withColumns, bool isFistInLocation, bool isStartLocation,
                   int currentColumnSectionIndex, int locationGenerationIndex) {
    m_location = location;
    WithColumns = withColumns;
    IsFistInLocation = isFistInLocation;
    IsStartLocation = isStartLocation;
    CurrentColumnSectionIndex = currentColumnSectionIndex;
    LocationGenerationIndex = locationGenerationIndex;
    IsFirstColumnInLevel = currentColumnSectionIndex == -1;

    LevelGenerator* generator = LevelGenerator::Current();
    int sectionIndex = generator ? generator->CurrentSectionIndex : -1;
    // A column section still draws ordinary decorations while the generator's column index is
    // below 0.
    bool columns = WithColumns && generator && generator->CurrentColumnSectionIndex >= 0;
    auto& pool = LevelServices::Current().Pools().DecorationPool;
    for (auto& slot : m_tags) {
        if (!slot) continue;
        Decoration* templ =
            columns ? m_column.Get() : IChanceGeneratedExt::GetByChance(m_possibleDecorations, sectionIndex, 1);
        if (!templ) continue;
        // The template is the pool key; the lambda supplies a fresh copy for the pool to use when
        // it needs one.
        Decoration* decoration =
            pool.GetFromPool(templ, [](Decoration* key) { return Ref<Decoration>(Decoration::Instantiate(*key)); })
                .Get();
        decoration->Init(IsFistInLocation);
        LevelGenExts::SetInTag(decoration->Owner(), *slot, nullptr);
        decoration->Owner().SetActive(true);
    }
    // The following column section does not exist yet at this point, so the link to it has to wait
    // for the generator's event.
    if (WithColumns && generator) {
        generator->EventSectionGenerated.Add(this, &Section::OnSectionGenerated);
        m_watchingNext = true;
    }
}

void Section::OnSectionGenerated(Section* section) {
    // The event can report this section itself or one without columns; neither may become the
    // successor.
    if (section == this || !section || !section->WithColumns) return;
    NextSection = section;
    // The first match ends the watch, so later column sections cannot overwrite the link.
    EndNextSectionWatch();
}

void Section::EndNextSectionWatch() {
    // The flag makes this harmless to call twice: once from the event and again from DeInit.
    if (!m_watchingNext) return;
    m_watchingNext = false;
    if (LevelGenerator* generator = LevelGenerator::Current(); generator && LevelServices::Current().Exists())
        generator->EventSectionGenerated.Remove(this, &Section::OnSectionGenerated);
}

Decoration* Section::DecorationAt(size_t index) const {
    if (index >= m_tags.size() || !m_tags[index] || m_tags[index]->ChildCount() == 0) return nullptr;
    return m_tags[index]->Child(0)->GetComponent<Decoration>();
}

void Section::DeInit() {
    NextSection = nullptr;
    EndNextSectionWatch();
    LevelServices& services = LevelServices::Current();
    for (size_t i = 0; i < m_tags.size(); ++i) {
        Decoration* decoration = DecorationAt(i);
        // An inactive decoration has already been handed back; skipping it keeps a repeated DeInit
        // from putting it into the pool twice.
        if (!decoration || !decoration->Owner().ActiveSelf()) continue;
        decoration->DeInit();
        decoration->Owner().SetActive(false);
        if (decoration->Template()) services.Pools().DecorationPool.PutToPool(decoration->Template(), decoration);
    }
}

void Section::OnNeedTeleport(float delta) {
    Vec3 position = transform().Position();
    // With delta 100, a section at x 120 moves to 20.
    position.x -= delta;
    transform().SetPosition(position);
}

}  // namespace Level
