// A child process stores through the game's own ProfileStore, over and over, and is killed with SIGKILL at a
// random moment, mostly in the middle of a store. Each time a fresh store must find every file whole: each
// record, the list and the settings exactly as one of the last two stores left them.
#include <fmt/core.h>
#include <gtest/gtest.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <functional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "platform/base/diagnostics.h"
#include "platform/store/profile_store.h"
#include "platform/store/settings.h"
#include "support/temp_dir.h"

namespace qm {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using Outcome = StoredText::Outcome;
using Seconds = std::chrono::duration<double>;

constexpr int kKills = 200;
#if defined(__SANITIZE_ADDRESS__)
constexpr int kLargeRecordKills = 50;  // Reading them back is slow there, and each kill reads two.
#else
constexpr int kLargeRecordKills = kKills;
#endif
// Store n goes to the profile kNames[n % 2] and makes it the active one, so the list changes each time.
constexpr std::array kNames{"Ann", "Bob"};
// A kill falls at random within so many times the length of the first store after the second begins, so
// that some fall just after a store.
constexpr double kKillWindow = 1.25;
constexpr auto kPatience = std::chrono::seconds(20);
constexpr auto kPoll = std::chrono::microseconds(50);

// What the child has got to, in memory that it shares with the parent.
struct Progress {
  std::atomic<std::int64_t> begun{-1};     // The last store that began,
  std::atomic<std::int64_t> returned{-1};  // and the last that returned.
  std::atomic<std::int64_t> failed{0};     // Stores that returned false.
  std::atomic<std::int64_t> stores{0};
  std::atomic<std::int64_t> store_nanoseconds{0};
};
static_assert(std::atomic<std::int64_t>::is_always_lock_free, "The counters must work across processes");

// Records differ in every byte of their filler, and in length, so that a leftover longer one would show.
std::string Record(std::int64_t n, std::size_t bytes) {
  const std::size_t length = bytes - bytes * (n % 3) / 4;
  std::string record = fmt::format(R"({{"n":{},"filler":")", n);
  record.append(length,
                static_cast<char>('a' + n % 26));  // Quick, so that most of the child's time is in stores.
  return record + R"("})";
}

Settings SettingsOf(std::int64_t n) {
  Settings settings;
  settings.gamma = kMinGamma + static_cast<double>(n % 500) / 1000;  // Never the default of 1.
  return settings;
}

// As the game does when it closes.
bool Store(DataFolder& folder, ProfileStore& store, std::int64_t n, std::string record) {
  store.SelectProfile(kNames[n % 2]);
  const bool stored = store.StoreProfiles(std::move(record));
  return WriteSettings(folder, SettingsOf(n)) && stored;
}

[[noreturn]] void StoreUntilKilled(const std::string& path, std::int64_t first, std::size_t bytes,
                                   Progress& progress) {
  prctl(PR_SET_PDEATHSIG, SIGKILL);
  try {
    Diagnostics diagnostics;
    DataFolder folder(path, diagnostics);
    ProfileStore store(folder);
    for (std::int64_t n = first;; ++n) {
      std::string record = Record(n, bytes);
      progress.begun = n;
      const auto start = Clock::now();
      if (!Store(folder, store, n, std::move(record))) ++progress.failed;
      progress.store_nanoseconds += std::chrono::nanoseconds(Clock::now() - start).count();
      ++progress.stores;
      progress.returned = n;
    }
  } catch (...) {
  }
  _exit(EXIT_FAILURE);
}

// Which store last wrote each file, as far as the parent knows.
struct OnDisk {
  std::array<std::int64_t, kNames.size()> records{};
  std::int64_t list = 0;  // Also names the active profile.
  std::int64_t settings = 0;

  std::int64_t Latest() const { return std::max({records[0], records[1], list, settings}); }
};

struct Run {
  std::size_t record_bytes;
  int kills;
};

void PrintTo(const Run& run, std::ostream* out) { *out << run.record_bytes << " bytes"; }

