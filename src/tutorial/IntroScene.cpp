/*
 * Builds the intro scene in code and plays it as a list of timed steps run one after another by
 * coroutines. BuildScene assembles two stages, two island sets, the speech bubble and the touch
 * areas under a sleeping root; waking the root lets the controller's Start choose a set, fill the
 * step list and launch StartSequence. ShowCurrentStep hands each step to the coroutine for its
 * type and then advances the shared index. Speech steps wait on endStep, which a tap or a timer
 * sets. The sequence end and the skip button both go through Finish, which records the intro as
 * viewed and opens the home screen.
 */
#include "tutorial/IntroScene.h"

#include <algorithm>
#include <array>

#include "assets/AudioManager.h"
#include "core/LocalizationUtil.h"
#include "core/Managers.h"
#include "engine/Layers.h"
#include "engine/Physics.h"
#include "engine/SceneManager.h"
#include "engine/SlicedArt.h"
#include "engine/TweenFlow.h"
#include "engine/TweenTo.h"
#include "engine/UiButton.h"
#include "records/ServiceConfigData.h"
#include "state/PlayerManager.h"
#include "ui/ScreenManager.h"
#include "ui/home/TemplateParts.h"

using engine::Ease;
using engine::GameObject;
using engine::TweenTo;
using Quobbly::Utils::LocalizationUtil;

namespace {

// The layer the blur step sends islands to; the scene draws it dimmed, as far away.
constexpr int kEffectsLayer = 12;
constexpr engine::Color kBlurred{0.55f, 0.55f, 0.6f, 1};

void SetColourRecursively(GameObject& object, engine::Color colour) {
    for (engine::SpriteView* sprite : object.GetComponentsInChildren<engine::SpriteView>(true)) sprite->SetColor(colour);
}

}  // namespace

// --- Speech bubble ---

void SpeechBubble::Start() {
    // The frame stays hidden until Show, so an unplaced, empty bubble is not seen.
    if (Bubble) Bubble->gameObject().SetActive(false);
}

void SpeechBubble::Init(const engine::SpriteView& character, const std::string& dialog, bool flipped, float width,
                        float offsetX, float offsetY) {
    if (!Bubble) return;
    framePixels_.x = width * kPixelsPerUnit;
    if (DialogText) {
        DialogText->SetText(dialog);
        DialogText->SetMargin({0.15f, 0.15f, 0.15f, 0.55f});
        DialogText->SetAlignment(flipped ? engine::TextAlignment::Right : engine::TextAlignment::Left);
        DialogText->SetVerticalAlignment(engine::TextVerticalAlignment::Bottom);
        DialogText->SetSize({width, kMinTextHeight});
    }
    engine::Rect bounds = character.GetBounds();
    // Bounds without an area would put the bubble at the character's middle, so the component's
    // own rect is used then.
    if (bounds.width <= 0 || bounds.height <= 0) bounds = character.rect();
    const engine::Vector2 c{bounds.x + bounds.width / 2, bounds.y + bounds.height / 2};
    const engine::Vector2 e{bounds.width / 2, bounds.height / 2};
    const engine::Vector3 s = character.transform().lossyScale();
    const engine::Vector3 p = character.transform().position();
    // The frame's lower corner beside the character; a mirrored frame grows to the left.
    const float x = flipped ? (c.x - e.x) * s.x - offsetX + p.x : (c.x + e.x) * s.x + offsetX + p.x;
    // Since e.y is half the height, this anchors the bubble three quarters of the way up the
    // character. A character 2.4 high, centred on its position at scale 1, gives 0.6 above that
    // position plus offsetY.
    const float y = (c.y + 0.5f * e.y) * s.y + offsetY + p.y;
    float h = 0;
    if (DialogText) {
        h = DialogText->preferredHeight();
        DialogText->SetSize({width, std::max(h, kMinTextHeight)});
    }
    framePixels_.y = std::max(h * kPixelsPerUnit, kMinFramePixels);
    const engine::Vector2 size{framePixels_.x / kPixelsPerUnit, framePixels_.y / kPixelsPerUnit};
    Bubble->SetFlipX(flipped);
    Bubble->SetSize(size);
    engine::Transform& frame = Bubble->transform();
    const float z = frame.position().z;
    // The frame is positioned by its centre, so half its size is added to the corner, or
    // subtracted in x when mirrored. A corner at x 1 with width 3.5 gives a centre at 2.75, or
    // -0.75 when flipped. The depth is kept.
    frame.SetPosition({flipped ? x - size.x / 2 : x + size.x / 2, y + size.y / 2, z});
}

