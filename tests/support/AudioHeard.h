#pragma once
// What the audio record says was heard: the clips started on the players whose object path holds
// `player`, and every one-shot, in order.
#include <string>
#include <string_view>
#include <vector>

#include "engine/Audio.h"

namespace testsupport {

inline std::vector<std::string> ClipsHeard(std::string_view player) {
    std::vector<std::string> out;
    for (const engine::AudioEvent& e : engine::AudioRecord::Events())
        if ((e.kind == engine::AudioEvent::Kind::Play && e.source.find(player) != std::string::npos) ||
            e.kind == engine::AudioEvent::Kind::OneShot)
            out.push_back(e.clip);
    return out;
}

}  // namespace testsupport
