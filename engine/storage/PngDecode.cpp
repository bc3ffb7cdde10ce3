#include <csetjmp>
#include <cstring>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/storage/Png.h"
#include "engine/storage/PngErrors.h"

namespace engine {
namespace {

// Deflate cannot expand data more than 1032-fold, so a file of n bytes cannot hold
// more than 1032·n bytes of rows; a header claiming more is a lie we need not allocate for.
constexpr std::uint64_t kMaxDeflateRatio = 1032;

struct Source {
    png::ErrorText error;
    const std::uint8_t* data = nullptr;
    std::size_t size = 0;
    std::size_t offset = 0;
};

void ReadBytes(png_structp png, png_bytep out, png_size_t count) {
    auto* source = static_cast<Source*>(png_get_io_ptr(png));
    if (count > source->size - source->offset) png_error(png, "the file ends early");
    std::memcpy(out, source->data + source->offset, count);
    source->offset += count;
}

struct Header {
    png_uint_32 width = 0, height = 0;
    std::uint64_t encodedRowBytes = 0;  // one row as stored, before our conversions
};

// The two functions that call setjmp. Nothing with a destructor may live in their
// frames (or in the callbacks above): a longjmp back here would skip it.

// Reads everything up to the pixels and sets the conversions to RGBA8.
bool ReadHeaderAsRgba8(png_structp png, png_infop info, Header* header) {
    if (setjmp(png_jmpbuf(png))) return false;
    png_read_info(png, info);
    header->width = png_get_image_width(png, info);
    header->height = png_get_image_height(png, info);
    header->encodedRowBytes = png_get_rowbytes(png, info);
    png_byte colorType = png_get_color_type(png, info);
    png_set_expand(png);  // palette to RGB, small grey to 8 bits, transparency key to alpha
    png_set_scale_16(png);
    png_set_gray_to_rgb(png);
    if (!(colorType & PNG_COLOR_MASK_ALPHA) && !png_get_valid(png, info, PNG_INFO_tRNS))
        png_set_add_alpha(png, 0xff, PNG_FILLER_AFTER);
    png_set_interlace_handling(png);
    png_read_update_info(png, info);
    return true;
}

bool ReadRows(png_structp png, png_bytepp rows) {
    if (setjmp(png_jmpbuf(png))) return false;
    png_read_image(png, rows);
    png_read_end(png, nullptr);
    return true;
}

class Reader {
public:
    explicit Reader(Source& source) {
        png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &source.error, png::OnError, png::OnWarning);
        if (png) info = png_create_info_struct(png);
    }
    ~Reader() {
        if (png) png_destroy_read_struct(&png, info ? &info : nullptr, nullptr);
    }
    Reader(const Reader&) = delete;
    Reader& operator=(const Reader&) = delete;

    png_structp png = nullptr;
    png_infop info = nullptr;
};

std::optional<Bitmap> Refuse(std::string_view name, const std::string& why) {
    LogWarning(std::string(name) + ": not a usable PNG picture (" + why + ")");
    return std::nullopt;
}

}  // namespace

std::optional<Bitmap> DecodePng(std::string_view bytes, std::string_view name) {
    constexpr std::size_t kSignature = 8;
    if (bytes.size() < kSignature || png_sig_cmp(reinterpret_cast<png_const_bytep>(bytes.data()), 0, kSignature) != 0)
        return Refuse(name, "no PNG signature");

    Source source;
    source.data = reinterpret_cast<const std::uint8_t*>(bytes.data());
    source.size = bytes.size();
    Reader reader(source);
    if (!reader.info) return Refuse(name, "libpng could not start");
    png_set_read_fn(reader.png, &source, ReadBytes);
    // Strict: "extra compressed data" and other benign oddities refuse the picture
    // instead of being inflated and thrown away.
    png_set_benign_errors(reader.png, 0);
    // Compressed ancillary chunks that we never use are skipped unread.
    static const png_byte kSkipped[] = "iCCP\0zTXt\0iTXt";
    png_set_keep_unknown_chunks(reader.png, PNG_HANDLE_CHUNK_NEVER, kSkipped, 3);

    Header header;
    if (!ReadHeaderAsRgba8(reader.png, reader.info, &header)) return Refuse(name, source.error.message);
    if (header.width > kMaxPngSide || header.height > kMaxPngSide)
        return Refuse(name, std::to_string(header.width) + "x" + std::to_string(header.height) + " is larger than " +
                                std::to_string(kMaxPngSide) + "x" + std::to_string(kMaxPngSide));
    if (header.height * (header.encodedRowBytes + 1) > kMaxDeflateRatio * bytes.size())
        return Refuse(name, std::to_string(header.width) + "x" + std::to_string(header.height) + " cannot fit in " +
                                std::to_string(bytes.size()) + " bytes");
    if (png_get_rowbytes(reader.png, reader.info) != std::size_t{header.width} * 4)
        return Refuse(name, "unsupported pixel layout");

    Bitmap image;
    image.width = static_cast<int>(header.width);
    image.height = static_cast<int>(header.height);
    image.channels = 4;
    image.pixels.resize(image.RowBytes() * header.height);
    std::vector<png_bytep> rows(header.height);
    for (png_uint_32 y = 0; y < header.height; ++y) rows[y] = image.pixels.data() + y * image.RowBytes();
    if (!ReadRows(reader.png, rows.data())) return Refuse(name, source.error.message);
    return image;
}


}  // namespace engine
