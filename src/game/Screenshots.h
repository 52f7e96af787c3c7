#pragma once
// Pictures of what the player sees, for people who read a run: once a scene has loaded and had a
// frame to start (a screen: once the screen manager has also ended its transition in), once a
// popup has ended its show sequence and its opening (a reveal that takes no touches until it has
// played), once a scene broadcasts "SCENE_READY" (named <scene>-ready) and once the server has
// answered a play of the player in a battle (<scene>-play), the display is drawn into
// DIR/NNN-<scene or popup name>.png (NNN counting up from 001). Made only when asked for
// (quobbly-client --screenshots DIR): without one nothing is drawn. Each picture written prints
// "NNN-name.png: art missing: N (first names ...)", followed by "; stretched art: N (first names ...)"
// when art with borders was drawn stretched whole rather than sliced.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/Display.h"
#include "engine/Lifetime.h"

namespace engine {
class Engine;
}

// "art missing: N (first names a, b, ...)": how many sprites a picture drew as named boxes.
std::string ArtMissingLine(const engine::Display::ArtReport& report);
// "stretched art: N (first names a, b, ...)": the sprites a picture drew stretched whole although
// their art has borders; empty when there are none.
std::string StretchedArtLine(const std::vector<engine::Display::DrawnSprite>& drawn);

class Screenshots {
  public:
    // Listens from now on to the running engine's scene loads and popups; the folder is made when
    // missing.
    Screenshots(engine::Engine& engine, std::filesystem::path dir);
    ~Screenshots();
    Screenshots(const Screenshots&) = delete;
    Screenshots& operator=(const Screenshots&) = delete;

    // Whether the folder could be made.
    bool ok() const { return ok_; }
    // No picture is waiting for its frame.
    bool idle() const { return pending_.empty(); }
    // A picture of what shows a frame from now, named as given (a headless run's own request).
    void Request(const std::string& name) { Queue(name, false); }
    // The pictures written so far, in order.
    const std::vector<std::filesystem::path>& written() const { return written_; }

  private:
    struct Pending {
        std::string name;
        std::int64_t frame = 0;
        // A screen scene, drawn once the screen manager is done loading it.
        bool screen = false;
        // A popup, drawn once it has opened.
        bool popup = false;
    };
    void Queue(const std::string& name, bool screen, bool popup = false);
    void TakeDue();

    engine::Engine& engine_;
    std::filesystem::path dir_;
    bool ok_ = false;
    int sceneLoadedId_ = 0;
    int serviceId_ = 0;
    engine::Lifetime owner_;
    std::vector<Pending> pending_;
    std::vector<std::filesystem::path> written_;
};
