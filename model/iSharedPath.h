// A path that a list's entry and the indexes that know the file hold once between them: an
// immutable byte string in one block with the count of its holders, which copies share.
#pragma once

#include <atomic>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

namespace glyphdeck {

class TSharedPath {
 public:
  TSharedPath() = default;  // the empty path
  // Implicit: wherever a path is taken, any string of its bytes is one.
  TSharedPath(std::string_view path);
  TSharedPath(const std::string& path) : TSharedPath(std::string_view(path)) {}
  TSharedPath(const char* path) : TSharedPath(std::string_view(path)) {}
  TSharedPath(const TSharedPath& other) noexcept;
  TSharedPath(TSharedPath&& other) noexcept : FBlock(std::exchange(other.FBlock, nullptr)) {}
  TSharedPath& operator=(TSharedPath other) noexcept;
  ~TSharedPath();

  std::string_view View() const;
  operator std::string_view() const { return View(); }
  // The bytes followed by a NUL.
  const char* CStr() const;

 private:
  // The bytes and their NUL follow the block.
  struct TBlock {
    std::atomic<std::uint32_t> Holders;
    std::uint32_t Size;
  };
  TBlock* FBlock = nullptr;
};

// Hashing and comparing shared paths and views alike, so that a set of them finds a view.
struct TSharedPathHash {
  using is_transparent = void;
  std::size_t operator()(std::string_view path) const noexcept {
    return std::hash<std::string_view>{}(path);
  }
};
struct TSharedPathEqual {
  using is_transparent = void;
  bool operator()(std::string_view a, std::string_view b) const noexcept { return a == b; }
};

}  // namespace glyphdeck
