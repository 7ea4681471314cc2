// JPEG pictures through libjpeg, read from the pack entry in memory. libjpeg's standard error
// exit would end the process; ours jumps back so a damaged picture is only a failed decode.

#include <csetjmp>
#include <cstdio>

#include <jpeglib.h>
#include <jerror.h>

#include "data/image.h"

namespace {

constexpr JDIMENSION kMaxJpegSide = 4096;  // larger pictures are refused before decoding

struct JpegErrorTrap {
  jpeg_error_mgr manager;
  std::jmp_buf jump;
};

void JpegErrorExit(j_common_ptr info) {
  std::longjmp(reinterpret_cast<JpegErrorTrap*>(info->err)->jump, 1);
}

void JpegQuiet(j_common_ptr) {}

// The whole entry is one buffer, handed over at the first request. A second request means
// the data ended before the picture did.
struct MemorySource {
  jpeg_source_mgr manager;
  const uint8_t* bytes;
  size_t length;
  bool handedOver;
};

void SourceStart(j_decompress_ptr) {}

boolean SourceFill(j_decompress_ptr info) {
  MemorySource* source = reinterpret_cast<MemorySource*>(info->src);
  if (source->handedOver || source->length == 0) ERREXIT(info, JERR_INPUT_EOF);
  source->handedOver = true;
  source->manager.next_input_byte = source->bytes;
  source->manager.bytes_in_buffer = source->length;
  return TRUE;
}

void SourceSkip(j_decompress_ptr info, long count) {
  if (count <= 0) return;
  jpeg_source_mgr* source = info->src;
  while (static_cast<size_t>(count) > source->bytes_in_buffer) {
    count -= static_cast<long>(source->bytes_in_buffer);
    source->bytes_in_buffer = 0;
    source->fill_input_buffer(info);  // fails once the entry is used up
  }
  source->next_input_byte += count;
  source->bytes_in_buffer -= static_cast<size_t>(count);
}

void SourceEnd(j_decompress_ptr) {}

// Everything a jump back from libjpeg must find intact. It lives outside any stack frame (the
// values of locals changed after setjmp are not reliable after the jump); like the GIF tables
// it is one instance, so decodes never overlap.
struct JpegDecode {
  jpeg_decompress_struct info;
  JpegErrorTrap error;
  MemorySource source;
  Surface* surface;
};
JpegDecode Current;

void Decode(JpegDecode& decode) {
  jpeg_decompress_struct& info = decode.info;
  jpeg_read_header(&info, TRUE);
  if (info.image_width > kMaxJpegSide || info.image_height > kMaxJpegSide) return;
  info.out_color_space = JCS_RGB;
  jpeg_start_decompress(&info);
  if (info.output_components != 3) return;

  const int width = static_cast<int>(info.output_width);
  const int height = static_cast<int>(info.output_height);
  JSAMPARRAY row = info.mem->alloc_sarray(reinterpret_cast<j_common_ptr>(&info), JPOOL_IMAGE,
                                          info.output_width * 3, 1);
  decode.surface = NewSurface(width, height);
  if (!decode.surface) return;
  while (info.output_scanline < info.output_height) {
    const int y = static_cast<int>(info.output_scanline);
    if (jpeg_read_scanlines(&info, row, 1) != 1) {
      ERREXIT(&info, JERR_INPUT_EOF);  // cannot happen with a source that never suspends
    }
    Pixel* out = SurfaceRow(decode.surface, y);
    const JSAMPLE* rgb = row[0];
    for (int x = 0; x < width; ++x, rgb += 3) out[x] = ColourFrom888(rgb[0], rgb[1], rgb[2]);
  }
  jpeg_finish_decompress(&info);
}

}  // namespace

Surface* DecodeJpeg(const uint8_t* bytes, size_t length) {
  if (!bytes || length == 0) return nullptr;
  JpegDecode& decode = Current;
  decode = JpegDecode{};
  decode.info.err = jpeg_std_error(&decode.error.manager);
  decode.error.manager.error_exit = JpegErrorExit;
  decode.error.manager.output_message = JpegQuiet;

  if (setjmp(decode.error.jump) != 0) {
    if (decode.surface) FreeSurface(decode.surface);
    jpeg_destroy_decompress(&decode.info);
    return nullptr;
  }
  jpeg_create_decompress(&decode.info);
  decode.source.manager.init_source = SourceStart;
  decode.source.manager.fill_input_buffer = SourceFill;
  decode.source.manager.skip_input_data = SourceSkip;
  decode.source.manager.resync_to_restart = jpeg_resync_to_restart;
  decode.source.manager.term_source = SourceEnd;
  decode.source.bytes = bytes;
  decode.source.length = length;
  decode.info.src = &decode.source.manager;

  Decode(decode);
  jpeg_destroy_decompress(&decode.info);
  return decode.surface;
}
