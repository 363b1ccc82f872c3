#pragma once
// A small map that keeps its entries in insertion order: the save file lists board
// states, active states and completed levels in the order the game made them, so a
// file that is loaded and saved again comes out the same. A hash index beside the
// order keeps look-ups and inserts constant, so a save file of many records loads in
// linear time; a removal shifts the entries after it (rare: a level start, a new daily
// puzzle).
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace tilvora {

template <typename V>
class OrderedMap {
public:
    using Entry = std::pair<std::string, V>;

    V* Find(std::string_view key) {
        const std::size_t i = IndexOf(key);
        return i == kNone ? nullptr : &entries_[i].second;
    }
    const V* Find(std::string_view key) const {
        const std::size_t i = IndexOf(key);
        return i == kNone ? nullptr : &entries_[i].second;
    }
    bool Contains(std::string_view key) const { return IndexOf(key) != kNone; }

    // Replaces the value of an existing key in place, else appends.
    V& Set(std::string_view key, V value) {
        if (V* existing = Find(key)) {
            *existing = std::move(value);
            return *existing;
        }
        index_.emplace(std::string(key), entries_.size());
        entries_.emplace_back(std::string(key), std::move(value));
        return entries_.back().second;
    }
    bool Remove(std::string_view key) {
        const auto it = index_.find(std::string(key));
        if (it == index_.end()) return false;
        const std::size_t at = it->second;
        index_.erase(it);
        entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(at));
        for (std::size_t i = at; i < entries_.size(); ++i) index_[entries_[i].first] = i;
        return true;
    }
    void Clear() {
        entries_.clear();
        index_.clear();
    }
    void Reserve(std::size_t n) {
        entries_.reserve(n);
        index_.reserve(n);
    }

    std::size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    // Entries may be changed through these, their keys not.
    auto begin() { return entries_.begin(); }
    auto end() { return entries_.end(); }
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }

private:
    static constexpr std::size_t kNone = static_cast<std::size_t>(-1);
    std::size_t IndexOf(std::string_view key) const {
        // Heterogeneous look-up of unordered containers is C++20 library support that
        // emscripten's libc++ 13 lacks.
        const auto it = index_.find(std::string(key));
        return it == index_.end() ? kNone : it->second;
    }

    std::vector<Entry> entries_;
    std::unordered_map<std::string, std::size_t> index_;
};

}  // namespace tilvora
