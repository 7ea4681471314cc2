#include "cave/solver.h"

#include <algorithm>
#include <memory>
#include <thread>
#include <unordered_map>
#include <vector>

#include "cave/cave_replay.h"
#include "cave/hero.h"
#include "cave/solver_rank.h"
#include "cave/solver_seen.h"
#include "cave/solver_snapshots.h"
#include "cave/solver_world.h"

namespace {

constexpr int kMaxDepth = 5 * 60 * 60;  // an hour of ticks: no clock runs longer
constexpr int kSettleSteps = 3;         // waits after the walk into the exit, as a replay does
constexpr size_t kClockEvery = 256;     // states expanded between looks at the clock

// One state the beam kept: its route step and the state it came from.
struct Node {
  uint32_t parent;
  SolverMove move;
};

// The beam at one tick: each state's node and its snapshot in the store.
struct Layer {
  struct Entry {
    uint32_t node;
    uint32_t offset, size;
  };
  std::vector<Entry> entries;
  std::vector<uint8_t> store;
};

// A state one step on from the beam, known by how it was reached: only the few the next beam
// keeps are stepped again and stored.
struct Child {
  uint32_t slot;  // its parent's entry in the layer
  SolverMove move;
  int64_t rank;
  uint64_t hash;
  uint64_t bucket;  // SolverLayoutHash: the beam keeps few states of each
};

// What one core needs for its share of a tick.
struct Worker {
  SolverWorld parent, atCommand, child, settle;
  RankScratch rank;
  std::vector<Child> children;
  Layer kept;  // its share of the next beam (nodes filled in afterwards)
  bool won = false;
  Child win{};
  bool stopped = false;
  uint64_t states = 0;
};

// A route's steps in the notation of the cave sources: runs counted, item choices before the
// step they serve.
std::string FormatRoute(const std::vector<SolverMove>& moves) {
  auto letter = [](uint8_t command) {
    if (command == 0) return '.';
    const bool act = command > kActFlag;
    const char walk = "?LRUD"[act ? command - kActFlag : command];
    return act ? static_cast<char>(walk - 'A' + 'a') : walk;
  };
  std::string route;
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

struct Search {
  const Forbidden& forbidden;
  const SolverLimits& limits;
  const SnapshotCoder& coder;
  bool randomCave;
  SearchClock clock;
  SolverResult& result;

  std::vector<Node> nodes;
  std::vector<std::unique_ptr<Worker>> workers;
  bool outOfMemory = false;  // the last pass stopped at the memory bound
  bool cut = false;          // the last pass left out states for want of width

  bool TimeUp() const { return clock.Seconds() >= limits.seconds; }

  // Runs job(worker, begin, end) over contiguous shares of count items, one a worker and each
  // worker on a core of its own, so that what the workers make comes out in the beam's order.
  template <typename Job>
  void Share(size_t count, const Job& job) {
    const size_t shares = workers.size();
    std::vector<std::thread> helpers;
    for (size_t k = 1; k < shares; ++k) {
      helpers.emplace_back([&, k] { job(*workers[k], count * k / shares, count * (k + 1) / shares); });
    }
    job(*workers[0], 0, count / shares);
    for (std::thread& helper : helpers) helper.join();
  }

  // The hero is in the exit: the win stands once it is booked a few ticks on.
  bool WinHolds(Worker& w, const SolverWorld& world) const {
    w.settle = world;
    for (int i = 0; i < kSettleSteps && !w.settle.cave.won; ++i) StepSolverWorld(w.settle, -1, 0);
    return w.settle.cave.won && !w.settle.cave.heroLost;
  }

  void Consider(Worker& w, const SolverWorld& world, uint32_t slot, SolverMove move) {
    ++w.states;
    if (world.cave.heroLost) return;
    const Child c{slot, move, 0, 0, 0};
    if (world.cave.heroExited || world.cave.won) {
      if (!w.won && WinHolds(w, world)) {
        w.won = true;
        w.win = c;
      }
      return;
    }
    w.children.push_back({slot, move, RankOf(world, w.rank), SolverWorldHash(world, randomCave), SolverLayoutHash(world)});
  }

  // Every state one step on from the layer's entries begin to end.
  void Expand(Worker& w, const Layer& layer, size_t begin, size_t end) {
    w.children.clear();
    w.won = false;
    SolverMove moves[kMaxSolverMoves];
    for (size_t i = begin; i < end && !w.stopped; ++i) {
      if ((i - begin) % kClockEvery == kClockEvery - 1 && TimeUp()) w.stopped = true;
      const Layer::Entry& e = layer.entries[i];
      coder.Decode(layer.store.data() + e.offset, e.size, &w.parent);
      w.atCommand = w.parent;
      StepSolverWorld(w.atCommand, -1, 0);
      const uint32_t slot = static_cast<uint32_t>(i);
      Consider(w, w.atCommand, slot, {-1, 0});
      const int count = UsefulMoves(w.atCommand, forbidden, moves);
      for (int m = 0; m < count; ++m) {
        w.child = w.parent;
        StepSolverWorld(w.child, moves[m].select, moves[m].command);
        Consider(w, w.child, slot, moves[m]);
      }
    }
  }

  // The chosen children begin to end, stepped again and stored in the worker's share of the
  // next layer.
  void Keep(Worker& w, const Layer& layer, const std::vector<Child>& chosen, size_t begin, size_t end) {
    w.kept.entries.clear();
    w.kept.store.clear();
    for (size_t i = begin; i < end; ++i) {
      const Layer::Entry& e = layer.entries[chosen[i].slot];
      coder.Decode(layer.store.data() + e.offset, e.size, &w.child);
      StepSolverWorld(w.child, chosen[i].move.select, chosen[i].move.command);
      const uint32_t offset = static_cast<uint32_t>(w.kept.store.size());
      coder.Encode(&w.child, w.kept.store);
      w.kept.entries.push_back({0, offset, static_cast<uint32_t>(w.kept.store.size() - offset)});
    }
  }

  // The most promising children, each state once and few of each layout: most by rank, the
  // rest drawn by lot from those left, so that routes whose reward lies further off survive.
  std::vector<Child> Choose(const Layer& layer, int width, uint64_t lot, SeenStates& seen) {
    std::vector<const Child*> all;
    for (auto& w : workers) {
      for (const Child& c : w->children) all.push_back(&c);
    }
    // Ties keep the beam's order, which the pointers follow within and across the shares.
    std::sort(all.begin(), all.end(), [](const Child* a, const Child* b) {
      if (a->rank != b->rank) return a->rank > b->rank;
      if (a->hash != b->hash) return a->hash < b->hash;
      return a < b;
    });
    const size_t perLayout = 1 + static_cast<size_t>(width) / 1000;
    std::unordered_map<uint64_t, uint32_t> inLayout;
    std::vector<Child> chosen;
    auto take = [&](const Child& c) {
      if (seen.Contains(c.hash)) return;
      uint32_t& n = inLayout[c.bucket];
      if (n >= perLayout) {
        cut = true;
        return;
      }
      ++n;
      seen.Insert(c.hash);
      nodes.push_back(Node{layer.entries[c.slot].node, c.move});
      chosen.push_back(c);
    };
    const size_t byRank = static_cast<size_t>(width) - static_cast<size_t>(width) / 4;
    size_t at = 0;
    for (; at < all.size() && chosen.size() < byRank; ++at) take(*all[at]);
    auto drawn = [lot](const Child* c) { return (c->hash ^ lot) * 0xD6E8FEB86659FD93ull; };
    std::sort(all.begin() + static_cast<std::ptrdiff_t>(at), all.end(), [&](const Child* a, const Child* b) {
      return drawn(a) != drawn(b) ? drawn(a) < drawn(b) : a < b;
    });
    for (; at < all.size() && chosen.size() < static_cast<size_t>(width); ++at) take(*all[at]);
    if (at < all.size()) cut = true;
    return chosen;
  }

  size_t BytesInUse(const SeenStates& seen, const Layer& layer) const {
    size_t bytes = seen.Bytes() + nodes.capacity() * sizeof(Node) + layer.store.capacity() +
                   layer.entries.capacity() * sizeof(Layer::Entry);
    for (const auto& w : workers) {
      bytes += w->children.capacity() * sizeof(Child) + w->kept.store.capacity() +
               w->kept.entries.capacity() * sizeof(Layer::Entry);
    }
    return bytes;
  }

  // One pass at one beam width, no deeper than maxDepth: the node of the win's last step, or -1.
  int64_t Pass(const SolverWorld& root, int width, int maxDepth, uint64_t lot) {
    nodes.assign(1, Node{0, {-1, 0}});
    outOfMemory = cut = false;
    for (auto& w : workers) w->stopped = false;
    SeenStates seen(limits.memoryBytes / 4 / sizeof(uint64_t));
    seen.Insert(SolverWorldHash(root, randomCave));
    Layer layer;
    coder.Encode(&root, layer.store);
    layer.entries.push_back({0, 0, static_cast<uint32_t>(layer.store.size())});
    for (int depth = 0; depth < maxDepth && !layer.entries.empty(); ++depth) {
      result.depth = std::max(result.depth, depth + 1);
      Share(layer.entries.size(), [&](Worker& w, size_t begin, size_t end) { Expand(w, layer, begin, end); });
      for (auto& w : workers) {
        result.states += w->states;
        w->states = 0;
        if (w->stopped) return -1;
      }
      for (auto& w : workers) {
        if (w->won) {
          nodes.push_back(Node{layer.entries[w->win.slot].node, w->win.move});
          return static_cast<int64_t>(nodes.size() - 1);
        }
      }
      const uint32_t firstNode = static_cast<uint32_t>(nodes.size());
      const std::vector<Child> chosen = Choose(layer, width, lot, seen);
      Share(chosen.size(), [&](Worker& w, size_t begin, size_t end) { Keep(w, layer, chosen, begin, end); });
      const size_t bytes = BytesInUse(seen, layer);
      result.peakBytes = std::max(result.peakBytes, bytes);
      if (bytes > limits.memoryBytes) {
        outOfMemory = true;
        return -1;
      }
      Layer next;
      for (auto& w : workers) {
        for (Layer::Entry e : w->kept.entries) {
          e.node = firstNode + static_cast<uint32_t>(next.entries.size());
          e.offset += static_cast<uint32_t>(next.store.size());
          next.entries.push_back(e);
        }
        next.store.insert(next.store.end(), w->kept.store.begin(), w->kept.store.end());
      }
      layer = std::move(next);
    }
    return -1;
  }

  std::string RouteTo(int64_t last, int& ticks) const {
    std::vector<SolverMove> moves;
    for (size_t n = static_cast<size_t>(last); n != 0; n = nodes[n].parent) moves.push_back(nodes[n].move);
    std::reverse(moves.begin(), moves.end());
    ticks = static_cast<int>(moves.size());
    return FormatRoute(moves);
  }
};

bool CaveDrawsOnRandom(const SolverWorld& world) {
  const CaveWorld& c = world.cave;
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
  const int threads = std::max(1, limits.threads);
  Search search{forbidden, limits, coder, CaveDrawsOnRandom(*root), SearchClock(limits.processorTime, threads),
                result, {}, {}};
  for (int i = 0; i < threads; ++i) search.workers.push_back(std::make_unique<Worker>());
  int maxDepth = kMaxDepth;
  // Passes of growing width up to the bound. Should a pass outgrow the memory, the width before
  // it is the most there is room for, and passes of that width follow, each with a new lot.
  int width = limits.firstWidth, widest = limits.lastWidth;
  for (uint64_t pass = 0; !search.TimeUp(); ++pass) {
    result.width = std::max(result.width, width);
    const uint64_t lot = 0x9E3779B97F4A7C15ull * (limits.seed + 1) + pass * 0xC2B2AE3D27D4EB4Full;
    const int64_t win = search.Pass(*root, width, maxDepth, lot);
    if (win >= 0) {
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
    if (search.outOfMemory) {
      widest = std::max(limits.firstWidth, width / 4);
      width = widest;
    } else if (!search.cut && !search.TimeUp()) {
      break;  // nothing was left out: a wider beam would search the same states
    } else if (width * 4 <= widest) {
      width *= 4;
    } else if (widest == limits.lastWidth) {
      break;  // the bound is reached
    }
  }
  result.seconds = search.clock.Seconds();
  if (result.solved) {
    auto replayed = std::make_unique<CaveWorld>();
    const ReplayResult replay = ReplaySolution(*replayed, index, result.route, limits.seed);
    result.replayed = replay.won;
    result.diamonds = replay.diamondsCollected;
  }
  return result;
}
