// The items of the bonus chapter, and the complex ones among them that open in a view of their own: the
// detector that the villain's crystal tunes. The rooms give the items; their nodes lie in this module's
// scene.
#include <memory>

#include "game/levels/common/complex_item.h"
#include "game/levels/levelext/places.h"
#include "game/shared/room.h"

namespace qm {
namespace {

using namespace steps;

// An animation of several clips, resting at this frame of one of them; past its end is its last pose.
Step PoseOn(Name animation, Name clip, double frame) {
  return Set(animation, {prop::alp = 1, prop::animfunc = std::string(clip), prop::frame = frame});
}

// Only while the room is the one on screen, not when it is merely where the player is going.
Step WhileShown(Name room, Steps then) {
  return If([room = std::string(room)](const Module& m) { return m.room().GetCurrent() == room; },
            std::move(then));
}

class LevelExtInv : public ChapterItems {
 public:
  explicit LevelExtInv(Level& level) : ChapterItems(level, "levelext_inv") {}

 private:
  void Describe() override { DescribeDetector(); }

  // The cover snaps open on a socket that the villain's crystal fits; set in, it tunes the detector to what
  // the ice in the main street hides.
  void DescribeDetector() {
    ComplexItem& detector = AddItem("detectorext");
    constexpr Name kItem = "anm_detectorext_item";
    constexpr Name kCap = "obj_detectorext_clk_cap";
    constexpr Name kCrystalPlace = "obj_detectorext_use_villaincrystalext";

    detector.Click("clk_detectorcap", kCap)
        .Play(Sfx("aud_open_plast_cover"), Clip(kItem, "1cap_open"))
        .End(Unless({"get_villaincrystalext"}, {Badge(detector.inv_obj, false)}),
             detector.Icon("inv_detectorext/inv/inv_detectorext_op"), Delete(kCap), PoseOn(kItem, "xx", 0),
             Enable(kCrystalPlace));

    detector.Use("use_villaincrystalext")
        .Needs({"clk_detectorcap"})
        .Play(Sfx("aud_use_villaincrystal_detector"), Clip(kItem, "2crystal"))
        .End(PoseOn(kItem, "2crystal", 700), Enable("spr_detectorext_adjusteddetectorext"),
             Set("gfx_detectorext_adjusteddetectorext", {prop::visible = true}),
             detector.Icon("inv_detectorext/inv/inv_adjusteddetectorext"))
        .Refusal("aud_xx_detector", kItem, "xx");

    detector.Result("get_adjusteddetectorext")
        .End(DeleteIfExists("gzz_mainstreetext_detectorext"),
             WhileShown("rm_mainstreetext", {Set("anm_adjusteddetectorext", {prop::alp = 1})}));
  }

  // The custom mode has no switch for these sparkles, and a switch that it lacks counts as off.
  bool SparklesOn() const override { return profile_data.gamemode != GameMode::custom; }
};

}  // namespace

std::unique_ptr<Place> MakeLevelExtInv(Level& level) { return std::make_unique<LevelExtInv>(level); }

}  // namespace qm
