#pragma once
// What the guild records ask of the guild manager: the icon catalogue of the latest
// "guild_icons". The guild manager implements it and registers itself when it starts; records
// never include the guild folder.
#include <memory>
#include <vector>

#include "core/InterfaceSlots.h"

class ServiceGuildIconData;

class IGuildIconCatalog : public Neighbour<IGuildIconCatalog, "IGuildIconCatalog"> {
  public:
    virtual ~IGuildIconCatalog() = default;

    // Empty until a reply has carried "guild_icons".
    virtual std::vector<std::shared_ptr<const ServiceGuildIconData>> GuildIcons() const = 0;
    // The icon of the catalogue with the id; an unknown id gives NoIcon.
    virtual std::shared_ptr<const ServiceGuildIconData> GetIcon(int iconId) const;
    // The record named "guildNone".
    static std::shared_ptr<const ServiceGuildIconData> NoIcon();
};
