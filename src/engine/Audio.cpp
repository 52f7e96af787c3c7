/*
 * Simulates playback by arithmetic on game time: a player stores when it started and how much it
 * played before, and works out its position when asked. Nothing runs per frame, so a clip that has
 * run out is noticed by isPlaying, not by a change of state. Players and one-shots add events to a
 * record on the driver object, which also holds the loaded clips and the load delay.
 */
#include "engine/Audio.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/PersistentSingleton.h"
#include "engine/Resources.h"
#include "engine/Time.h"
#include "engine/Transform.h"

namespace engine {
namespace {

// The record and the load delay of one engine, on a persistent object made on first use.
class AudioDriver : public Component {
  public:
    std::vector<AudioEvent> events;
    int loadDelayFrames = 1;
    // Loading a clip that is still in use gives the same clip, as resource loads do.
    std::map<std::string, std::weak_ptr<const AudioClip>, std::less<>> loaded;
};

// Used where the driver is needed; reading or clearing the record goes through Find instead and
// copes with there being none.
AudioDriver& Driver() {
    return PersistentSingleton<AudioDriver>::Get("Audio Driver");
}

// Clip names may come from server data: nothing may lead out of the resources.
bool InsideResources(std::string_view path) {
    // Whole path parts are compared, so "UI/a..b" passes while "UI/../tap" is refused even though
    // it stays inside. The root name test catches a Windows path such as "C:tap", which is not
    // absolute.
    const std::filesystem::path p{std::string(path)};
    if (path.empty() || p.is_absolute() || p.has_root_name()) return false;
    return std::none_of(p.begin(), p.end(), [](const std::filesystem::path& part) { return part == ".."; });
}

// The path is taken by value because the coroutine outlives the call that made it.
Task<AudioClipPtr> LoadLater(std::string path, std::int64_t dueFrame) {
    WaitUntil due([dueFrame] { return Time::frameCount() >= dueFrame; });
    co_await due;
    co_return AudioClips::Load(path);
}

// Copies the clip's name and length, so an event stays readable after the clip is gone.
AudioEvent EventOf(AudioEvent::Kind kind, const AudioClipPtr& clip, float volume) {
    AudioEvent event;
    event.kind = kind;
    event.frame = Time::frameCount();
    event.time = Time::time();
    if (clip) {
        event.clip = clip->name;
        event.length = clip->length;
    }
    event.volume = volume;
    return event;
}

}  // namespace

AudioClipPtr AudioClips::Load(std::string_view path) {
    if (!InsideResources(path)) {
        Log::Warning("Audio clip path refused: " + std::string(path));
        return nullptr;
    }
    auto& loaded = Driver().loaded;
    // The map does not keep clips alive: once the last user drops one, lock gives null and the
    // resource is read again.
    if (const auto it = loaded.find(path); it != loaded.end())
        if (AudioClipPtr clip = it->second.lock()) return clip;
    const auto asset = Resources::Load<JsonAsset>(path);
    if (!asset || !asset->document.is_object()) return nullptr;
    const auto length = asset->document.find("length");
    if (length == asset->document.end() || !length->is_number() || !(length->get<double>() >= 0)) {
        Log::Warning("Audio clip without a length: " + std::string(path));
        return nullptr;
    }
    auto clip = std::make_shared<AudioClip>();
    clip->name = asset->name;
    clip->length = length->get<double>();
    // Dead entries are swept at each new load, so the map does not grow with every path ever asked
    // for.
    std::erase_if(loaded, [](const auto& entry) { return entry.second.expired(); });
    loaded[std::string(path)] = clip;
    return clip;
}

Task<AudioClipPtr> AudioClips::LoadAsync(std::string path) {
    return LoadLater(std::move(path), Time::frameCount() + Driver().loadDelayFrames);
}

void AudioClips::SetLoadDelayFrames(int frames) {
    // At least one frame, so that LoadAsync completes on a later one. Loads already started keep
    // their due frame.
    Driver().loadDelayFrames = std::max(1, frames);
}

void AudioSource::SetClip(AudioClipPtr clip) {
    // Clips are compared by pointer, so setting the same one again does not interrupt it.
    if (clip != clip_) playing_ = paused_ = false;
    clip_ = std::move(clip);
}

void AudioSource::SetVolume(float volume) {
    volume_ = std::isnan(volume) ? 0.0f : std::clamp(volume, 0.0f, 1.0f);
}

// Playing again while already playing starts over from 0.
void AudioSource::Play() {
    if (!clip_) return;
    if (!isActiveAndEnabled()) {
        Log::Warning("Can not play a disabled audio source: " + gameObject().Path());
        return;
    }
    playing_ = true;
    paused_ = false;
    before_ = 0;
    startedAt_ = Time::time();
    AudioEvent event = EventOf(AudioEvent::Kind::Play, clip_, volume_);
    event.source = gameObject().Path();
    event.muted = mute_;
    event.position = transform().position();
    AudioRecord::Add(std::move(event));
}

void AudioSource::Pause() {
    if (!isPlaying()) return;
    // Must come before paused_ is set, since Played leaves out the running stretch once paused.
    before_ = Played();
    paused_ = true;
    AudioEvent event = EventOf(AudioEvent::Kind::Pause, clip_, volume_);
    event.source = gameObject().Path();
    AudioRecord::Add(std::move(event));
}

void AudioSource::UnPause() {
    if (!playing_ || !paused_) return;
    paused_ = false;
    startedAt_ = Time::time();
    AudioEvent event = EventOf(AudioEvent::Kind::UnPause, clip_, volume_);
    event.source = gameObject().Path();
    AudioRecord::Add(std::move(event));
}

void AudioSource::Stop() {
    if (!playing_) return;
    // Taken before the flags are reset. A paused or run-out player is reset without a Stop event.
    const bool wasSounding = isPlaying();
    playing_ = paused_ = false;
    before_ = 0;
    if (!wasSounding) return;
    AudioEvent event = EventOf(AudioEvent::Kind::Stop, clip_, volume_);
    event.source = gameObject().Path();
    AudioRecord::Add(std::move(event));
}

double AudioSource::Played() const {
    // Started at 10 and paused at 12, before_ is 2; resumed at 20, the player has played 2 + 1 = 3
    // seconds at 21.
    return before_ + (paused_ ? 0.0 : Time::time() - startedAt_);
}

bool AudioSource::isPlaying() const {
    if (!playing_ || paused_ || !clip_) return false;
    // The tolerance absorbs rounding in summed frame times: 1.4999999999 of 1.5 seconds counts as
    // ended.
    return loop_ || Played() + 1e-9 < clip_->length;
}

double AudioSource::time() const {
    if (!playing_ || !clip_) return 0;
    const double played = Played();
    // A looping clip of 1.5 seconds that has played 3.2 is at 0.2. The length test avoids fmod by
    // zero.
    if (loop_ && clip_->length > 0) return std::fmod(played, clip_->length);
    return std::min(played, clip_->length);
}

void AudioSource::OnDisable() {
    // A player stops with its object.
    Stop();
}

void AudioSource::PlayClipAtPoint(const AudioClipPtr& clip, Vector3 position, float volume) {
    if (!clip) return;
    AudioEvent event = EventOf(AudioEvent::Kind::OneShot, clip, std::clamp(volume, 0.0f, 1.0f));
    event.position = position;
    AudioRecord::Add(std::move(event));
}

std::vector<AudioEvent> AudioRecord::Events() {
    AudioDriver* driver = PersistentSingleton<AudioDriver>::Find();
    return driver ? driver->events : std::vector<AudioEvent>{};
}

void AudioRecord::Clear() {
    if (AudioDriver* driver = PersistentSingleton<AudioDriver>::Find()) driver->events.clear();
}

int AudioRecord::OneShotsPlaying() {
    AudioDriver* driver = PersistentSingleton<AudioDriver>::Find();
    if (!driver) return 0;
    const double now = Time::time();
    return static_cast<int>(
        std::count_if(driver->events.begin(), driver->events.end(), [now](const AudioEvent& e) {
            return e.kind == AudioEvent::Kind::OneShot && now < e.time + e.length - 1e-9;
        }));
}

void AudioRecord::Add(AudioEvent event) {
    // A long session keeps the latest plays only.
    constexpr std::size_t kKept = 4096;
    auto& events = Driver().events;
    // Dropping 2048 at once keeps the costly shift of the vector rare.
    if (events.size() >= kKept) events.erase(events.begin(), events.begin() + kKept / 2);
    events.push_back(std::move(event));
}

}  // namespace engine
