/*
 * Answers questions about the device from the configuration and records requests in a bounded
 * list. Consent is read from the configuration once, and later changes live only in memory.
 * Leaving the game and opening pages are noted first and then carried out through the host.
 */
#include "platform/services/phone_bridge.h"

#include "platform/host.h"

namespace qm {
namespace {

constexpr std::size_t kRememberedCalls = 1000;

}  // namespace

// The host's config is read here, so it must be constructed before this object.
PhoneBridge::PhoneBridge(Host& host) : host_(host), consent_(host.config.ReadFlag("phone.consent")) {}

std::string PhoneBridge::DeviceModel() const { return host_.config.ReadText("phone.model", "Desktop"); }

std::string PhoneBridge::DeviceLanguage() const { return host_.config.ReadText("phone.language", "en"); }

bool PhoneBridge::IsTabletDevice() const { return host_.config.ReadFlag("phone.tablet"); }

bool PhoneBridge::DeviceReadyToStart() const { return host_.config.ReadFlag("phone.ready", true); }

std::string PhoneBridge::PhoneBuildNumber() const { return host_.config.ReadText("phone.build", "1"); }

std::string PhoneBridge::CheckExpansionFiles() const {
  return host_.config.ReadText("phone.expansion", "ready");
}

void PhoneBridge::SetDataConsent(bool consent) {
  consent_ = consent;
  Note(consent ? "SetDataConsent 1" : "SetDataConsent 0");
}

void PhoneBridge::ErasePersonalData() { Note("ErasePersonalData"); }

std::string PhoneBridge::ReadPersonalDataReport() const {
  return host_.config.ReadText("phone.data_report", "No personal data is collected.");
}

void PhoneBridge::ReportAnalytics(int event, std::string_view first, std::string_view second) {
  std::string call = "ReportAnalytics " + std::to_string(event);
  for (const std::string_view argument : {first, second}) {
    // Empty arguments leave no gap: event 12 with an empty first and "yes" second is noted as
    // "ReportAnalytics 12 yes".
    if (!argument.empty()) call.append(" ").append(argument);
  }
  Note(std::move(call));
}

void PhoneBridge::KeepScreenAwake(bool awake) { Note(awake ? "KeepScreenAwake 1" : "KeepScreenAwake 0"); }

void PhoneBridge::ShowPerformanceNotice() { Note("ShowPerformanceNotice"); }

void PhoneBridge::PhoneExit() {
  Note("PhoneExit");
  host_.ExitApplication();
}

void PhoneBridge::Note(std::string call) {
  // The oldest call goes before the new one is added. Calls are added nowhere else, so the test
  // for equality is enough to hold the limit.
  if (calls_.size() == kRememberedCalls) calls_.pop_front();
  calls_.push_back(std::move(call));
}

void PhoneBridge::OpenPage(std::string_view call, std::string_view key) {
  Note(std::string(call));
  // An absent key gives an empty address, which OpenWebPage logs and refuses. The answer is
  // dropped, so Calls tells what was asked for and not whether a page opened.
  host_.desktop.OpenWebPage(host_.config.ReadConfigValue(key));
}

}  // namespace qm
