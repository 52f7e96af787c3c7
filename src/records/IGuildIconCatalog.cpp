#include "records/IGuildIconCatalog.h"

#include "core/InterfaceSlots.h"
#include "records/ServiceGuildIconData.h"

namespace {
InterfaceSlot<IGuildIconCatalog> slot("IGuildIconCatalog");
}  // namespace

IGuildIconCatalog* IGuildIconCatalog::Current() {
    return slot.Get();
}
void IGuildIconCatalog::SetCurrent(IGuildIconCatalog* catalog) {
    slot.Set(catalog);
}

std::shared_ptr<const ServiceGuildIconData> IGuildIconCatalog::GetIcon(int iconId) const {
    for (const auto& icon : GuildIcons())
        if (icon && icon->IconId == iconId) return icon;
    return NoIcon();
}

std::shared_ptr<const ServiceGuildIconData> IGuildIconCatalog::NoIcon() {
    static const std::shared_ptr<const ServiceGuildIconData> none = [] {
        auto icon = std::make_shared<ServiceGuildIconData>();
        icon->Name = "guildNone";
        return icon;
    }();
    return none;
}
