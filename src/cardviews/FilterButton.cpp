/*
 * Sets a filter button's icon from a type-erased pointer to a unit IP, trait or skill type, trying
 * each in turn.
 */
#include "cardviews/FilterButton.h"

#include <optional>

#include "assets/SpriteManager.h"
#include "core/Managers.h"
#include "engine/Log.h"
#include "records/SkillType.h"

namespace {

// The any must hold exactly a const T*: a plain T* or an object held by value does not match and
// gives null, as does a null pointer.
template <class T>
const T* As(const std::any& object) {
    const T* const* held = std::any_cast<const T*>(&object);
    return held ? *held : nullptr;
}

std::optional<SpriteData> IconOf(const std::any& object) {
    if (const auto* ip = As<Quobbly::Data::UnitIP>(object)) return ip->LogoSprite();
    if (const auto* trait = As<Quobbly::Data::UnitTrait>(object)) return trait->Icon();
    if (const auto* skill = As<Quobbly::Data::SkillType>(object)) return skill->IconInfo();
    return std::nullopt;
}

}  // namespace

void FilterButton::Init(const std::any& objectType) {
    const std::optional<SpriteData> icon = IconOf(objectType);
    // Unsupported types and null pointers end here with a warning, and the icon stays unchanged.
    if (!icon) {
        engine::Log::Warning("The type is not supported, only supports [UnitIP], [UnitTrait] or [SkillType]");
        return;
    }
    SpriteManager* sprites = Managers::Sprite();
    if (sprites && _icon)
        engine::Forget(sprites->LoadSprite(_icon.get(), *icon, engine::CancellationToken{}));
}
