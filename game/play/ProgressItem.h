#pragma once
// One icon of the step progress bar, with the mark it gets once its step is done.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"

namespace bindery {

class ProgressItem : public engine::Behaviour<ProgressItem> {
public:
    engine::Ref<engine::Image> image;      // the step type's icon
    engine::Ref<engine::GameObject> mask;  // the done mark, inactive until done

    void SetDone();
    ProgressItem& Init(std::shared_ptr<engine::Sprite> sprite);

    void Refs(engine::RefVisitor& visit) override { visit(image, mask); }
};

}  // namespace bindery
