// Decoding every picture of the data pack: our decoders (GIF and JPEG) against giflib's DGifSlurp
// plus the same palette conversion to RGB 565, on the same GIFs in the same run. Prints both GIF
// times and their ratio at the end.
//
// The pack is read from $DELVERS_PACK_DIR, else from the build directory (where the build puts it).
#include <benchmark/benchmark.h>
#include <gif_lib.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "data/image.h"
#include "data/pack.h"
#include "kit/kit.h"

namespace {

using Bytes = std::vector<uint8_t>;

struct Pictures {
  std::vector<Bytes> all;   // every picture entry, in pack order
  std::vector<Bytes> gifs;  // the GIFs among them
  bool loaded = false;
};

bool IsGif(const Bytes& bytes) {
  return bytes.size() >= 6 && (std::memcmp(bytes.data(), "GIF87a", 6) == 0 || std::memcmp(bytes.data(), "GIF89a", 6) == 0);
}

const Pictures& PackPictures() {
  static Pictures pictures;
  if (pictures.loaded) return pictures;
  pictures.loaded = true;
  const char* dir = std::getenv("DELVERS_PACK_DIR");
  SetProgramDir(dir != nullptr && dir[0] != 0 ? dir : DELVERS_BENCH_PACK_DIR);
  if (!PackOpen()) {
    std::fprintf(stderr, "no usable data pack in %s (set DELVERS_PACK_DIR)\n", ProgramDir());
    return pictures;
  }
  for (int entry = 0; entry < kPackPictures.count; ++entry) {
    std::unique_ptr<uint8_t[]> data;
    uint32_t size = 0;
    if (!PackRead(kPackPictures, entry, data, size)) break;
    Bytes bytes(data.get(), data.get() + size);
    if (IsGif(bytes)) pictures.gifs.push_back(bytes);
    pictures.all.push_back(std::move(bytes));
  }
  PackClose();
  return pictures;
}

// giflib reads from memory through this callback.
struct MemoryInput {
  const Bytes* bytes;
  size_t position;
};

int ReadFromMemory(GifFileType* gif, GifByteType* out, int count) {
  auto* in = static_cast<MemoryInput*>(gif->UserData);
  const size_t left = in->bytes->size() - in->position;
  const size_t n = static_cast<size_t>(count) < left ? static_cast<size_t>(count) : left;
  std::memcpy(out, in->bytes->data() + in->position, n);
  in->position += n;
  return static_cast<int>(n);
}

// The first image through giflib, drawn with its local table, else the global one, else the
// colours of the previous file, as our decoder does.
Surface* DecodeWithGiflib(const Bytes& bytes) {
  static Pixel palette[256];
  MemoryInput input{&bytes, 0};
  int error = 0;
  GifFileType* gif = DGifOpen(&input, ReadFromMemory, &error);
  if (gif == nullptr) return nullptr;
  Surface* surface = nullptr;
  if (DGifSlurp(gif) == GIF_OK && gif->ImageCount > 0) {
    const SavedImage& image = gif->SavedImages[0];
    const ColorMapObject* map = image.ImageDesc.ColorMap ? image.ImageDesc.ColorMap : gif->SColorMap;
    if (map != nullptr) {
      for (int i = 0; i < map->ColorCount && i < 256; ++i) {
        const GifColorType& c = map->Colors[i];
        palette[i] = ColourFrom888(c.Red, c.Green, c.Blue);
      }
    }
    const int width = image.ImageDesc.Width;
    const int height = image.ImageDesc.Height;
    surface = NewSurface(width, height);
    if (surface != nullptr) {
      const GifByteType* index = image.RasterBits;
      for (int y = 0; y < height; ++y) {
        Pixel* row = SurfaceRow(surface, y);
        for (int x = 0; x < width; ++x) row[x] = palette[*index++];
      }
    }
  }
  DGifCloseFile(gif, &error);
  return surface;
}

// Decodes each picture once per iteration; a picture that does not decode fails the benchmark.
template <Surface* (*Decode)(const Bytes&)>
void DecodeAll(benchmark::State& state, const std::vector<Bytes>& pictures) {
  if (pictures.empty()) {
    state.SkipWithError("no pictures in the data pack");
    return;
  }
  int64_t pixels = 0;
  for (auto _ : state) {
    for (const Bytes& picture : pictures) {
      Surface* surface = Decode(picture);
      if (surface == nullptr) {
        state.SkipWithError("a picture did not decode");
        return;
      }
      pixels += static_cast<int64_t>(surface->width) * surface->height;
      FreeSurface(surface);
    }
  }
  state.counters["pictures"] = static_cast<double>(pictures.size());
  state.counters["pixels/s"] = benchmark::Counter(static_cast<double>(pixels), benchmark::Counter::kIsRate);
}

Surface* DecodeWithOurs(const Bytes& bytes) { return DecodeImage(bytes.data(), bytes.size()); }

void BM_AllPicturesOurDecoders(benchmark::State& state) { DecodeAll<DecodeWithOurs>(state, PackPictures().all); }
void BM_GifsOurDecoder(benchmark::State& state) { DecodeAll<DecodeWithOurs>(state, PackPictures().gifs); }
void BM_GifsGiflib(benchmark::State& state) { DecodeAll<DecodeWithGiflib>(state, PackPictures().gifs); }

BENCHMARK(BM_AllPicturesOurDecoders)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GifsOurDecoder)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GifsGiflib)->Unit(benchmark::kMillisecond);

