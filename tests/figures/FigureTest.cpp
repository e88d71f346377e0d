/*
 * Drives figures from the progression fixture through their copies, prices, effects and shared
 * material. A template comes from FigureAt, numbered from 1, and its player copy goes through
 * Init, events and DeInit in that order. Templates, configuration records and the form material
 * are shared, so several checks change one object and read the result through another. The effect
 * test calls the end of each phase itself instead of letting time run.
 */
#include "../progression/ProgressionFixture.h"
#include "core/helpers/TriggerDetecter.h"
#include "engine/physics/BoxCollider.h"
#include "figures/FigureEffect.h"

namespace {

using namespace Tests;

// Counts calls instead of showing anything. The two play counters are separate so that a test can
// tell an effect played in place from an ordinary one.
class CountingEffect : public IFigureEffect {
public:
    void PlayEffect() override { ++played; }
    void PlayEffectInPos() override { ++playedInPos; }
    void StopEffect() override { ++stopped; }
    int played = 0, playedInPos = 0, stopped = 0;
};

class FigureTest : public ProgressionTest {};

TEST_F(FigureTest, APlayerInstanceIsTheSameFigureAsItsTemplate) {
    Figure& b = FigureAt(2);
    SceneObject* player = SceneObject::Create("Player");
    std::vector<std::pair<std::string, bool>> reports;
    // Passed by reference and filled in by InstantiateForPlayer; starting from null makes the
    // later check prove that the call set it.
    TriggerDetecter* damage = nullptr;
    Figure* copy = b.InstantiateForPlayer(
        *player, damage, [&](Collider& gate, bool entered) { reports.emplace_back(gate.Name(), entered); });

    EXPECT_EQ(copy->Name(), "B");
    EXPECT_EQ(copy->Owner().Parent(), player);
    EXPECT_EQ(copy->Template(), &b);
    EXPECT_EQ(copy->Number(), 2);
    // The link to the previous figure leads to the template of A, so copying B needs no copy of A.
    EXPECT_EQ(copy->PrevFigure(), &FigureAt(1));
    EXPECT_EQ(&copy->StatsForOpen(), &b.StatsForOpen());  // the configuration's record, shared
    EXPECT_EQ(copy->StatsForOpen().m_scores, 100);
    EXPECT_EQ(copy->Cost(), 100);
    EXPECT_FLOAT_EQ(copy->ScoresX(), 1.5f);  // the configuration overrides the template's own 7
    EXPECT_EQ(copy->MinPlastic(), 2);
    EXPECT_EQ(Tables().GetWorld(copy), Tables().GetWorld(&b));
    EXPECT_EQ(Figure::LastGeneratedFigureName, "B");
    ASSERT_NE(damage, nullptr);
    EXPECT_EQ(&damage->Owner(), &copy->Owner());
    ASSERT_NE(copy->GateDetecter(), nullptr);
    EXPECT_NE(copy->GateDetecter(), damage);

    Collider& gate = *SceneObject::Create("Gate")->AddComponent<BoxCollider>();
    copy->GateDetecter()->EventTriggerEnter.Invoke(gate);  // before Init nothing is forwarded
    copy->Init();
    copy->GateDetecter()->EventTriggerEnter.Invoke(gate);
    copy->GateDetecter()->EventTriggerExit.Invoke(gate);
    copy->DeInit();
    copy->GateDetecter()->EventTriggerExit.Invoke(gate);
    // Four events were raised, but only the two between Init and DeInit reach the callback.
    EXPECT_EQ(reports, (std::vector<std::pair<std::string, bool>>{{"Gate", true}, {"Gate", false}}));
}

TEST_F(FigureTest, APreviewHasEveryColliderOffAndTheTemplateKeepsItsOwn) {
    Figure& a = FigureAt(1);
    SceneObject* carousel = SceneObject::Create("Carousel");
    Figure* preview = a.InstantiateForPreview(*carousel);
    std::vector<Collider*> previewColliders, templateColliders;
    preview->Owner().GetComponentsInChildren(previewColliders, true);
    a.Owner().GetComponentsInChildren(templateColliders, true);
    // The count comes first because the loop over the preview's colliders would also pass on an
    // empty list.
    ASSERT_EQ(previewColliders.size(), 3u);
    for (Collider* collider : previewColliders) EXPECT_FALSE(collider->Enabled());
    for (Collider* collider : templateColliders) EXPECT_TRUE(collider->Enabled());
    EXPECT_EQ(preview->Name(), "A");
    EXPECT_EQ(preview->Number(), 1);
}

TEST_F(FigureTest, PricesAndTheUnlockChain) {
    Figure& a = FigureAt(1);
    Figure& b = FigureAt(2);
    Figure& c = FigureAt(3);
    EXPECT_TRUE(a.IsFreeForOpen());
    EXPECT_FALSE(b.IsFreeForOpen());
    EXPECT_FALSE(FigureAt(6).IsFreeForOpen());
    // Zero is a real override and makes the figure cost nothing, while -1 means no override, so
    // the cost falls back to the configured 100.
    b.SetOverridedCost(0);
    EXPECT_EQ(b.Cost(), 0);
    b.SetOverridedCost(-1);
    EXPECT_EQ(b.Cost(), 100);

    EXPECT_TRUE(a.IsOpenedByOther());
    EXPECT_TRUE(b.IsOpenedByOther());  // A is free, so it is opened
    EXPECT_FALSE(c.IsOpenedByOther());
    // B costs 100 again, which these stats meet. C counts as opened by its predecessor once B has
    // gone through both steps, found as new and then moved to the opened ones.
    Items().Figures().CheckForNewOpened(b, Stats(100, 0));
    Items().Figures().MoveNewOpenedToOpened();
    EXPECT_TRUE(c.IsOpenedByOther());

    b.SetOverridedCost(5);
    b.CheckAsGenerated(4);
    // Preparing the templates clears what a run left on them: the override of 5 and the generation
    // index of 4 both return to -1.
    Tables().PrepareTemplates();
    EXPECT_EQ(b.OverridedCost(), -1);
    EXPECT_EQ(b.LastGenerationIndex(), -1);
}

TEST_F(FigureTest, ResurrectionHidesUntilItEndsAndTheEndOfDeathPlaysWhereTheFigureWas) {
    SceneObject* player = SceneObject::Create("Player");
    TriggerDetecter* damage = nullptr;
    Figure* figure = FigureAt(1).InstantiateForPlayer(*player, damage, nullptr);
    auto endDead = std::make_shared<CountingEffect>();
    auto interact = std::make_shared<CountingEffect>();
    figure->SetEffects(endDead, interact);
    auto& renderer = *figure->Owner().GetComponent<FigureRenderer>();

    // Moved off the origin so that the position check after StartResurect shows the figure being
    // put back at its parent's origin.
    figure->Owner().SetLocalPosition(Vec3(3, 0, 0));
    figure->StartDeadEffect([] { return 0.5f; });
    figure->OnEndDead();
    EXPECT_EQ(endDead->playedInPos, 1);
    EXPECT_FALSE(figure->Owner().ActiveSelf());

    figure->StartResurect([] { return 0.0f; }, false);
    EXPECT_TRUE(figure->Owner().ActiveSelf());
    EXPECT_EQ(figure->Owner().LocalPosition(), Vec3(0));
    // Active object and visible renderer are separate states: during resurrection the object is
    // already active, but nothing is drawn before EndResurect.
    EXPECT_FALSE(renderer.Visible());
    figure->EndResurect();
    EXPECT_TRUE(renderer.Visible());

    // A figure without fly-in parameters shows at once, as if its cubes had arrived.
    renderer.SetVisible(false);
    // The renderer was hidden by hand just before, so its visibility afterwards comes from this
    // call.
    figure->StartResurect([] { return 0.5f; }, true);
    EXPECT_FALSE(figure->IsDeadProcess());
    EXPECT_TRUE(renderer.Visible());

    figure->PlayInteractEffect();
    figure->DeInit();
    EXPECT_EQ(interact->played, 1);
    EXPECT_EQ(endDead->stopped, 1);
    EXPECT_EQ(interact->stopped, 1);
}

TEST_F(FigureTest, ColourAndTextureActOnTheSharedMaterial) {
    Figure& a = FigureAt(1);
    Figure& b = FigureAt(2);
    // Set through A and read through B, which shows that neither holds a colour of its own.
    a.SetColorFormOverride(Color(1, 0, 0, 1));
    EXPECT_EQ(b.ColorFormOverride(), Color(1, 0, 0, 1));
    Object* stripes = Resources::Load<Object>("Textures/Stripes");
    b.SetTextureFormOverride(stripes);
    EXPECT_EQ(Content<FormMaterial>("Configs/FormMaterial").MainTexture(), stripes);
}

}  // namespace
