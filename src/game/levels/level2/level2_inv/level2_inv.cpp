// The inventory items of chapter 2. The items that open into a view of their own are described here.
#include "game/levels/common/complex_item.h"
#include "game/levels/level2/places.h"

namespace qm {
namespace {

class Level2Inv : public ChapterItems {
 public:
  explicit Level2Inv(Level& level) : ChapterItems(level, "level2_inv") {}

 private:
  void Describe() override {}
};

}  // namespace

std::unique_ptr<Place> MakeLevel2Inv(Level& level) { return std::make_unique<Level2Inv>(level); }

}  // namespace qm
