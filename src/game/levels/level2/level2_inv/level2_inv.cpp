// The complex items of chapter 2: the broken umbrella, the glass cutter, the iron capsule, the broken
// generator, the screw gun and the device base.
#include <string>

#include "game/levels/common/complex_item.h"
#include "game/levels/level2/places.h"
#include "game/rules/item_views.h"
#include "game/shared/level.h"

namespace qm {
namespace {

using namespace steps;

// What a finished item leaves behind in the room that gave it: the gate to its close-up, where nothing is
// left to do. The room may have closed that close-up for good already, and a room that this game has not
// loaded has no gate.
Step DeleteGate(Name gate) { return DeleteIfExists(gate); }

// The answer to a press on a use place before its item: a remark, and the part that is wanting moves.
Steps Answer(Name sound, Name remark, const Step& motion) { return {Sfx(sound), Remark(remark), motion}; }

class Level2Inv : public ChapterItems {
 public:
  explicit Level2Inv(Level& level) : ChapterItems(level, "level2_inv") {}

 private:
  void Describe() override {
    // The pieces of a gathered item are counted as they come; the total beside the count is only shown.
    item_views().stop_at_total = false;
    DescribeGenerator();
    DescribeScrewGun();
    DescribeUmbrella();
    DescribeGlassCutter();
    DescribeCapsule();
    DescribeDeviceBase();
  }

  void DescribeGenerator() {
    ComplexItem& generator = AddItem("brokengenerator");
    constexpr Name kBolt = "anm_brokengenerator_bolt";
    constexpr Name kShaking = "anm_brokengenerator_xx";
    constexpr Name kStart = "vid_brokengenerator_use_hexagon";
    constexpr Name kBase = "spr_brokengenerator_base";
    constexpr Name kKeyGap = "spr_brokengenerator_keygap";

    generator.Use("use_bolts55")
        .Needs({"get_bolts15", "get_bolts25", "get_bolts35", "get_bolts45", "get_bolts55"})
        // Nothing more goes in until the hexagon key is found.
        .Begin(Unless({"get_hexagonkey"}, {Badge(generator.inv_obj, false)}))
        .Play(Sfx("aud_use_bolts55_brokengenerator"), Hide(kShaking), Show(kBolt), Clip(kBolt, "bolt"))
        // The hub then shows the shape of the key it wants.
        .End(Enable("obj_brokengenerator_use_hexagonkey"), Pose(kBolt, 600), Delete(kShaking), Show(kKeyGap))
        .Refusal("aud_xx_met_mech", kShaking, "xx");

    generator.Use("use_hexagonkey")
        .Needs({"use_bolts55"})
        .Play(Sfx("aud_use_hexagonkey_brokengenerator"), Hide(kKeyGap), Show(kStart, kBase), Hide(kBolt),
              Movie(kStart))
        .End(Enable("spr_brokengenerator_generator"),
             Set("gfx_brokengenerator_generator", {prop::visible = true, prop::active = true}),
             Delete(kBolt, kKeyGap), Show(kBase), Pose(kStart, 155));

    generator.Result("get_generator").End(DeleteGate("gzz_mineralfactory_brokengenerator"));
  }

  void DescribeScrewGun() {
    ComplexItem& gun = AddItem("screwgun");
    constexpr Name kGun = "spr_screwgun_functioningscrewgun";
    constexpr Name kHead = "spr_screwgun_head";

    gun.Use("use_screwgunhead")
        .Play(Sfx("aud_use_screwgunhead_screwgun"), FadeIn(kHead, 0.3))
        .End(Enable(kGun), Show(kHead), Set("gfx_screwgun_functioningscrewgun", {prop::visible = true}))
        .Refusal(
            Answer("aud_xx_plastic1", "bbt_screwgun_use_screwgunhead",
                   Tween(kGun, Channel::pos_x, {{0, kLinear, 62}, {0.3, kLinear, 60}, {0.6, kLinear, 62}})));

    gun.Result("get_functioningscrewgun").End(DeleteGate("gzz_mineralfactory_screwgun"));
  }

  void DescribeUmbrella() {
    ComplexItem& umbrella = AddItem("brokenumbrella");
    constexpr Name kTaping = "anm_brokenumbrella_use_tape";
    constexpr Name kFlapping = "anm_brokenumbrella_xx";
    constexpr Name kOpening = "vid_brokenumbrella_use_tape";

    umbrella.Use("use_tape")
        .Play(Sfx("aud_use_tape_brokenumbrella"), Show(kTaping), Hide(kFlapping), Clip(kTaping, "umbrella"),
              Show(kOpening), Movie(kOpening))
        .End(Enable("spr_brokenumbrella_umbrella"),
             Set("gfx_brokenumbrella_umbrella", {prop::visible = true, prop::active = true}),
             Delete(kFlapping), Pose(kOpening, 68), Pose(kTaping, 600))
        .Refusal("aud_xx_ambrella", kFlapping, "xx");

    // The umbrella's close-up in the entrance stays: the memory wall has more to give.
    umbrella.Result("get_umbrella");
  }

