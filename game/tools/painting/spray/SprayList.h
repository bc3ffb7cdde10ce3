#pragma once
// SprayList: the palette row. It makes one ItemSpray button per colour of a palette,
// each showing the spray can photographed in that colour (once per run, SprayPhotos),
// and selects the first.
#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "game/core/capture/TakeImage.h"
#include "game/levels/ColorTable.h"
#include "game/play/SprayListApi.h"
#include "game/tools/painting/spray/BrushReward.h"

namespace bindery {

class SprayList : public engine::Behaviour<SprayList, SprayListApi> {
public:
    std::shared_ptr<const ColorTable> colorTable;  // the palette shown now
    engine::Ref<engine::Transform> content;        // parent of the buttons
    engine::Ref<engine::GameObject> item;          // the button template, carrying ItemSpray
    engine::Ref<TakeImage> takeImage;  // photographs the colours new to the run; none: buttons without pictures
    engine::Ref<BrushReward> brushReward;

    void Init(std::shared_ptr<const ColorTable> table) override;
    // One button per colour, in order; the first is selected and applied to the spray.
    void Init(const std::vector<engine::Color>& colors);
    // Destroys every button (at the end of the frame).
    void Clear() override;

    void Refs(engine::RefVisitor& visit) override { visit(content, item, takeImage, brushReward); }
};

}  // namespace bindery
