// A least-recently-used cache with a bound on the summed cost of its values (a count, glyphs
// or bytes, as its owner measures them). Not locked: its owner holds the renderer's lock.
#pragma once

#include <cstddef>
#include <functional>
#include <list>
#include <unordered_map>
#include <utility>

namespace glyphdeck::render {

template <typename Key, typename Value, typename Hash = std::hash<Key>>
class TBoundedCache {
 public:
  explicit TBoundedCache(std::size_t bound) : FBound(bound) {}

  // The value, now the most recently used; null when absent.
  const Value* Find(const Key& key) {
    const auto found = FIndex.find(key);
    if (found == FIndex.end())
      return nullptr;
    FEntries.splice(FEntries.begin(), FEntries, found->second);
    return &found->second->Stored;
  }

  // Stores the value, dropping the least recently used ones beyond the bound (never the new
  // one).
  const Value& Put(const Key& key, Value value, std::size_t cost) {
    Erase(key);
    FEntries.push_front({key, std::move(value), cost});
    FIndex.emplace(key, FEntries.begin());
    FCost += cost;
    while (FCost > FBound && FEntries.size() > 1) {
      FCost -= FEntries.back().Cost;
      FIndex.erase(FEntries.back().Name);
      FEntries.pop_back();
    }
    return FEntries.front().Stored;
  }

  void Erase(const Key& key) {
    const auto found = FIndex.find(key);
    if (found == FIndex.end())
      return;
    FCost -= found->second->Cost;
    FEntries.erase(found->second);
    FIndex.erase(found);
  }

  template <typename Predicate>
  void EraseIf(Predicate predicate) {
    for (auto entry = FEntries.begin(); entry != FEntries.end();) {
      if (predicate(entry->Name, entry->Stored)) {
        FCost -= entry->Cost;
        FIndex.erase(entry->Name);
        entry = FEntries.erase(entry);
      } else {
        ++entry;
      }
    }
  }

 private:
  struct TEntry {
    Key Name;
    Value Stored;
    std::size_t Cost;
  };
  std::size_t FBound;
  std::size_t FCost = 0;
  std::list<TEntry> FEntries;
  std::unordered_map<Key, typename std::list<TEntry>::iterator, Hash> FIndex;
};

}  // namespace glyphdeck::render
