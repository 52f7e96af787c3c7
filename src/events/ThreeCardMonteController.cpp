#include "events/ThreeCardMonteController.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/LocalizationUtil.h"
#include "core/Managers.h"
#include "core/SLog.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "engine/TweenTo.h"
#include "engine/SlicedArt.h"
#include "events/MinigameManager.h"
#include "ui/ConfirmPopup.h"
#include "ui/PopupManager.h"
#include "ui/ScreenManager.h"
#include "ui/home/TemplateParts.h"

using Quobbly::Utils::LocalizationUtil;

namespace {

constexpr double kStartSeconds = 1.5;
constexpr double kFaceDownSeconds = 0.2;
constexpr double kBeforeSwapsSeconds = 0.5;
constexpr double kPickSeconds = 0.2;
constexpr double kRevealSeconds = 0.4;
constexpr double kResultSeconds = 1.0;
constexpr float kDepthStep = 0.1f;
constexpr float kRestingDepth = -10.0f;
constexpr float kCardSpacing = 3.0f;

// A two-key curve with flat ends: from `from` at 0 to `to` at 1, easing in and out.
float EaseBetween(float from, float to, float progress) {
    const float t = std::clamp(progress, 0.0f, 1.0f);
    return from + (to - from) * t * t * (3.0f - 2.0f * t);
}

void SetLocalZ(engine::Transform& transform, float z) {
    engine::Vector3 at = transform.localPosition();
    at.z = z;
    transform.SetLocalPosition(at);
}

engine::Transform* HandOf(const engine::Handle<AssetPrefab>& arm, const std::string& handName) {
    if (!arm || arm->gameObject().childCount() == 0) return nullptr;
    engine::GameObject* first = arm->gameObject().GetChild(0);
    engine::GameObject* hand = first ? first->Find(handName) : nullptr;
    return hand ? &hand->transform() : nullptr;
}

}  // namespace

int ThreeCardMonteController::ShuffleCount(const ServiceThreeCardMonteConfigData& config) {
    return engine::Random::Range(config.MinShuffles, config.MaxShuffles);
}

std::pair<int, int> ThreeCardMonteController::DrawSwap(int count) {
    const int a = engine::Random::Range(0, count);
    int b = a;
    while (b == a) b = engine::Random::Range(0, count);
    return {a, b};
}

float ThreeCardMonteController::YCurve(float progress) {
    return std::sin(std::numbers::pi_v<float> * std::clamp(progress, 0.0f, 1.0f));
}

ServiceThreeCardMonteConfigData ThreeCardMonteController::Config() const {
    if (_data && _data->ThreeCardMonteConfig) return *_data->ThreeCardMonteConfig;
    return {};
}

void ThreeCardMonteController::Start() {
    if (_armLeft) _armLeftIniPos = _armLeft->transform().localPosition();
    if (_armRight) _armRightIniPos = _armRight->transform().localPosition();
    if (MinigameManager* minigames = Managers::Minigame()) _data = minigames->CurrentMinigame();
    if (!_data || !_data->ThreeCardMonteConfig)
        engine::Log::Warning("The three-card shuffle runs without its configuration: the defaults hold");
    if (const ScreenManager* screens = Managers::Screen(); screens && screens->ScreenParams()) {
        const auto& params = *screens->ScreenParams();
        if (auto track = params.find(PARAM_TRACK_ID); track != params.end()) _adventureTrack = track->second;
    }
    const ServiceThreeCardMonteConfigData config = Config();
    for (const auto& card : _cards) {
        if (!card) continue;
        card->OnChosen.AddListener(*this, [this](ThreeCardMonteCard& chosen) { OnChosen(chosen); });
        card->Init(card == _correctCard ? config.CardCorrect : config.CardIncorrect, config.CardBack);
    }
    if (config.Background && _bg) _bg->LoadAsset(config.Background, "Prefabs/", std::string(AssetPrefab::DefaultLoadingPath));
    _handDownRotation = {0, 0, static_cast<float>(config.HandDownRotation)};
    if (config.Arm) {
        if (_armLeft) _armLeft->LoadAsset(config.Arm, "Prefabs/", std::string(AssetPrefab::DefaultLoadingPath));
        if (_armRight) {
            engine::Handle<AssetPrefab> right = _armRight;
            _armRight->SetCallback([right](engine::GameObject* loaded) {
                if (!loaded) return;
                engine::Vector3 scale = loaded->transform().localScale();
                scale.x = -scale.x;
                loaded->transform().SetLocalScale(scale);
            });
            _armRight->LoadAsset(config.Arm, "Prefabs/", std::string(AssetPrefab::DefaultLoadingPath));
        }
    }
    if (PopupManager* popups = Managers::Popup()) {
        _resultsPopup = popups->Load<MinigameResultPopup>();
        if (_resultsPopup) {
            _resultsPopup->OnRetry.AddListener(*this, [this] { Restart(); });
            _resultsPopup->OnComplete.AddListener(*this, [this] { GoBack(); });
        }
    }
    if (_shuffleButton) _shuffleButton->onClick.AddListener(*this, [this](engine::Vector2) { Shuffle(); });
    if (_skipButton) _skipButton->onClick.AddListener(*this, [this](engine::Vector2) { OnSkip(); });
    Restart();
}

