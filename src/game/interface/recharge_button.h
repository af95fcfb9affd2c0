// The hint and skip buttons: after a use, each has to fill up again.
#pragma once

#include "game/shared/interface/widget.h"

namespace qm {

class RechargeButton : public Widget {
 public:
  struct Kind {
    bool CustomMode::*allowed;
    double CustomMode::*custom_seconds;
    int dev_key;  // Charges it at once.
  };

  RechargeButton(Level& level, Name module, const Kind& kind) : Widget(level, module), kind_(kind) {}

  void Init() override;
  void WideScreenUpdate() override;

  void Show();
  void Hide();
  // `charge` is the fraction of a recharge that is still to wait.
  void Reload(double charge);
  // Plays the discharge and starts a whole recharge.
  void Discharge();
  double GetTime() const;

  virtual void MouseDown() = 0;

 protected:
  static constexpr double kDefaultSeconds = 60;

  bool IsCharged() const { return !charging_; }
  virtual double ConfiguredSeconds() const = 0;
  virtual bool GlowsOnHover() const { return true; }
  virtual void OnCharged() {}

 private:
  std::string Part(std::string_view kind, std::string_view part) const {
    return Cat(kind, "_", root(), "_", part);
  }
  double FullSeconds() const;
  void SetCharging(bool charging);
  void ReloadAnim();

  Kind kind_;
  double reload_time_full_ = 0;
  bool charging_ = false;
};

}  // namespace qm
