#pragma once
// Small parts of the menu screens: the figure icon of the figure list, a scrolling text, the background fade, the
// buttons of the game-services screens and of outside pages, placeholders, and the click-sound authoring tool.

#include "engine/scene/Component.h"
#include "engine/scene/Event.h"
#include "engine/scene/Routine.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/Toggle.h"

#include <string>
#include <vector>

class Button;
class Figure;
class FigureIcon;
class PanelContent;
class RectTransform;
class ScrollRect;
class Text;
class Texture;
class UiImage;

/// One figure of the figure list: its shape, bright with its number when bought, pale under a not-available mark
/// with the score that opens it otherwise.
class FormIconItem : public Toggle {
public:
    static void Describe(::Type<FormIconItem>& type);

    void Init(Figure& figure, PanelContent& panel);
    void UpdateForm();
    bool IsAvailable() const;
    void OnPointerClick(const PointerEventData& event) override;

    Ref<Text> m_text;
    Ref<SceneObject> m_notAvailableDummy;
    EventList<> m_onClick;
    Ref<FigureIcon> m_figureIcon;
    /// The score at which the figure opens; it belongs under the not-available mark.
    Ref<Text> m_openScoreText;
    Color m_boughtColor{0.3f, 0.35f, 0.66f, 1};
    Color m_lockedColor{0.8f, 0.78f, 0.87f, 1};

private:
    Ref<Figure> m_figure;
    Ref<PanelContent> m_content;
};

/// A text that scrolls up through its viewport and starts again from below; a press holds it.
class ScrollInfo : public Component, public PointerDownHandler, public PointerUpHandler {
public:
    static void Describe(::Type<ScrollInfo>& type);
    void OnStart() override;
    void OnUpdate() override;
    void OnPointerDown(const PointerEventData& event) override;
    void OnPointerUp(const PointerEventData& event) override;

    Ref<ScrollRect> m_myScrollRect;
    float m_scrollSpeed = 50;  // units per second
    bool m_flagStop = false;

private:
    float m_heightViewPort = 0;
    float m_heightContent = 0;
    Vec2 m_posViewPort{0};
    Ref<RectTransform> m_content;
};

/// Fades the "_Alpha" of a background particle system's material by a fixed step per frame.
class GalaxyAlphaSetter : public Component {
public:
    static void Describe(::Type<GalaxyAlphaSetter>& type);
    void SetAlpha(float alpha);
    /// Every setter in the loaded scenes, inactive ones included.
    static void SetAlphaForAll(float alpha);
    float m_speed = 0.01f;  // per frame

private:
    Routine Fade(float alpha);
    void Write(float value);
    float Read() const;
    RoutineHandle m_fade;
};

/// Opens an address in the system's browser.
class OpenUrlButton : public Component {
public:
    static void Describe(::Type<OpenUrlButton>& type);
    void OnClick();
    std::string m_url;
};

/// Opens the publisher's page, on a Chinese network while Chinese is current; its picture follows.
class OpenHomePage : public Component {
public:
    static void Describe(::Type<OpenHomePage>& type);
    void OnEnable() override;
    void OnClick();

    Ref<UiImage> m_image;
    Ref<Texture> m_homePageSprite;
    Ref<Texture> m_chineseHomePageSprite;
};

/// Opens the platform's leaderboards; a failed sign-in shows the no-internet board.
class LeaderboardsButton : public Component {
public:
    static void Describe(::Type<LeaderboardsButton>& type);
    void OnClick();
};

/// Opens the platform's achievements; a failed sign-in shows the no-internet board.
class AchievementsButton : public Component {
public:
    static void Describe(::Type<AchievementsButton>& type);
    void OnClick();
};

/// A placeholder that only logs its click.
class TrophiesButton : public Component {
public:
    static void Describe(::Type<TrophiesButton>& type);
    void OnClick();
};

/// A placeholder that only logs its click.
class ShareButton : public Component {
public:
    static void Describe(::Type<ShareButton>& type);
    void OnClick();
};

/// A placeholder that only logs its click.
class StatsButton : public Component {
public:
    static void Describe(::Type<StatsButton>& type);
    void OnClick();
};

/// Authoring: gives every button under it a click-sound effect by name.
class ButtonClickSoundSetter : public Component {
public:
    /// Buttons that take another effect than the default.
    struct ListOfButtons {
        static void Describe(::Type<ListOfButtons>& type);
        std::string m_targetEffectName;
        std::vector<Ref<Button>> m_list;
    };
    static void Describe(::Type<ButtonClickSoundSetter>& type);
    void FillButtons();

    std::string m_defaultEffectName;
    std::vector<ListOfButtons> m_exceptButtons;
};