// Keeps the real and CPU time per iteration of each benchmark for the ratio printed after the
// table: the median when repetitions were asked for (--benchmark_repetitions), else the last
// run. On a busy machine the CPU times are the steadier comparison.
struct Timing {
  double real = 0;
  double cpu = 0;
};

class RatioReporter : public benchmark::ConsoleReporter {
 public:
  RatioReporter() : ConsoleReporter(isatty(fileno(stdout)) ? OO_Defaults : OO_Tabular) {}

  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      if (run.error_occurred) continue;
      const Timing timing = {run.GetAdjustedRealTime(), run.GetAdjustedCPUTime()};
      if (run.run_type == Run::RT_Iteration && medians_.count(run.run_name.function_name) == 0) {
        times_[run.run_name.function_name] = timing;
      } else if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median") {
        medians_.insert(run.run_name.function_name);
        times_[run.run_name.function_name] = timing;
      }
    }
    ConsoleReporter::ReportRuns(runs);
  }
  const std::map<std::string, Timing>& Times() const { return times_; }

 private:
  std::map<std::string, Timing> times_;
  std::set<std::string> medians_;
};

// The two decoders must agree on every GIF, or the comparison means nothing.
int GifsDecodedAlike(const std::vector<Bytes>& gifs) {
  int differing = 0;
  for (const Bytes& gif : gifs) {
    Surface* ours = DecodeWithOurs(gif);
    Surface* theirs = DecodeWithGiflib(gif);
    bool same = ours && theirs && ours->width == theirs->width && ours->height == theirs->height;
    for (int y = 0; same && y < ours->height; ++y) {
      same = std::memcmp(SurfaceRow(ours, y), SurfaceRow(theirs, y), sizeof(Pixel) * ours->width) == 0;
    }
    if (!same) ++differing;
    if (ours) FreeSurface(ours);
    if (theirs) FreeSurface(theirs);
  }
  return differing;
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  const Pictures& pictures = PackPictures();
  std::printf("Pack: %zu pictures, %zu of them GIFs; GIFs decoded differently by the two decoders: %d\n",
              pictures.all.size(), pictures.gifs.size(), GifsDecodedAlike(pictures.gifs));
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();

  const auto& times = reporter.Times();
  const auto ours = times.find("BM_GifsOurDecoder");
  const auto giflib = times.find("BM_GifsGiflib");
  if (ours != times.end() && giflib != times.end() && ours->second.real > 0 && ours->second.cpu > 0) {
    std::printf("GIFs, real time: our decoder %.3f ms, giflib %.3f ms; giflib / ours = %.2f\n", ours->second.real,
                giflib->second.real, giflib->second.real / ours->second.real);
    std::printf("GIFs, CPU time:  our decoder %.3f ms, giflib %.3f ms; giflib / ours = %.2f\n", ours->second.cpu,
                giflib->second.cpu, giflib->second.cpu / ours->second.cpu);
  }
  return 0;
}
