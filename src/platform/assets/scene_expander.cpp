/*
 * Writes a scene file out as a tree of elements in which no include, repeat, slot or template use
 * is left. Expand is the centre: it works out one element's attributes, then either appends the
 * element to `out` or passes it to the method for its tag, which comes back to Expand through
 * ExpandChildren. The Context travels down by value, so what a branch changes in it ends with that
 * branch. The template table and the weight are shared by the whole run, included files too.
 */
#include "platform/assets/scene_expander.h"

#include <fmt/core.h>

#include <algorithm>
#include <deque>
#include <map>
#include <utility>

#include "platform/assets/substitution.h"

namespace qm {
namespace {

// Stops a template that uses itself, or a file that includes itself, which would otherwise recurse
// without end.
constexpr int kMaxDepth = 100;
// What one scene file may grow to: each element counts 1, and 1 more for so many bytes of its attributes.
constexpr std::size_t kMaxWeight = 300'000;
// Divided for each attribute by itself: texts of 10 and 130 bytes add 0 and 2, so their element
// weighs 3.
constexpr std::size_t kBytesPerWeight = 64;

using Attributes = std::vector<Element::Attribute>;

// What is in force where an element stands.
struct Context {
  // Head of a chain, newest first. Its links live in the stack frames of Repeat and Instantiate,
  // so nothing may keep this pointer after they return.
  const Variable* variables = nullptr;
  const Element* use = nullptr;  // The use of the template that is being written out.
  int depth = 0;
};

class Expander {
 public:
  // The library comes first, so a scene's own template of the same name replaces the library's.
  explicit Expander(AssetFiles& files) : files_(files) {
    for (const std::string& path : files_.List(kLibraryFolder, "templates.xml"))
      DefineTemplates(SceneOf(path));
  }

  // Templates of an included file stay defined after the include, for the elements that follow it.
  void ExpandFile(const std::string& path, const Context& context, std::vector<Element>& out) {
    const XmlPlace scene = SceneOf(path);
    DefineTemplates(scene);
    ExpandChildren(scene, context, out);
  }

 private:
  XmlPlace SceneOf(const std::string& path) {
    const XmlFile& file = files_.Xml(path);
    return {&file, file.Root("scene")};
  }

  // All at once, so that a template may stand below its first use.
  void DefineTemplates(const XmlPlace& scene) {
    for (const pugi::xml_node node : scene.node.children("template")) Define({scene.file, node});
  }

  void Define(const XmlPlace& definition) {
    const std::string_view name = definition.node.attribute("name").value();
    if (name.empty()) definition.Fail("<template> needs a name");
    templates_[name] = definition;
  }

  // The first child is given `handed_down` on top of its own attributes.
  void ExpandChildren(const XmlPlace& parent, Context context, std::vector<Element>& out,
                      Attributes handed_down = {}) {
    ++context.depth;
    for (pugi::xml_node node = parent.node.first_child(); node; node = node.next_sibling()) {
      if (node.type() != pugi::node_element)
        parent.Fail("stray text; a text node's words go in text=\"...\"");
      // The exchange leaves an empty list behind, so the second child and later ones get nothing
      // handed down.
      Expand({parent.file, node}, context, std::exchange(handed_down, {}), out);
    }
  }

  void Expand(const XmlPlace& source, const Context& context, Attributes attributes,
              std::vector<Element>& out) {
    // What a template of another file makes reports its errors, and resolves its paths, where the
    // template was used.
    const bool foreign = context.use && context.use->place.file != source.file;
    Element element{source.node.name(), foreign ? context.use->place : source, std::move(attributes)};
    // Takes `source`, not the element, so that the definition keeps its own file. A template below
    // the top level becomes known only here, and so must stand before its first use.
    if (element.tag == "template") return Define(source);
    for (const pugi::xml_attribute attribute : source.node.attributes()) {
      // What was handed down wins: a use with pos="5,6" overrides pos="1,2" on the template's
      // first child.
      if (element.Find(attribute.name())) continue;
      element.attributes.push_back(
          {attribute.name(),
           Substituted({element.place, attribute.name(), attribute.value()}, context.variables)});
    }
    // Comes before any descent, so that the limits end a runaway expansion.
    Weigh(element, context.depth);

    if (element.tag == "repeat") return Repeat(element, source, context, out);
    if (element.tag == "include") return Include(element, context, out);
    if (element.tag == "slot") return FillSlot(element, context, out);
    // Children are expanded where they are written, with the variables and the slot of that place,
    // before the template around them is opened.
    ExpandChildren(source, context, element.children);
    if (const auto definition = templates_.find(element.tag); definition != templates_.end()) {
      Instantiate(definition->second, element, context, out);
    } else {
      out.push_back(std::move(element));
    }
  }

