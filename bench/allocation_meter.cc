/*
 * Counts heap bytes by having global new and delete call malloc and free and move two relaxed
 * atomics, live and peak, by each block's usable size.
 */
#include "bench/allocation_meter.h"

#include <malloc.h>

#include <atomic>
#include <cstdlib>
#include <new>

namespace modian {
namespace {

std::atomic<std::size_t> live{0};
std::atomic<std::size_t> peak{0};

// Sizes come from malloc_usable_size rather than the request, so a 1-byte new adds the whole
// block, and delete later subtracts that same amount.
void Count(void* block) {
  const std::size_t size = malloc_usable_size(block);
  const std::size_t now =
      live.fetch_add(size, std::memory_order_relaxed) + size;
  std::size_t highest = peak.load(std::memory_order_relaxed);
  // On failure compare_exchange_weak reloads highest, so the loop ends once peak is at least now.
  while (now > highest &&
         !peak.compare_exchange_weak(highest, now, std::memory_order_relaxed)) {
  }
}

}  // namespace

std::size_t LiveBytes() { return live.load(std::memory_order_relaxed); }

std::size_t PeakBytes() { return peak.load(std::memory_order_relaxed); }

// Starts the next peak from the bytes live now, not from zero.
void ResetPeakBytes() { peak.store(LiveBytes(), std::memory_order_relaxed); }

}  // namespace modian

// The other forms of new and delete that are not aligned end in these two.
void* operator new(std::size_t size) {
  void* block = std::malloc(size == 0 ? 1 : size);
  if (block == nullptr) throw std::bad_alloc();
  modian::Count(block);
  return block;
}

void operator delete(void* block) noexcept {
  if (block == nullptr) return;
  modian::live.fetch_sub(malloc_usable_size(block), std::memory_order_relaxed);
  std::free(block);
}

void operator delete(void* block, std::size_t) noexcept {
  operator delete(block);
}
