// The items of the bonus chapter, and the complex ones among them that open in a view of their own. The
// rooms give the items; their nodes lie in this module's scene.
#include <memory>

#include "game/levels/common/complex_item.h"
#include "game/levels/levelext/places.h"

namespace qm {
namespace {

class LevelExtInv : public ChapterItems {
 public:
  explicit LevelExtInv(Level& level) : ChapterItems(level, "levelext_inv") {}

 private:
  void Describe() override {}

  // The custom mode has no switch for these sparkles, and a switch that it lacks counts as off.
  bool SparklesOn() const override { return profile_data.gamemode != GameMode::custom; }
};

}  // namespace

std::unique_ptr<Place> MakeLevelExtInv(Level& level) { return std::make_unique<LevelExtInv>(level); }

}  // namespace qm
