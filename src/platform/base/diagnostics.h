// The debug log, and the record of content faults: names that the game asked for and its data lacks.
// A player only gets a log line; every play-through test fails on a fault.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace qm {

class Diagnostics {
 public:
  using Sink = std::function<void(std::string_view line)>;

  // Without a sink the log is dropped.
  explicit Diagnostics(Sink sink = {}) : sink_(std::move(sink)) {}

  void HostLog(std::string_view line) const;

  // Records and logs "<what>: <name>", once.
  void ContentFault(std::string_view what, std::string_view name);
  const std::vector<std::string>& ContentFaults() const { return faults_; }

 private:
  Sink sink_;
  std::vector<std::string> faults_;
};

}  // namespace qm
