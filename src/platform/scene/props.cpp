#include "platform/scene/props.h"

namespace qm {

Setting::Setting(PropId id, double value) : id_(id), value_(value) {}
Setting::Setting(PropId id, int value) : id_(id), value_(value) {}
Setting::Setting(PropId id, bool value) : id_(id), value_(value) {}
Setting::Setting(PropId id, std::string_view value) : id_(id), value_(std::string(value)) {}
Setting::Setting(PropId id, Callback value) : id_(id), value_(std::move(value)) {}
Setting::Setting(const Setting&) = default;
Setting& Setting::operator=(const Setting&) = default;
Setting::~Setting() = default;

void ApplySetting(NodeProps& props, const Setting& setting) {
  switch (setting.id()) {
#define QM_APPLY(type, name, initial)             \
  case PropId::name:                              \
    props.name = std::get<type>(setting.value()); \
    break;
    QM_NODE_PROPERTIES(QM_APPLY)
#undef QM_APPLY
  }
}

std::vector<Setting> AllSettings(const NodeProps& props) {
#define QM_SETTING(type, name, initial) prop::name = props.name,
  return {QM_NODE_PROPERTIES(QM_SETTING)};
#undef QM_SETTING
}

}  // namespace qm