// Init must have placed the frame before this runs. The two tweens take 0.175 s together, and the
// 0.2 s wait lets them finish before the caller goes on.
engine::Routine SpeechBubble::Show() {
    if (!Bubble) co_return;
    engine::Transform& frame = Bubble->transform();
    frame.SetLocalScale({0.5f, 0.5f, 1});
    Bubble->gameObject().SetActive(true);
    auto chain = engine::TweenChain::Create();
    chain->Append(TweenTo::LocalScale(frame, {1.1f, 1.1f, 1}, 0.1, Ease::InQuad))
        .Append(TweenTo::LocalScale(frame, {1, 1, 1}, 0.075, Ease::OutQuad));
    chain->SetTarget(Bubble->gameObject());
    chain->Play();
    co_yield engine::WaitForSeconds(0.2);
}

engine::Routine SpeechBubble::Hide() {
    if (!Bubble) co_return;
    engine::Transform& frame = Bubble->transform();
    auto chain = engine::TweenChain::Create();
    chain->Append(TweenTo::LocalScale(frame, {1.1f, 1.1f, 1}, 0.075, Ease::OutQuad))
        .Append(TweenTo::LocalScale(frame, {0.5f, 0.5f, 1}, 0.1, Ease::InQuad));
    chain->SetTarget(Bubble->gameObject());
    chain->Play();
    // Matches the 0.075 s and 0.1 s tweens, so the frame is switched off once it has shrunk. The
    // bubble is tested again afterwards because it may have gone during the wait.
    co_yield engine::WaitForSeconds(0.175);
    if (Bubble) Bubble->gameObject().SetActive(false);
    co_yield engine::WaitForSeconds(0.025);
}

// --- Intro scene ---

void IntroSceneController::Start() {
    touchEnabled(false);
    characterFinalPositions.clear();
    characterFinalScales.clear();
    steps.clear();
    currentStepIndex = 0;
    currentSceneIndex = 0;
    endStep = false;
    const PlayerManager* player = Managers::Player();
    const auto config = player ? player->ConfigData() : nullptr;
    // Without a player manager or a config, the old set is shown.
    _showNewIntro = config && config->VelvetineEnabled;
    _islands = _showNewIntro ? _newIslands : _oldIslands;
    _characters = _showNewIntro ? _newCharacters : _oldCharacters;
    ChangeIslandsActiveState(_showNewIntro ? _oldIslands : _newIslands, false);
    ChangeIslandsActiveState(_islands, true);
    for (std::size_t i = 0; i < _islands.size(); ++i) {
        if (!_islands[i]) continue;
        engine::Transform& island = _islands[i]->transform();
        // The built pose is saved before the island is moved to its starting place below, because
        // ShowSpeech later slides the island back to this pose.
        characterFinalPositions.push_back(island.localPosition());
        characterFinalScales.push_back(island.localScale());
        if (i < CharacterInitialPositions.size() && CharacterInitialPositions[i]) {
            const engine::Transform& from = CharacterInitialPositions[i]->transform();
            // The marker's local values are copied as they are, so they are read in the island's
            // parent space and not in the marker's.
            island.SetLocalPosition(from.localPosition());
            island.SetLocalScale(from.localScale());
        }
    }
    // Must follow the choice of _showNewIntro, which decides the wording of one line and whether
    // the seventh character speaks.
    InitializeSteps();
    StartCoroutine(StartSequence());
}

bool IntroSceneController::touchEnabled() const {
    const ScreenManager* screens = Managers::Screen();
    return screens && screens->TouchEnabled();
}

void IntroSceneController::touchEnabled(bool enabled) {
    if (ScreenManager* screens = Managers::Screen()) screens->TouchEnabled(enabled);
}

// Only raises the flag; the waiting loop in ShowSpeech notices it and hides the bubble. Touch goes
// off at once so that one bubble takes one tap.
void IntroSceneController::SkipStep() {
    touchEnabled(false);
    endStep = true;
}

