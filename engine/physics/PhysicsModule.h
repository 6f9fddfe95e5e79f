#pragma once
// Registers the physics components under their scene-file names
// ("Rigidbody", "BoxCollider", "SphereCollider", "CapsuleCollider",
// "MeshCollider") and makes the engine's physics world. Safe to call again,
// also after Engine::Reset().
namespace engine {

void InstallPhysics();

}  // namespace engine
