#pragma once
// The names an object's node holds, gathered in one walk of its children, so that a record with
// many optional fields looks up only the ones its node may have. The filter never turns away a
// name the node has (a name it lets through is still looked up as before), so every read gives
// what the plain JSONUtils read of the node gives.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "net/JSONObject.h"
#include "net/JSONObjectExtension_ServiceData.h"
#include "net/JSONUtils.h"

class FieldFilter {
  public:
    explicit FieldFilter(const VyxCore::Data::JSONObjectPtr& json) : json_(json) {
        if (!json || json->type() != VyxCore::Data::JSONObject::Type::OBJECT) return;
        // Each child's own name, as the node's lookups compare it; no list of names is made.
        for (const VyxCore::Data::JSONObjectPtr& child : json->list()) {
            const std::uint32_t bit = Bit(child->Key());
            bits_[bit >> 6] |= std::uint64_t{1} << (bit & 63);
        }
    }

    // False when the node surely has no field of that name.
    bool MayHave(std::string_view name) const {
        const std::uint32_t bit = Bit(name);
        return (bits_[bit >> 6] >> (bit & 63) & 1) != 0;
    }

    bool Bool(std::string_view name, bool defaultValue) const {
        return MayHave(name) ? JSONUtils::ToJSONBool(json_, name, defaultValue) : defaultValue;
    }
    int Int(std::string_view name, int defaultValue) const {
        return MayHave(name) ? JSONUtils::ToJSONInt(json_, name, defaultValue) : defaultValue;
    }
    std::int64_t Long(std::string_view name, std::int64_t defaultValue) const {
        return MayHave(name) ? JSONUtils::ToJSONLong(json_, name, defaultValue) : defaultValue;
    }
    std::string String(std::string_view name, std::string defaultValue) const {
        return MayHave(name) ? JSONUtils::ToJSONString(json_, name, std::move(defaultValue)) : defaultValue;
    }

    const VyxCore::Data::JSONObjectPtr& Node() const { return json_; }
    std::vector<int> IntList(std::string_view name) const {
        return MayHave(name) ? JSONUtils::ToJSONIntList(json_, name) : std::vector<int>{};
    }
    // JSONUtils::Present.
    VyxCore::Data::JSONObjectPtr Present(std::string_view name) const {
        return MayHave(name) ? JSONUtils::Present(json_, name) : nullptr;
    }
    // The reads of JSONObject and JSONObjectExtension_ServiceData of the same names.
    bool Has(std::string_view name) const { return MayHave(name) && json_->HasField(name); }
    bool TryGet(std::string_view name, VyxCore::Data::JSONObjectPtr& field) const {
        if (MayHave(name)) return json_->TryGetField(name, field);
        field = nullptr;
        return false;
    }
    template <class T>
    bool Deserialize(std::string_view name, T& result) const {
        return MayHave(name) &&
               VyxCore::Data::JSONObjectExtension_ServiceData::DeserializeField(json_, name, result);
    }
    template <class T>
    std::vector<std::shared_ptr<T>> List(std::string_view name) const {
        if (!MayHave(name)) return {};
        return VyxCore::Data::JSONObjectExtension_ServiceData::ToJSONList<T>(json_, name);
    }
    template <class T>
    std::shared_ptr<T> Value(std::string_view name, std::shared_ptr<T> defaultValue = nullptr) const {
        if (!MayHave(name)) return defaultValue;
        return VyxCore::Data::JSONObjectExtension_ServiceData::ToJSONValue<T>(json_, name,
                                                                              std::move(defaultValue));
    }

  private:
    // One of 128 bits from the name's length and three of its characters.
    static constexpr std::uint32_t Bit(std::string_view name) {
        if (name.empty()) return 0;
        const auto at = [&name](std::size_t i) {
            return static_cast<std::uint32_t>(static_cast<unsigned char>(name[i]));
        };
        const std::uint32_t key = static_cast<std::uint32_t>(name.size()) | at(0) << 8 |
                                  at(name.size() / 2) << 16 | at(name.size() - 1) << 24;
        return (key * 0x9E3779B1u) >> 25;
    }

    VyxCore::Data::JSONObjectPtr json_;
    std::uint64_t bits_[2] = {0, 0};
};