  // Children are expanded anew for each count, as their attributes may read the counter. From 1 to
  // 3 gives three rounds; from 2 to 1 gives none.
  void Repeat(const Element& repeat, const XmlPlace& source, Context context, std::vector<Element>& out) {
    Variable counter{repeat.Required("var").text, {}, context.variables};
    context.variables = &counter;
    const int last = repeat.Required("to").Int();
    for (int count = repeat.Required("from").Int(); count <= last; ++count) {
      // Counts the round itself, so that a huge range with an empty body also meets the limit.
      Weigh(repeat, context.depth);
      counter.text = std::to_string(count);
      ExpandChildren(source, context, out);
    }
  }

  void Include(const Element& include, Context context, std::vector<Element>& out) {
    const Value file = include.Required("file");
    const std::string path = ResolveRes(include.Folder(), file);
    if (!files_.Find(path)) file.Fail("no such file");
    // The included file is no part of the template, so a slot in it fails and its elements keep
    // their own places. The variables stay in force.
    context.use = nullptr;
    ExpandFile(path, context, out);
  }

  void FillSlot(const Element& slot, const Context& context, std::vector<Element>& out) {
    if (!context.use) slot.place.Fail("<slot/> outside a template");
    for (const Element& child : context.use->children) {
      // The children were weighed when first expanded, but every slot copies them again, and
      // copies must count too.
      WeighTree(child, context.depth);
      out.push_back(child);
    }
  }

  // `definition` is a copy, as expanding its children may redefine the entry in the table.
  void Instantiate(XmlPlace definition, const Element& use, Context context, std::vector<Element>& out) {
    // A deque, because the variables point at each other and a growing vector would move them.
    std::deque<Variable> variables;
    const auto bind = [&](std::string_view name, std::string_view text) {
      context.variables = &variables.emplace_back(Variable{name, std::string(text), context.variables});
    };
    Attributes for_root = use.attributes;
    for (const std::string_view parameter : Split(definition.node.attribute("params").value())) {
      const std::size_t equals = parameter.find('=');
      const std::string_view name = parameter.substr(0, equals);
      // `size=20` has a default, while a plain `size` must be given by the use. Defaults are bound
      // before the use's own attributes, which therefore stand nearer the head of the chain.
      bind(name, equals == std::string_view::npos ? use.Required(name).text : parameter.substr(equals + 1));
      std::erase_if(for_root, [&](const Element::Attribute& attribute) { return attribute.name == name; });
    }
    // Every attribute can be read in braces, be it a parameter or not.
    for (const Element::Attribute& attribute : use.attributes) bind(attribute.name, attribute.text);
    // Without this check the children would vanish silently.
    if (!use.children.empty() && !definition.node.find_node([](pugi::xml_node node) {
          return std::string_view(node.name()) == "slot";
        }))
      use.place.Fail(fmt::format("<{}> has no <slot/> for its children", use.tag));
    context.use = &use;
    ExpandChildren(definition, context, out, std::move(for_root));
  }

  void Weigh(const Element& element, int depth) {
    if (depth > kMaxDepth) element.place.Fail("nested too deeply: does a file or template contain itself?");
    ++weight_;
    for (const Element::Attribute& attribute : element.attributes) {
      weight_ += attribute.text.size() / kBytesPerWeight;
    }
    if (weight_ > kMaxWeight) element.place.Fail("the scene grows too large");
  }

  void WeighTree(const Element& element, int depth) {
    Weigh(element, depth);
    for (const Element& child : element.children) WeighTree(child, depth + 1);
  }

  AssetFiles& files_;
  // The keys are views into the XML files, which AssetFiles keeps.
  std::map<std::string_view, XmlPlace> templates_;
  std::size_t weight_ = 0;
};

}  // namespace

// An attribute that is present but empty is still found, unlike one that is absent.
std::optional<Value> Element::Find(std::string_view name) const {
  for (const Attribute& attribute : attributes) {
    if (attribute.name == name) return ValueOf(attribute);
  }
  return {};
}

Value Element::Required(std::string_view name) const {
  const std::optional<Value> value = Find(name);
  if (!value) place.Fail(fmt::format("<{}> needs {}=\"...\"", tag, name));
  return *value;
}

std::vector<Element> ExpandSceneFile(AssetFiles& files, const std::string& path) {
  std::vector<Element> elements;
  Expander(files).ExpandFile(path, {}, elements);
  return elements;
}

}  // namespace qm