void IntroSceneController::SkipIntro() {
    touchEnabled(false);
    Finish();
}

// A skip does not stop StartSequence, which may still reach this method later; finished_ keeps the
// second arrival from saving and navigating again.
void IntroSceneController::Finish() {
    if (finished_) return;
    finished_ = true;
    if (PlayerManager* player = Managers::Player()) player->SaveIntPlayerPref(IntroViewedPref, 1);
    if (ScreenManager* screens = Managers::Screen()) screens->NavigateTo(TScreen::Home);
}

void IntroSceneController::ChangeIslandsActiveState(const std::vector<engine::Handle<GameObject>>& islands,
                                                    bool show) {
    for (const auto& island : islands)
        if (island) island->SetActive(show);
}

// Writes the script in playing order: 15 steps for the old set and 16 for the new one. A speaker
// number indexes both _islands and _characters, so it must follow the order in which BuildIslands
// adds them.
void IntroSceneController::InitializeSteps() {
    steps.clear();
    const auto speech = [this](const char* key, int speaker, bool slide, float delay, float duration, float width,
                               float offsetX, float offsetY, std::string image = {}) {
        IntroStep step;
        step.type = IntroStepType::speech;
        step.speech = LocalizationUtil::LocalizeMessage(key);
        step.speaker = speaker;
        step.transitionIn = slide;
        step.delay = delay;
        step.duration = duration;
        step.bubbleWidth = width;
        step.offsetX = offsetX;
        step.offsetY = offsetY;
        step.imageName = std::move(image);
        steps.push_back(std::move(step));
    };
    const auto animation = [this](const char* name, float duration) {
        IntroStep step;
        step.type = IntroStepType::animation;
        step.animationName = name;
        step.duration = duration;
        steps.push_back(std::move(step));
    };
    speech("Intro Speech 1", 0, false, 0.5f, 3, 3.5f, 0.1f, 0.1f);
    speech("Intro Speech 2", 0, false, 0.25f, 2.8f, 3.5f, 0.1f, 0.1f);
    animation("FlipSwitch", 0.5f);
    // The sprite name ends in "_flipped", so the bubble opens to the left. A negative offsetX
    // pulls the bubble towards the character on either side: here it moves 0.5 to the right.
    speech("Intro Speech 3", 0, false, 0.25f, 1.5f, 3.5f, -0.5f, 0.7f, kShockedSprite);
    animation("Warp", 2);
    IntroStep next;
    next.type = IntroStepType::nextScene;
    steps.push_back(next);
    // On the second stage, a speaker's first line has the slide flag set and brings the island in;
    // further lines by the same speaker leave it off because the island already stands in place.
    speech("Intro Speech 4", 1, true, 0.5f, 1.5f, 2, 0, 0);
    speech("Intro Speech 5", 1, false, 0.25f, 2.8f, 3.2f, 0, 0);
    speech(_showNewIntro ? "Intro Speech 12" : "Intro Speech 6", 1, false, 0.25f, 3, 3.2f, 0, 0);
    speech("Intro Speech 7", 2, true, 0, 3, 3, -0.4f, 0);
    speech("Intro Speech 8", 3, true, 0, 2, 2.2f, -0.1f, -0.2f);
    IntroStep blur;
    blur.type = IntroStepType::blur;
    // These three have spoken by now; dimming them sets them behind the speakers who slide in
    // next.
    blur.charactersToBlur = {1, 2, 3};
    steps.push_back(blur);
    if (_showNewIntro) speech("Intro Speech 13", 6, true, 0, 4, 3.4f, 0.1f, -0.1f);
    speech("Intro Speech 9", 4, true, 0, 4, 4, -0.1f, 0);
    speech("Intro Speech 10", 5, true, 0, 2.8f, 3.2f, -0.6f, 0.3f);
    speech("Intro Speech 11", 5, false, 0, 4, 3.2f, -0.6f, 0.3f);
}

// The loop ends because ShowCurrentStep raises the index itself, whatever the step type. The last
// half second leaves a short rest before the home screen.
engine::Routine IntroSceneController::StartSequence() {
    while (currentStepIndex < static_cast<int>(steps.size())) co_yield ShowCurrentStep();
    co_yield engine::WaitForSeconds(0.5);
    Finish();
}

