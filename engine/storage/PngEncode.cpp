/*
 * Compresses a bitmap into a PNG held in a string, through libpng. EncodePng checks the picture,
 * ties a Sink to libpng as both error store and output, and lays out row pointers; WriteRows then
 * drives the encoding, during which libpng hands finished bytes to WriteBytes. A libpng error
 * there jumps back into WriteRows, which returns false, and EncodePng logs the stored message and
 * drops the partial output.
 */
#include <csetjmp>
#include <new>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/storage/Png.h"
#include "engine/storage/PngErrors.h"

namespace engine {
namespace {

// Holds what the callbacks need: OnError gets a pointer to `error`, WriteBytes one to the whole
// struct. It has to outlive the Writer that refers to it.
struct Sink {
    png::ErrorText error;
    std::string* out = nullptr;
};

void WriteBytes(png_structp png, png_bytep data, png_size_t count) {
    auto* sink = static_cast<Sink*>(png_get_io_ptr(png));
    // An exception must not unwind through libpng's C frames.
    try {
        sink->out->append(reinterpret_cast<const char*>(data), count);
    } catch (const std::bad_alloc&) {
        png_error(png, "out of memory");
    }
}

// Nothing to flush for a string, but a null pointer here would make libpng use its default flush,
// which takes the io pointer for a FILE*.
void Flush(png_structp) {}

// The one function that calls setjmp: nothing with a destructor may live in it.
bool WriteRows(png_structp png, png_infop info, png_uint_32 width, png_uint_32 height, int colorType,
               png_bytepp rows) {
    // Returns 0 when first called and 1 when OnError jumps back, so it must come before any libpng
    // call here that can fail.
    if (setjmp(png_jmpbuf(png))) return false;
    // The "up" filter with light compression encodes a 1024² cover about four times
    // faster than libpng's defaults (all filters, level 6), and no larger.
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_UP);
    png_set_compression_level(png, 3);
    png_set_IHDR(png, info, width, height, 8, colorType, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    png_write_image(png, rows);
    png_write_end(png, nullptr);
    return true;
}

// Owns the two libpng structs. It lives in EncodePng's frame, outside the reach of the longjmp, so
// its destructor still runs after a failed write. `info` stays null if either creation fails, so
// callers test only that.
class Writer {
public:
    explicit Writer(Sink& sink) {
        png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &sink.error, png::OnError, png::OnWarning);
        if (png) info = png_create_info_struct(png);
    }
    ~Writer() {
        if (png) png_destroy_write_struct(&png, info ? &info : nullptr);
    }
    Writer(const Writer&) = delete;
    Writer& operator=(const Writer&) = delete;

    png_structp png = nullptr;
    png_infop info = nullptr;
};

}  // namespace

std::optional<std::string> EncodePng(const Bitmap& image) {
    if (!image.IsValid() || image.width > kMaxPngSide || image.height > kMaxPngSide) {
        LogWarning("Cannot encode a " + std::to_string(image.width) + "x" + std::to_string(image.height) + " picture with " +
                   std::to_string(image.channels) + " channels and " + std::to_string(image.pixels.size()) +
                   " bytes as PNG");
        return std::nullopt;
    }
    std::string bytes;
    Sink sink;
    sink.out = &bytes;
    Writer writer(sink);
    if (!writer.info) {
        LogWarning("Cannot encode PNG: libpng could not start");
        return std::nullopt;
    }
    png_set_write_fn(writer.png, &sink, WriteBytes, Flush);

    // libpng only reads through these pointers.
    auto* pixels = const_cast<png_byte*>(image.pixels.data());
    // The table is built here and not in WriteRows, where a longjmp would skip the vector's
    // destructor.
    std::vector<png_bytep> rows(static_cast<std::size_t>(image.height));
    for (std::size_t y = 0; y < rows.size(); ++y) rows[y] = pixels + y * image.RowBytes();
    int colorType = image.channels == 4 ? PNG_COLOR_TYPE_RGBA : PNG_COLOR_TYPE_RGB;
    if (!WriteRows(writer.png, writer.info, static_cast<png_uint_32>(image.width),
                   static_cast<png_uint_32>(image.height), colorType, rows.data())) {
        LogWarning(std::string("Cannot encode PNG: ") + sink.error.message);
        return std::nullopt;
    }
    return bytes;
}

}  // namespace engine
