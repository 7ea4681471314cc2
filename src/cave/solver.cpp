#include "cave/solver.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <memory>
#include <unordered_map>
#include <vector>

#include "cave/cave_replay.h"
#include "cave/hero.h"
#include "cave/solver_rank.h"
#include "cave/solver_snapshots.h"
#include "cave/solver_world.h"

namespace {

constexpr int kMaxDepth = 5 * 60 * 60;  // an hour of ticks: no clock runs longer
constexpr int kSettleSteps = 3;         // waits after the walk into the exit, as a replay does

// One state the beam kept: its route step and the state it came from.
struct Node {
  uint32_t parent;
  SolverMove move;
};

// A state of the beam waiting for its turn: its node and its snapshot in the layer's store.
struct Parent {
  uint32_t node;
  uint32_t offset, size;
};

struct Child {
  uint32_t parent;  // node
  SolverMove move;
  int64_t rank;
  uint64_t hash;
  uint64_t bucket;  // SolverLayoutHash: the beam keeps few states of each
  uint32_t offset, size;
};

// Hashes of the states already kept: one seen at an earlier tick had at least as much time.
class SeenStates {
 public:
  explicit SeenStates(size_t maxSlots) : maxSlots_(maxSlots), slots_(1 << 12, 0) {}
  bool Contains(uint64_t hash) const {
    hash |= 1;
    for (size_t i = hash & (slots_.size() - 1);; i = (i + 1) & (slots_.size() - 1)) {
      if (slots_[i] == hash) return true;
      if (slots_[i] == 0) return false;
    }
  }
  // Full tables stop taking more: the beam then only avoids repeats within a tick.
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

// What one core needs to expand a share of the beam.
struct Worker {
  SolverWorld parent, atCommand, child, settle;
  RankScratch rank;
  std::vector<Child> children;
  std::vector<uint8_t> store;
  bool won = false;
  Child win{};
  uint64_t states = 0;
};

// The search's own clock: the time on the wall, or (on a machine others share) the processor
// time the search took, shared out over its threads.
class SearchClock {
 public:
  SearchClock(bool processorTime, int threads)
      : processorTime_(processorTime), threads_(threads), start_(Now()) {}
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

struct Search {
  const Forbidden& forbidden;
  const SolverLimits& limits;
  const SnapshotCoder& coder;
  bool randomCave;
  SearchClock clock;
  SolverResult& result;

  std::vector<Node> nodes;
  std::vector<std::unique_ptr<Worker>> workers;

  bool TimeUp() const { return clock.Seconds() >= limits.seconds; }

  // The hero is in the exit: the win stands once it is booked a few ticks on.
  bool WinHolds(Worker& w) const {
    w.settle = w.child;
    for (int i = 0; i < kSettleSteps && !w.settle.cave.won; ++i) StepSolverWorld(w.settle, -1, 0);
    return w.settle.cave.won && !w.settle.cave.heroLost;
  }

  void Consider(Worker& w, const SolverWorld& world, uint32_t parentNode, SolverMove move) {
    ++w.states;
    if (world.cave.heroLost) return;
    Child c{parentNode, move, 0, 0, 0, 0, 0};
    if (world.cave.heroExited || world.cave.won) {
      if (!w.won && WinHolds(w)) {
        w.won = true;
        w.win = c;
      }
      return;
    }
    c.hash = SolverWorldHash(world, randomCave);
    c.rank = RankOf(world, w.rank);
    c.bucket = SolverLayoutHash(world);
    c.offset = static_cast<uint32_t>(w.store.size());
    coder.Encode(&world, w.store);
    c.size = static_cast<uint32_t>(w.store.size() - c.offset);
    w.children.push_back(c);
  }