engine::Routine IntroSceneController::ShowCurrentStep() {
    touchEnabled(false);
    // Copied, so the step stays valid across the waits below even if the list is rebuilt.
    const IntroStep step = steps[static_cast<std::size_t>(currentStepIndex)];
    switch (step.type) {
        case IntroStepType::speech:
            co_yield ShowSpeech(step);
            break;
        case IntroStepType::blur:
            co_yield ShowBlur(step);
            break;
        case IntroStepType::animation:
            co_yield ShowAnimation(step);
            break;
        case IntroStepType::nextScene:
            co_yield ShowNextScene(step);
            break;
        default:
            co_yield nullptr;
            break;
    }
    // Tested before the index moves on, so the sound starts when the second speech has ended, just
    // ahead of the "FlipSwitch" animation. It runs in its own coroutine and does not hold up the
    // steps.
    if (currentStepIndex == 1)
        if (AudioManager* audio = Managers::Audio()) StartCoroutine(audio->PlaySoundWithDelay(kIntroSound, false, 0));
    ++currentStepIndex;
}

engine::Routine IntroSceneController::ShowSpeech(IntroStep step) {
    // Clears a flag left by the previous bubble, including one set by a late tap while that bubble
    // was hiding; otherwise this bubble would close as soon as it opened.
    endStep = false;
    // A negative speaker becomes a huge unsigned number and fails the range checks like any index
    // past the end. The step then runs its timing without an island or a bubble.
    const auto speaker = static_cast<std::size_t>(step.speaker);
    GameObject* island = speaker < _islands.size() ? _islands[speaker].get() : nullptr;
    engine::SpriteView* character = speaker < _characters.size() ? _characters[speaker].get() : nullptr;
    if (step.transitionIn && island && speaker < characterFinalPositions.size()) {
        engine::Transform& t = island->transform();
        const engine::Vector3 finalPosition = characterFinalPositions[speaker];
        const engine::Vector3 finalScale = characterFinalScales[speaker];
        const engine::Vector3 position = t.localPosition();
        const engine::Vector3 scale = t.localScale();
        // Past the mark by 15 % of the way, then back onto it.
        const engine::Vector3 overPosition{finalPosition.x + 0.15f * (finalPosition.x - position.x),
                                           finalPosition.y + 0.15f * (finalPosition.y - position.y), finalPosition.z};
        // Island 1 slides from x -14 to -5.6, so it overshoots by 0.15 × 8.4 to -4.34. Its scale
        // goes from 0.6 to 1.06 before settling at 1.
        const engine::Vector3 overScale{finalScale.x + 0.15f * (finalScale.x - scale.x),
                                        finalScale.y + 0.15f * (finalScale.y - scale.y), finalScale.z};
        const float duration =
            speaker < CharacterTransitionInDurations.size() ? CharacterTransitionInDurations[speaker] : 0.5f;
        auto in = engine::TweenFlow::Create();
        in->Insert(0, TweenTo::LocalPosition(t, overPosition, duration, Ease::InQuad));
        in->Insert(0, TweenTo::LocalScale(t, overScale, duration, Ease::InQuad));
        in->SetTarget(*island);
        in->Play();
        if (AudioManager* audio = Managers::Audio()) audio->PlaySound(AudioManager::RandomizeClip(kSlideInSound, 3));
        // Lasts as long as the slide, so the settling tweens do not compete with it over the same
        // transform.
        co_yield engine::WaitForSeconds(duration);
        auto settle = engine::TweenFlow::Create();
        settle->Insert(0, TweenTo::LocalPosition(t, finalPosition, 0.1, Ease::OutQuad));
        settle->Insert(0, TweenTo::LocalScale(t, finalScale, 0.1, Ease::OutQuad));
        settle->SetTarget(*island);
        settle->Play();
        co_yield engine::WaitForSeconds(0.1);
    }
    co_yield engine::WaitForSeconds(step.delay);
    // The pose changes before the bubble is set up, because the flip test reads the sprite name
    // and Init measures the character's bounds.
    if (character && !step.imageName.empty()) character->SetSpriteName(step.imageName);
    if (character && Bubble) {
        const std::string& name = character->spriteName();
        const bool flipped = character->flipX() || (name.size() >= 8 && name.ends_with("_flipped"));
        Bubble->Init(*character, step.speech, flipped, step.bubbleWidth, step.offsetX, step.offsetY);
        co_yield Bubble->Show();
    }
    // The timer runs beside this coroutine and is given the current index, so it can tell later
    // whether its step is still the one on screen. The loop below checks the flag until the timer
    // or a tap raises it.
    StartCoroutine(EndStepAfterDelay(currentStepIndex, step.duration));
    while (!endStep) co_yield nullptr;
    if (Bubble) co_yield Bubble->Hide();
}

