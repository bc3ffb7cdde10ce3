#pragma once
// What the plain label (Text) and the rich label (TextMesh) share: the text, its font
// and size, alignment, wrapping, optional auto-size, and a layout that is redone only
// when one of those or the rect changes.
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/Font.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RichText.h"
#include "engine/ui/TextLayout.h"

namespace engine {

struct SpriteSet;

class TextGraphic : public Graphic {
public:
    std::string text;
    std::shared_ptr<Font> font;  // none: Font::Default()
    float fontSize = 36.0f;      // reference units: the em of the font
    HorizontalAlignment horizontalAlignment = HorizontalAlignment::Left;
    VerticalAlignment verticalAlignment = VerticalAlignment::Top;
    bool wrap = true;
    float lineSpacing = 1.0f;
    // The largest whole size in [fontSizeMin, fontSizeMax] at which the text fits the
    // rect without splitting a word.
    bool autoSize = false;
    float fontSizeMin = 10.0f;
    float fontSizeMax = 72.0f;

    Font* ResolvedFont() const;
    // The text as laid out now; empty without a font.
    const TextLayout& GetLayout() const;
    const std::vector<TextElement>& Elements() const;

    void PrepareForDraw() override;
    void PopulateMesh(UIMesh& mesh) const override;

protected:
    virtual bool Markup() const = 0;
    virtual const SpriteSet* Sprites() const { return nullptr; }

private:
    // Glyph pictures are drawn at the label's size in screen pixels, for crisp text.
    int PixelSize(float size) const;

    struct Key {
        std::string text;
        Font* font = nullptr;
        const SpriteSet* sprites = nullptr;
        size_t spriteCount = 0;
        bool markup = false;
        float fontSize = 0, fontSizeMin = 0, fontSizeMax = 0, lineSpacing = 0;
        bool autoSize = false, wrap = false;
        HorizontalAlignment horizontal{};
        VerticalAlignment vertical{};
        Rect rect;
        bool operator==(const Key&) const = default;
    };
    Key CurrentKey() const;

    mutable bool cached = false;
    mutable Key cacheKey;
    mutable std::vector<TextElement> elements;
    mutable TextLayout layout;
    mutable bool warnedMissingSprite = false;
};

}  // namespace engine
