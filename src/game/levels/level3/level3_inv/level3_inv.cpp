// The items of chapter 3, and the complex ones among them that open in a view of their own.
#include "game/levels/common/complex_item.h"
#include "game/levels/level3/places.h"

namespace qm {
namespace {

class Level3Inv : public ChapterItems {
 public:
  explicit Level3Inv(Level& level) : ChapterItems(level, "level3_inv") {}

 private:
  void Describe() override {}
};

}  // namespace

std::unique_ptr<Place> MakeLevel3Inv(Level& level) { return std::make_unique<Level3Inv>(level); }

}  // namespace qm