engine::Routine IntroSceneController::EndStepAfterDelay(int stepIndex, float delay) {
    // The player may tap the bubble away from now on.
    touchEnabled(true);
    co_yield engine::WaitForSeconds(delay);
    // A tap can end the step while this timer still runs. If step 0, lasting 3 s, is tapped away
    // after 1 s, the timer fires during step 1 and must not cut that bubble short.
    if (currentStepIndex == stepIndex) endStep = true;
}

// Changes the islands for good: no later step restores their layer or colour. Indices without an
// island are passed over.
engine::Routine IntroSceneController::ShowBlur(IntroStep step) {
    co_yield engine::WaitForSeconds(step.delay);
    for (int index : step.charactersToBlur) {
        const auto i = static_cast<std::size_t>(index);
        if (i >= _islands.size() || !_islands[i]) continue;
        _islands[i]->SetLayerRecursively(kEffectsLayer);
        SetColourRecursively(*_islands[i], kBlurred);
    }
}

// Plays the named state on the animator of the current stage. The wait uses the step's duration,
// which has to agree with the state length given in BuildScene: 0.5 for "FlipSwitch" and 2 for
// "Warp". Without an animator, the step ends after its delay.
engine::Routine IntroSceneController::ShowAnimation(IntroStep step) {
    co_yield engine::WaitForSeconds(step.delay);
    const auto index = static_cast<std::size_t>(currentSceneIndex);
    GameObject* stage = index < Scenes.size() ? Scenes[index].get() : nullptr;
    engine::Animator* animator = stage ? stage->GetComponentInChildren<engine::Animator>() : nullptr;
    if (!animator) co_return;
    animator->Play(step.animationName);
    co_yield engine::WaitForSeconds(step.duration);
}

// The fader turns opaque before the stages are swapped, so the change happens behind white. After
// the last stage, the current one is hidden and none replaces it.
engine::Routine IntroSceneController::ShowNextScene(IntroStep step) {
    if (Fader) {
        Fader->SetColor({1, 1, 1, 1});
        Fader->gameObject().SetActive(true);
    }
    const auto index = static_cast<std::size_t>(currentSceneIndex);
    if (index < Scenes.size() && Scenes[index]) Scenes[index]->SetActive(false);
    ++currentSceneIndex;
    const auto next = static_cast<std::size_t>(currentSceneIndex);
    if (next < Scenes.size() && Scenes[next]) Scenes[next]->SetActive(true);
    if (Fader) {
        auto fade = TweenTo::Colour(*Fader, {0, 0, 0, 0}, 0.2);
        fade->SetTarget(Fader->gameObject());
        fade->Play();
    }
    // The delay is 0 in the script, so the next step begins while the 0.2 s fade is still running.
    co_yield engine::WaitForSeconds(step.delay);
}

// Ends the intro with the same two actions as Finish, but without a controller instance and so
// without its finished_ guard.
void IntroMovieStateMachine::OnStateEnter(engine::Animator&, std::string_view) {
    if (PlayerManager* player = Managers::Player())
        player->SaveIntPlayerPref(IntroSceneController::IntroViewedPref, 1);
    if (ScreenManager* screens = Managers::Screen()) screens->NavigateTo(TScreen::Home);
}

// --- The scene, built in code ---