  void Expand(Worker& w, const std::vector<Parent>& parents, const std::vector<uint8_t>& store, size_t begin,
              size_t end) {
    w.children.clear();
    w.store.clear();
    w.won = false;
    SolverMove moves[kMaxSolverMoves];
    for (size_t i = begin; i < end; ++i) {
      const Parent& p = parents[i];
      coder.Decode(store.data() + p.offset, p.size, &w.parent);
      w.atCommand = w.parent;
      StepSolverWorld(w.atCommand, -1, 0);
      Consider(w, w.atCommand, p.node, {-1, 0});
      const int count = UsefulMoves(w.atCommand, forbidden, moves);
      for (int m = 0; m < count; ++m) {
        w.child = w.parent;
        StepSolverWorld(w.child, moves[m].select, moves[m].command);
        Consider(w, w.child, p.node, moves[m]);
      }
    }
  }

  // One pass at one beam width, no deeper than maxDepth; the node of the win's last step, or -1.
  int64_t Pass(const SolverWorld& root, int width, int maxDepth) {
    nodes.assign(1, Node{0, {-1, 0}});
    SeenStates seen(limits.memoryBytes / 4 / sizeof(uint64_t));
    std::vector<Parent> parents{{0, 0, 0}};
    std::vector<uint8_t> store;
    coder.Encode(&root, store);
    parents[0].size = static_cast<uint32_t>(store.size());
    seen.Insert(SolverWorldHash(root, randomCave));
    const size_t perBucket = 1 + static_cast<size_t>(width) / 1000;
    std::unordered_map<uint64_t, uint32_t> inBucket;
    for (int depth = 0; depth < maxDepth && !parents.empty(); ++depth) {
      result.depth = std::max(result.depth, depth + 1);
      if (TimeUp()) return -1;
      // Each core takes a contiguous share, so the children come out in the beam's order.
      const size_t shares = workers.size();
      for (size_t k = 0; k < shares; ++k) {
        Expand(*workers[k], parents, store, parents.size() * k / shares, parents.size() * (k + 1) / shares);
      }
      for (auto& w : workers) {
        result.states += w->states;
        w->states = 0;
      }
      for (auto& w : workers) {
        if (w->won) {
          nodes.push_back(Node{w->win.parent, w->win.move});
          return static_cast<int64_t>(nodes.size() - 1);
        }
      }
      // The most promising children, each state once, few per hero cell.
      struct Ref {
        const Worker* worker;
        const Child* child;
        size_t order;  // in the beam's order: ties keep it
      };
      std::vector<Ref> refs;
      for (auto& w : workers) {
        for (const Child& c : w->children) refs.push_back({w.get(), &c, refs.size()});
      }
      std::sort(refs.begin(), refs.end(), [](const Ref& a, const Ref& b) {
        if (a.child->rank != b.child->rank) return a.child->rank > b.child->rank;
        if (a.child->hash != b.child->hash) return a.child->hash < b.child->hash;
        return a.order < b.order;
      });
      inBucket.clear();
      std::vector<Parent> next;
      std::vector<uint8_t> nextStore;
      auto take = [&](const Ref& r) {
        const Child& c = *r.child;
        if (seen.Contains(c.hash)) return;
        uint32_t& n = inBucket[c.bucket];
        if (n >= perBucket) return;
        ++n;
        seen.Insert(c.hash);
        nodes.push_back(Node{c.parent, c.move});
        next.push_back(Parent{static_cast<uint32_t>(nodes.size() - 1), static_cast<uint32_t>(nextStore.size()), c.size});
        nextStore.insert(nextStore.end(), r.worker->store.begin() + c.offset,
                         r.worker->store.begin() + c.offset + c.size);
      };
      // Three quarters of the beam by rank; the last quarter drawn from the rest by lot (the
      // seeded hash), so that routes whose reward lies further off are not all dropped.
      const size_t byRank = static_cast<size_t>(width) - static_cast<size_t>(width) / 4;
      size_t at = 0;
      for (; at < refs.size() && next.size() < byRank; ++at) take(refs[at]);
      std::vector<Ref> rest(refs.begin() + static_cast<std::ptrdiff_t>(at), refs.end());
      const uint64_t lot = 0x9E3779B97F4A7C15ull * (limits.seed + 1);
      std::sort(rest.begin(), rest.end(), [lot](const Ref& a, const Ref& b) {
        const uint64_t x = (a.child->hash ^ lot) * 0xD6E8FEB86659FD93ull;
        const uint64_t y = (b.child->hash ^ lot) * 0xD6E8FEB86659FD93ull;
        return x != y ? x < y : a.order < b.order;
      });
      for (size_t k = 0; k < rest.size() && next.size() < static_cast<size_t>(width); ++k) take(rest[k]);
      size_t bytes = seen.Bytes() + nodes.capacity() * sizeof(Node) + store.capacity() + nextStore.capacity();
      for (auto& w : workers) bytes += w->store.capacity() + w->children.capacity() * sizeof(Child);
      result.peakBytes = std::max(result.peakBytes, bytes);
      if (bytes > limits.memoryBytes) return -1;
      parents.swap(next);
      store.swap(nextStore);
    }
    return -1;
  }

