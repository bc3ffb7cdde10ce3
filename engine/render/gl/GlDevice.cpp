/*
 * Draws meshes with OpenGL and keeps track of the GL state and GPU copies that this needs. A
 * caller picks a target with SetTarget and a camera with SetView, then issues Draw calls; Draw
 * uploads a mesh or texture whose version has moved on, selects the program and sends view and
 * raster state only when it changed. GPU objects hang in the GpuCache of each resource, stamped
 * with this device's serial, and the device holds weak references to release them at its end.
 * EndFrame bounds how far the driver may lag behind.
 */
#include "engine/render/gl/GlDevice.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/gl/GlMesh.h"
#include "engine/render/gl/GlRenderTarget.h"
#include "engine/render/gl/GlTexture.h"

namespace engine::gl {
namespace {

// Starts at 1 and does not repeat, so a GpuCache stamped by a destroyed device is not mistaken for
// one of a later device, even one at the same address.
std::uint64_t NextSerial() {
    static std::uint64_t serial = 0;
    return ++serial;
}

std::string GlString(GLenum name) {
    const auto* text = reinterpret_cast<const char*>(glGetString(name));
    return text ? text : "?";
}

// glClearDepthf is core only from desktop GL 4.1; glClearDepth is not in GLES.
void ClearDepthTo(bool es, float depth) {
#ifdef __EMSCRIPTEN__
    (void)es;
    glClearDepthf(depth);
#else
    es ? glClearDepthf(depth) : glClearDepth(depth);
#endif
}

}  // namespace

std::unique_ptr<GlDevice> GlDevice::Create(std::unique_ptr<GlScreen> screen, const std::string& where) {
    const bool es = IsEs();
    const int version = Version();
    if (version < (es ? 30 : 33)) {
        LogWarning("Render: the OpenGL context is version " + std::to_string(version / 10) + "." +
                   std::to_string(version % 10) + "; " + (es ? "ES 3.0" : "3.3") + " is needed");
        return nullptr;
    }
    std::unique_ptr<GlDevice> device(new GlDevice(std::move(screen), es, where));
    // One program that failed to build fails the whole device, so Draw can dereference its entry
    // without a check.
    for (auto& program : device->programs)
        if (!program) return nullptr;
    return device;
}

GlDevice::GlDevice(std::unique_ptr<GlScreen> screen_, bool es, const std::string& where)
    : screen(std::move(screen_)), serial(NextSerial()), es(es) {
    description = "OpenGL " + GlString(GL_VERSION) + " on " + GlString(GL_RENDERER) + " (" + where + ")";
    for (int kind = 0; kind < kProgramKinds; ++kind)
        programs[static_cast<size_t>(kind)] = BuildProgram(static_cast<ProgramKind>(kind), es);
    white.name = "White";
    white.SetPixel(0, 0, Color::white);
    // Our fronts are clockwise (left-handed space, and the projection keeps handedness).
    glFrontFace(GL_CW);
    glCullFace(GL_BACK);
    glDepthFunc(GL_LEQUAL);
    // A mesh without colours draws white: the attribute's constant value stands in.
    glVertexAttrib4f(attribute::color, 1.0f, 1.0f, 1.0f, 1.0f);
    SetTarget(nullptr);
}

GlDevice::~GlDevice() {
    // Resources may outlive the device: free their GPU names now, while the context is
    // still there; their later destruction then has nothing left to free.
    for (auto& weak : made)
        if (auto object = weak.lock()) object->Release();
    inFlight.clear();
    glUseProgram(0);
    glBindVertexArray(0);
}

template <class T>
T& GlDevice::Resident(GpuCache& cache) {
    // Misses when the resource has no GPU object yet or its object belongs to another device.
    // Version 0 then marks nothing uploaded; a texture's own count starts at 1, so its first bind
    // sends it. The final cast is unchecked: each cache must be asked for with one type only.
    if (!cache.object || cache.deviceSerial != serial) {
        auto object = std::make_shared<T>();
        cache.object = object;
        cache.deviceSerial = serial;
        cache.uploadedVersion = 0;
        made.push_back(object);
        if (made.size() >= pruneAt) {
            std::erase_if(made, [](const std::weak_ptr<GpuObject>& w) { return w.expired(); });
            // Expired entries are swept only when the list reaches this size, which keeps the cost
            // per new object low: 20 survivors set the next sweep at 64, 100 set it at 200.
            pruneAt = std::max<size_t>(64, made.size() * 2);
        }
    }
    return static_cast<T&>(*cache.object);
}

// A target whose framebuffer cannot be made sets targetBroken, and clears and draws then do
// nothing until the next SetTarget. Scissoring is switched off here, so a scissor has to be set
// after the target.
void GlDevice::SetTarget(const RenderTexture* target) {
    targetBroken = false;
    int width = screen->Width(), height = screen->Height();
    GLuint framebuffer = screen->Framebuffer();
    if (target) {
        auto& gpu = Resident<GlRenderTarget>(target->Gpu());
        targetBroken = !gpu.Ensure(target->Width(), target->Height(), target->HasDepth());
        width = target->Width();
        height = target->Height();
        framebuffer = gpu.Framebuffer();
    }
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, width, height);
    glDisable(GL_SCISSOR_TEST);
}

