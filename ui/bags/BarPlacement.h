#pragma once
// Puts a skill or potion straight from a bag slot on the action bar.
//
// Rules: position 1 to 6 of the character's bar list (PlayerData.useActionArray)
// takes `name`; other positions holding the same name keep it (unlike the
// assign dialog's SetActionStr); the bar refreshes when given. Nothing is
// saved: the next save takes the bar along. A position outside 1-6, or no
// current character, changes nothing and answers false.
//
//   bags::PutOnBar("地黄丸", 3, bar);
#include <string>

namespace qmgame {
class QmActionBarView;
}

namespace qmgame::bags {

bool PutOnBar(const std::string& name, int position, QmActionBarView* bar);

}  // namespace qmgame::bags
