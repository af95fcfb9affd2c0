// The items of the bonus chapter, and the complex ones among them that open in a view of their own: the
// detector that the villain's crystal tunes, the broken pruners, and the liana that takes a hook. The rooms
// give the items; their nodes lie in this module's scene.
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
  void Describe() override {
    DescribeDetector();
    DescribePruners();
    DescribeLiana();
  }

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

  // The two halves are joined first, then the screw holds them.
  void DescribePruners() {
    ComplexItem& pruners = AddItem("brokenprunersext");
    constexpr Name kHalf = "anm_brokenprunersext_part2";
    constexpr Name kJoined = "anm_brokenprunersext_xx2";
    constexpr Name kNut = "anm_brokenprunersext_nut";

    pruners.Use("use_prunershalfext")
        .Begin(Unless({"get_screwext"}, {Badge(pruners.inv_obj, false)}))
        .Play(Show(kHalf), Sfx("aud_use_prunershalf_brokenpruners"), Clip(kHalf, "part2"))
        .End(pruners.Icon("inv_brokenprunersext/inv/inv_brokenprunersext2"), Delete(kHalf), Show(kJoined),
             Enable("obj_brokenprunersext_use_screwext"))
        .Refusal("aud_xx_metal_touch1", "anm_brokenprunersext_xx", "xx");

    pruners.Use("use_screwext")
        .Needs({"use_prunershalfext"})
        .Play(Show(kNut), Hide(kJoined), Sfx("aud_use_screw_brokenpruners"), Clip(kNut, "nut"))
        .End(pruners.Icon("inv_brokenprunersext/inv/inv_prunersext"),
             InputOn("spr_brokenprunersext_prunersext"),
             Set("gfx_brokenprunersext_prunersext", {prop::active = true}), Delete(kJoined), Pose(kNut, 600))
        .Refusal("aud_xx_scissors", kJoined, "xx2");

    pruners.Result("get_prunersext").End(DeleteIfExists("gzz_streetext_brokenprunersext"));
  }

  // The metal hook is tied to the liana's end; the liana with its hook is then taken as it lies.
  void DescribeLiana() {
    ComplexItem& liana = AddItem("lianaext");
    constexpr Name kLying = "anm_lianaext_xx";
    constexpr Name kHooked = "anm_lianaext_lianawithhookext";

    liana.Use("use_metalhookext")
        .Play(Hide(kLying), Show(kHooked), Sfx("aud_use_metalhook_liana"), Clip(kHooked, "hook"))
        .End(Delete(kLying), Enable(kHooked), Pose(kHooked, 600),
             Set("gfx_lianaext_lianawithhookext", {prop::active = true}),
             liana.Icon("inv_lianaext/inv/inv_lianawithhookext"))
        .Refusal("aud_xx_rope", kLying, "xx");

    liana.Result("get_lianawithhookext", kHooked).End(DeleteIfExists("gzz_streetext_lianaext"));
  }

  // The custom mode has no switch for these sparkles, and a switch that it lacks counts as off.
  bool SparklesOn() const override { return profile_data.gamemode != GameMode::custom; }
};

}  // namespace

std::unique_ptr<Place> MakeLevelExtInv(Level& level) { return std::make_unique<LevelExtInv>(level); }

}  // namespace qm
