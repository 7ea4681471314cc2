// The solver's bookkeeping beside the states themselves: which states were already kept, and the
// clock its time budget runs on.
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <ctime>
#include <vector>

// Hashes of the states already kept, in open addressing. A state seen at an earlier tick had at
// least as much time left, so a later copy of it is not worth keeping.
class SeenStates {
 public:
  explicit SeenStates(size_t maxSlots) : maxSlots_(maxSlots), slots_(1 << 12, 0) {}
  bool Contains(uint64_t hash) const {
    hash |= 1;  // 0 marks a free slot
    for (size_t i = hash & (slots_.size() - 1);; i = (i + 1) & (slots_.size() - 1)) {
      if (slots_[i] == hash) return true;
      if (slots_[i] == 0) return false;
    }
  }
  // A full table takes no more: the beam then only avoids repeats within a tick.
  void Insert(uint64_t hash) {
    if ((count_ + 1) * 4 > slots_.size() * 3) {
      if (slots_.size() * 2 > maxSlots_) return;
      Grow();
    }
    hash |= 1;
    for (size_t i = hash & (slots_.size() - 1);; i = (i + 1) & (slots_.size() - 1)) {
      if (slots_[i] == hash) return;
      if (slots_[i] == 0) {
        slots_[i] = hash;
        ++count_;
        return;
      }
    }
  }
  size_t Bytes() const { return slots_.size() * sizeof(uint64_t); }

 private:
  void Grow() {
    std::vector<uint64_t> old(slots_.size() * 2, 0);
    old.swap(slots_);
    count_ = 0;
    for (uint64_t h : old) {
      if (h != 0) Insert(h);
    }
  }
  size_t maxSlots_;
  size_t count_ = 0;
  std::vector<uint64_t> slots_;
};

// The time on the wall, or (on a machine others share) the processor time the search took,
// shared out over its threads.
class SearchClock {
 public:
  SearchClock(bool processorTime, int threads) : processorTime_(processorTime), threads_(threads), start_(Now()) {}
  double Seconds() const { return Now() - start_; }

 private:
  double Now() const {
    if (!processorTime_) {
      return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
    }
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return (static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9) / threads_;
  }
  bool processorTime_;
  int threads_;
  double start_;
};
