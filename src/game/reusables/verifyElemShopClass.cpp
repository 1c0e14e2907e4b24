#include "game/reusables/verifyElemShopClass.hpp"

namespace game {

// The task counts kept for purchases arrive with the shop; until then a purchase counts for
// nothing, which is what a task list without purchase tasks would do anyway.
void verifyElemShop(VarClass& /*vars*/, ShopKind /*kind*/, int /*station*/, int /*index*/) {}

}  // namespace game
