#pragma once
// A 2D texture whose pixels live on the CPU, where painting and tests can reach them;
// the render device uploads what changed (the whole picture the first time, then the
// changed rectangle) when the texture is next drawn.
//
// Pixel (0, 0) is the bottom-left texel and rows go up, matching uv (v = 0 at the
// bottom) and GL; Bitmap keeps the picture's top row first, and the conversions below
// flip between the two.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/render/GpuCache.h"
#include "engine/core/Bitmap.h"

namespace engine {

// RGB24 has no alpha: every pixel reads back with alpha 255.
enum class TextureFormat { RGBA32, RGB24 };
enum class FilterMode { Point, Bilinear };
enum class TextureWrapMode { Clamp, Repeat };

class Texture {
public:
    // Every pixel black, transparent for RGBA32.
    Texture(int width, int height, TextureFormat format = TextureFormat::RGBA32);
    // The picture upright: its top row at the top of the texture (v = 1).
    explicit Texture(const Bitmap& image, TextureFormat format = TextureFormat::RGBA32);
    // These width · height pixels, bottom row first, taken as they are: a large texture
    // is not first cleared only to be overwritten. Another count is refused with a log
    // line and leaves every pixel as in the first constructor.
    Texture(int width, int height, std::vector<Color32> pixels, TextureFormat format = TextureFormat::RGBA32);

    std::string name;
    FilterMode filterMode = FilterMode::Bilinear;
    TextureWrapMode wrapMode = TextureWrapMode::Clamp;

    int Width() const { return width; }
    int Height() const { return height; }
    TextureFormat Format() const { return format; }
    // New size, every pixel reset as in the constructor; readable again.
    void Reinitialize(int newWidth, int newHeight);

    // Readable textures keep their pixels on the CPU (the default). Pixel reads and
    // writes below on an unreadable one log a line and do nothing, except UpdateRect,
    // which then goes straight to the device.
    bool IsReadable() const { return readable; }

    Color32 GetPixel32(int x, int y) const;  // coordinates clamped to the texture
    Color GetPixel(int x, int y) const { return Color::FromRGBA8(GetPixel32(x, y)); }
    // Filtered by the texture's wrap mode, texel centres at ((x + ½) / width, (y + ½) / height).
    Color GetPixelBilinear(float u, float v) const;
    const std::vector<Color32>& GetPixels32() const { return pixels; }

    void SetPixel(int x, int y, const Color& color);  // outside the texture: ignored
    // width · height pixels, bottom row first; another count is refused with a log line.
    void SetPixels32(std::vector<Color32> values);
    // A w x h block from (x, y) upwards, rows bottom first, each row `stride` pixels
    // after the one before (w when 0), so a block can be cut out of a larger picture;
    // the part outside the texture is dropped. The painter sends its dirty rectangles
    // through this.
    void UpdateRect(int x, int y, int w, int h, const Color32* values, int stride = 0);

    // Uploads to the current device now; then drops the CPU pixels if asked.
    void Apply(bool makeNoLongerReadable = false);
    // Copies the source rectangle (pixels, origin bottom-left) of the active render
    // texture, or of the screen when none is active, to (destX, destY) here.
    void ReadPixels(const Rect& source, int destX, int destY);
    // Top row first; empty when not readable.
    Bitmap ToImage() const;

    // The textures alive in the process and their pixels (a CPU copy and a GPU one
    // each, at most): memory reports, and tests that a scene leaves none behind.
    struct Census {
        int textures = 0;
        std::int64_t pixels = 0;
    };
    static Census Live();

    // --- for the render device ----------------------------------------------
    // Texels changed since the last upload: [x0, x1) x [y0, y1).
    struct Dirty {
        int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        bool Empty() const { return x1 <= x0 || y1 <= y0; }
    };
    // The changed rectangle, which then counts as uploaded.
    Dirty TakeDirty() const;
    std::uint64_t Version() const { return version; }
    GpuCache& Gpu() const { return gpu; }

private:
    bool CheckReadable(const char* what) const;
    void MarkDirty(int x0, int y0, int x1, int y1);
    Color32 Stored(Color32 c) const;

    int width = 0, height = 0;
    TextureFormat format;
    bool readable = true;
    std::vector<Color32> pixels;
    mutable Dirty dirty;
    std::uint64_t version = 1;
    mutable GpuCache gpu;

    // Counts its texture in Live() for as long as the texture lives, copies included.
    class Counted {
    public:
        Counted();
        Counted(const Counted& other);
        Counted& operator=(const Counted& other);
        ~Counted();
        void SetPixels(std::int64_t count);

    private:
        std::int64_t pixels = 0;
    };
    Counted counted;
};

}  // namespace engine
