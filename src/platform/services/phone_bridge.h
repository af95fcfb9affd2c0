// A stand-in for the phone's services. It sends nothing anywhere: it notes what was asked of it, and takes
// its answers from the "phone." configuration keys.
#pragma once

#include <deque>
#include <string>
#include <string_view>

namespace qm {

class Host;

class PhoneBridge {
 public:
  explicit PhoneBridge(Host& host);

  std::string DeviceModel() const;
  std::string DeviceLanguage() const;
  bool IsTabletDevice() const;
  bool DeviceReadyToStart() const;
  std::string PhoneBuildNumber() const;
  // "ready", "download" or "error".
  std::string CheckExpansionFiles() const;

  bool HasDataConsent() const { return consent_; }
  void SetDataConsent(bool consent);
  void ErasePersonalData();
  std::string ReadPersonalDataReport() const;
  void ReportAnalytics(int event, std::string_view first = {}, std::string_view second = {});

  void KeepScreenAwake(bool awake);
  void ShowPerformanceNotice();
  void PhoneExit();

  // Each opens the web address of a configuration key, on desktops too.
  void OpenTermsPage() { OpenPage("OpenTermsPage", "url.terms"); }
  void OpenSupportPage() { OpenPage("OpenSupportPage", "url.support"); }
  void OpenPrivacyPage() { OpenPage("OpenPrivacyPage", "url.privacy"); }
  void OpenMoreGamesStore() { OpenPage("OpenMoreGamesStore", "url.more_games"); }
  void OpenRatingPage() { OpenPage("OpenRatingPage", "url.rating"); }
  void OpenFeedbackForm() { OpenPage("OpenFeedbackForm", "url.feedback"); }
  void OpenForumPage() { OpenPage("OpenForumPage", "url.forum"); }

  // The latest calls, oldest first, each with its arguments: "ReportAnalytics 12 mg_escape yes".
  const std::deque<std::string>& Calls() const { return calls_; }

 private:
  void Note(std::string call);
  void OpenPage(std::string_view call, std::string_view key);

  Host& host_;
  bool consent_;
  std::deque<std::string> calls_;
};

}  // namespace qm
