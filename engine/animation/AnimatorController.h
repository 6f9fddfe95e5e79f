#pragma once
// The states of an animator and the parameter conditions that pick them.
//
// States are listed by priority. Each frame the animator plays the first
// state whose conditions all hold, else the default state (the first one with
// no conditions). A state that "playsOut" is left before its length has run
// only for a state listed above it. Clips are not sampled: a state is its
// name, length and loop flag (ground movement is code-driven).
//
// As JSON (an Animator's "controller" field, or registered by name):
//   { "parameters": { "Hop": "trigger", "Speed": "float" },
//     "states": [ { "name": "Fallen", "when": ["IsDown"], "loop": false, "length": 2 },
//                 { "name": "Wave", "when": ["IsWaving"], "playsOut": true },
//                 { "name": "Walk", "when": ["Speed>0.1"] },
//                 { "name": "Stand" } ] }
// A state may hold a still pose of parts of the animated object, the stand-in
// for its clip: { "name": "Fallen", "when": ["IsDown"],
//   "pose": [ { "path": "Body", "position": [0, 0.4, 0], "rotation": [90, 0, 0],
//               "scale": [1, 1, 1] } ], "poseTime": 0.3 }
// moves the child "Body" (a path of names below the animator's object) from
// its rest pose by that much: the position is added, the rotation turns after
// the rest rotation, the scale multiplies. Parts ease to the pose of the state
// playing, and back to rest when it holds none for them, over "poseTime"
// seconds (0.25).
//
// A condition is "Name" (bool true or trigger set), "!Name" (false), or
// "Name>x", "Name<x", "Name>=x", "Name<=x", "Name==x", "Name!=x" (float or
// integer). Parameters named only in conditions are bools (floats and
// integers where compared with a number).
//
// There are no built-in controllers: the game registers its own by name.
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Math.h"

namespace engine {

enum class AnimatorParameterType { Float = 1, Int = 3, Bool = 4, Trigger = 9 };

struct AnimatorParameter {
  std::string name;
  AnimatorParameterType type = AnimatorParameterType::Bool;
  float defaultFloat = 0;
  int defaultInt = 0;
  bool defaultBool = false;
};

struct AnimatorCondition {
  enum class Mode { If, IfNot, Greater, Less, GreaterOrEqual, LessOrEqual, Equals, NotEqual };
  std::string parameter;
  int hash = 0;
  Mode mode = Mode::If;
  float threshold = 0;
  // "IsDown", "!Grounded", "Speed>0.1"; throws std::invalid_argument when
  // the text is not a condition.
  static AnimatorCondition Parse(const std::string& text);
};

// One part of a state's pose, relative to the part's rest pose.
struct AnimatorPoseKey {
  std::string path;             // a child by its path of names: "Body", "Body/Arm"
  Vector3 position{0, 0, 0};    // added to the rest position, in the parent's space
  Vector3 rotation{0, 0, 0};    // Euler degrees, turned after the rest rotation
  Vector3 scale{1, 1, 1};       // multiplies the rest scale
};

struct AnimatorStateDef {
  std::string name;
  int hash = 0;
  float length = 1;  // seconds
  bool loop = true;
  bool playsOut = false;
  std::vector<AnimatorCondition> when;
  std::vector<AnimatorPoseKey> pose;
  float poseTime = 0.25f;  // seconds to ease into the pose (and out of it)
};

class AnimatorController {
 public:
  AnimatorController() = default;
  explicit AnimatorController(std::string name) : name_(std::move(name)) {}

  const std::string& name() const { return name_; }
  const std::vector<AnimatorStateDef>& states() const { return states_; }
  const std::vector<AnimatorParameter>& parameters() const { return parameters_; }
  int defaultState() const;  // index, -1 without states
  int FindState(const std::string& name) const;

  AnimatorController& AddParameter(AnimatorParameter p);
  // `when` as condition texts; parameters named there are declared as needed.
  AnimatorController& AddState(const std::string& name, std::vector<std::string> when = {}, float length = 1,
                               bool loop = true, bool playsOut = false);
  // Gives a state (added before) its pose; unknown states are refused with
  // std::invalid_argument.
  AnimatorController& SetPose(const std::string& state, std::vector<AnimatorPoseKey> pose, float poseTime = 0.25f);

  // Throws std::runtime_error naming what is wrong.
  static std::shared_ptr<AnimatorController> FromJson(const nlohmann::json& j, const std::string& name = "");

  // ---- controllers by name ----
  static void Register(std::shared_ptr<const AnimatorController> controller);
  // Null (and a warning) for an unknown name.
  static std::shared_ptr<const AnimatorController> Find(const std::string& name);

 private:
  void Declare(const AnimatorCondition& c);
  std::string name_;
  std::vector<AnimatorStateDef> states_;
  std::vector<AnimatorParameter> parameters_;
};

}  // namespace engine
