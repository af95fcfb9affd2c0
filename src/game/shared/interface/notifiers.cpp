/*
 * Turns a reward into an Announcement, with its picture path, text id or count, and hands it to
 * the notifier widget for that kind of reward. The four notifiers share one class, so they differ
 * here only in the widget id and in the fields that are filled.
 */
#include "game/interface/notifier.h"
#include "game/rules/achievements.h"
#include "game/shared/interface/interface.h"

namespace qm {
namespace {

// The items whose picture needs a nudge to sit well in its frame.
std::optional<Point> IconPosition(std::string_view item) {
  // An item outside this table gets no position: "2_1" gives {148, -2}, while "1_2" gives an empty
  // optional.
  constexpr std::pair<std::string_view, Point> kNudged[] = {
      {"2_1", {148, -2}}, {"3_2", {148, 3}}, {"3_3", {149, 4}}, {"4_2", {148, 6}}, {"4_3", {149, 6}}};
  for (const auto& [name, position] : kNudged) {
    if (name == item) return position;
  }
  return {};
}

}  // namespace

void Interface::ShowAchievements(std::string_view name) {
  Tell(InterfaceWidget_achievements, &Notifier::Show,
       Announcement{.picture = Cat("assets/levels/menu/rm_achievements/layers/mini/", GetPosAchiev(name)),
                    .text_id = Cat("str_achievements_name_", name)});
}

void Interface::ShowPieceNotifier(int piece) {
  // The count is read from the profile at the moment of the call, so a new piece must be recorded
  // first if it is to be counted.
  Tell(InterfaceWidget_collectibles2, &Notifier::Show,
       Announcement{.picture = Cat("assets/interface/int_collect_2/", piece),
                    .count = profile_data.collectibles2.count});
}

void Interface::ShowItemNotifier(std::string_view item) {
  Tell(InterfaceWidget_collectibles, &Notifier::Show,
       Announcement{.picture = Cat("assets/interface/int_collect/level", GetObjectPrefix(item), "/", item),
                    .picture_pos = IconPosition(item),
                    .text_id = Cat("str_collectibles_name_", item)});
}

void Interface::ShowMorphNotifier(int count) {
  Tell(InterfaceWidget_morph, &Notifier::Show, Announcement{.count = count});
}

// The bare id is given the Notifier class here, and Find casts to it without a check, so the id
// must be one of the four that use that class.
void Interface::NotifierHide(WidgetId notifier) { Tell(WidgetType<Notifier>{notifier}, &Notifier::Hide); }

void Interface::NotifiersKeepClear() {
  // A new notifier has to be added to this list to be moved; those that the level lacks are
  // skipped by Tell.
  for (const WidgetType<Notifier> notifier : {InterfaceWidget_collectibles2, InterfaceWidget_collectibles,
                                              InterfaceWidget_achievements, InterfaceWidget_morph})
    Tell(notifier, &Notifier::KeepOutClear);
}

}  // namespace qm