void ThreeCardMonteController::OnDestroy() {
    if (_cancellation) _cancellation->Cancel();
    if (_introChain) _introChain->Destroy();
}

engine::CancellationToken ThreeCardMonteController::NewCancellation() {
    if (_cancellation) _cancellation->Cancel();
    _cancellation = std::make_unique<engine::CancellationTokenSource>();
    return _cancellation->Token();
}

void ThreeCardMonteController::StopParticles() {
    for (const auto& particles : _introParticles)
        if (particles) particles->Stop(true, true);
}

void ThreeCardMonteController::Restart() {
    if (_cancellation) {
        _cancellation->Cancel();
        _cancellation.reset();
    }
    if (_introChain) {
        _introChain->Destroy();
        _introChain.reset();
    }
    for (const auto& card : _cards)
        if (card) card->Restart();
    if (_cardContainer) SetLocalZ(_cardContainer->transform(), kRestingDepth);
    if (_armLeft) _armLeft->transform().SetLocalPosition(_armLeftIniPos);
    if (_armRight) _armRight->transform().SetLocalPosition(_armRightIniPos);
    StopParticles();
    if (_shuffleButton) _shuffleButton->gameObject().SetActive(true);
    if (_endOverlay) _endOverlay->SetActive(false);
}

void ThreeCardMonteController::Shuffle() {
    const engine::CancellationToken token = NewCancellation();
    if (_shuffleButton) _shuffleButton->gameObject().SetActive(false);
    if (_cardContainer) SetLocalZ(_cardContainer->transform(), 0);
    _swaps.clear();
    StartCoroutine(ShuffleSequence(token));
}

engine::Routine ThreeCardMonteController::ShuffleSequence(engine::CancellationToken token) {
    co_yield engine::WaitForSeconds(kStartSeconds);
    if (token.IsCancellationRequested()) co_return;
    const ServiceThreeCardMonteConfigData config = Config();
    const int count = ShuffleCount(config);
    float speed = config.BaseSpeed;
    engine::Log::Info("Number of shuffles: " + std::to_string(count));
    for (const auto& card : _cards) {
        if (card) card->Flip();
        co_yield engine::WaitForSeconds(kFaceDownSeconds);
        if (token.IsCancellationRequested()) co_return;
    }
    co_yield engine::WaitForSeconds(kBeforeSwapsSeconds);
    if (token.IsCancellationRequested()) co_return;
    for (int swap = 0; swap < count; ++swap) {
        const auto [a, b] = DrawSwap(static_cast<int>(_cards.size()));
        engine::Handle<ThreeCardMonteCard> first = _cards[static_cast<std::size_t>(a)];
        engine::Handle<ThreeCardMonteCard> second = _cards[static_cast<std::size_t>(b)];
        if (!first || !second) co_return;
        const float xa = first->transform().localPosition().x;
        const float xb = second->transform().localPosition().x;
        for (const auto& card : _cards) {
            if (!card) continue;
            float z = card->IniPos().z;
            if (card == first) z -= kDepthStep;
            if (card == second) z += kDepthStep;
            SetLocalZ(card->transform(), z);
        }
        engine::Log::Info(logtext::Format("Swapping {0} and {1} at speed {2}!", a + 1, b + 1, speed));
        const float za = first->transform().localPosition().z;
        const float zb = second->transform().localPosition().z;
        float progress = 0;
        double seconds = 0;
        while (progress < 1) {
            progress = std::clamp(progress + static_cast<float>(engine::Time::deltaTime()) * speed, 0.0f, 1.0f);
            seconds += engine::Time::deltaTime();
            const float height = YCurve(progress) * config.YOffset;
            first->transform().SetLocalPosition({EaseBetween(xa, xb, progress), height, za});
            second->transform().SetLocalPosition({EaseBetween(xb, xa, progress), -height, zb});
            co_yield nullptr;
            if (token.IsCancellationRequested() || !first || !second) co_return;
        }
        _swaps.push_back({a, b, speed, seconds});
        speed *= config.SpeedMultiplier;
    }
    for (const auto& card : _cards)
        if (card) card->Interactable(true);
    co_yield engine::WaitForSeconds(kPickSeconds);
    if (token.IsCancellationRequested()) co_return;
    if (_endOverlay) _endOverlay->SetActive(true);
    engine::Log::Info("Done!");
}

