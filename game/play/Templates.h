#pragma once
// Scene-object templates by resource path ("Stencil/Star"): the object part of the
// resource store. Content registers one builder per path at start-up; the first Load
// of a path builds the template, inactive, in the scene kept across loads, so that its
// components never run, and it stays until Unload. Callers Instantiate it. A template
// destroyed with its world, or unloaded, is built again on the next Load.
// Main thread only.
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace bindery::Templates {

// Fills the template's root object (named after the last part of the path) with its
// components and children.
using Builder = std::function<void(engine::GameObject& root)>;

// A second builder for a path replaces the first.
void Register(std::string path, Builder builder);
// Whether a builder is registered under the path (nothing is built).
bool Has(std::string_view path);
// The template; empty, with one log line, when nothing is registered under the path.
engine::Ref<engine::GameObject> Load(std::string_view path);
// Destroys every template built so far (a design's pictures are megabytes), keeping
// the builders: hosts call it when a scene goes, so that a template lives only as long
// as the level that loaded it.
void Unload();
// Forgets every builder and template (tests).
void Clear();

}  // namespace bindery::Templates
