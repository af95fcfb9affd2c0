// The debug log, and the record of content faults: names that the game asked for and its data lacks.
// A player only gets a log line; every play-through test fails on a fault.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace qm {

class Diagnostics {
 public:
  using Sink = std::function<void(std::string_view line)>;

  // Without a sink the log is dropped.
  explicit Diagnostics(Sink sink = {}) : sink_(std::move(sink)) {}

  void HostLog(std::string_view line) const;

  // Records and logs "<what>: <name>", once; "<what>: <origin>: <name>" while an Origin lives.
  void ContentFault(std::string_view what, std::string_view name);
  const std::vector<std::string>& ContentFaults() const { return faults_; }

  // While it lives, a fault comes from this "file:line", unless that is empty: a node of a scene file is
  // being built, and what it names is looked up.
  class Origin {
   public:
    Origin(Diagnostics& diagnostics, std::string_view origin)
        : diagnostics_(diagnostics), outer_(std::exchange(diagnostics.origin_, origin)) {}
    ~Origin() { diagnostics_.origin_ = outer_; }
    Origin(const Origin&) = delete;
    Origin& operator=(const Origin&) = delete;

   private:
    Diagnostics& diagnostics_;
    std::string_view outer_;
  };

 private:
  Sink sink_;
  std::vector<std::string> faults_;
  std::string_view origin_;
};

}  // namespace qm
