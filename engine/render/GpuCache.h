#pragma once
// A slot where the render device keeps the GPU copy of a CPU-side resource (mesh,
// texture, render texture). The resource owns the slot; only the device reads it.
#include <cstdint>
#include <memory>

namespace engine {

// Device-side object behind a resource. Release frees its GPU names early, when the
// device that made it shuts down before the resource does.
class GpuObject {
public:
    virtual ~GpuObject() = default;
    virtual void Release() = 0;
};

struct GpuCache {
    std::shared_ptr<GpuObject> object;
    std::uint64_t deviceSerial = 0;     // which device made object
    std::uint64_t uploadedVersion = 0;  // the resource's version the GPU copy shows

    GpuCache() = default;
    // A copied or moved resource is a new resource: it gets its own GPU copy.
    GpuCache(const GpuCache&) {}
    GpuCache& operator=(const GpuCache&) { return *this; }
};

}  // namespace engine
