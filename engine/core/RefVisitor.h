#pragma once
// A component lists its handle fields through Refs(visitor); cloning uses it to point
// handles inside a copied hierarchy at the copies.
#include <vector>

#include "engine/core/Ref.h"

namespace engine {

class RefVisitor {
public:
    virtual ~RefVisitor() = default;
    virtual void Visit(ObjectId& id) = 0;

    template <class T>
    void operator()(Ref<T>& ref) {
        ObjectId id = ref.Id();
        Visit(id);
        ref.Retarget(id);
    }

    template <class T>
    void operator()(std::vector<Ref<T>>& refs) {
        for (auto& ref : refs) (*this)(ref);
    }

    template <class First, class... Rest>
    void operator()(First& first, Rest&... rest) {
        (*this)(first);
        ((*this)(rest), ...);
    }
};

}  // namespace engine
