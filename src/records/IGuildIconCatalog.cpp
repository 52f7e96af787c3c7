/*
 * Finds a guild icon by a linear search in which the first match wins and null entries are passed
 * over.
 */
#include "records/IGuildIconCatalog.h"

#include "records/ServiceGuildIconData.h"
std::shared_ptr<const ServiceGuildIconData> IGuildIconCatalog::GetIcon(int iconId) const {
    for (const auto& icon : GuildIcons())
        if (icon && icon->IconId == iconId) return icon;
    return NoIcon();
}

// Built on the first call and shared by all later ones.
std::shared_ptr<const ServiceGuildIconData> IGuildIconCatalog::NoIcon() {
    static const std::shared_ptr<const ServiceGuildIconData> none = [] {
        auto icon = std::make_shared<ServiceGuildIconData>();
        icon->Name = "guildNone";
        return icon;
    }();
    return none;
}
