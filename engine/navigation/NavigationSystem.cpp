/*
 * Turns a scene's colliders into a navigation mesh and moves registered agents over the current
 * one with a single Detour crowd. A bake runs from BakeScene through AddMesh to MakeCurrent, which
 * builds the crowd anew and voids the agents' slots. Step works in two passes around the crowd
 * update: transforms, speeds and targets go in first, then positions, velocities and remaining
 * distances come out. The crowd refers to the mesh in crowdMesh_, so it must be freed before that
 * mesh. An agent's slot_ is its index in the crowd, or -1 when it is not in it.
 */
#include "engine/navigation/NavigationSystem.h"

#include <algorithm>

#include <DetourCommon.h>
#include <DetourCrowd.h>
#include <DetourNavMesh.h>

#include "engine/core/Engine.h"
#include "engine/core/FieldReader.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/Collider.h"

namespace engine {

namespace {

// Handed to the crowd's init, where Detour sizes its proximity grid and its own search box from
// it.
constexpr float kMaxAgentRadius = 2.0f;
// An agent whose transform moved further than this since the step wrote it
// was moved by someone else and is placed again where it now is.
constexpr float kMovedBySomeoneElse = 1e-3f;
// A new destination this close to the one being walked to keeps the path.
constexpr float kSameTarget = 0.05f;
// Arrival: within the stopping distance, or this close without one.
constexpr float kArrivalSlack = 0.05f;

// A solid collider's surface, once: the first list that names it decides.
void AddCollider(const Collider* c, bool walkable, NavMeshGeometry& g, std::vector<const Collider*>& seen) {
  if (c->isTrigger() || std::find(seen.begin(), seen.end(), c) != seen.end()) return;
  seen.push_back(c);
  std::vector<Vector3> v;
  std::vector<int> idx;
  c->AppendTriangles(v, idx);
  g.Add(v, idx, walkable);
}

void AddColliders(GameObject* go, bool walkable, NavMeshGeometry& g, std::vector<const Collider*>& seen) {
  for (Collider* c : go->GetComponentsInChildren<Collider>()) AddCollider(c, walkable, g, seen);
}

}  // namespace

NavigationSystem::NavigationSystem() = default;

// Registered agents are detached first, so none keeps a pointer to a dead system. The crowd is
// freed in the body because meshes_, which it walks on, is destroyed only afterwards with the
// members.
NavigationSystem::~NavigationSystem() {
  for (NavMeshAgent* a : agents_) {
    a->system_ = nullptr;
    a->slot_ = -1;
  }
  dtFreeCrowd(crowd_);
}

NavigationSystem& NavigationSystem::Get() {
  Engine& engine = Engine::Get();
  if (NavigationSystem* s = engine.GetSystem<NavigationSystem>()) return *s;
  // Made late: the scenes already loaded get their meshes now, oldest first.
  NavigationSystem& s = engine.GetOrAddSystem<NavigationSystem>();
  SceneManager& scenes = engine.scenes();
  // Each successful bake becomes current, so the last one in this loop ends up carrying the crowd.
  for (int i = 0; i < scenes.sceneCount(); ++i)
    if (Scene* scene = scenes.GetSceneAt(i); scene && scene->isLoaded()) s.BakeScene(*scene);
  return s;
}

const NavMeshData* NavigationSystem::current() const {
  return meshes_.empty() ? nullptr : meshes_.back().data.get();
}

void NavigationSystem::OnSceneLoaded(Scene& scene) { BakeScene(scene); }

// With meshes A and B loaded in that order, unloading A leaves B current and the agents walk on
// undisturbed, while unloading B moves them to A. A missing crowd also triggers a rebuild.
// `before` may dangle after RemoveMesh and is only compared, not read.
void NavigationSystem::OnSceneUnloaded(Scene& scene) {
  const NavMeshData* before = current();
  RemoveMesh(scene.handle());
  if (current() != before || !crowd_) MakeCurrent();
}

// Meshes change only after a successful build, so a failed bake leaves the previous ones in place,
// including an earlier mesh of this same scene.
bool NavigationSystem::BakeScene(Scene& scene) {
  NavMeshBuildSettings s;
  NavMeshGeometry g;
  std::vector<const Collider*> seen;
  const nlohmann::json& data = scene.data();
  const nlohmann::json* nav = nullptr;
  if (data.is_object())
    if (auto it = data.find("navigation"); it != data.end() && it->is_object()) nav = &*it;
  if (nav) {
    try {
      const FieldReader f(*nav);
      f.Read("agentRadius", s.agentRadius);
      f.Read("agentHeight", s.agentHeight);
      f.Read("agentMaxClimb", s.agentMaxClimb);
      f.Read("agentMaxSlope", s.agentMaxSlope);
      f.Read("cellSize", s.cellSize);
      f.Read("cellHeight", s.cellHeight);
    } catch (const std::exception& e) {
      Log::Error("Navigation: scene " + scene.name() + " has no navigation mesh: " + e.what());
      return false;
    }
    // "walkable" goes first, and this order matters: a crate under a walkable "Ground" stays
    // walkable even if "obstacles" names it too.
    for (const char* key : {"walkable", "obstacles"}) {
      auto it = nav->find(key);
      if (it == nav->end() || !it->is_array()) continue;
      for (auto& p : *it) {
        if (!p.is_string()) continue;
        GameObject* go = scene.FindByPath(p.get<std::string>());
        if (!go) {
          Log::Warning("Navigation: no object '" + p.get<std::string>() + "' in scene " + scene.name());
          continue;
        }
        AddColliders(go, std::string(key) == "walkable", g, seen);
      }
    }
  }
  // Colliders marked one by one.
  for (GameObject* root : scene.GetRootGameObjects())
    for (Collider* c : root->GetComponentsInChildren<Collider>())
      if (c->walkable() || c->navObstacle()) AddCollider(c, c->walkable(), g, seen);
  std::string refused;
  auto mesh = NavMeshData::Build(s, g, &refused);
  if (!mesh) {
    // A scene without a "navigation" member may simply have no use for a mesh, so finding nothing
    // walkable there is not logged.
    if (!refused.empty())
      Log::Warning("Navigation: scene " + scene.name() + " has no navigation mesh: " + refused);
    else if (nav)
      Log::Warning("Navigation: scene " + scene.name() + " has no walkable surface");
    return false;
  }
  AddMesh(scene.handle(), std::move(mesh));
  return true;
}

void NavigationSystem::AddMesh(int sceneHandle, std::unique_ptr<NavMeshData> mesh) {
  // Removing first makes a second bake replace the scene's mesh, and appending afterwards puts it
  // at the back, where current() looks.
  RemoveMesh(sceneHandle);
  meshes_.push_back({sceneHandle, std::move(mesh)});
  MakeCurrent();
}

// The crowd walks on its mesh: it goes before the mesh does.
void NavigationSystem::RemoveMesh(int sceneHandle) {
  for (auto& m : meshes_)
    if (m.scene == sceneHandle && m.data.get() == crowdMesh_) {
      // Agents still hold slots of the freed crowd at this point. Both callers go on to
      // MakeCurrent, which resets them.
      dtFreeCrowd(crowd_);
      crowd_ = nullptr;
      crowdMesh_ = nullptr;
    }
  meshes_.erase(std::remove_if(meshes_.begin(), meshes_.end(), [&](auto& m) { return m.scene == sceneHandle; }),
                meshes_.end());
}

// A new current mesh: a fresh crowd on it, every agent to be placed again.
void NavigationSystem::MakeCurrent() {
  dtFreeCrowd(crowd_);
  crowd_ = nullptr;
  crowdMesh_ = current();
  if (crowdMesh_) {
    crowd_ = dtAllocCrowd();
    if (!crowd_->init(kMaxAgents, kMaxAgentRadius, crowdMesh_->navMesh())) {
      // Without a crowd, Step and Place return early and agents stand still until a later
      // MakeCurrent succeeds.
      dtFreeCrowd(crowd_);
      crowd_ = nullptr;
    }
  }
  for (NavMeshAgent* a : agents_) {
    a->slot_ = -1;
    a->onMesh_ = false;
    a->needsPlacing_ = true;
    a->pushedSpeed_ = -1;
    if (a->hasPath_) {
      // Head for the same point on the new mesh, if it has one there.
      a->hasPath_ = false;
      a->remaining_ = 0;
      // targetRef_ names a polygon of the old mesh, so the destination has to be set again instead
      // of being carried over. With no mesh left the path is dropped.
      if (crowdMesh_) a->SetDestination(a->requestedTarget_);
    }
  }
}

void NavigationSystem::Register(NavMeshAgent* a) {
  if (std::find(agents_.begin(), agents_.end(), a) == agents_.end()) agents_.push_back(a);
  a->system_ = this;
}

void NavigationSystem::Unregister(NavMeshAgent* a) {
  Release(a);
  agents_.erase(std::remove(agents_.begin(), agents_.end(), a), agents_.end());
  a->system_ = nullptr;
}

// Takes the agent out of the crowd but leaves it registered and keeps hasPath_, so an agent that
// is placed again later can resume its walk.
void NavigationSystem::Release(NavMeshAgent* a) {
  if (crowd_ && a->slot_ >= 0) crowd_->removeAgent(a->slot_);
  a->slot_ = -1;
  a->onMesh_ = false;
}

// Puts the agent on the mesh point nearest `position`, with no path.
bool NavigationSystem::Place(NavMeshAgent* a, const Vector3& position) {
  if (!crowd_) return false;
  Vector3 nearest;
  unsigned long long ref = 0;
  // The object sits baseOffset_ above its mesh point. With an offset of 1 and the object at y = 3,
  // the search centres on y = 2; if the mesh is found at 1.9, the object is written to 2.9.
  const Vector3 foot = position - Vector3(0, a->baseOffset_, 0);
  if (!crowdMesh_->FindNearest(foot, PlacementExtents(), &nearest, &ref)) {
    // Off the mesh the slot is given up, and because it is then -1, Step tries to place the agent
    // again each time.
    Release(a);
    return false;
  }
  if (a->slot_ < 0) {
    dtCrowdAgentParams p{};
    p.radius = a->radius_;
    p.height = a->height_;
    p.maxAcceleration = a->acceleration_;
    p.maxSpeed = a->isStopped_ ? 0 : a->speed_;
    // Both ranges scale with the agent: a radius of 0.5 looks 6 units around for neighbours and
    // walls and 15 ahead for shortcuts.
    p.collisionQueryRange = a->radius_ * 12;
    p.pathOptimizationRange = a->radius_ * 30;
    p.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO;
    const float pos[3] = {nearest.x, nearest.y, nearest.z};
    a->slot_ = crowd_->addAgent(pos, &p);
    if (a->slot_ < 0) {
      Log::Warning("Navigation: more than " + std::to_string(kMaxAgents) + " agents");
      return false;
    }
    a->pushedSpeed_ = p.maxSpeed;
  } else {
    dtCrowdAgent* ag = crowd_->getEditableAgent(a->slot_);
    const float pos[3] = {nearest.x, nearest.y, nearest.z};
    // An agent already in the crowd is moved by resetting its state in place. A corridor, boundary
    // or neighbour list from the old spot would steer it by surroundings it has left, and old
    // velocity would make it drift.
    ag->corridor.reset(static_cast<dtPolyRef>(ref), pos);
    ag->boundary.reset();
    dtVcopy(ag->npos, pos);
    dtVset(ag->vel, 0, 0, 0);
    dtVset(ag->dvel, 0, 0, 0);
    dtVset(ag->nvel, 0, 0, 0);
    ag->nneis = 0;
    ag->ncorners = 0;
    ag->state = DT_CROWDAGENT_STATE_WALKING;
    crowd_->resetMoveTarget(a->slot_);
  }
  a->onMesh_ = true;
  a->velocity_ = a->desiredVelocity_ = {0, 0, 0};
  // The crowd has no target for this agent now, so one that still has a path must have Step
  // request it again.
  a->targetDirty_ = a->hasPath_;
  if (a->updatePosition_) a->transform()->SetPosition(nearest + Vector3(0, a->baseOffset_, 0));
  // Read back from the transform, because with updatePosition_ off it was not moved to the mesh
  // point. Step compares against this value to detect outside moves.
  a->lastWritten_ = a->transform()->position();
  return true;
}

void NavigationSystem::PushParams(NavMeshAgent* a) {
  // A stopped agent counts as speed 0, so it keeps its slot and target and walks on when the speed
  // is pushed again.
  const float speed = a->isStopped_ ? 0 : a->speed_;
  if (speed == a->pushedSpeed_) return;
  const dtCrowdAgent* ag = crowd_->getAgent(a->slot_);
  // Starting from the crowd's own copy keeps the update flags and query ranges that Place set.
  dtCrowdAgentParams p = ag->params;
  p.maxSpeed = speed;
  p.maxAcceleration = a->acceleration_;
  p.radius = a->radius_;
  p.height = a->height_;
  crowd_->updateAgentParameters(a->slot_, &p);
  a->pushedSpeed_ = speed;
}

// Ends the walk at once instead of letting the crowd brake. The agent keeps its slot, so others
// still steer around it.
void NavigationSystem::Arrive(NavMeshAgent* a) {
  crowd_->resetMoveTarget(a->slot_);
  dtCrowdAgent* ag = crowd_->getEditableAgent(a->slot_);
  dtVset(ag->vel, 0, 0, 0);
  dtVset(ag->dvel, 0, 0, 0);
  a->hasPath_ = false;
  a->remaining_ = 0;
  a->velocity_ = a->desiredVelocity_ = {0, 0, 0};
}

void NavigationSystem::OnAfterUpdate(float dt) { Step(dt); }

void NavigationSystem::Step(float dt) {
  if (!crowd_) return;
  // Who walks this step: enabled agents on active objects.
  std::vector<NavMeshAgent*> walking;
  walking.reserve(agents_.size());
  for (NavMeshAgent* a : agents_) {
    if (!a->isActiveAndEnabled()) {
      if (a->slot_ >= 0) Release(a);
      continue;
    }
    const Vector3 pos = a->transform()->position();
    if (a->slot_ < 0 || a->needsPlacing_ || math::Distance(pos, a->lastWritten_) > kMovedBySomeoneElse) {
      if (!Place(a, pos)) continue;
    }
    // Cleared only after a successful placement; an agent that found no mesh keeps the flag.
    a->needsPlacing_ = false;
    PushParams(a);
    if (a->targetDirty_ && a->hasPath_) {
      const dtCrowdAgent* ag = crowd_->getAgent(a->slot_);
      const float* t = ag->targetPos;
      // Keeping a valid target avoids a new path search: a destination shifted by 0.03 changes
      // nothing, one shifted by 0.2 is requested. A freshly placed agent has no valid target, so
      // it always requests.
      const bool same = ag->targetState == DT_CROWDAGENT_TARGET_VALID &&
                        math::Distance(Vector3(t[0], t[1], t[2]), a->destination_) < kSameTarget;
      if (!same) {
        const float d[3] = {a->destination_.x, a->destination_.y, a->destination_.z};
        crowd_->requestMoveTarget(a->slot_, static_cast<dtPolyRef>(a->targetRef_), d);
      }
      a->targetDirty_ = false;
    }
    // The path was dropped on the agent's side while the crowd still holds a target, so the crowd
    // is told to stop too.
    if (!a->hasPath_ && crowd_->getAgent(a->slot_)->targetState != DT_CROWDAGENT_TARGET_NONE) Arrive(a);
    walking.push_back(a);
  }
  // A zero step still places agents and passes on targets, but moves nobody.
  if (dt <= 0) return;
  crowd_->update(dt, nullptr);
  for (NavMeshAgent* a : walking) {
    if (a->slot_ < 0) continue;
    const dtCrowdAgent* ag = crowd_->getAgent(a->slot_);
    // The crowd lost its footing for this agent. Releasing it makes the next step place it afresh
    // from its transform.
    if (!ag->active || ag->state == DT_CROWDAGENT_STATE_INVALID) {
      Release(a);
      continue;
    }
    const Vector3 p(ag->npos[0], ag->npos[1], ag->npos[2]);
    a->velocity_ = {ag->vel[0], ag->vel[1], ag->vel[2]};
    a->desiredVelocity_ = {ag->dvel[0], ag->dvel[1], ag->dvel[2]};
    if (a->hasPath_) {
      // Along the corners to the end (straight on when the path is longer).
      float left = 0;
      Vector3 from = p;
      for (int i = 0; i < ag->ncorners; ++i) {
        const Vector3 c(ag->cornerVerts[i * 3], ag->cornerVerts[i * 3 + 1], ag->cornerVerts[i * 3 + 2]);
        left += math::Distance(c, from);
        from = c;
      }
      // The crowd knows only the next few corners. On a straight line with corners at 2 and 5 and
      // the destination at 9, this adds 4 to the 5 already summed. With no corners yet, the
      // straight distance keeps a new path from counting as arrived.
      if (ag->ncorners == 0 || !(ag->cornerFlags[ag->ncorners - 1] & DT_STRAIGHTPATH_END))
        left += math::Distance(a->destination_, from);
      a->remaining_ = left;
      if (left <= std::max(a->stoppingDistance_, kArrivalSlack)) Arrive(a);
    }
    Transform* t = a->transform();
    if (a->updatePosition_) t->SetPosition(p + Vector3(0, a->baseOffset_, 0));
    a->lastWritten_ = t->position();
    // Height is ignored so that slopes do not tilt the agent. Below 0.05 the direction is too
    // unsteady to face, and a zero vector has none.
    const Vector3 flat(a->velocity_.x, 0, a->velocity_.z);
    if (a->updateRotation_ && a->angularSpeed_ > 0 && glm::length(flat) > 0.05f) {
      const Quaternion want = math::LookRotation(flat);
      // The turn is capped per step: an angularSpeed_ of 120 with dt 0.02 allows 2.4.
      t->SetRotation(math::RotateTowards(t->rotation(), want, a->angularSpeed_ * dt));
    }
  }
}

}  // namespace engine
