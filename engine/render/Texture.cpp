/*
 * Keeps a texture's pixels in memory, bottom row first, and passes them to the device. Writes to
 * the kept pixels grow a dirty rectangle and raise a version number, and TakeDirty hands that
 * rectangle over and resets it. Apply uploads, and can drop the kept pixels; from then on pixel
 * reads and writes are refused, except UpdateRect, which sends its block straight to the device.
 * RGB24 textures store alpha as 255 on each path that writes pixels. Live totals of textures and
 * pixels are counted on the side.
 */
#include "engine/render/Texture.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/math/Mathf.h"
#include "engine/render/Device.h"
#include "engine/render/RenderTexture.h"

namespace engine {
namespace {

static_assert(sizeof(Color32) == 4, "texture uploads read Color32 arrays as RGBA bytes");

// Modes other than Clamp repeat. The remainder of a negative number is not positive in C++, so it
// is shifted: -1 with size 4 gives -1, then 3.
int Wrap(int i, int size, TextureWrapMode mode) {
    if (mode == TextureWrapMode::Clamp) return std::clamp(i, 0, size - 1);
    const int m = i % size;
    return m < 0 ? m + size : m;
}

std::atomic<int> liveTextures{0};
std::atomic<std::int64_t> livePixels{0};

}  // namespace

Texture::Counted::Counted() { ++liveTextures; }
// The delegated constructor counts the new texture; SetPixels then adds its pixels to the total.
Texture::Counted::Counted(const Counted& other) : Counted() { SetPixels(other.pixels); }
// No texture is created by an assignment, so only the pixel total changes.
Texture::Counted& Texture::Counted::operator=(const Counted& other) {
    SetPixels(other.pixels);
    return *this;
}
Texture::Counted::~Counted() {
    SetPixels(0);
    --liveTextures;
}
// Only the difference goes into the total: going from 100 to 400 pixels adds 300, and the
// destructor's 0 takes out whatever is left.
void Texture::Counted::SetPixels(std::int64_t count) {
    livePixels += count - pixels;
    pixels = count;
}

// The two totals are loaded one after the other, so they may not match each other while another
// thread creates textures.
Texture::Census Texture::Live() { return {liveTextures.load(), livePixels.load()}; }

Texture::Texture(int width_, int height_, TextureFormat format_) : format(format_) {
    Reinitialize(width_, height_);
}

Texture::Texture(const Bitmap& image, TextureFormat format_)
    : Texture(std::max(image.width, 1), std::max(image.height, 1), format_) {
    // The delegated constructor has already made a blank texture of the raised size, so returning
    // here leaves a usable object.
    if (!image.IsValid()) {
        LogError("Texture: a " + std::to_string(image.width) + "x" + std::to_string(image.height) + " picture with " +
                 std::to_string(image.channels) + " channels holds " + std::to_string(image.pixels.size()) +
                 " bytes; left blank");
        return;
    }
    // Bitmaps start with the top row, textures with the bottom one: in a picture 4 high, texture
    // row 0 comes from image row 3.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            pixels[static_cast<size_t>(y) * width + x] = Stored(image.At(x, height - 1 - y));
}

Texture::Texture(int width_, int height_, std::vector<Color32> values, TextureFormat format_) : format(format_) {
    if (width_ < 1 || height_ < 1 || values.size() != static_cast<size_t>(width_) * static_cast<size_t>(height_)) {
        Reinitialize(width_, height_);
        SetPixels32(std::move(values));  // reports the count
        return;
    }
    // A fitting array is moved in as it is, which saves filling a blank one first.
    width = width_;
    height = height_;
    counted.SetPixels(static_cast<std::int64_t>(width) * height);
    pixels = std::move(values);
    if (format == TextureFormat::RGB24)
        for (Color32& c : pixels) c.a = 255;
    MarkDirty(0, 0, width, height);
}

void Texture::Reinitialize(int newWidth, int newHeight) {
    if (newWidth < 1 || newHeight < 1) {
        LogError("Texture '" + name + "': size " + std::to_string(newWidth) + "x" + std::to_string(newHeight) +
                 " raised to at least 1x1");
    }
    width = std::max(newWidth, 1);
    height = std::max(newHeight, 1);
    counted.SetPixels(static_cast<std::int64_t>(width) * height);
    // A texture whose pixels were dropped by Apply can be written again after this.
    readable = true;
    // Through Stored the blank colour is opaque black for RGB24 and fully transparent for other
    // formats.
    pixels.assign(static_cast<size_t>(width) * height, Stored(Color32{0, 0, 0, 0}));
    MarkDirty(0, 0, width, height);
}

Color32 Texture::Stored(Color32 c) const {
    if (format == TextureFormat::RGB24) c.a = 255;
    return c;
}

bool Texture::CheckReadable(const char* what) const {
    if (readable) return true;
    LogError(std::string("Texture '") + name + "' keeps no pixels: " + what + " ignored");
    return false;
}

// x1 and y1 are exclusive. The result is one box around both areas: (0, 0, 2, 2) and (5, 5, 6, 6)
// become (0, 0, 6, 6), including texels that did not change.
void Texture::MarkDirty(int x0, int y0, int x1, int y1) {
    if (dirty.Empty()) {
        dirty = {x0, y0, x1, y1};
    } else {
        dirty = {std::min(dirty.x0, x0), std::min(dirty.y0, y0), std::max(dirty.x1, x1), std::max(dirty.y1, y1)};
    }
    ++version;
}

// Changes the object although it is const: a second call returns an empty rectangle unless
// something was written in between.
Texture::Dirty Texture::TakeDirty() const {
    const Dirty taken = dirty;
    dirty = {};
    return taken;
}

Color32 Texture::GetPixel32(int x, int y) const {
    if (!CheckReadable("GetPixel")) return {};
    x = std::clamp(x, 0, width - 1);
    y = std::clamp(y, 0, height - 1);
    return pixels[static_cast<size_t>(y) * width + x];
}

Color Texture::GetPixelBilinear(float u, float v) const {
    if (!CheckReadable("GetPixelBilinear")) return {};
    // Texel centres lie at half steps. With width 4, u = 0.5 gives fx = 1.5, an even mix of texels
    // 1 and 2; u = 0 gives -0.5, so texel -1 goes through Wrap.
    const float fx = u * static_cast<float>(width) - 0.5f, fy = v * static_cast<float>(height) - 0.5f;
    const int x0 = Mathf::FloorToInt(fx), y0 = Mathf::FloorToInt(fy);
    const float tx = fx - static_cast<float>(x0), ty = fy - static_cast<float>(y0);
    const auto at = [&](int x, int y) {
        return Color::FromRGBA8(
            pixels[static_cast<size_t>(Wrap(y, height, wrapMode)) * width + Wrap(x, width, wrapMode)]);
    };
    const Color bottom = Color::LerpUnclamped(at(x0, y0), at(x0 + 1, y0), tx);
    const Color top = Color::LerpUnclamped(at(x0, y0 + 1), at(x0 + 1, y0 + 1), tx);
    return Color::LerpUnclamped(bottom, top, ty);
}

void Texture::SetPixel(int x, int y, const Color& color) {
    // Writes outside the texture are dropped, whereas GetPixel32 clamps to the edge.
    if (!CheckReadable("SetPixel") || x < 0 || y < 0 || x >= width || y >= height) return;
    pixels[static_cast<size_t>(y) * width + x] = Stored(color.ToRGBA8());
    MarkDirty(x, y, x + 1, y + 1);
}

void Texture::SetPixels32(std::vector<Color32> values) {
    if (!CheckReadable("SetPixels32")) return;
    if (values.size() != pixels.size()) {
        LogError("Texture '" + name + "': " + std::to_string(values.size()) + " pixels for a " +
                 std::to_string(width) + "x" + std::to_string(height) + " texture; ignored");
        return;
    }
    pixels = std::move(values);
    if (format == TextureFormat::RGB24)
        for (Color32& c : pixels) c.a = 255;
    MarkDirty(0, 0, width, height);
}

void Texture::UpdateRect(int x, int y, int w, int h, const Color32* values, int stride) {
    // Clips the block to the texture. With x = -2 and w = 5, columns 0 to 2 are written and
    // copyRows skips the first two values of each source row.
    const int x0 = std::max(x, 0), y0 = std::max(y, 0);
    const int x1 = std::min(x + w, width), y1 = std::min(y + h, height);
    if (x1 <= x0 || y1 <= y0 || !values) return;
    // The stride counts values, not bytes; 0 or less means that the rows follow each other
    // directly.
    const size_t pitch = static_cast<size_t>(stride > 0 ? stride : w);
    const size_t count = static_cast<size_t>(x1 - x0);
    // Whole rows at a time: a stroke over the cover changes hundreds of thousands of texels.
    const auto copyRows = [&](Color32* to, size_t toPitch) {
        for (int row = y0; row < y1; ++row) {
            Color32* out = to + static_cast<size_t>(row - y0) * toPitch;
            std::copy_n(values + static_cast<size_t>(row - y) * pitch + static_cast<size_t>(x0 - x), count, out);
            if (format == TextureFormat::RGB24)
                for (size_t col = 0; col < count; ++col) out[col].a = 255;
        }
    };
    if (!readable) {
        // Nothing to keep a copy in: hand the rows (inside the texture) to the device now.
        std::vector<Color32> block(count * static_cast<size_t>(y1 - y0));
        copyRows(block.data(), count);
        Device::Current().UploadRect(*this, x0, y0, x1 - x0, y1 - y0, block.data());
        return;
    }
    copyRows(&pixels[static_cast<size_t>(y0) * width + x0], static_cast<size_t>(width));
    MarkDirty(x0, y0, x1, y1);
}

void Texture::Apply(bool makeNoLongerReadable) {
    if (!readable) return;
    // The upload has to come before the pixels are freed below.
    Device::Current().Upload(*this);
    if (makeNoLongerReadable) {
        readable = false;
        pixels.clear();
        pixels.shrink_to_fit();
    }
}

// Copies from the active target, or from the screen when there is none. Parts of the rectangle
// outside either picture are skipped, and those texels keep their old values.
void Texture::ReadPixels(const Rect& source, int destX, int destY) {
    if (!CheckReadable("ReadPixels")) return;
    const std::shared_ptr<RenderTexture> active = RenderTexture::Active();
    const Bitmap picture = Device::Current().ReadPixels(active.get());
    const int sx = Mathf::RoundToInt(source.x), sy = Mathf::RoundToInt(source.y);
    const int sw = Mathf::RoundToInt(source.width), sh = Mathf::RoundToInt(source.height);
    for (int row = 0; row < sh; ++row) {
        const int from = sy + row, to = destY + row;  // both counted from the bottom
        if (from < 0 || from >= picture.height || to < 0 || to >= height) continue;
        for (int col = 0; col < sw; ++col) {
            const int fx = sx + col, tx = destX + col;
            if (fx < 0 || fx >= picture.width || tx < 0 || tx >= width) continue;
            pixels[static_cast<size_t>(to) * width + tx] = Stored(picture.At(fx, picture.height - 1 - from));
        }
    }
    // The whole texture is marked, however small the copied area.
    MarkDirty(0, 0, width, height);
}

Bitmap Texture::ToImage() const {
    // Unlike the other reads, this returns an empty bitmap without a log line.
    if (!readable) return {};
    Bitmap image(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const Color32 c = pixels[static_cast<size_t>(height - 1 - y) * width + x];
            std::uint8_t* p = &image.pixels[(static_cast<size_t>(y) * width + x) * 4];
            p[0] = c.r;
            p[1] = c.g;
            p[2] = c.b;
            p[3] = c.a;
        }
    }
    return image;
}

}  // namespace engine
