// The properties of a scene node, and the typed keys they are written with:
//
//   scene.SetSceneProps("spr_door", {prop::alp = 0, prop::event_mdown = [this] { Knock(); }});
//   if (scene.Props("spr_door").alp < 1) ...
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace qm {

using Callback = std::function<void()>;

// X(type, name, default) for every property. The struct, the keys and the scene file's attributes follow from
// it.
// clang-format off
#define QM_NODE_PROPERTIES(X) \
  /* Local transform and look. They compose down the tree. */ \
  X(double, pos_x, 0) \
  X(double, pos_y, 0) \
  X(double, pos_z, 0) \
  X(double, scale_x, 1) \
  X(double, scale_y, 1) \
  X(double, ang, 0) \
  X(double, alp, 1) \
  X(double, color_r, 1) \
  X(double, color_g, 1) \
  X(double, color_b, 1) \
  X(int, blendmode, 0) \
  X(int, attachtype, 0) \
  /* The node's own flags; each also holds for its subtree. */ \
  X(bool, visible, true) \
  X(bool, active, true) \
  X(bool, input, true) \
  /* The picture, effect or font; where it is drawn; the size it is fitted to, unless 0. */ \
  X(std::string, res, ) \
  X(double, drawoff_x, 0) \
  X(double, drawoff_y, 0) \
  X(double, fit_w, 0) \
  X(double, fit_h, 0) \
  X(bool, bake, false) \
  X(bool, clear_bake, false) \
  /* Local rectangles that take presses and that clip the subtree. */ \
  X(bool, inputrect_init, false) \
  X(double, inputrect_x, 0) \
  X(double, inputrect_y, 0) \
  X(double, inputrect_w, 0) \
  X(double, inputrect_h, 0) \
  X(bool, croprect_init, false) \
  X(double, croprect_x, 0) \
  X(double, croprect_y, 0) \
  X(double, croprect_w, 0) \
  X(double, croprect_h, 0) \
  /* Pointer behaviour. A pass-through area runs its handler and lets the press go on. */ \
  X(bool, passthrough, false) \
  X(bool, drag, false) \
  X(bool, realdrag, false) \
  X(bool, candrag, false) \
  X(bool, canzoom, false) \
  X(Callback, event_mdown, ) \
  X(Callback, event_mup, ) \
  X(Callback, event_menter, ) \
  X(Callback, event_mleave, ) \
  X(Callback, event_startdrag, ) \
  X(Callback, event_drag, ) \
  X(Callback, event_dragdrop, ) \
  /* Timers, animations and videos. */ \
  X(double, time, 0) \
  X(bool, infinite, false) \
  X(bool, playing, false) \
  X(double, frame, 0) \
  X(std::string, animfunc, ) \
  X(std::string, anim_tag, ) \
  X(Callback, endtrig, ) \
  /* Texts and text entries. `align` is 0 left, 1 centre, 2 right; a `maxwidth` of 0 does not wrap. */ \
  X(std::string, text, ) \
  X(bool, disprawtext, false) \
  X(std::string, param0, ) \
  X(std::string, param1, ) \
  X(std::string, param2, ) \
  X(std::string, param3, ) \
  X(std::string, param4, ) \
  X(double, fontsize, 22) \
  X(double, maxwidth, 0) \
  X(double, linespacing, 1) \
  X(int, align, 1) \
  X(double, fontcolor_r, 1) \
  X(double, fontcolor_g, 1) \
  X(double, fontcolor_b, 1) \
  X(bool, display_outline, false) \
  X(double, outline_size, 1) \
  X(double, outline_alpha, 1) \
  X(double, outline_color_r, 0) \
  X(double, outline_color_g, 0) \
  X(double, outline_color_b, 0) \
  X(int, maxlength, 0) \
  X(Callback, trg_enter, )
// clang-format on

struct NodeProps {
#define QM_FIELD(type, name, initial) type name{initial};
  QM_NODE_PROPERTIES(QM_FIELD)
#undef QM_FIELD
};

enum class PropId {
#define QM_ID(type, name, initial) name,
  QM_NODE_PROPERTIES(QM_ID)
#undef QM_ID
};

// One property with its new value. Its members are defined out of line, to keep the callers quick to compile.
class Setting {
 public:
  using Value = std::variant<double, int, bool, std::string, Callback>;

  Setting(PropId id, double value);
  Setting(PropId id, int value);
  Setting(PropId id, bool value);
  Setting(PropId id, std::string_view value);
  Setting(PropId id, Callback value);
  Setting(const Setting&);
  Setting& operator=(const Setting&);
  ~Setting();

  PropId id() const { return id_; }
  const Value& value() const { return value_; }

 private:
  PropId id_;
  Value value_;
};

template <class T>
struct PropKey {
  using Argument = std::conditional_t<std::is_same_v<T, std::string>, std::string_view, T>;

  // Not an assignment: it makes `key = value` read like the property table that it builds.
  [[nodiscard]] Setting operator=(Argument value) const { return {id, std::move(value)}; }  // NOLINT

  PropId id;
};

namespace prop {
#define QM_KEY(type, name, initial) inline constexpr PropKey<type> name{PropId::name};
QM_NODE_PROPERTIES(QM_KEY)
#undef QM_KEY
}  // namespace prop

void ApplySetting(NodeProps& props, const Setting& setting);

// Every property as a setting, ready to be applied to another node.
std::vector<Setting> AllSettings(const NodeProps& props);

}  // namespace qm
