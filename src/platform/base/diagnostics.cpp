/*
 * Passes log lines to the sink, if there is one, and keeps a list of distinct content faults.
 */
#include "platform/base/diagnostics.h"

#include <algorithm>

namespace qm {

void Diagnostics::HostLog(std::string_view line) const {
  if (sink_) sink_(line);
}

void Diagnostics::ContentFault(std::string_view what, std::string_view name) {
  std::string fault = std::string(what).append(": ");
  if (!origin_.empty()) fault.append(origin_).append(": ");
  fault.append(name);
  // The origin is part of the comparison, so one name missing at two places counts twice.
  if (std::ranges::find(faults_, fault) != faults_.end()) return;
  HostLog("Content fault: " + fault);
  faults_.push_back(std::move(fault));
}

}  // namespace qm
