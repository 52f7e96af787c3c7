#pragma once
// Generic reads of records (ServiceData) and of serializer-read values. "The node" is json itself
// when no field name is given, else the field found with TryGetField (absent when json is not an
// OBJECT or lacks the key).
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "core/SLog.h"
#include "net/JSONObject.h"
#include "net/JsonConverter.h"
#include "net/ServiceData.h"

namespace VyxCore::Data {

class JSONObjectExtension_ServiceData {
  public:
    // When the key exists: result = Create(node) of a fresh T, and true. Otherwise the default.
    template <class T>
    static bool FieldValue(const JSONObjectPtr& json, std::string_view name, std::shared_ptr<T>& result,
                           std::shared_ptr<T> defaultValue = nullptr) {
        JSONObjectPtr node = Node(json, name);
        if (!node) {
            result = std::move(defaultValue);
            return false;
        }
        result = Created<T>(T(), node);
        return true;
    }

    // Arrays and id-keyed objects of records give one record per element, in text order; an
    // object that is itself one record (a scalar child first) gives a list of one.
    template <class T>
    static bool FieldValue(const JSONObjectPtr& json, std::string_view fieldName,
                           std::vector<std::shared_ptr<T>>& results) {
        JSONObjectPtr node = Node(json, fieldName);
        if (!node) return false;
        results.clear();
        T factory;
        for (const JSONObjectPtr& child : node->list()) {
            if (child->type() == JSONObject::Type::OBJECT) {
                results.push_back(Created<T>(factory, child));
            } else {
                results.push_back(Created<T>(factory, node));
                break;
            }
        }
        return true;
    }

    // Each child of the node mapped into a new T, in text order; each record can read its id from
    // its node's Key().
    template <class T>
    static std::vector<std::shared_ptr<T>> ToJSONList(const JSONObjectPtr& json, std::string_view fieldName) {
        return ListOf<T>(Node(json, fieldName));
    }
    template <class T>
    static std::vector<std::shared_ptr<T>> ToJSONList(const JSONObjectPtr& json) {
        return ListOf<T>(json);
    }

    // A new T mapped from the node when it exists and is not NULL; otherwise the default.
    template <class T>
    static std::shared_ptr<T> ToJSONValue(const JSONObjectPtr& json, std::string_view fieldName,
                                          std::shared_ptr<T> defaultValue = nullptr) {
        return ValueOf<T>(Node(json, fieldName), std::move(defaultValue));
    }
    template <class T>
    static std::shared_ptr<T> ToJSONValue(const JSONObjectPtr& json) {
        return ValueOf<T>(json, nullptr);
    }

    // The node's source text read by the general serializer (from the tree's nodes); result
    // untouched when the key is absent (or the read fails, which is logged).
    template <class T>
    static bool DeserializeField(const JSONObjectPtr& json, std::string_view fieldName, T& result) {
        JSONObjectPtr node = Node(json, fieldName);
        if (!node) return false;
        jsonnode::Deserialize(*node, result);
        return true;
    }

    // Each child's source text read by the serializer, in order; a child that fails (logged)
    // gives a value made by T's constructor.
    template <class T>
    static std::vector<T> DeserializeList(const JSONObjectPtr& json, std::string_view fieldName) {
        return DeserializeChildren<T>(Node(json, fieldName));
    }
    template <class T>
    static std::vector<T> DeserializeList(const JSONObjectPtr& json) {
        return DeserializeChildren<T>(json);
    }

  private:
    static JSONObjectPtr Node(const JSONObjectPtr& json, std::string_view name) {
        JSONObjectPtr node;
        if (json) json->TryGetField(name, node);
        return node;
    }

    template <class T>
    static std::shared_ptr<T> Created(T factory, const JSONObjectPtr& node) {
        std::shared_ptr<ServiceData> made = factory.Create(node);
        if (!made) return nullptr;
        std::shared_ptr<T> typed = std::dynamic_pointer_cast<T>(made);
        if (!typed) {
            _Log<SLog::Data>::Error("Create(JSONObject) of '" + logtext::PlainTypeName(typeid(T)) +
                                    "' gave a record of another class");
        }
        return typed;
    }

    template <class T>
    static std::vector<std::shared_ptr<T>> ListOf(const JSONObjectPtr& node) {
        std::vector<std::shared_ptr<T>> results;
        if (!node) return results;
        results.reserve(node->list().size());
        for (const JSONObjectPtr& child : node->list()) {
            auto record = std::make_shared<T>();
            record->Map(child);
            results.push_back(std::move(record));
        }
        return results;
    }

    template <class T>
    static std::shared_ptr<T> ValueOf(const JSONObjectPtr& node, std::shared_ptr<T> defaultValue) {
        if (!node || node->type() == JSONObject::Type::NULL_) return defaultValue;
        auto record = std::make_shared<T>();
        record->Map(node);
        return record;
    }

    template <class T>
    static std::vector<T> DeserializeChildren(const JSONObjectPtr& node) {
        std::vector<T> results;
        if (!node) return results;
        for (const JSONObjectPtr& child : node->list()) {
            T value{};
            jsonnode::Deserialize(*child, value);
            results.push_back(std::move(value));
        }
        return results;
    }
};

}  // namespace VyxCore::Data
