#pragma once
// ListInner: the inner page chooser of the cut phase. When it first shows it offers
// 7 to 10 designs of the inner page table (the first three, then locked ones first),
// one ItemClip each; a choice reshuffles the stack and prints the design on every
// sheet, and reveals the Next button. A locked design is unlocked for good by a
// rewarded ad. Choices are refused while a shuffle runs.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/render/Texture.h"
#include "game/levels/InnerTable.h"

namespace bindery {

class CutStep;
class ItemClip;

class ListInner : public engine::Behaviour<ListInner> {
public:
    static constexpr int MaxShown = 10;
    static constexpr int Always = 3;    // the table's first designs, always shown
    static constexpr int Favoured = 7;  // then this many of the locked-first order
    // The thumbnails' pictures fit this square (a tile is about 180 pixels tall); only
    // the chosen design is decoded whole, for the sheets.
    static constexpr int ThumbnailSide = 256;

    engine::Ref<engine::Transform> content;  // parent of the thumbnails
    engine::Ref<engine::GameObject> item;    // the thumbnail template, with an ItemClip
    bool canChange = true;
    engine::Ref<CutStep> cutStep;
    std::shared_ptr<const InnerTable> innerTable;
    std::vector<std::shared_ptr<engine::Texture>> sample;  // the shown designs' thumbnails, in list order
    engine::Ref<engine::GameObject> nextButton;

    // Table indices of the designs to show, reading the saved unlock flags as they are now.
    static std::vector<size_t> Shown(const InnerTable& table);

    void Init(const InnerTable& table);
    // An unlocked list of plain pictures.
    void Init(const std::vector<std::shared_ptr<engine::Texture>>& textures);
    void ChangeTexture(std::shared_ptr<engine::Texture> texture, ItemClip& clip);
    // A design of the table, by its picture's path: the whole page goes onto the sheets.
    void ChangePage(const std::string& page, ItemClip& clip);

    void Refs(engine::RefVisitor& visit) override { visit(content, item, cutStep, nextButton); }

protected:
    void Start() override;  // the first time it shows

private:
    ItemClip* NewThumbnail();
    // Shuffles the stack; texture() is what the sheets show, asked for when they turn.
    void Change(std::function<std::shared_ptr<engine::Texture>()> texture, ItemClip& clip);
};

}  // namespace bindery
