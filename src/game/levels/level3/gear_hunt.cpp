/*
 * Describes one sweep of the detector and the taking of the gear it finds, with all names built
 * from the room and the sweep number.
 */
#include "game/levels/level3/gear_hunt.h"

namespace qm {

using namespace steps;

namespace {

constexpr Name kDetector = "inv_metaldetector";
// The sweep shows the gear this long after it starts, a little before its clip ends.
constexpr double kGearFoundAfter = 8.0;

}  // namespace

void DescribeGearHunt(StoryRoom& room, int sweep) {
  const std::string short_name = GetObjectName(room.name());
  const std::string gear_event = Cat("get_gear", sweep, "3");
  const std::string gear = Cat("spr_", short_name, "_gear", sweep, "3");
  const std::string place = Cat("obj_", short_name, "_use_metaldetector");
  const std::string clip = Cat("anm_", short_name, "_detector");
  const Names all_sweeps = {"use_metaldetector_1", "use_metaldetector_2", "use_metaldetector_3"};

  // Sweep 2 finds gear `23`. The detector leaves the inventory for the clip and returns only while
  // some sweep is undone. The test is on all three events, not on sweep 3, so the rooms can be
  // visited in any order.
  room.Use(Cat("use_metaldetector_", sweep), room.here)
      .Item(kDetector)
      .KeepsItem()
      .On(place)
      .Play(Sfx("aud_use_metaldetector_river"), Remove(kDetector),
            Meanwhile(Wait(kGearFoundAfter), Show(gear)), Clip(clip, "detector"))
      .Inv(IfDone(all_sweeps, {Remove(kDetector)}))
      .Loc(Reveal(gear), Delete(place, clip))
      .Then(IfDone(all_sweeps, {}, {Give(kDetector)}), room.Perform(gear_event));
  // Performed by the sweep itself; whichever gear is third moves the task on.
  room.Take(gear_event, room.here, gear)
      .PieceOf("inv_gear33")
      .Loc(Delete(Cat("gfx_", short_name, "_gear", sweep, "3")))
      .Then(IfDone({"get_gear13", "get_gear23", "get_gear33"},
                   {KeyTaskNext("opn_psychicslair", "get_all_gears")}));
}

}  // namespace qm
