#pragma once
// CurlEf: a page-curl picture. Move _Front (the turned-over corner) anywhere in the
// first quadrant of this object and the corner, the mask that cuts the page along the
// fold and the fold's shading turn to match; elsewhere they are left as they are.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace bindery {

class CurlEf : public engine::Behaviour<CurlEf> {
public:
    engine::Ref<engine::Transform> _Front;       // the turned corner
    engine::Ref<engine::Transform> _Mask;        // cuts the page along the fold
    engine::Ref<engine::Transform> _GradOutter;  // the shading along the fold

    void Refs(engine::RefVisitor& visit) override { visit(_Front, _Mask, _GradOutter); }

protected:
    void Update() override;
};

}  // namespace bindery
