/*
 * Turns condition texts and JSON into the priority list of states an animator picks from, and
 * keeps finished controllers in a process-wide table by name. FromJson drives the same builder
 * calls that code can use directly: parameters first, then each state through AddState, which
 * parses its conditions and declares the parameters they name, then SetPose. Building takes no
 * lock; only the table is guarded. Controllers go into the table as pointers to const, so build
 * one fully before registering it.
 */
#include "engine/animation/AnimatorController.h"

#include <map>
#include <mutex>
#include <stdexcept>

#include "engine/animation/Animator.h"
#include "engine/core/FieldReader.h"
#include "engine/core/Log.h"

namespace engine {

namespace {

std::mutex g_registryMutex;
// Takes no lock itself: callers hold g_registryMutex for as long as they use the map or an
// iterator into it. The map is built on first use, so it does not depend on the initialisation
// order of other source files.
std::map<std::string, std::shared_ptr<const AnimatorController>>& Registry() {
  static std::map<std::string, std::shared_ptr<const AnimatorController>> r;
  return r;
}

}  // namespace

AnimatorCondition AnimatorCondition::Parse(const std::string& text) {
  AnimatorCondition c;
  // The two-character operators must come before ">" and "<". Otherwise "Speed>=0.1" would split
  // at ">" and leave "=0.1", which is not a number.
  static const std::pair<const char*, Mode> kOps[] = {{">=", Mode::GreaterOrEqual}, {"<=", Mode::LessOrEqual},
                                                      {"==", Mode::Equals},         {"!=", Mode::NotEqual},
                                                      {">", Mode::Greater},         {"<", Mode::Less}};
  for (auto& [op, mode] : kOps) {
    const auto at = text.find(op);
    if (at == std::string::npos) continue;
    c.parameter = text.substr(0, at);
    c.mode = mode;
    const std::string value = text.substr(at + std::string(op).size());
    try {
      size_t used = 0;
      c.threshold = std::stof(value, &used);
      // stof stops quietly at the first character it can't use: "0.1x" gives 0.1 with 3 of 4
      // characters used, so the leftover is refused here.
      if (used != value.size()) throw std::invalid_argument(value);
    } catch (const std::exception&) {
      // Also covers stof's out_of_range, so callers have a single exception type to handle.
      throw std::invalid_argument("animator condition '" + text + "': not a number after " + op);
    }
    break;
  }
  // Without an operator the name is still empty here. "!Grounded" becomes IfNot on "Grounded",
  // while "IsDown" keeps the default mode, If.
  if (c.parameter.empty()) {
    if (!text.empty() && text[0] == '!') {
      c.mode = Mode::IfNot;
      c.parameter = text.substr(1);
    } else {
      c.parameter = text;
    }
  }
  // Reached by an empty text and by a lone "!".
  if (c.parameter.empty()) throw std::invalid_argument("animator condition '" + text + "': no parameter");
  c.hash = Animator::StringToHash(c.parameter);
  return c;
}

int AnimatorController::defaultState() const {
  // When every state has conditions, the first one listed serves as the default.
  for (size_t i = 0; i < states_.size(); ++i)
    if (states_[i].when.empty()) return static_cast<int>(i);
  return states_.empty() ? -1 : 0;
}

int AnimatorController::FindState(const std::string& name) const {
  for (size_t i = 0; i < states_.size(); ++i)
    if (states_[i].name == name) return static_cast<int>(i);
  return -1;
}

AnimatorController& AnimatorController::AddParameter(AnimatorParameter p) {
  for (auto& q : parameters_)
    if (q.name == p.name) {
      // Replaced in place, so an explicit declaration also overrides a type that Declare inferred
      // earlier.
      q = std::move(p);
      return *this;
    }
  parameters_.push_back(std::move(p));
  return *this;
}

// Infers a type only for names not yet known, so a declared trigger or integer keeps its type when
// a condition mentions it.
void AnimatorController::Declare(const AnimatorCondition& c) {
  for (auto& q : parameters_)
    if (q.name == c.parameter) return;
  AnimatorParameter p;
  p.name = c.parameter;
  const bool numeric = c.mode != AnimatorCondition::Mode::If && c.mode != AnimatorCondition::Mode::IfNot;
  p.type = numeric ? AnimatorParameterType::Float : AnimatorParameterType::Bool;
  parameters_.push_back(p);
}

AnimatorController& AnimatorController::AddState(const std::string& name, std::vector<std::string> when, float length,
                                                 bool loop, bool playsOut) {
  AnimatorStateDef s;
  s.name = name;
  s.hash = Animator::StringToHash(name);
  // Zero, negative and NaN lengths all fail the comparison and become 1 second.
  s.length = length > 0 ? length : 1;
  s.loop = loop;
  s.playsOut = playsOut;
  for (auto& w : when) {
    s.when.push_back(AnimatorCondition::Parse(w));
    Declare(s.when.back());
  }
  // Appended only after all conditions have parsed, so a bad one adds no state, though parameters
  // declared by earlier conditions stay. The order of calls is the priority order.
  states_.push_back(std::move(s));
  return *this;
}

AnimatorController& AnimatorController::SetPose(const std::string& state, std::vector<AnimatorPoseKey> pose,
                                                float poseTime) {
  const int i = FindState(state);
  if (i < 0) throw std::invalid_argument("animator pose: no state '" + state + "'");
  AnimatorStateDef& s = states_[static_cast<size_t>(i)];
  s.pose = std::move(pose);
  s.poseTime = poseTime >= 0 ? poseTime : 0;
  return *this;
}

std::shared_ptr<AnimatorController> AnimatorController::FromJson(const nlohmann::json& j, const std::string& name) {
  if (!j.is_object()) throw std::runtime_error("animator controller: not an object");
  auto c = std::make_shared<AnimatorController>(name.empty() ? j.value("name", std::string()) : name);
  if (auto it = j.find("parameters"); it != j.end() && it->is_object()) {
    for (auto& [pname, type] : it->items()) {
      AnimatorParameter p;
      p.name = pname;
      const std::string t = type.is_string() ? type.get<std::string>() : "";
      if (t == "bool") p.type = AnimatorParameterType::Bool;
      else if (t == "float") p.type = AnimatorParameterType::Float;
      else if (t == "int") p.type = AnimatorParameterType::Int;
      else if (t == "trigger") p.type = AnimatorParameterType::Trigger;
      else throw std::runtime_error("animator parameter '" + pname + "': unknown type '" + t + "'");
      // Only the type comes from the JSON; the default values stay 0 and false.
      c->AddParameter(p);
    }
  }
  if (auto it = j.find("states"); it != j.end() && it->is_array()) {
    for (auto& s : *it) {
      if (!s.is_object() || !s.contains("name") || !s["name"].is_string())
        throw std::runtime_error("animator state without a name");
      std::vector<std::string> when;
      if (auto w = s.find("when"); w != s.end() && w->is_array())
        for (auto& x : *w)
          if (x.is_string()) when.push_back(x.get<std::string>());
      // AddState and SetPose report bad input as invalid_argument, which is turned into the
      // runtime_error that callers of FromJson expect.
      try {
        const float length = s.contains("length") ? FieldReader::ToFloat(s["length"], "length") : 1.0f;
        c->AddState(s["name"].get<std::string>(), when, length, s.value("loop", true), s.value("playsOut", false));
        if (auto pose = s.find("pose"); pose != s.end()) {
          if (!pose->is_array()) throw std::runtime_error("animator state pose: not a list");
          std::vector<AnimatorPoseKey> keys;
          for (auto& k : *pose) {
            if (!k.is_object() || !k.contains("path") || !k["path"].is_string())
              throw std::runtime_error("animator pose part without a path");
            AnimatorPoseKey key;
            key.path = k["path"].get<std::string>();
            const FieldReader f(k);
            f.Read("position", key.position);
            f.Read("rotation", key.rotation);
            f.Read("scale", key.scale);
            keys.push_back(std::move(key));
          }
          const float poseTime = s.contains("poseTime") ? FieldReader::ToFloat(s["poseTime"], "poseTime") : 0.25f;
          c->SetPose(s["name"].get<std::string>(), std::move(keys), poseTime);
        }
      } catch (const std::invalid_argument& e) {
        throw std::runtime_error(e.what());
      }
    }
  }
  return c;
}

void AnimatorController::Register(std::shared_ptr<const AnimatorController> controller) {
  if (!controller) return;
  std::lock_guard lock(g_registryMutex);
  // A controller of the same name is replaced; holders of the old pointer keep theirs alive.
  // std::move is only a cast, so the name is still readable for the key.
  Registry()[controller->name()] = std::move(controller);
}

std::shared_ptr<const AnimatorController> AnimatorController::Find(const std::string& name) {
  {
    // The inner block releases the lock before the warning is logged.
    std::lock_guard lock(g_registryMutex);
    auto it = Registry().find(name);
    if (it != Registry().end()) return it->second;
  }
  Log::Warning("No animator controller named '" + name + "'");
  return nullptr;
}

}  // namespace engine
