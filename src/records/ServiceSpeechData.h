#pragma once
// A short conversation attached to a quest or a challenge, with the trigger that starts it, and
// one line of it. Plain records read by the general serializer.
#include <optional>
#include <string>
#include <vector>

#include "net/JsonConverter.h"
#include "records/SpriteData.h"

namespace Quobbly::Data {

class SpeechLine {
  public:
    std::string Text;

    bool IsEnemy() const { return _enemy > 0; }
    // The speaker's portrait, and the one facing the other way for the opponent's lines.
    SpriteData Sprite() const { return SpriteData(_picture + "_dialog", _bundleId); }
    SpriteData SpriteFlipped() const { return SpriteData(_picture + "_dialog_flipped", _bundleId); }

    QUOBBLY_JSON_FIELDS(SpeechLine, (_picture, "commander"), (_bundleId, "asset_bundle"), (Text, "text"),
                        (_enemy, "enemy"))

  private:
    std::string _picture;
    int _bundleId = 0;
    int _enemy = 0;
};

}  // namespace Quobbly::Data

class ServiceSpeechData {
  public:
    std::vector<Quobbly::Data::SpeechLine> Lines;
    // Above 0: the speech popup also shows the quest.
    int DisplayQuest = 0;

    // None for a conversation without "trigger": it matches no named trigger.
    std::optional<std::string> Trigger() const { return _trigger ? _trigger->Id : std::nullopt; }

    QUOBBLY_JSON_FIELDS(ServiceSpeechData, (_trigger, "trigger"), (Lines, "line"),
                        (DisplayQuest, "display_quest"))

  private:
    struct TriggerData {
        std::optional<std::string> Id;
        QUOBBLY_JSON_FIELDS(TriggerData, (Id, "id"))
    };
    std::optional<TriggerData> _trigger;
};
