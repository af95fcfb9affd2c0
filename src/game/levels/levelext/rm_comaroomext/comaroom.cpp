// The sickroom behind the field quarters: the coma unit by the bed, with its locked compartment, and the
// squad's cabinet of papers under an electric lock.
#include "game/levels/common/story_room.h"
#include "game/levels/levelext/places.h"
#include "game/shared/level.h"

namespace qm {
namespace {

using namespace steps;

constexpr Name kRoom = "rm_comaroomext";

class ComaRoom : public StoryRoom {
 public:
  explicit ComaRoom(Level& level) : StoryRoom(level, std::string(kRoom)) {}

 private:
  void Describe() override {
    first_entry = {Remark("bbt_comaunitext_first_visit"), Cue("common/audio/aud_danger_moment1_mus")};
    each_entry = {Ambience({"aud_comaroom_env"})};
    DescribeComaUnit();
    DescribeCabinet();
    MorphItem("get_collect_morph_item_4_8");
  }

  void DescribeComaUnit() {
    Spot& unit =
        AddCloseUp("zz_comaunitext",
                   {"get_crutchext", "get_antibacterialsprayext", "get_sealext", "use_brokenhangerext"},
                   {.frame = FrameKind::under_frame});
    // A note zoomed open is shut before the frame's close button is taken away with the close-up.
    Note(unit, "spr_comaunitext_note", {Remark("bbt_comaunitext_note")});
    LiftCloseButton(unit);

    Take("get_crutchext", unit, "spr_comaunitext_crutchext")
        .Loc(Delete("spr_comaroomext_comaunitext_crutch"))
        .Zz(Delete("gfx_comaunitext_crutchext"));

    // The hanger's hook lifts the compartment's catch through the gap.
    Use("use_brokenhangerext", unit)
        .Play(Sfx("aud_use_brokenhanger_comaroom"), Hide("anm_comaunitext_xx"), Show("anm_comaunitext_open"),
              Clip("anm_comaunitext_open", "open"))
        .Loc(Delete("spr_comaroomext_comaunitext_door"))
        .Zz(Delete("anm_comaunitext_xx", "obj_comaunitext_use_brokenhangerext"), Show("anm_comaunitext_open"),
            Pose("anm_comaunitext_open", 600),
            Enable("spr_comaunitext_sealext", "spr_comaunitext_antibacterialsprayext"))
        .Refusal("bbt_comaunitext_use_brokenhangerext", "aud_xx_cabinet1", Clip("anm_comaunitext_xx", "xx"));
    Take("get_antibacterialsprayext", unit, "spr_comaunitext_antibacterialsprayext")
        .Zz(Delete("gfx_comaunitext_antibacterialsprayext"));
    Take("get_sealext", unit, "spr_comaunitext_sealext").Zz(Delete("gfx_comaunitext_sealext"));
  }

  void DescribeCabinet() {
    Spot& cabinet = AddCloseUp("zz_cabinetwithpapersext", {"get_stethoscopeext", "use_dtmonogramext"});

    // The monogram is the squad's key: the lock reads it and lets the door go.
    Use("use_dtmonogramext", cabinet)
        .Play(Sfx("aud_use_dtmonogram_comaroom"), Hide("anm_cabinetwithpapersext_xx"),
              Show("anm_cabinetwithpapersext_open"), Clip("anm_cabinetwithpapersext_open", "open"))
        .Loc(Delete("spr_comaroomext_cabinetwithpapersext_close"),
             Show("spr_comaroomext_cabinetwithpapersext_open"))
        .Zz(Delete("anm_cabinetwithpapersext_xx", "obj_cabinetwithpapersext_use_dtmonogramext"),
            Set("anm_cabinetwithpapersext_open", {prop::input = true, prop::alp = 1}),
            Pose("anm_cabinetwithpapersext_open", 600), Enable("spr_cabinetwithpapersext_stethoscopeext"))
        .Refusal("bbt_cabinetwithpapersext_use_dtmonogramext", "aud_xx_electr_lock",
                 Clip("anm_cabinetwithpapersext_xx", "xx"));
    Take("get_stethoscopeext", cabinet, "spr_cabinetwithpapersext_stethoscopeext")
        .Loc(Delete("spr_comaroomext_cabinetwithpapersext_stethoscope"))
        .Zz(Delete("gfx_cabinetwithpapersext_stethoscopeext"));
  }
};

}  // namespace

std::unique_ptr<Place> MakeComaRoom(Level& level) { return std::make_unique<ComaRoom>(level); }

}  // namespace qm
