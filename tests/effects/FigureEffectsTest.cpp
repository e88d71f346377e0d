#include "EffectsFixture.h"
#include "effects/configs/FigureEffects.h"
#include "figures/Figure.h"

namespace {

using Effects::Configs::EffectConfig;
using Effects::Configs::FigureEffects;
using EffectsTests::EffectsFixture;

class FigureEffectsTest : public EffectsFixture {
protected:
    FigureEffectsTest() {
        track = SceneObject::Create("Track");
        track->SetPosition(Vec3(4, 1, 0));
        figureObject = SceneObject::Create("Figure", track);
        figure = figureObject->AddComponent<Figure>();
        effects = figureObject->AddComponent<FigureEffects>();
        effects->m_endDeadEffect = EffectConfig("Blip", figureObject);
        effects->m_interactEffect = EffectConfig("TimePool", figureObject);
    }
    SceneObject* track = nullptr;
    SceneObject* figureObject = nullptr;
    Figure* figure = nullptr;
    FigureEffects* effects = nullptr;
};

TEST_F(FigureEffectsTest, TheFigurePlaysItsTouchUnderItselfAndItsEndOfDeathWhereItWas) {
    // Nothing reaches the figure before it starts: a figure made for a run takes its template's values first.
    figure->PlayInteractEffect();
    EXPECT_EQ(ActiveCount(), 0u);
    Frame();

    figure->PlayInteractEffect();
    ASSERT_EQ(ActiveCount(), 1u);
    EXPECT_EQ(effects->m_interactEffect.CurrentEffectPlayer()->Owner().Parent(), figureObject);

    figure->OnEndDead();
    EXPECT_FALSE(figureObject->ActiveSelf());
    auto* shatter = effects->m_endDeadEffect.CurrentEffectPlayer();
    ASSERT_NE(shatter, nullptr);
    EXPECT_EQ(shatter->Owner().Parent(), nullptr);  // outlives the figure that is taken down
    EXPECT_TRUE(Math::Approximately(shatter->Owner().Position(), Vec3(4, 1, 0)));

    // The figure's clean-up stops both; once the component is gone the figure's calls reach nothing.
    figure->DeInit();
    EXPECT_EQ(effects->m_endDeadEffect.CurrentEffectPlayer(), nullptr);
    SceneObject::DestroyNow(effects);
    figure->OnEndDead();
    Frame();
    EXPECT_EQ(ActiveCount(), 0u);
}

}  // namespace
