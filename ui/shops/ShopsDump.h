#pragma once
// The state dump's "shops" section: for each shop its stock (name, price,
// bought), what each slot shows (switched on, offer, caption, price) and the
// balance label; the shared detail popup's text; the item and potion
// popups (shown, record, texts); and the character's belongings (both
// balances, items and potions with their counts, equipment in the bag and
// worn, with level and uid).
//
//   engine::DumpSections::Add("shops", [] { return DescribeShops(); });
#include <nlohmann/json.hpp>

namespace qmgame {

nlohmann::json DescribeShops();

}  // namespace qmgame
