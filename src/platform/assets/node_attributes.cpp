/*
 * Turns one attribute into one or more settings. The shorthands are tried first, then a table made
 * from the node property list, in which the type of a property's key picks its parser. Handlers
 * are in the same table with a null parser, which is how HandlerProperty knows them and why
 * AppendSettings refuses them.
 */
#include "platform/assets/node_attributes.h"

#include <unordered_map>

namespace qm {
namespace {

// How a property's text is read; null for a handler.
using Parser = Setting (*)(PropId, const Value&);

// The key serves only to choose the overload; the id comes in when the text is parsed, so one
// function does for every property of its type.
constexpr Parser ParserFor(PropKey<double>) {
  return [](PropId id, const Value& value) { return Setting(id, value.Number()); };
}
constexpr Parser ParserFor(PropKey<int>) {
  return [](PropId id, const Value& value) { return Setting(id, value.Int()); };
}
constexpr Parser ParserFor(PropKey<bool>) {
  return [](PropId id, const Value& value) { return Setting(id, value.Flag()); };
}
constexpr Parser ParserFor(PropKey<std::string>) {
  return [](PropId id, const Value& value) { return Setting(id, value.text); };
}
constexpr Parser ParserFor(PropKey<Callback>) { return nullptr; }

struct Property {
  PropId id;
  Parser parse;
};

const Property* FindProperty(std::string_view name) {
  // Built on the first call and kept. The views used as keys point to string literals, so they
  // stay valid.
  static const std::unordered_map<std::string_view, Property> kProperties{
#define QM_ENTRY(type, name, initial) {#name, {PropId::name, ParserFor(prop::name)}},
      QM_NODE_PROPERTIES(QM_ENTRY)
#undef QM_ENTRY
  };
  const auto entry = kProperties.find(name);
  return entry == kProperties.end() ? nullptr : &entry->second;
}

// Gives the numbers, in order, to as many of the properties as there are numbers.
void Spread(const std::vector<double>& numbers, std::initializer_list<PropKey<double>> keys,
            std::vector<Setting>& out) {
  // There must be at least as many keys as numbers, which is not checked here; the counts that the
  // callers ask of Numbers are no larger than their key lists.
  for (std::size_t i = 0; i < numbers.size(); ++i) out.push_back(keys.begin()[i] = numbers[i]);
}

bool AppendShorthand(const Value& value, std::vector<Setting>& out) {
  const std::string_view name = value.name;
  if (name == "z") {
    out.push_back(prop::pos_z = value.Number());
  } else if (name == "scale") {
    const std::vector<double> factors = value.Numbers({1, 2});
    // One factor serves both axes: "2" gives 2 and 2, "2 3" gives 2 and 3.
    Spread({factors.front(), factors.back()}, {prop::scale_x, prop::scale_y}, out);
  } else if (name == "color") {
    Spread(value.Numbers({3}), {prop::color_r, prop::color_g, prop::color_b}, out);
  } else if (name == "fit") {
    Spread(value.Numbers({2}), {prop::fit_w, prop::fit_h}, out);
  } else if (name == "crop") {
    // The rectangle's four numbers come with a flag that marks it as set, so a crop adds five
    // settings.
    out.push_back(prop::croprect_init = true);
    Spread(value.Numbers({4}), {prop::croprect_x, prop::croprect_y, prop::croprect_w, prop::croprect_h}, out);
  } else if (name == "fontcolor") {
    Spread(value.Numbers({3}), {prop::fontcolor_r, prop::fontcolor_g, prop::fontcolor_b}, out);
  } else if (name == "outline") {
    out.push_back(prop::display_outline = true);
    // With one number only the size is set, and no colour settings are added.
    Spread(value.Numbers({1, 4}),
           {prop::outline_size, prop::outline_color_r, prop::outline_color_g, prop::outline_color_b}, out);
  } else if (name == "align") {
    // Words and digits share one list, so the remainder brings them together: "right" is at 2 and
    // "2" at 5, and both give 2.
    out.push_back(prop::align = value.OneOf({"left", "center", "right", "0", "1", "2"}) % 3);
  } else {
    return false;
  }
  return true;
}

}  // namespace

std::optional<PropId> HandlerProperty(std::string_view name) {
  const Property* property = FindProperty(name);
  return property && !property->parse ? std::optional(property->id) : std::nullopt;
}

void AppendSettings(const Value& attribute, std::vector<Setting>& out) {
  if (AppendShorthand(attribute, out)) return;
  const Property* property = FindProperty(attribute.name);
  // A handler's name fails here as well, so a caller has to ask HandlerProperty first.
  if (!property || !property->parse) attribute.Fail("this node has no such attribute");
  out.push_back(property->parse(property->id, attribute));
}

}  // namespace qm
