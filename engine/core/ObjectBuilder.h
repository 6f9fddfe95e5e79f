#pragma once
// Builds objects from their JSON descriptions (scene files and templates).
// Used by the scene manager and Instantiate; see assets/README.md.
#include <nlohmann/json.hpp>

#include "engine/core/FieldReader.h"

namespace engine {

class Scene;
class Transform;

class ObjectBuilder {
 public:
  // One object description (with its children) under `parent`, or as a root
  // of `scene`. The caller brackets a whole file with Engine::BeginBuild /
  // EndBuild and resolves ctx's references before EndBuild.
  static GameObject* Build(const nlohmann::json& desc, Transform* parent, Scene* scene, BuildContext& ctx,
                           int depth = 0);
};

}  // namespace engine
