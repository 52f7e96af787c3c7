#pragma once
// Arguments of an analytics event: text keys to values, kept in the order they were first added
// (events are sent with their fields in that order). A key appears once; adding it again keeps
// the first value, as a map would. A value may be null: the field is sent without a value.
#include <algorithm>
#include <cstddef>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <utility>
#include <variant>
#include <vector>

using AnalyticsNull = std::nullptr_t;
using AnalyticsValue = std::variant<int, long long, double, bool, std::string, AnalyticsNull>;

class AnalyticsArgs {
  public:
    using key_type = std::string;
    using mapped_type = AnalyticsValue;
    using value_type = std::pair<std::string, AnalyticsValue>;
    using container = std::vector<value_type>;
    using iterator = container::iterator;
    using const_iterator = container::const_iterator;
    using size_type = std::size_t;

    AnalyticsArgs() = default;
    AnalyticsArgs(std::initializer_list<value_type> entries) {
        for (const auto& entry : entries) emplace(entry.first, entry.second);
    }

    iterator begin() { return entries_.begin(); }
    iterator end() { return entries_.end(); }
    const_iterator begin() const { return entries_.begin(); }
    const_iterator end() const { return entries_.end(); }
    size_type size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    void clear() { entries_.clear(); }

    iterator find(const std::string& key) {
        return std::find_if(begin(), end(), [&key](const value_type& entry) { return entry.first == key; });
    }
    const_iterator find(const std::string& key) const {
        return std::find_if(begin(), end(), [&key](const value_type& entry) { return entry.first == key; });
    }
    size_type count(const std::string& key) const { return find(key) == end() ? 0 : 1; }
    bool contains(const std::string& key) const { return find(key) != end(); }

    AnalyticsValue& at(const std::string& key) {
        auto found = find(key);
        if (found == end()) throw std::out_of_range("AnalyticsArgs::at: " + key);
        return found->second;
    }
    const AnalyticsValue& at(const std::string& key) const {
        auto found = find(key);
        if (found == end()) throw std::out_of_range("AnalyticsArgs::at: " + key);
        return found->second;
    }
    // A missing key is added at the end with the value's default.
    AnalyticsValue& operator[](const std::string& key) {
        return emplace(key, AnalyticsValue{}).first->second;
    }

    // Adds the key at the end unless it is there; the bool tells whether it was added.
    template <class V>
    std::pair<iterator, bool> emplace(const std::string& key, V&& value) {
        auto found = find(key);
        if (found != end()) return {found, false};
        entries_.emplace_back(key, AnalyticsValue(std::forward<V>(value)));
        return {std::prev(entries_.end()), true};
    }
    std::pair<iterator, bool> insert(const value_type& entry) { return emplace(entry.first, entry.second); }
    // Replaces the value in place, or adds the key at the end.
    template <class V>
    std::pair<iterator, bool> insert_or_assign(const std::string& key, V&& value) {
        auto found = find(key);
        if (found == end()) return emplace(key, std::forward<V>(value));
        found->second = AnalyticsValue(std::forward<V>(value));
        return {found, false};
    }
    size_type erase(const std::string& key) {
        auto found = find(key);
        if (found == end()) return 0;
        entries_.erase(found);
        return 1;
    }

    // The same keys with the same values, whatever their order.
    friend bool operator==(const AnalyticsArgs& a, const AnalyticsArgs& b) {
        if (a.size() != b.size()) return false;
        for (const auto& [key, value] : a) {
            auto found = b.find(key);
            if (found == b.end() || !(found->second == value)) return false;
        }
        return true;
    }
    // Same entries in the same order.
    bool SameOrder(const AnalyticsArgs& other) const { return entries_ == other.entries_; }
    // The keys in order.
    std::vector<std::string> Keys() const {
        std::vector<std::string> keys;
        keys.reserve(entries_.size());
        for (const auto& entry : entries_) keys.push_back(entry.first);
        return keys;
    }

  private:
    container entries_;
};
