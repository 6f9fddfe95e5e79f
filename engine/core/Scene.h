#pragma once
// A loaded scene: a name, its root objects, and the members of its file.
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {

class GameObject;

enum class LoadSceneMode { Single, Additive };

class Scene {
 public:
  Scene(std::string name, int handle) : name_(std::move(name)), handle_(handle) {}

  const std::string& name() const { return name_; }
  int handle() const { return handle_; }
  bool isLoaded() const { return loaded_; }

  // Live root objects of this scene, in creation order.
  std::vector<GameObject*> GetRootGameObjects() const;
  int rootCount() const { return static_cast<int>(GetRootGameObjects().size()); }
  // The object at `path` ("Root" or "Root/Child/Grandchild") below this
  // scene's roots: the first match in creation order, or null.
  GameObject* FindByPath(const std::string& path) const;

  // The scene file as read (null for scenes made in code). Engine areas read
  // their own members from it (the navigation area its walkable geometry).
  const nlohmann::json& data() const { return data_; }

 private:
  friend class SceneManager;
  std::string name_;
  int handle_;
  bool loaded_ = false;
  nlohmann::json data_;
};

}  // namespace engine
