/*
 * Nests a row inside a clipping viewport inside a card, and puts the scroll rect on the card so
 * that a drag starting on its margins moves the row too. The card is left active, so a caller that
 * wants it hidden at first must switch it off.
 */
#include "content/prefabs/ThumbnailStrip.h"

#include "content/prefabs/UiParts.h"
#include "content/prefabs/UiSprites.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollRect.h"

namespace bindery::content {

using namespace engine;

ThumbnailStrip BuildThumbnailStrip(Scene& scene, std::string name, Ref<Transform> parent,
                                   const ThumbnailStripStyle& style) {
    RectTransform& card = Ui(scene, std::move(name), parent);
    card.SetAnchors({0, 0}, {1, 0});
    card.SetPivot({0.5f, 0.0f});
    card.SetSizeDelta({-60.0f, style.height});
    card.SetAnchoredPosition({0.0f, 36.0f});
    Picture(card, UiSprites::RoundedRect(56), style.color, Image::Type::Sliced);  // drags scroll the row
    RectTransform& viewport = Stretched(scene, "Viewport", Ref<Transform>(&card), style.inset);
    viewport.gameObject().AddComponent<RectMask>();
    RectTransform& content = Ui(scene, "Content", Ref<Transform>(&viewport));
    // Pinned to the viewport's left edge and stretched to its height. The width starts at zero and
    // the layout group fits it to the thumbnails; with the pivot on the left, the row grows
    // rightwards.
    content.SetAnchors({0, 0}, {0, 1});
    content.SetPivot({0.0f, 0.5f});
    content.SetSizeDelta({0.0f, 0.0f});
    LayoutGroup& row = content.gameObject().AddComponent<LayoutGroup>();
    row.axis = LayoutGroup::Axis::Horizontal;
    row.spacing = style.spacing;
    row.padding.left = row.padding.right = style.padding;
    row.fitContent = true;
    ScrollRect& scroll = card.gameObject().AddComponent<ScrollRect>();
    scroll.content = &content;
    scroll.viewport = &viewport;
    scroll.horizontal = true;
    scroll.vertical = false;
    return {&card, &content};
}

}  // namespace bindery::content