void GlDevice::Clear(bool color, bool depth, const Color& clearColor) {
    if (targetBroken || (!color && !depth)) return;
    if (depth) {
        // glClear obeys the depth mask, so after a draw that left writing off the depth clear
        // would do nothing. The cached raster state is changed with it; otherwise Apply could skip
        // a glDepthMask that is needed.
        glDepthMask(GL_TRUE);
        if (raster) raster->depthWrite = true;
    }
    glClearColor(clearColor.r, clearColor.g, clearColor.b, clearColor.a);
    glClear((color ? GL_COLOR_BUFFER_BIT : 0) | (depth ? GL_DEPTH_BUFFER_BIT : 0));
}

void GlDevice::FillDepthNearest(const Rect& pixels) {
    if (targetBroken) return;
    SetScissor(pixels);
    glDepthMask(GL_TRUE);
    if (raster) raster->depthWrite = true;
    // Depth 0 is the near plane, so with the LEQUAL test later depth-tested draws in this
    // rectangle fail unless they lie at the very front. The clear value goes back to 1 because
    // Clear does not set it.
    ClearDepthTo(es, 0.0f);
    glClear(GL_DEPTH_BUFFER_BIT);
    ClearDepthTo(es, 1.0f);
    glDisable(GL_SCISSOR_TEST);
}

void GlDevice::SetView(const ViewState& value) {
    view = value;
    ++viewSerial;
}

void GlDevice::SetScissor(const std::optional<Rect>& pixels) {
    if (!pixels) {
        glDisable(GL_SCISSOR_TEST);
        return;
    }
    glEnable(GL_SCISSOR_TEST);
    // Rounds outwards so partly covered pixels stay in: 10.2 to 20.5 becomes 10 to 21, a width of
    // 11. An inverted rectangle gets size 0, as GL rejects negative sizes.
    const int x0 = static_cast<int>(std::floor(pixels->XMin())), y0 = static_cast<int>(std::floor(pixels->YMin()));
    const int x1 = static_cast<int>(std::ceil(pixels->XMax())), y1 = static_cast<int>(std::ceil(pixels->YMax()));
    glScissor(x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0));
}

void GlDevice::Use(LinkedProgram& program) {
    if (currentProgram != program.program.Get()) {
        glUseProgram(program.program.Get());
        currentProgram = program.program.Get();
    }
    // Uniforms belong to the program, so each one remembers the view it last received. SetView
    // bumps viewSerial, and a program picks the new view up on its next use.
    if (program.viewSerial == viewSerial) return;
    program.viewSerial = viewSerial;
    glUniformMatrix4fv(program.view, 1, GL_FALSE, view.view.m);
    glUniformMatrix4fv(program.projection, 1, GL_FALSE, view.projection.m);
    const Vector3 light = view.lightDirection.Normalized();
    glUniform3f(program.lightDirection, light.x, light.y, light.z);
    glUniform3f(program.lightColor, view.lightColor.r, view.lightColor.g, view.lightColor.b);
    glUniform3f(program.ambient, view.ambientColor.r, view.ambientColor.g, view.ambientColor.b);
    glUniform3f(program.cameraPosition, view.cameraPosition.x, view.cameraPosition.y, view.cameraPosition.z);
}

