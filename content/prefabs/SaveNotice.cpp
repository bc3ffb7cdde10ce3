/*
 * Builds a canvas holding one text card and hands the card and its label to a SaveNotice
 * component. The root stays inactive until those references are set, then goes active with the
 * card still hidden, and is kept across scene loads.
 */
#include "content/prefabs/SaveNotice.h"

#include "content/prefabs/Props.h"
#include "content/prefabs/UiKit.h"
#include "content/prefabs/UiParts.h"
#include "content/prefabs/UiSprites.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"

namespace bindery::content {

using namespace engine;

SaveNotice& BuildSaveNotice(Scene& scene) {
    GameObject& root = scene.CreateGameObject<RectTransform>("Save Notice");
    root.SetActive(false);
    root.AddComponent<Canvas>().sortOrder = kSaveNoticeSortOrder;

    // A soft apricot card across the top, below the status area of a phone.
    RectTransform& panel = Ui(scene, "Save Notice Panel", root.transform());
    // The card stretches with the canvas width: a size delta of -48 leaves 24 units at each side,
    // and the pivot on the top edge puts that edge 24 below the top.
    panel.SetAnchors({0, 1}, {1, 1});
    panel.SetPivot({0.5f, 1});
    panel.SetAnchoredPosition({0, -24});
    panel.SetSizeDelta({-48, 150});
    // Neither card nor text is a raycast target, so taps reach what lies beneath.
    Picture(panel, UiSprites::RoundedRect(36), Hex("#FFE3C9"), Image::Type::Sliced).raycastTarget = false;
    RectTransform& textRect = Stretched(scene, "Save Notice Text", panel, 22);
    Text& label = textRect.gameObject().AddComponent<Text>();
    label.color = kInk;
    label.horizontalAlignment = HorizontalAlignment::Center;
    label.verticalAlignment = VerticalAlignment::Middle;
    label.autoSize = true;
    label.fontSizeMin = 18;
    label.fontSizeMax = 34;
    label.raycastTarget = false;

    SaveNotice& notice = root.AddComponent<SaveNotice>();
    notice.panel = Ref<GameObject>(&panel.gameObject());
    notice.label = Ref<Text>(&label);
    panel.gameObject().SetActive(false);
    root.SetActive(true);
    DontDestroyOnLoad(root);
    return notice;
}

}  // namespace bindery::content
