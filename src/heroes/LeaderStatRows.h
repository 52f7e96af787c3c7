#pragma once
// The leader's show logo, health and skill rows at a level, shared by the popups that browse a
// leader's levels: what grew since the comparison record is yellow and its icon pulses.
#include <memory>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/UiLabel.h"
#include "engine/UiSpriteView.h"
#include "records/ServiceCardData.h"

namespace leaderstats {

struct Rows {
    engine::Handle<engine::SpriteView> Logo;
    engine::Handle<engine::SpriteView> HealthIcon;
    engine::Handle<engine::Label> HealthText;
    // Rows with the children "Icon", "Modifier", "IPModifier", "TitleText" and "BodyText".
    std::vector<engine::Handle<engine::GameObject>> Skills;
};

// Draws the record; returns how many icons pulsed.
int Draw(const Rows& rows, const ServiceCardData& card, const ServiceCardData* comparison);
// Up to 1.5 in 0.1 s, held, and back to 1 in 0.1 s from 0.2 s on.
void Pulse(engine::SpriteView* icon);
// The record of the card at a level, for browsing.
std::shared_ptr<ServiceCardData> AtLevel(int cardID, int level);

}  // namespace leaderstats
