#pragma once
// Preference writes made while a batch is open go into one transaction, made durable when the
// outermost batch closes: a reply read into many managers costs one durable write, and a crash
// before the batch closes loses the batch whole, never a part of it. Reads within a batch see its
// writes. Batches nest; only the outermost one commits. Main thread only.
namespace engine {

class PlayerPrefsBatch {
  public:
    PlayerPrefsBatch();
    ~PlayerPrefsBatch();
    PlayerPrefsBatch(const PlayerPrefsBatch&) = delete;
    PlayerPrefsBatch& operator=(const PlayerPrefsBatch&) = delete;
};

}  // namespace engine
