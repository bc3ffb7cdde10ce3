/*
 * Uploads a Texture's pixels into a ring of GL textures and binds the current one for drawing.
 * Sync adds the texture's dirty rectangle to what each copy has missed, steps to the next copy at
 * most once a frame and uploads that copy's missed area; Write bypasses the ring. Bind uses the
 * copy those two left current, so one of them must have run first.
 */
#include "engine/render/gl/GlTexture.h"

#include <algorithm>

namespace engine::gl {
namespace {

// The bounding box of both: (0,0)-(2,2) and (6,6)-(8,8) give (0,0)-(8,8). The extra texels cost
// upload time but stay correct, as they come from the full image. An empty side is left out so its
// corners cannot stretch the box.
Texture::Dirty Union(const Texture::Dirty& a, const Texture::Dirty& b) {
    if (a.Empty()) return b;
    if (b.Empty()) return a;
    return {std::min(a.x0, b.x0), std::min(a.y0, b.y0), std::max(a.x1, b.x1), std::max(a.y1, b.y1)};
}

}  // namespace

// Uses the members width and height, so callers set them first. With no pixels to read, the
// storage is made with undefined contents. Clearing samplingSet makes the next Bind set the filter
// and wrap of a new GL name.
void GlTexture::Allocate(Copy& copy, const Texture& texture) {
    if (!copy.name) copy.name = MakeTexture();
    copy.missed = {};
    copy.samplingSet = false;
    glBindTexture(GL_TEXTURE_2D, copy.name.Get());
    const bool hasPixels = texture.IsReadable() && !texture.GetPixels32().empty();
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 hasPixels ? texture.GetPixels32().data() : nullptr);
}

void GlTexture::WriteRect(const Copy& copy, const Texture& texture, const Texture::Dirty& d) {
    glBindTexture(GL_TEXTURE_2D, copy.name.Get());
    if (d.Empty()) return;
    // In an image 8 wide, a rectangle at x0 = 2, y0 = 3 starts at texel 3 * 8 + 2 = 26. The row
    // length lets GL step over the rest of each row; it goes back to 0 because Write passes
    // tightly packed blocks.
    const Color32* first = texture.GetPixels32().data() + static_cast<size_t>(d.y0) * static_cast<size_t>(width) + d.x0;
    glPixelStorei(GL_UNPACK_ROW_LENGTH, width);
    glTexSubImage2D(GL_TEXTURE_2D, 0, d.x0, d.y0, d.x1 - d.x0, d.y1 - d.y0, GL_RGBA, GL_UNSIGNED_BYTE, first);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
}

void GlTexture::Sync(const Texture& texture, std::uint64_t frame) {
    if (!copies[current].name || width != texture.Width() || height != texture.Height()) {
        // Allocate uploads the whole image, so the pending rectangle is taken and dropped;
        // otherwise the next Sync would send it again.
        texture.TakeDirty();
        width = texture.Width();
        height = texture.Height();
        for (size_t i = 0; i < kCopies; ++i)
            if (i != current) copies[i].name.Reset();
        Allocate(copies[current], texture);
        writtenFrame = frame;
        return;
    }
    const Texture::Dirty d = texture.TakeDirty();
    if (d.Empty() || !texture.IsReadable()) {
        glBindTexture(GL_TEXTURE_2D, copies[current].name.Get());
        return;
    }
    // Every copy must catch up on these texels: the one written below at once, the
    // spares when their turn comes.
    for (size_t i = 0; i < kCopies; ++i) copies[i].missed = Union(copies[i].missed, d);
    // A second change in the same frame stays on the copy already chosen for it.
    if (frame != writtenFrame) {
        // The copy drawn so far may be read by a frame in flight: write the next one.
        current = (current + 1) % kCopies;
        writtenFrame = frame;
        if (!copies[current].name) {
            Allocate(copies[current], texture);  // fresh storage, so nothing waits
            return;
        }
    }
    // No frame in flight has read this copy since it was last written.
    Copy& copy = copies[current];
    WriteRect(copy, texture, copy.missed);
    copy.missed = {};
}

void GlTexture::Write(const Texture& texture, int x, int y, int w, int h, const Color32* pixels) {
    if (!copies[current].name || width != texture.Width() || height != texture.Height()) {
        width = texture.Width();
        height = texture.Height();
        Allocate(copies[current], texture);
    }
    for (size_t i = 0; i < kCopies; ++i)
        if (i != current) copies[i].name.Reset();
    glBindTexture(GL_TEXTURE_2D, copies[current].name.Get());
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, w, h, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
}

void GlTexture::Bind(const Texture& texture, std::uint64_t frame) {
    // Adding on the right avoids an unsigned subtraction that could wrap. A spare freed here is
    // allocated again, with a full upload, when Sync next reaches it.
    if (frame > writtenFrame + kIdleFrames)
        for (size_t i = 0; i < kCopies; ++i)
            if (i != current && copies[i].name) copies[i].name.Reset();
    Copy& copy = copies[current];
    glBindTexture(GL_TEXTURE_2D, copy.name.Get());
    // GL keeps filter and wrap per texture name, so each copy remembers its own and the calls are
    // skipped while they match.
    if (copy.samplingSet && copy.filter == texture.filterMode && copy.wrap == texture.wrapMode) return;
    copy.filter = texture.filterMode;
    copy.wrap = texture.wrapMode;
    copy.samplingSet = true;
    const GLint f = copy.filter == FilterMode::Point ? GL_NEAREST : GL_LINEAR;
    const GLint w = copy.wrap == TextureWrapMode::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, f);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, f);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, w);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, w);
}

// Without names or a size, the next Sync starts over with a full upload.
void GlTexture::Release() {
    for (Copy& copy : copies) copy.name.Reset();
    width = height = 0;
}

}  // namespace engine::gl