class KilledWhileStoring : public testing::TestWithParam<Run> {
 protected:
  KilledWhileStoring() {
    void* memory = mmap(nullptr, sizeof(Progress), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (memory == MAP_FAILED) throw std::runtime_error("Cannot share memory with the child");
    progress_ = static_cast<Progress*>(memory);
  }
  ~KilledWhileStoring() override { munmap(progress_, sizeof(Progress)); }

  // Stores 0 and 1, so that both profiles have a record.
  void Begin() {
    Diagnostics diagnostics;
    DataFolder folder(dir_.path(), diagnostics);
    ProfileStore store(folder);
    for (const char* name : kNames) ASSERT_TRUE(store.CreateProfile(name));
    for (std::int64_t n : {0, 1}) ASSERT_TRUE(Store(folder, store, n, Record(n, GetParam().record_bytes)));
    disk_ = {{0, 1}, 1, 1};
  }

  // Forks a child that goes on from the next store, and kills it. Afterwards the counters tell where.
  void RunAndKill(std::mt19937& random) {
    first_ = disk_.Latest() + 1;
    new (progress_) Progress{};
    progress_->begun = progress_->returned = first_ - 1;

    const pid_t child = fork();
    ASSERT_GE(child, 0) << std::strerror(errno);
    if (child == 0) StoreUntilKilled(dir_.path(), first_, GetParam().record_bytes, *progress_);

    int status = 0;
    bool ended = false;
    const auto give_up = Clock::now() + kPatience;
    const auto wait_for = [&](const auto& condition) {
      while (!condition() && !ended && Clock::now() < give_up) {
        ended = waitpid(child, &status, WNOHANG) == child;
        std::this_thread::sleep_for(kPoll);
      }
    };
    // The first store tells how long one takes, and the kill falls within the span of the second.
    wait_for([&] { return progress_->returned >= first_; });
    const double one_store =
        static_cast<double>(progress_->store_nanoseconds) / std::max<std::int64_t>(1, progress_->stores);
    wait_for([&] { return progress_->begun > first_; });
    std::uniform_real_distribution<double> delay(0, kKillWindow * one_store);
    std::this_thread::sleep_for(std::chrono::nanoseconds(static_cast<std::int64_t>(delay(random))));

    if (!ended) {
      kill(child, SIGKILL);
      ASSERT_EQ(waitpid(child, &status, 0), child);
    }
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "The child ended by itself";
    ASSERT_EQ(progress_->failed, 0);
    ASSERT_GE(progress_->returned, first_);
    total_stores_ += progress_->stores;
    total_store_nanoseconds_ += progress_->store_nanoseconds;
  }

  bool KilledMidStore() const { return progress_->begun != progress_->returned; }

  // The stores that may have left their work in a file that store m writes when `writes(m)`.
  std::vector<std::int64_t> Candidates(std::int64_t on_disk,
                                       const std::function<bool(std::int64_t)>& writes) const {
    std::int64_t last = on_disk;
    for (std::int64_t m = progress_->returned; m >= first_; --m) {
      if (writes(m)) {
        last = m;
        break;
      }
    }
    std::vector<std::int64_t> candidates{last};
    if (KilledMidStore() && writes(progress_->begun)) candidates.push_back(progress_->begun);
    return candidates;
  }

  // Reads every file with a fresh store, learns which store each holds, and stores once more.
  void CheckAndStoreAgain() {
    std::string log;
    Diagnostics diagnostics([&](std::string_view line) { log.append(line).append("\n"); });
    DataFolder folder(dir_.path(), diagnostics);
    ProfileStore store(folder);
    ASSERT_EQ(store.ListProfiles(), std::vector<std::string>(kNames.begin(), kNames.end()));

    const auto always = [](std::int64_t) { return true; };
    const std::string active = store.ActiveProfileName();
    disk_.list =
        Match(Candidates(disk_.list, always), [&](std::int64_t m) { return active == kNames[m % 2]; });

    ASSERT_EQ(folder.Read("settings.json").outcome, Outcome::kRead);
    const double gamma = ReadSettings(folder).gamma;
    disk_.settings = Match(Candidates(disk_.settings, always),
                           [&](std::int64_t m) { return gamma == SettingsOf(m).gamma; });

    for (std::size_t p = 0; p < kNames.size(); ++p) {
      SCOPED_TRACE(kNames[p]);
      store.SelectProfile(kNames[p]);
      const StoredText read = store.ReadActiveProfile();
      ASSERT_EQ(read.outcome, Outcome::kRead);
      const auto candidates =
          Candidates(disk_.records[p], [&](std::int64_t m) { return static_cast<std::size_t>(m % 2) == p; });
      disk_.records[p] =
          Match(candidates, [&](std::int64_t m) { return read.text == Record(m, GetParam().record_bytes); });
      if (candidates.size() > 1) ++(disk_.records[p] == progress_->begun ? mid_store_new_ : mid_store_old_);
    }

    const std::int64_t next = disk_.Latest() + 1;
    ASSERT_TRUE(Store(folder, store, next, Record(next, GetParam().record_bytes)));
    disk_.records[next % 2] = disk_.list = disk_.settings = next;
    EXPECT_EQ(log, "");
  }

  // The one candidate that `is` picks out, or -1.
  static std::int64_t Match(const std::vector<std::int64_t>& candidates,
                            const std::function<bool(std::int64_t)>& is) {
    for (const std::int64_t m : candidates) {
      if (is(m)) return m;
    }
    ADD_FAILURE() << "The file holds none of the stores " << testing::PrintToString(candidates);
    return -1;
  }

  int LeftoverFiles(std::string_view suffix) const {
    int count = 0;
    for (const fs::directory_entry& entry : fs::directory_iterator(dir_.path())) {
      count += entry.path().string().find(suffix) != std::string::npos;
    }
    return count;
  }

  TempDir dir_;
  Progress* progress_ = nullptr;
  OnDisk disk_;
  std::int64_t first_ = 0;
  int mid_store_new_ = 0;
  int mid_store_old_ = 0;
  std::int64_t total_stores_ = 0;
  std::int64_t total_store_nanoseconds_ = 0;
};

TEST_P(KilledWhileStoring, EveryFileIsTheOldOrTheNew) {
  std::mt19937 random(GetParam().record_bytes);
  const auto start = Clock::now();
  Begin();
  int kills = 0;
  int mid_store = 0;
  int leftover_temporaries = 0;
  while (kills < GetParam().kills && !HasFailure()) {
    SCOPED_TRACE(fmt::format("kill {}", kills));
    RunAndKill(random);
    if (HasFailure()) break;
    ++kills;
    mid_store += KilledMidStore();
    leftover_temporaries += LeftoverFiles(".tmp") > 0;
    CheckAndStoreAgain();
  }
  EXPECT_EQ(LeftoverFiles(".damaged"), 0);
  // Else the kills test little but the loop around the stores.
  EXPECT_GT(mid_store, GetParam().kills / 2);
  fmt::print(
      "{} kills, {} in mid-store (the record being stored was then the new one {} times, the old {}); "
      "{} left a temporary file; {:.2f} ms a store; {:.1f} s in all\n",
      kills, mid_store, mid_store_new_, mid_store_old_, leftover_temporaries,
      static_cast<double>(total_store_nanoseconds_) / std::max<std::int64_t>(1, total_stores_) / 1e6,
      Seconds(Clock::now() - start).count());
}

// A real save is a few kilobytes; the larger one takes a write long enough to be hit in its middle.
INSTANTIATE_TEST_SUITE_P(Sizes, KilledWhileStoring,
                         testing::Values(Run{4 << 10, kKills}, Run{1 << 20, kLargeRecordKills}),
                         [](const testing::TestParamInfo<Run>& info) {
                           return fmt::format("Record{}KB", info.param.record_bytes >> 10);
                         });

}  // namespace
}  // namespace qm
