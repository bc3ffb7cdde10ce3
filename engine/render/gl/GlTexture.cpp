#include "engine/render/gl/GlTexture.h"

namespace engine::gl {

void GlTexture::Allocate(const Texture& texture) {
    if (!name) name = MakeTexture();
    width = texture.Width();
    height = texture.Height();
    samplingSet = false;
    glBindTexture(GL_TEXTURE_2D, name.Get());
    const bool hasPixels = texture.IsReadable() && !texture.GetPixels32().empty();
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 hasPixels ? texture.GetPixels32().data() : nullptr);
}

void GlTexture::Sync(const Texture& texture) {
    if (!name || width != texture.Width() || height != texture.Height()) {
        texture.TakeDirty();
        Allocate(texture);
        return;
    }
    const Texture::Dirty d = texture.TakeDirty();
    glBindTexture(GL_TEXTURE_2D, name.Get());
    if (d.Empty() || !texture.IsReadable()) return;
    const Color32* first = texture.GetPixels32().data() + static_cast<size_t>(d.y0) * static_cast<size_t>(width) + d.x0;
    glPixelStorei(GL_UNPACK_ROW_LENGTH, width);
    glTexSubImage2D(GL_TEXTURE_2D, 0, d.x0, d.y0, d.x1 - d.x0, d.y1 - d.y0, GL_RGBA, GL_UNSIGNED_BYTE, first);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
}

void GlTexture::Write(const Texture& texture, int x, int y, int w, int h, const Color32* pixels) {
    if (!name || width != texture.Width() || height != texture.Height()) Allocate(texture);
    glBindTexture(GL_TEXTURE_2D, name.Get());
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, w, h, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
}

void GlTexture::Bind(const Texture& texture) {
    glBindTexture(GL_TEXTURE_2D, name.Get());
    if (samplingSet && filter == texture.filterMode && wrap == texture.wrapMode) return;
    filter = texture.filterMode;
    wrap = texture.wrapMode;
    samplingSet = true;
    const GLint f = filter == FilterMode::Point ? GL_NEAREST : GL_LINEAR;
    const GLint w = wrap == TextureWrapMode::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, f);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, f);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, w);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, w);
}

void GlTexture::Release() {
    name.Reset();
    width = height = 0;
}

}  // namespace engine::gl
