#pragma once
// A small map that keeps its entries in insertion order: the save file lists board
// states, active states and completed levels in the order the game made them, so a
// file that is loaded and saved again comes out the same. A hash index beside the
// order keeps look-ups and inserts constant, so a save file of many records loads in
// linear time. The index holds views of the keys stored in the entries (a deque never
// moves an entry it appends to); a removal shifts the entries after it and indexes them
// again (rare: a level start, a new daily puzzle).
#include <deque>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>

namespace tilvora {

template <typename V>
class OrderedMap {
public:
    using Entry = std::pair<std::string, V>;

    OrderedMap() = default;
    OrderedMap(const OrderedMap& other) : entries_(other.entries_) { Reindex(); }
    OrderedMap& operator=(const OrderedMap& other) {
        if (this != &other) {
            entries_ = other.entries_;
            Reindex();
        }
        return *this;
    }
    OrderedMap(OrderedMap&&) noexcept = default;
    OrderedMap& operator=(OrderedMap&&) noexcept = default;

    V* Find(std::string_view key) {
        const auto it = index_.find(key);
        return it == index_.end() ? nullptr : &entries_[it->second].second;
    }
    const V* Find(std::string_view key) const {
        const auto it = index_.find(key);
        return it == index_.end() ? nullptr : &entries_[it->second].second;
    }
    bool Contains(std::string_view key) const { return index_.count(key) != 0; }

    // Replaces the value of an existing key in place, else appends. True when it appended.
    bool Set(std::string_view key, V value) {
        // Stored first, so the index can hold a view of the stored key: one hashing.
        entries_.emplace_back(std::string(key), std::move(value));
        const auto [it, added] = index_.emplace(entries_.back().first, entries_.size() - 1);
        if (!added) {
            entries_[it->second].second = std::move(entries_.back().second);
            entries_.pop_back();
        }
        return added;
    }
    bool Remove(std::string_view key) {
        const auto it = index_.find(key);
        if (it == index_.end()) return false;
        entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(it->second));
        Reindex();
        return true;
    }
    void Clear() {
        index_.clear();
        entries_.clear();
    }
    void Reserve(std::size_t n) { index_.reserve(n); }

    std::size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    // Entries may be changed through these, their keys not.
    auto begin() { return entries_.begin(); }
    auto end() { return entries_.end(); }
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }

private:
    void Reindex() {
        index_.clear();
        for (std::size_t i = 0; i < entries_.size(); ++i) index_.emplace(entries_[i].first, i);
    }

    std::deque<Entry> entries_;
    std::unordered_map<std::string_view, std::size_t> index_;
};

}  // namespace tilvora
