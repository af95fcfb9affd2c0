// Where each inventory item can be used. A dropped item is offered to its uses in the order they were added.
#pragma once

#include <functional>

#include "game/shared/module.h"

namespace qm {

// Tests the drop itself, and answers true if it has taken it.
using UseFunction = std::function<bool()>;

class ItemUse : public Module {
 public:
  using Module::Module;

  // Also makes UseItem the item's drop handler.
  void AddUse(Name item, UseFunction use);
  // What happens when none of its uses takes the drop, besides the item flying back.
  void SetUnused(Name item, Callback unused);
  void UseItem(Name item);

 private:
  struct Uses {
    std::vector<UseFunction> functions;
    Callback unused;
  };

  Uses& UsesOf(Name item);

  NameMap<Uses> uses_;
};

}  // namespace qm
