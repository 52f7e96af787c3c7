/*
 * Keeps a store manager running without a store SDK behind it. Startup and Shutdown add and remove
 * one Messenger listener and set the status, while the recording calls do nothing. The user ID and
 * language are filled on demand only once SteamManagerInitialized reports true, which it never
 * does here, so both stay unset.
 */
#include "core/SteamScript.h"

#include "core/Messenger.h"

namespace {

// Packs three bytes into 24 bits and emits them as four 6-bit characters. Missing bytes at the end
// count as zero bits and their characters become "=": the single byte 0x4D gives "TQ==".
std::string Base64(const std::vector<std::uint8_t>& bytes) {
    static constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    // Rounds up to whole groups of three, so 4 bytes reserve 8 characters.
    out.reserve((bytes.size() + 2) / 3 * 4);
    for (std::size_t i = 0; i < bytes.size(); i += 3) {
        const std::size_t left = bytes.size() - i;
        std::uint32_t chunk = std::uint32_t(bytes[i]) << 16;
        // The tests on left keep the last group from reading past the end of bytes.
        if (left > 1) chunk |= std::uint32_t(bytes[i + 1]) << 8;
        if (left > 2) chunk |= bytes[i + 2];
        out += kAlphabet[(chunk >> 18) & 63];
        out += kAlphabet[(chunk >> 12) & 63];
        out += left > 1 ? kAlphabet[(chunk >> 6) & 63] : '=';
        out += left > 2 ? kAlphabet[chunk & 63] : '=';
    }
    return out;
}

}  // namespace

const std::map<std::string, std::string> SteamScript::languageConversion = {
    {"", "en"},        {"brazilian", ""},   {"bulgarian", "bg"}, {"czech", "cs"},      {"danish", "da"},
    {"dutch", "nl"},   {"english", "en"},   {"finnish", "fi"},   {"french", "fr"},     {"german", "de"},
    {"greek", "el"},   {"hungarian", "hu"}, {"italian", "it"},   {"arabic", "ar"},     {"japanese", "ja"},
    {"koreana", "ko"}, {"norwegian", "no"}, {"polish", "pl"},    {"portuguese", "pt"}, {"romanian", "ro"},
    {"russian", "ru"}, {"schinese", "chi"}, {"spanish", "es"},   {"swedish", "sv"},    {"tchinese", "chi"},
    {"thai", "th"},    {"turkish", "tr"},   {"ukrainian", "uk"},
};

void SteamScript::OnEnable() {
    SteamManagerInitialized();
}

void SteamScript::Startup() {
    Messenger::AddListener("MANAGERS_BECAME_READY", this, &SteamScript::OnManagersBecameReady);
    _status = TManagerStatus::Started;
}

void SteamScript::Shutdown() {
    // Must name the same event, object and method as Startup did, so that the listener registered
    // there is the one removed.
    Messenger::RemoveListener("MANAGERS_BECAME_READY", this, &SteamScript::OnManagersBecameReady);
    _status = TManagerStatus::Shutdown;
}

const std::optional<std::string>& SteamScript::SteamUserID() {
    // A query made before initialisation stores nothing, so the next one tries again; once set,
    // the value is kept.
    if (!_userID && SteamManagerInitialized()) _userID = "0";
    return _userID;
}

const std::optional<std::string>& SteamScript::SteamLanguage() {
    if (!_language && SteamManagerInitialized()) {
        // The store reports no language name in this build.
        auto found = languageConversion.find("");
        _language = found->second;
    }
    return _language;
}

std::string SteamScript::GetAuthTicket() const {
    return lastTicket.empty() ? std::string() : Base64(lastTicket);
}

void SteamScript::RecordAchievement(const std::string&) {}

void SteamScript::RecordStat(const std::string&, int) {}

void SteamScript::OnManagersBecameReady() {}