void ThreeCardMonteController::OnChosen(ThreeCardMonteCard& card) {
    if (_skipButton) _skipButton->gameObject().SetActive(false);
    for (const auto& each : _cards)
        if (each) each->Interactable(false);
    const engine::CancellationToken token = _cancellation ? _cancellation->Token() : NewCancellation();
    StartCoroutine(ChosenSequence(engine::Handle<ThreeCardMonteCard>(&card), token));
}

engine::Routine ThreeCardMonteController::ChosenSequence(engine::Handle<ThreeCardMonteCard> card,
                                                         engine::CancellationToken token) {
    if (!card) co_return;
    card->Flip();
    co_yield engine::WaitForSeconds(kRevealSeconds);
    if (token.IsCancellationRequested() || !card) co_return;
    for (const auto& other : _cards)
        if (other && other != card) other->Flip();
    const bool won = card == _correctCard;
    engine::Log::Info(std::string("Chose correct card: ") + (won ? "True" : "False"));
    co_yield engine::WaitForSeconds(kResultSeconds);
    if (token.IsCancellationRequested()) co_return;
    if (!_resultsPopup) {
        GoBack();
        co_return;
    }
    _resultsPopup->Init(won, _data ? _data->Definition() : std::nullopt);
    _resultsPopup->Show();
}

void ThreeCardMonteController::OnSkip() {
    PopupManager* popups = Managers::Popup();
    ConfirmPopup* confirm = popups ? popups->GetOrLoadPopup<ConfirmPopup>() : nullptr;
    if (!confirm) return;
    engine::Handle<ThreeCardMonteController> self(this);
    engine::Handle<ConfirmPopup> shown(confirm);
    confirm->Init(LocalizationUtil::LocalizeUI("Skip"), LocalizationUtil::LocalizeMessage("Are you sure you want to skip?"),
                  [self, shown](bool yes) {
                      if (!yes) return;
                      if (shown && !shown->IsHidden()) shown->Hide();
                      engine::Forget(SkipThenBack(self));
                  });
    confirm->Show();
}

engine::Task<void> ThreeCardMonteController::SkipThenBack(engine::Handle<ThreeCardMonteController> self) {
    if (MinigameManager* minigames = Managers::Minigame()) {
        engine::Task<void> skipped = minigames->SkipMinigame();
        co_await skipped;
    }
    if (self) self->GoBack();
}

void ThreeCardMonteController::GoBack() {
    ScreenManager* screens = Managers::Screen();
    if (!screens) return;
    auto params = std::make_shared<ScreenManager::ScreenParameters>();
    (*params)[PARAM_TRACK_ID] = _adventureTrack.value_or("");
    screens->NavigateTo(screens->PreviousScreen(), std::move(params), false, false);
}

engine::Routine ThreeCardMonteController::IntroAnimation() {
    if (_introChain) _introChain->Destroy();
    _introChain = engine::TweenFlow::Create();
    const std::string handName = Config().HandName;
    if (_correctCard) {
        engine::Transform& card = _correctCard->transform();
        _introChain->Insert(
            0, engine::TweenTo::LocalScale(card, {1.2f, 1.2f, 1.2f}, 0.3, engine::Ease::OutBack));
        _introChain->Insert(1.3, engine::TweenTo::LocalScale(card, {1, 1, 1}, 0.3, engine::Ease::InOutBack));
    }
    const std::pair<engine::Handle<AssetPrefab>, engine::Handle<engine::GameObject>> arms[] = {
        {_armLeft, _armLeftCenterPos}, {_armRight, _armRightCenterPos}};
    const engine::Vector3 rest[] = {_armLeftIniPos, _armRightIniPos};
    for (std::size_t i = 0; i < 2; ++i) {
        const auto& [arm, center] = arms[i];
        if (!arm) continue;
        if (center)
            _introChain->Insert(
                1.6, engine::TweenTo::LocalPosition(arm->transform(), center->transform().localPosition(),
                                                    0.6, engine::Ease::InOutCubic));
        _introChain->Insert(
            2.7, engine::TweenTo::LocalPosition(arm->transform(), rest[i], 0.6, engine::Ease::InOutCubic));
        if (engine::Transform* hand = HandOf(arm, handName)) {
            _introChain->Insert(
                1.6, engine::TweenTo::LocalRotation(*hand, {0, 0, 0}, 0.6, engine::Ease::InOutCubic));
            _introChain->Insert(
                2.7, engine::TweenTo::LocalRotation(*hand, _handDownRotation, 0.6, engine::Ease::InOutCubic));
        }
    }
    std::vector<engine::Handle<engine::ParticleSystem>> particles = _introParticles;
    _introChain->InsertCallback(1.61, [particles] {
        for (const auto& each : particles)
            if (each) each->Play(true);
    });
    _introChain->SetTarget(gameObject());
    _introChain->Play();
    const double milliseconds = std::nearbyint(_introChain->duration() * 1000.0);
    co_yield engine::WaitForSeconds(milliseconds / 1000.0);
    StopParticles();
}