  std::string RouteTo(int64_t last, int& ticks) const {
    std::vector<SolverMove> moves;
    for (int64_t n = last; n != 0; n = nodes[static_cast<size_t>(n)].parent) moves.push_back(nodes[static_cast<size_t>(n)].move);
    std::reverse(moves.begin(), moves.end());
    ticks = static_cast<int>(moves.size());
    return FormatRoute(moves);
  }

  static std::string FormatRoute(const std::vector<SolverMove>& moves) {
    std::string route;
    auto letter = [](uint8_t command) {
      if (command == 0) return '.';
      const bool act = command > kActFlag;
      const char walk = "?LRUD"[act ? command - kActFlag : command];
      return act ? static_cast<char>(walk - 'A' + 'a') : walk;
    };
    for (size_t i = 0; i < moves.size();) {
      if (moves[i].select >= 0) {
        if (!route.empty()) route += ' ';
        route += "NBHK"[moves[i].select];
      }
      const char c = letter(moves[i].command);
      size_t run = 1;
      while (i + run < moves.size() && moves[i + run].select < 0 && letter(moves[i + run].command) == c) ++run;
      if (!route.empty()) route += ' ';
      route += c;
      if (run > 1) route += std::to_string(run);
      i += run;
    }
    return route;
  }
};

bool CaveDrawsOnRandom(const SolverWorld& world) {
  const CaveGrid& c = world.cave;
  if (c.growth[GrowthOfDiamonds].active || c.growth[GrowthOfDeadly].active) return true;
  for (int i = 0; i < c.width * c.height; ++i) {
    if (c.cells[i] == WanderCreature) return true;
  }
  return false;
}

}  // namespace

SolverResult SolveCave(int index, const Forbidden& forbidden, const SolverLimits& limits) {
  SolverResult result;
  auto root = std::make_unique<SolverWorld>();
  StartSolverWorld(*root, index, limits.seed);
  SnapshotCoder coder(root.get(), sizeof(SolverWorld));
  Search search{forbidden, limits, coder, CaveDrawsOnRandom(*root),
                SearchClock(limits.processorTime, std::max(1, limits.threads)), result, {}, {}};
  for (int i = 0; i < std::max(1, limits.threads); ++i) search.workers.push_back(std::make_unique<Worker>());
  int maxDepth = kMaxDepth;
  for (int width = limits.firstWidth; width <= limits.lastWidth && !search.TimeUp(); width *= 4) {
    result.width = width;
    const int64_t win = search.Pass(*root, width, maxDepth);
    if (win < 0) continue;
    int ticks = 0;
    std::string route = search.RouteTo(win, ticks);
    if (!result.solved || ticks < result.ticks) {
      if (!result.solved) result.firstWinSeconds = search.clock.Seconds();
      result.solved = true;
      result.route = route;
      result.ticks = ticks;
    }
    if (!limits.shortest) break;
    maxDepth = ticks - 1;
  }
  result.seconds = search.clock.Seconds();
  if (result.solved) {
    const ReplayResult replay = ReplaySolution(index, result.route, limits.seed);
    result.replayed = replay.won;
    result.diamonds = replay.diamondsCollected;
  }
  return result;
}
