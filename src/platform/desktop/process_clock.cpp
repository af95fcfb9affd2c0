#include "platform/desktop/process_clock.h"

#include <time.h>
#include <unistd.h>

#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

namespace qm {
namespace {

// In /proc/self/stat, the start time is the 22nd field; the 2nd, the program's name in parentheses, may
// hold blanks, so counting begins after its closing parenthesis, with the 3rd.
constexpr int kFieldsAfterName = 22 - 3;

}  // namespace

std::optional<double> SecondsSinceProcessStart() {
  std::ifstream file("/proc/self/stat");
  const std::string stat((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  const std::size_t name_end = stat.rfind(')');
  const long ticks_per_second = sysconf(_SC_CLK_TCK);
  if (name_end == std::string::npos || ticks_per_second <= 0) return std::nullopt;

  std::istringstream fields(stat.substr(name_end + 1));
  std::string skipped;
  for (int i = 0; i < kFieldsAfterName; ++i) fields >> skipped;
  unsigned long long start_ticks = 0;
  // The kernel counts the start from boot, including time suspended.
  timespec now{};
  if (!(fields >> start_ticks) || clock_gettime(CLOCK_BOOTTIME, &now) != 0) return std::nullopt;
  const double now_seconds = static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
  return now_seconds - static_cast<double>(start_ticks) / static_cast<double>(ticks_per_second);
}

}  // namespace qm