void GlDevice::Apply(const RasterState& state) {
    // While raster is empty nothing is known of the GL state, so everything is set. Code that
    // changes one of these states elsewhere must update raster too.
    if (raster && *raster == state) return;
    state.depthTest ? glEnable(GL_DEPTH_TEST) : glDisable(GL_DEPTH_TEST);
    glDepthMask(state.depthWrite ? GL_TRUE : GL_FALSE);
    state.cull ? glEnable(GL_CULL_FACE) : glDisable(GL_CULL_FACE);
    switch (state.blend) {
        case BlendMode::Opaque: glDisable(GL_BLEND); break;
        case BlendMode::Alpha:
            glEnable(GL_BLEND);
            // Alpha accumulates too, so a capture of a see-through scene keeps its coverage.
            glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
            break;
        case BlendMode::Additive:
            glEnable(GL_BLEND);
            // Adds the source colour weighted by its alpha and keeps the destination alpha
            // unchanged, so added light gives no coverage.
            glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
            break;
    }
    raster = state;
}

void GlDevice::BindTexture(const Texture& texture) {
    auto& gpu = Resident<GlTexture>(texture.Gpu());
    if (texture.Gpu().uploadedVersion != texture.Version()) {
        gpu.Sync(texture, frame);
        texture.Gpu().uploadedVersion = texture.Version();
    }
    gpu.Bind(texture, frame);
}

void GlDevice::Draw(const DrawCall& call) {
    if (targetBroken || !call.mesh || !call.material) return;
    const Mesh& mesh = *call.mesh;
    auto& gpuMesh = Resident<GlMesh>(mesh.Gpu());
    if (mesh.Gpu().uploadedVersion != mesh.Version()) {
        gpuMesh.Upload(mesh);
        mesh.Gpu().uploadedVersion = mesh.Version();
    }
    const GlMesh::Range* range = gpuMesh.SubMesh(call.subMesh);
    if (!range) return;

    const Material& m = *call.material;
    const ProgramKind kind = ProgramFor(m.shader, m.mainTexture != nullptr);
    LinkedProgram& program = *programs[static_cast<size_t>(kind)];
    Use(program);
    glUniformMatrix4fv(program.model, 1, GL_FALSE, call.model.m);
    if (program.normalMatrix >= 0) {
        // Normals go through the inverse transpose, so scaled objects stay lit right.
        const Matrix4x4 inverse = call.model.Inverse();
        float normal[9];
        // GL wants columns one after another; swapping the indexes of inverse writes its transpose
        // directly, which is why the upload passes GL_FALSE.
        for (int c = 0; c < 3; ++c)
            for (int r = 0; r < 3; ++r) normal[c * 3 + r] = inverse(c, r);
        glUniformMatrix3fv(program.normalMatrix, 1, GL_FALSE, normal);
    }
    glUniform4f(program.color, m.color.r, m.color.g, m.color.b, m.color.a);
    glUniform4f(program.mainTexST, m.mainTextureScale.x, m.mainTextureScale.y, m.mainTextureOffset.x,
                m.mainTextureOffset.y);
    if (IsTextured(kind)) {
        glActiveTexture(GL_TEXTURE0);
        BindTexture(m.mainTexture ? *m.mainTexture : white);
    }

    const bool ui = m.shader == ShaderKind::UI;
    // In order: depth test, depth write, culling, blend. UI uses no depth at all; elsewhere only
    // Opaque writes depth, so an Alpha surface is hidden by nearer opaque things but does not
    // block what is drawn behind it later.
    Apply({!ui, !ui && m.blend == BlendMode::Opaque, !ui && !m.doubleSided && m.shader != ShaderKind::Particles,
           m.blend});
    glBindVertexArray(gpuMesh.VertexArrayName());
    glDrawElements(GL_TRIANGLES, range->count, GL_UNSIGNED_INT, reinterpret_cast<const void*>(range->offset));
}

Bitmap GlDevice::ReadPixels(const RenderTexture* target) {
    if (!target) return ReadFramebuffer(screen->Framebuffer(), screen->ColorBuffer(), screen->Width(), screen->Height());
    auto& gpu = Resident<GlRenderTarget>(target->Gpu());
    if (!gpu.Ensure(target->Width(), target->Height(), target->HasDepth())) return Bitmap(target->Width(), target->Height());
    return ReadFramebuffer(gpu.Framebuffer(), GL_COLOR_ATTACHMENT0, target->Width(), target->Height());
}

void GlDevice::Upload(const Texture& texture) {
    glActiveTexture(GL_TEXTURE0);
    BindTexture(texture);
}

void GlDevice::UploadRect(const Texture& texture, int x, int y, int w, int h, const Color32* pixels) {
    glActiveTexture(GL_TEXTURE0);
    Resident<GlTexture>(texture.Gpu()).Write(texture, x, y, w, h, pixels);
}