namespace {

using templateparts::Child;

engine::SpriteView& Sprite(GameObject& object, const char* name, engine::Vector2 size, engine::Color standIn) {
    auto& view = engine::Sliced(object.AddComponent<engine::SpriteView>(name));
    view.SetSize(size);
    view.SetStandInColor(standIn);
    return view;
}

// One row of the island layout: at and scale give the final pose in the stage's local space, from
// gives the place the slide starts at, and slide is the time it takes in seconds.
struct Place {
    engine::Vector3 at;
    float scale;
    engine::Vector3 from;
    float slide;
};

// Where each island stands (index 0 the host in the laboratory, 1 the host on the island stage,
// the others newcomers) and where it slides in from.
constexpr std::array<Place, 7> kPlaces{{
    {{-5.0f, -2.6f, 0}, 1.0f, {-5.0f, -2.6f, 0}, 0.5f},
    {{-5.6f, -2.9f, 0}, 1.0f, {-14.0f, -2.9f, 0}, 0.6f},
    {{5.2f, -2.6f, 0}, 1.0f, {14.0f, -2.6f, 0}, 0.6f},
    {{0.6f, -3.3f, 0}, 1.0f, {0.6f, -10.0f, 0}, 0.5f},
    {{-2.0f, 1.2f, 2}, 0.8f, {-2.0f, 9.0f, 2}, 0.5f},
    {{4.8f, 1.4f, 2}, 0.8f, {14.0f, 1.4f, 2}, 0.6f},
    {{-6.4f, 1.6f, 2}, 0.8f, {-14.0f, 1.6f, 2}, 0.6f},
}};

// Runs parallel to kPlaces. The first two entries share their art because the same host appears
// once on each stage.
constexpr std::array<const char*, 7> kCharacterArt{"intro_host",        "intro_host",        "intro_newcomer_1",
                                                   "intro_newcomer_2", "intro_newcomer_3", "intro_newcomer_4",
                                                   "intro_newcomer_5"};

// One set of islands: island i carries character i; island 0 stands in the laboratory.
void BuildIslands(IntroSceneController& intro, GameObject& lab, GameObject& stage, GameObject& starts,
                  std::size_t count, bool larger) {
    // The count may not exceed 7, the length of both tables.
    for (std::size_t i = 0; i < count; ++i) {
        const Place& place = kPlaces[i];
        const std::string name = std::string(larger ? "NewIsland" : "OldIsland") + std::to_string(i);
        GameObject& island = Child(name.c_str(), i == 0 ? lab : stage, place.at);
        island.transform().SetLocalScale({place.scale, place.scale, 1});
        Sprite(island, "intro_island", {3.2f, 1.2f}, {0.35f, 0.55f, 0.3f, 1});
        GameObject& character = Child("Character", island, {0, 1.8f, -0.01f});
        auto& sprite = Sprite(character, kCharacterArt[i], {1.6f, 2.4f}, {0.8f, 0.6f, 0.4f, 1});
        (larger ? intro._newIslands : intro._oldIslands).push_back(island.handle());
        (larger ? intro._newCharacters : intro._oldCharacters).push_back(&sprite);
        // Both sets are built hidden; the controller's Start switches on the one it picks.
        island.SetActive(false);
        if (!larger) {
            GameObject& start = Child(("Start" + std::to_string(i)).c_str(), starts, place.from);
            // Islands start at 60 % of their final scale and grow as they slide in: a back-row
            // island with scale 0.8 starts at 0.48.
            start.transform().SetLocalScale({place.scale * 0.6f, place.scale * 0.6f, 1});
            intro.CharacterInitialPositions.push_back(start.handle());
            intro.CharacterTransitionInDurations.push_back(place.slide);
        }
    }
    // The newcomer only the larger set has starts beside the others.
    if (larger && intro.CharacterInitialPositions.size() < count) {
        const Place& place = kPlaces[count - 1];
        GameObject& start = Child(("Start" + std::to_string(count - 1)).c_str(), starts, place.from);
        start.transform().SetLocalScale({place.scale * 0.6f, place.scale * 0.6f, 1});
        intro.CharacterInitialPositions.push_back(start.handle());
        intro.CharacterTransitionInDurations.push_back(place.slide);
    }
}

void BuildScene(engine::Scene&) {
    // A name already given to the layer is kept.
    if (engine::LayerMask::LayerToName(kEffectsLayer).empty()) engine::LayerMask::SetLayerName(kEffectsLayer, "Effects");
    GameObject& root = GameObject::Create("IntroSceneController");
    // Asleep until every part is set: the controller's start reads them.
    root.SetActive(false);
    auto& intro = root.AddComponent<IntroSceneController>();

    GameObject& lab = Child("Laboratory", root, {0, 0, 5});
    Sprite(lab, "intro_lab", {19.2f, 10.8f}, {0.25f, 0.25f, 0.35f, 1});
    GameObject& lever = Child("Switch", lab, {3.5f, -0.5f, -0.01f});
    Sprite(lever, "intro_switch", {1.0f, 1.6f}, {0.7f, 0.2f, 0.2f, 1});
    auto& animator = lab.AddComponent<engine::Animator>();
    // ShowAnimation looks these states up by name, so the strings must match those in
    // InitializeSteps.
    animator.AddState("FlipSwitch", 0.5);
    animator.AddState("Warp", 2.0);
    GameObject& stage = Child("IslandStage", root, {0, 0, 5});
    Sprite(stage, "intro_sky", {19.2f, 10.8f}, {0.4f, 0.6f, 0.85f, 1});
    stage.SetActive(false);
    // The order matters: currentSceneIndex starts at 0, the laboratory, and ShowNextScene moves on
    // to the island stage.
    intro.Scenes = {lab.handle(), stage.handle()};

    GameObject& starts = Child("CharacterInitialPositions", root);
    // The smaller set must come first, because it adds the shared starts 0 to 5. The larger set
    // then appends the one missing start, which lands at index 6 as its speaker number requires.
    BuildIslands(intro, lab, stage, starts, 6, false);
    BuildIslands(intro, lab, stage, starts, 7, true);

    GameObject& bubbleObject = Child("SpeechBubble", root, {0, 0, -1});
    auto& bubble = bubbleObject.AddComponent<SpeechBubble>();
    // The frame is a child of its own, so hiding it leaves the object that carries the
    // SpeechBubble component active.
    GameObject& frame = Child("Frame", bubbleObject);
    bubble.Bubble = &Sprite(frame, "speech_bubble", {3.5f, 1.6f}, {0.95f, 0.95f, 0.9f, 1});
    bubble.Bubble->SetSliced(true);
    bubble.DialogText = &templateparts::Text(frame, "DialogText", "", {0, 0, -0.01f});
    // Light on the bubble's dark plate, as on every other plate of the art.
    bubble.DialogText->SetColor({1, 1, 1, 1});
    intro.Bubble = &bubble;

    // A tap anywhere ends the bubble on screen (touch is on only while one stays).
    GameObject& tap = Child("TapArea", root, {0, 0, -2});
    tap.AddComponent<engine::BoxCollider>().SetSize({40, 24, 1});
    templateparts::Tappable(tap, {40, 24}).onClick.AddListener(intro, [&intro](engine::Vector2) { intro.SkipStep(); });
    // Smaller z lies nearer the viewer in this scene: stages at 5, bubble at -1, tap area at -2,
    // and this button at -3, in front of the tap area it overlaps.
    GameObject& skip = Child("SkipButton", root, {8.4f, 4.7f, -3});
    Sprite(skip, "frame_small", {1.6f, 0.8f}, {0.5f, 0.5f, 0.6f, 1});
    templateparts::Text(skip, "Label", "Skip", {0, 0, -0.01f}).SetSize({1.6f, 0.8f});
    skip.AddComponent<engine::BoxCollider>().SetSize({1.6f, 0.8f, 1});
    templateparts::Tappable(skip, {1.6f, 0.8f}).onClick.AddListener(intro, [&intro](engine::Vector2) { intro.SkipIntro(); });

    GameObject& fader = Child("Fader", root, {0, 0, -4});
    // At 40 by 24 it reaches well past the 19.2 by 10.8 backdrops, so the flash covers the whole
    // picture. It stays inactive until ShowNextScene.
    intro.Fader = &Sprite(fader, "intro_fader", {40, 24}, {1, 1, 1, 1});
    fader.SetActive(false);
    root.SetActive(true);
}

}  // namespace

// Registers the builder under the scene's name without building anything yet, so this has to run
// before the scene is requested by that name.
void IntroSceneController::RegisterScene() {
    engine::SceneManager::Register(kSceneName, &BuildScene);
}