  void DescribeGlassCutter() {
    ComplexItem& cutter = AddItem("glasscutter");
    constexpr Name kCutter = "spr_glasscutter_functioningglasscutter";
    constexpr Name kDiamond = "spr_glasscutter_diamond_shadow";

    cutter.Use("use_diamond")
        .Play(Sfx("aud_use_diamond_glasscutter"), FadeIn(kDiamond, 0.3))
        .End(Enable(kCutter), Show(kDiamond),
             Set("gfx_glasscutter_functioningglasscutter", {prop::visible = true}))
        .Refusal(Answer(
            "aud_xx_met", "bbt_glasscutter_use_diamond",
            Tween(kCutter, Channel::pos_y, {{0, kLinear, 50}, {0.3, kLinear, 52}, {0.6, kLinear, 50}})));

    cutter.Result("get_functioningglasscutter").End(DeleteGate("gzz_mail_glasscutter"));
  }

  void DescribeCapsule() {
    ComplexItem& capsule = AddItem("ironcapsule2");
    constexpr Name kShut = "anm_ironcapsule2_xx";
    constexpr Name kSlot = "anm_ironcapsule2_slot";
    constexpr Name kNote = "spr_ironcapsule2_note";
    constexpr Name kLetter = "anm_ironcapsule2_letter";
    constexpr Name kKey = "spr_ironcapsule2_magnetkey";
    constexpr Name kBase = "spr_ironcapsule2_ipdevicebase";
    constexpr Name kCassette = "spr_ironcapsule2_cassette";

    capsule.Use("use_qksign2")
        .Needs({"get_qksign1", "get_qksign2"})
        .Play(Sfx("aud_use_qksign1_ironcapsule"), Show(kSlot), Hide(kShut), Clip(kSlot, "slot"))
        .End(InputOn("obj_ironcapsule2_clk_note1"), Pose(kSlot, 600), Delete(kShut))
        .Refusal(Answer("aud_xx_metal_glow_short", "bbt_ironcapsule_use_qksign", Clip(kShut, "xx")));

    capsule.Click("clk_letter1", "obj_ironcapsule2_clk_note1")
        .Play(Remark("bbt_ironcapsule_note"), Sfx("common/audio/aud_paper_open"),
              Meanwhile(FadeIn(kLetter, 0.3)), FadeOut(kNote, 0.3), Sfx("common/audio/aud_paper_open"),
              Clip(kLetter, "letter"))
        .End(Delete("obj_ironcapsule2_clk_note1", kNote), Pose(kLetter, 500),
             InputOn("obj_ironcapsule2_clk_note2"));

    capsule.Click("clk_letter2", "obj_ironcapsule2_clk_note2")
        .Play(Sfx("common/audio/aud_paper_close"), FadeOut(kLetter, 0.3))
        .End(Delete("obj_ironcapsule2_clk_note2", kLetter), Enable(kKey, kBase, kCassette));

    // The three come out together, and the last to go leaves the capsule empty.
    const Step empty = IfDone({"get_magnetkey", "get_ipdevicebase", "get_cassette"},
                              {DeleteGate("gzz_nearmineentrance_ironcapsule2")});
    capsule.Result("get_magnetkey").WithTheRest().End(empty);
    capsule.Result("get_ipdevicebase")
        .Gives("inv_devicebase")
        .WithTheRest()
        .Silently()
        .End(Set("inv_devicebase", {prop::drag = false}), empty);
    capsule.Result("get_cassette").WithTheRest().Silently().End(empty);
  }

  // It is finished only later in the story: for now each of its places only says what it lacks.
  void DescribeDeviceBase() {
    ComplexItem& base = AddItem("devicebase");
    const Name places[] = {"spring", "switch", "plate"};
    for (int index = 1; index <= 3; ++index) {
      base.Refuse(Cat("obj_devicebase_use_", places[index - 1]),
                  Answer("common/audio/aud_use_tape", Cat("bbt_devicebase_use_", index),
                         Clip(Cat("anm_devicebase_xx_", index), "xx")));
    }
  }
};

}  // namespace

std::unique_ptr<Place> MakeLevel2Inv(Level& level) { return std::make_unique<Level2Inv>(level); }

}  // namespace qm