Mesh& GlDevice::WarmMesh(const MeshChannels& channels) {
    std::unique_ptr<Mesh>& mesh = warmMeshes[channels];
    if (mesh) return *mesh;
    mesh = std::make_unique<Mesh>();
    mesh->name = "Warm-up";
    // Over the whole target in clip space; the scissor keeps it to one pixel.
    mesh->SetVertices({{-1.0f, -1.0f, 0.5f}, {3.0f, -1.0f, 0.5f}, {-1.0f, 3.0f, 0.5f}});
    // Only the channels asked for are filled, so the mesh carries the same vertex data as the
    // draws it stands for.
    if (channels.normals) mesh->SetNormals({Vector3::back, Vector3::back, Vector3::back});
    if (channels.uv) mesh->SetUv({{0.0f, 0.0f}, {2.0f, 0.0f}, {0.0f, 2.0f}});
    if (channels.uv2) mesh->SetUv2({Vector2::zero, Vector2::zero, Vector2::zero});
    if (channels.colors) mesh->SetColors({Color::white, Color::white, Color::white});
    mesh->SetTriangles({0, 1, 2});
    return *mesh;
}

std::shared_ptr<Texture> GlDevice::WarmTexture(const DrawKind& kind) {
    auto& texture = warmTextures[{kind.filter, kind.wrap, kind.powerOfTwoWidth, kind.powerOfTwoHeight}];
    if (texture) return texture;
    // 1 is a power of two, 3 is not: all the driver looks at besides the sampling.
    texture = std::make_shared<Texture>(kind.powerOfTwoWidth ? 1 : 3, kind.powerOfTwoHeight ? 1 : 3);
    texture->name = "Warm-up";
    texture->filterMode = kind.filter;
    texture->wrapMode = kind.wrap;
    return texture;
}

void GlDevice::Warm(const DrawKind& kind) {
    if (std::find(warmed.begin(), warmed.end(), kind) != warmed.end()) return;
    // Recorded before drawing, so a kind whose draw comes to nothing is not tried again.
    warmed.push_back(kind);
    const RenderTexture* target = nullptr;
    if (kind.target != DrawTarget::Screen) {
        const bool depth = kind.target == DrawTarget::TextureWithDepth;
        std::unique_ptr<RenderTexture>& small = depth ? warmDepthTarget : warmTarget;
        if (!small) small = std::make_unique<RenderTexture>(4, 4, depth);
        target = small.get();
    }
    // The order matters: SetTarget turns scissoring off, so the scissor follows it. Warm replaces
    // the caller's view and ends on the screen with no scissor, so target and view must be set
    // again before real drawing.
    SetTarget(target);
    SetScissor(Rect(0.0f, 0.0f, 1.0f, 1.0f));
    SetView(ViewState{});
    Material material(kind.shader);
    material.blend = kind.blend;
    material.doubleSided = true;  // drawn whichever way the triangle faces
    if (kind.textured) material.mainTexture = WarmTexture(kind);
    Draw({&WarmMesh(kind.channels), 0, &material, Matrix4x4::identity});
    SetScissor(std::nullopt);
    SetTarget(nullptr);
}

void GlDevice::CopyToTexture(const RenderTexture& source, const Texture& destination) {
    auto& target = Resident<GlRenderTarget>(source.Gpu());
    if (!target.Ensure(source.Width(), source.Height(), source.HasDepth())) return;
    glActiveTexture(GL_TEXTURE0);
    BindTexture(destination);  // its storage made at its size
    GLint previous = 0;
    glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &previous);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, target.Framebuffer());
    glReadBuffer(GL_COLOR_ATTACHMENT0);
    // Copies from the bottom-left corner over the common size: 512 x 256 into 256 x 256 takes the
    // left half.
    glCopyTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 0, 0, std::min(source.Width(), destination.Width()),
                        std::min(source.Height(), destination.Height()));
    glBindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(previous));
}

void GlDevice::Finish() {
    glFinish();
    inFlight.clear();
}

void GlDevice::EndFrame() {
    ++frame;
    inFlight.emplace_back();
    glFlush();  // the driver starts on this frame while the game makes the next
    // Waits for the oldest frames until at most kFramesInFlight remain. With a limit of 2, ending
    // a third frame blocks until the first is done.
    while (inFlight.size() > static_cast<size_t>(kFramesInFlight)) {
        inFlight.front().Wait();
        inFlight.pop_front();
    }
}

}  // namespace engine::gl
