#pragma once
// A small map that keeps its entries in insertion order: the save file lists board
// states, active states and completed levels in the order the game made them, so a
// file that is loaded and saved again comes out the same.
#include <algorithm>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tilvora {

template <typename V>
class OrderedMap {
public:
    using Entry = std::pair<std::string, V>;

    V* Find(std::string_view key) {
        auto it = Locate(key);
        return it == entries_.end() ? nullptr : &it->second;
    }
    const V* Find(std::string_view key) const {
        auto it = std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.first == key; });
        return it == entries_.end() ? nullptr : &it->second;
    }
    bool Contains(std::string_view key) const { return Find(key) != nullptr; }

    // Replaces the value of an existing key in place, else appends.
    V& Set(std::string_view key, V value) {
        if (V* existing = Find(key)) {
            *existing = std::move(value);
            return *existing;
        }
        entries_.emplace_back(std::string(key), std::move(value));
        return entries_.back().second;
    }
    bool Remove(std::string_view key) {
        auto it = Locate(key);
        if (it == entries_.end()) return false;
        entries_.erase(it);
        return true;
    }
    void Clear() { entries_.clear(); }

    std::size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    auto begin() { return entries_.begin(); }
    auto end() { return entries_.end(); }
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }

private:
    typename std::vector<Entry>::iterator Locate(std::string_view key) {
        return std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.first == key; });
    }
    std::vector<Entry> entries_;
};

}  // namespace tilvora
