#include "state/PlayerManager.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <vector>

#include "core/AbstractManagers.h"
#include "engine/Application.h"
#include "engine/PlayerPrefs.h"
#include "net/JSONObject.h"
#include "net/JSONUtils.h"

namespace {

constexpr std::string_view kBase64 = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

std::string ToBase64(std::string_view text) {
    std::string out;
    std::size_t i = 0;
    for (; i + 2 < text.size(); i += 3) {
        const unsigned v = (static_cast<unsigned char>(text[i]) << 16) |
                           (static_cast<unsigned char>(text[i + 1]) << 8) |
                           static_cast<unsigned char>(text[i + 2]);
        for (int s = 18; s >= 0; s -= 6) out += kBase64[(v >> s) & 63];
    }
    if (i < text.size()) {
        unsigned v = static_cast<unsigned char>(text[i]) << 16;
        if (i + 1 < text.size()) v |= static_cast<unsigned char>(text[i + 1]) << 8;
        out += kBase64[(v >> 18) & 63];
        out += kBase64[(v >> 12) & 63];
        out += i + 1 < text.size() ? kBase64[(v >> 6) & 63] : '=';
        out += '=';
    }
    return out;
}

// None when the text is not Base64.
std::optional<std::string> FromBase64(std::string_view text) {
    if (text.size() % 4 != 0) return std::nullopt;
    std::string out;
    for (std::size_t i = 0; i < text.size(); i += 4) {
        unsigned v = 0;
        int pads = 0;
        for (std::size_t k = 0; k < 4; ++k) {
            const char c = text[i + k];
            v <<= 6;
            if (c == '=') {
                // Padding only at the very end.
                if (i + 4 != text.size() || k < 2) return std::nullopt;
                ++pads;
                continue;
            }
            if (pads > 0) return std::nullopt;
            const std::size_t at = kBase64.find(c);
            if (at == std::string_view::npos) return std::nullopt;
            v |= static_cast<unsigned>(at);
        }
        out += static_cast<char>((v >> 16) & 0xFF);
        if (pads < 2) out += static_cast<char>((v >> 8) & 0xFF);
        if (pads < 1) out += static_cast<char>(v & 0xFF);
    }
    return out;
}

struct LogoutMarker {
    std::int64_t time = 0;
    std::int64_t userId = 0;
    bool blocked = false;
};

bool ParseInt(std::string_view text, std::int64_t& value) {
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return ec == std::errc() && end == text.data() + text.size();
}

// A missing or malformed marker reads as time 0, user 0, not blocked.
LogoutMarker ReadMarker(std::string_view stored) {
    const std::optional<std::string> text = FromBase64(stored);
    if (!text) return {};
    std::array<std::string_view, 3> parts;
    std::string_view rest = *text;
    for (std::size_t k = 0; k < 3; ++k) {
        const std::size_t dot = k < 2 ? rest.find('.') : std::string_view::npos;
        if (k < 2 && dot == std::string_view::npos) return {};
        parts[k] = rest.substr(0, dot);
        rest = k < 2 ? rest.substr(dot + 1) : std::string_view{};
    }
    LogoutMarker marker;
    if (!ParseInt(parts[0], marker.time) || !ParseInt(parts[1], marker.userId)) return {};
    std::string flag(parts[2]);
    std::transform(flag.begin(), flag.end(), flag.begin(), [](unsigned char c) { return std::tolower(c); });
    if (flag != "true" && flag != "false") return {};
    marker.blocked = flag == "true";
    return marker;
}

std::string WriteMarker(const LogoutMarker& marker) {
    return ToBase64(std::to_string(marker.time) + "." + std::to_string(marker.userId) + "." +
                    (marker.blocked ? "True" : "False"));
}

}  // namespace

void PlayerManager::Startup() {
    Register();
    _status = TManagerStatus::Started;
}

void PlayerManager::Shutdown() {
    Unregister();
    _status = TManagerStatus::Shutdown;
}

void PlayerManager::OnDestroy() {
    Unregister();
}

void PlayerManager::Register() {
    IPlayerConfig::SetCurrent(this);
    IPlayerState::SetCurrent(this);
    if (TimeManager* clock = VyxCore::AbstractManagers::GameTime()) clock->SetConfigSource(this, Watch());
}

void PlayerManager::Unregister() {
    if (IPlayerConfig::Current() == this) IPlayerConfig::SetCurrent(nullptr);
    if (IPlayerState::Current() == this) IPlayerState::SetCurrent(nullptr);
}

void PlayerManager::OnAPIResponse(VyxCore::Data::JSONObject& response) {
    VyxCore::Data::JSONObjectPtr field;
    if (response.TryGetField("config_data", field) && field) {
        configData_ = std::make_shared<const ServiceConfigData>(field);
    }
    if (response.TryGetField("user_data", field) && field) {
        userData_ = std::make_shared<const ServiceUserData>(field);
    }
    if (response.TryGetField("ftue_completion_time", field) && field) {
        ftueCompletionTime_ = JSONUtils::OwnToJSONLong(field, ftueCompletionTime_);
    }
}

bool PlayerManager::IsFinalFormSet(int cardSet) const {
    if (!configData_) return false;
    const auto& sets = configData_->FinalFormSets;
    return std::find(sets.begin(), sets.end(), cardSet) != sets.end();
}

std::optional<int> PlayerManager::TimeHackThreshold() const {
    if (!configData_) return std::nullopt;
    return configData_->TimeHackThreshold;
}

bool PlayerManager::QorvRestartNeeded() {
    const std::int64_t userId = UserID();
    const std::int64_t logoutTime = userData_ ? userData_->ClientLogoutTime : 0;
    const LogoutMarker stored = ReadMarker(engine::PlayerPrefs::GetString(kLogoutMarkerKey, ""));
    if (stored.blocked) return true;
    // A marker of another user says nothing about this one.
    const std::int64_t storedTime = stored.userId == userId ? stored.time : 0;
    if (logoutTime <= storedTime) return false;
    const engine::RuntimePlatform platform = engine::Application::platform();
    if (engine::Application::isMobilePlatform() || platform == engine::RuntimePlatform::WebGLPlayer) {
        engine::PlayerPrefs::SetString(kLogoutMarkerKey, WriteMarker({logoutTime, userId, false}));
    }
    return true;
}
