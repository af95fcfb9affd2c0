/*
 * Opens a complex item by moving its "deploy_" node onto the mat, and gives the node back
 * afterwards. The item's hooks run in the order PreOpen, Open, PreClose, Close, the middle two at
 * the ends of the time the view is usable. The node's name doubles as the mark that the view is
 * taken, while a separate flag tells when it is fully open.
 */
#include "game/interface/int_deploy_inv.h"

#include "game/rules/item_views.h"
#include "game/shared/interface/hover_glow.h"
#include "game/shared/interface/interface.h"
#include "platform/host.h"

namespace qm {
namespace {

constexpr Name kView = "obj_int_deploy_inv";
constexpr Name kBack = "spr_int_deploy_inv_back";
constexpr Name kClose = "spr_int_deploy_inv_close";
constexpr Name kExit = "int_deploy_inv_exit";
constexpr Name kMat = "assets/interface/int_deploy_inv/mat";
constexpr Name kWideMat = "assets/interface/int_deploy_inv/mat_wide";
constexpr double SHOW_ANIM_TIME = 0.5;
constexpr double kHoverSeconds = 0.5;

}  // namespace

void IntDeployInv::Init() {
  for (const Name control : {kClose, kExit, kBack})
    OnPress(control, [this] { item_views().HideDeployInv(); });
  HoverGlow{.focus = "spr_int_deploy_inv_close_focus", .seconds = kHoverSeconds}.Bind(*this, kClose);
  HoverGlow{.focus = "int_deploy_inv_exit_focus", .seconds = kHoverSeconds, .cursor = CURSOR_DOWN}.Bind(
      *this, kExit);
}

void IntDeployInv::WideScreenUpdate() {
  PlaceForLayout(kClose, 440, 610);
  // The close button stands further out in the wide layout, and the mat widens to keep it at its corner.
  const bool wide = host.display.QueryWideLayout();
  scene.SetSceneProps(kBack, {prop::res = wide ? kWideMat : kMat});
}

void IntDeployInv::Show(Name inv_obj) {
  // The name is cleared at the end of the closing fade, so a request made during that fade is
  // ignored too.
  if (!show_obj_.empty()) return;
  interface().AddIntToList(root());
  show_obj_ = Cat("deploy_", inv_obj);
  // The parent is noted before the node moves, since Hide needs it to put the node back.
  home_ = scene.GetNodeFamily(show_obj_).parent;
  scene.SetNodeParent(show_obj_, kBack);
  scene.SetSceneProps(show_obj_, {prop::pos_x = 0, prop::pos_y = 0});
  Run(&ViewHooks::PreOpen);
  Lock(true);
  ShowBody(kView, Channel::alp, {{0, kEaseBoth, 0}, {SHOW_ANIM_TIME, kEaseBoth, 1}}, [this] {
    Lock(false);
    Run(&ViewHooks::Open);
    show_ = true;
    scene.SetSceneProps(show_obj_, {prop::input = true, prop::active = true});
  });
}

void IntDeployInv::Hide() {
  // A press during the opening fade does nothing, because the flag is set only when that fade
  // ends.
  if (!show_) return;
  interface().RemoveIntFromList();
  show_ = false;
  Run(&ViewHooks::PreClose);
  Lock(true);
  HideBody(kView, Channel::alp, {{0, kEaseBoth, 1}, {SHOW_ANIM_TIME, kEaseBoth, 0}}, [this] {
    Lock(false);
    Run(&ViewHooks::Close);
    scene.SetNodeParent(show_obj_, home_);
    scene.SetSceneProps(show_obj_, {prop::input = false, prop::active = false});
    // Cleared last: the Close hook and the return of the node both still need the name.
    show_obj_.clear();
  });
}

bool IntDeployInv::IsOver(Name node) const {
  const std::optional<Rect> mat = scene.FieldBounds(kBack);
  const std::optional<Rect> drawn = scene.FieldBounds(node);
  // A node for which either set of bounds is missing counts as not over the mat.
  return mat && drawn && mat->Contains(drawn->Centre());
}

void IntDeployInv::Run(Callback ViewHooks::*step) const {
  const ViewHooks* hooks = item_views().FindHooks(GetObjectName(show_obj_));
  // An item may have no hooks, or leave single steps empty.
  if (hooks && hooks->*step) (hooks->*step)();
}

}  // namespace qm
