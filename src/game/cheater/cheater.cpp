#include "game/cheater/bot/bot.h"
#include "game/cheater/developer_catalog.h"
#include "game/shared/cheater_hooks.h"
#include "game/shared/module.h"

namespace qm {
namespace {

class DeveloperTools : public Cheater, public Module {
 public:
  using Module::Module;

  void Init() override { bot_.Init(); }

  void Step() override {}
  void SetLock(bool) override {}
  void UpdateRoom(Name) override {}
  void StartUpdateSubroom(Name) override {}

 private:
  Bot bot_{level};
};

}  // namespace

Catalog WithDeveloperTools(Catalog catalog) {
  catalog.make_cheater = [](Level& level) {
    auto tools = std::make_unique<DeveloperTools>(level);
    tools->Init();
    return tools;
  };
  return catalog;
}

}  // namespace qm
