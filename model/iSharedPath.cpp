/*
 * Keeps a path's bytes in one heap block behind a counted header; copies share the block, and the
 * last holder frees it. An empty path has no block, so every method handles a null FBlock.
 */
#include "iSharedPath.h"

#include <cstring>
#include <limits>
#include <new>
#include <stdexcept>
#include <utility>

namespace glyphdeck {

TSharedPath::TSharedPath(std::string_view path) {
  if (path.empty())
    return;
  // Size has 32 bits, so a longer path would be cut short there.
  if (path.size() >= std::numeric_limits<std::uint32_t>::max())
    throw std::length_error("path too long");
  void* memory = ::operator new(sizeof(TBlock) + path.size() + 1);
  FBlock = new (memory) TBlock{{1}, static_cast<std::uint32_t>(path.size())};
  char* bytes = reinterpret_cast<char*>(FBlock + 1);
  std::memcpy(bytes, path.data(), path.size());
  bytes[path.size()] = '\0';
}

TSharedPath::TSharedPath(const TSharedPath& other) noexcept : FBlock(other.FBlock) {
  if (FBlock != nullptr)
    FBlock->Holders.fetch_add(1, std::memory_order_relaxed);
}

// The by-value parameter already holds its own count, so self-assignment works, and its destructor
// releases the old block.
TSharedPath& TSharedPath::operator=(TSharedPath other) noexcept {
  std::swap(FBlock, other.FBlock);
  return *this;
}

TSharedPath::~TSharedPath() {
  // With two holders the first release sees 2, the last sees 1 and frees.
  if (FBlock != nullptr && FBlock->Holders.fetch_sub(1, std::memory_order_acq_rel) == 1) {
    FBlock->~TBlock();
    ::operator delete(FBlock);
  }
}

std::string_view TSharedPath::View() const {
  if (FBlock == nullptr)
    return {};
  return {reinterpret_cast<const char*>(FBlock + 1), FBlock->Size};
}

const char* TSharedPath::CStr() const {
  return FBlock == nullptr ? "" : reinterpret_cast<const char*>(FBlock + 1);
}

}  // namespace glyphdeck
