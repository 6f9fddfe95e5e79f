// What the bags rely on in the assets: an icon of our own (a PNG drawn at
// build time) at every imagePath of the four tables, and a model under each
// of the player's weapon and mask holders for every weapon and mask.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/FileUtil.h"
#include "gamedata/tables/QmSkillInfoArray.h"
#include "gamedata/tables/QmWpInfoArray.h"
#include "gamedata/tables/QmYpInfoArray.h"
#include "gamedata/tables/QmZbInfoArray.h"

namespace {

namespace fs = std::filesystem;

// Width and height of a PNG file, or 0 x 0.
std::pair<int, int> PngSize(const fs::path& file) {
  // A file that can't be read becomes an empty string and so ends as 0 x 0 below, like one that is
  // too short or no PNG.
  const std::string bytes = engine::ReadWholeFile(file).value_or("");
  // In a PNG the 8-byte signature is followed by the first chunk's length and type, then width at
  // offset 16 and height at offset 20, so 24 bytes are needed. The compare starts at 1 because the
  // letters follow a non-text byte.
  if (bytes.size() < 24 || bytes.compare(1, 3, "PNG") != 0) return {0, 0};
  // PNG numbers are big-endian: 00 00 00 60 gives 96. Without the casts, a byte of 0x80 or more
  // could be sign-extended where char is signed and spoil the other bits.
  auto be32 = [&](size_t at) {
    return (static_cast<unsigned char>(bytes[at]) << 24) | (static_cast<unsigned char>(bytes[at + 1]) << 16) |
           (static_cast<unsigned char>(bytes[at + 2]) << 8) | static_cast<unsigned char>(bytes[at + 3]);
  };
  return {be32(16), be32(20)};
}

TEST(BagContent, EveryRowOfTheFourTablesHasAnIconOfItsOwn) {
  const fs::path root = fs::path(QM_ASSET_DIR) / "Resources";
  std::vector<std::string> paths;
  // Skill rows whose path is empty or a single character are passed over. The other three tables
  // have no such filter, so a row there without an image fails.
  for (const auto& r : qmgame::QmSkillInfoArray::GetInstance().allSkillList())
    if (r->imagePath.size() > 1) paths.push_back(r->imagePath);
  for (const auto& r : qmgame::QmWpInfoArray::GetInstance().allWpList()) paths.push_back(r->imagePath);
  for (const auto& r : qmgame::QmYpInfoArray::GetInstance().allYpList()) paths.push_back(r->imagePath);
  for (const auto& r : qmgame::QmZbInfoArray::GetInstance().allZbList()) paths.push_back(r->imagePath);
  // Keeps the test from passing on tables that failed to load, since the loop below would then
  // check little or nothing.
  ASSERT_GT(paths.size(), 70u);
  for (const auto& p : paths) {
    SCOPED_TRACE(p);
    EXPECT_EQ(PngSize(root / (p + ".png")), (std::pair<int, int>{96, 96}));
  }
}

TEST(BagContent, EveryWeaponAndMaskHasAModelUnderEachHolderOfThePlayer) {
  const auto text = engine::ReadWholeFile(fs::path(QM_ASSET_DIR) / "Resources/Prefabs/Player/Player.json");
  ASSERT_TRUE(text.has_value());
  const auto player = nlohmann::json::parse(*text);
  // Searches depth first and returns the first match. It is a std::function because the lambda has
  // to call itself, and the pointers it returns point into player, which must outlive them.
  std::function<const nlohmann::json*(const nlohmann::json&, const std::string&)> find =
      [&](const nlohmann::json& o, const std::string& name) -> const nlohmann::json* {
    if (o.value("name", "") == name) return &o;
    if (o.contains("children"))
      for (const auto& c : o.at("children"))
        if (auto* r = find(c, name)) return r;
    return nullptr;
  };
  for (const auto& row : qmgame::QmZbInfoArray::GetInstance().allZbList()) {
    const bool weapon = row->zbType == qmgame::QmZbType::wq, mask = row->zbType == qmgame::QmZbType::mianju;
    if (!weapon && !mask) continue;
    // Keeps the part after the last slash, so "A/B/Sword" gives "Sword". With no slash, npos + 1
    // wraps to 0 and the whole path is kept.
    const std::string model = row->prefabPath.substr(row->prefabPath.find_last_of('/') + 1);
    for (const char* body : {"Ren", "Ling", "Mo"}) {
      SCOPED_TRACE(row->name + " on " + body);
      // The holder's name is the kind plus the body, such as "WeaponRen" or "MaskMo".
      const auto* holder = find(player, std::string(weapon ? "Weapon" : "Mask") + body);
      ASSERT_NE(holder, nullptr);
      bool found = false;
      // Only direct children of the holder count; a model nested deeper is not found.
      if (holder->contains("children"))
        for (const auto& c : holder->at("children")) found |= c.value("name", "") == model;
      EXPECT_TRUE(found) << model;
    }
  }
}

}  // namespace