void ThreeCardMonteController::RegisterScene() {
    engine::SceneManager::Register(kSceneName, [](engine::Scene&) {
        using engine::GameObject;
        GameObject& root = GameObject::Create("ThreeCardMonteController");
        auto& controller = root.AddComponent<ThreeCardMonteController>();
        GameObject& background = templateparts::Child("Background", root, {0, 0, 20});
        engine::Sliced(background.AddComponent<engine::SpriteView>("dialog_blue")).SetSize({16.0f, 10.0f});
        controller._bg = &templateparts::Child("BackgroundAsset", root, {0, 0, 19}).AddComponent<AssetPrefab>();
        GameObject& table = templateparts::Child("Table", root, {0, -0.2f, 18});
        engine::Sliced(table.AddComponent<engine::SpriteView>("frame_small")).SetSize({12.0f, 5.0f});
        GameObject& container = templateparts::Child("CardContainer", root, {0, -0.2f, kRestingDepth});
        controller._cardContainer = &container;
        for (std::size_t i = 0; i < controller._cards.size(); ++i) {
            const std::string name = "Card" + std::to_string(i + 1);
            GameObject& cardObject = templateparts::Child(name.c_str(), container,
                                                          {(static_cast<float>(i) - 1.0f) * kCardSpacing, 0, 0});
            GameObject& back = templateparts::Child("Back", cardObject);
            auto& backView = back.AddComponent<engine::SpriteView>();
            backView.SetSize({1.8f, 2.6f});
            backView.SetColor({0.25f, 0.3f, 0.7f, 1});
            GameObject& front = templateparts::Child("Front", cardObject);
            auto& frontView = front.AddComponent<engine::SpriteView>();
            frontView.SetSize({1.8f, 2.6f});
            frontView.SetColor(i == 1 ? engine::Color{0.95f, 0.8f, 0.25f, 1} : engine::Color{0.85f, 0.85f, 0.85f, 1});
            auto& animator = cardObject.AddComponent<engine::Animator>();
            ThreeCardMonteCard::AddStates(animator);
            engine::Button& tap = templateparts::Tappable(cardObject, {1.8f, 2.6f});
            // The card reads its parts when it wakes: set them up first.
            cardObject.SetActive(false);
            auto& card = cardObject.AddComponent<ThreeCardMonteCard>();
            card._animator = &animator;
            card._button = &tap;
            card._cardFront = &frontView;
            card._cardBack = &backView;
            cardObject.SetActive(true);
            controller._cards[i] = &card;
        }
        controller._correctCard = controller._cards[1];
        // The arms rest inside the frame's upper corners; the Skip button stands below them.
        GameObject& armLeft = templateparts::Child("ArmLeft", root, {-6.4f, 3.5f, -12});
        controller._armLeft = &armLeft.AddComponent<AssetPrefab>();
        GameObject& armRight = templateparts::Child("ArmRight", root, {6.4f, 3.5f, -12});
        controller._armRight = &armRight.AddComponent<AssetPrefab>();
        controller._armLeftCenterPos = &templateparts::Child("ArmLeftCenterPos", root, {-2.0f, 2.0f, -12});
        controller._armRightCenterPos = &templateparts::Child("ArmRightCenterPos", root, {2.0f, 2.0f, -12});
        GameObject& sparkle = templateparts::Child("IntroParticles", root, {0, 0, -13});
        controller._introParticles.push_back(&sparkle.AddComponent<engine::ParticleSystem>());
        GameObject& overlay = templateparts::Child("EndOverlay", root, {0, 3.4f, -14});
        templateparts::Text(overlay, "Text", LocalizationUtil::LocalizeUI("Pick a card!"));
        controller._endOverlay = &overlay;
        GameObject& shuffle = templateparts::Child("ShuffleButton", root, {0, -3.9f, -14});
        engine::Sliced(shuffle.AddComponent<engine::SpriteView>("button_green")).SetSize({2.6f, 0.9f});
        templateparts::Text(shuffle, "Text", LocalizationUtil::LocalizeUI("Shuffle"));
        controller._shuffleButton = &templateparts::Tappable(shuffle, {2.6f, 0.9f});
        GameObject& skip = templateparts::Child("SkipButton", root, {6.4f, -3.9f, -14});
        engine::Sliced(skip.AddComponent<engine::SpriteView>("button_red")).SetSize({1.8f, 0.8f});
        templateparts::Text(skip, "Text", LocalizationUtil::LocalizeUI("Skip"));
        controller._skipButton = &templateparts::Tappable(skip, {1.8f, 0.8f});
    });
}
