// The game's sounds: every path that the code or a table names has a sound, each piece of music fits the
// time that the game gives it, and a conversation ducks the music under it, as heard from the real mixer.
#include <gmock/gmock.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>

#include "game/rules/audio.h"
#include "game/shared/level.h"
#include "platform/services/assignments.h"
#include "playtest/listening.h"
#include "small_chapter.h"

namespace qm {
namespace {

namespace fs = std::filesystem;

constexpr bool kSoundsRendered = QUILLMARK_SOUNDS_RENDERED;
const fs::path kSourceDir = QUILLMARK_SOURCE_DIR;
constexpr std::string_view kPathRoot = "assets/levels/";

// Paths put together at run time, by the file and the literal that begins them: what each can become.
std::map<std::pair<std::string, std::string>, std::vector<std::string>> MadePaths() {
  std::vector<std::string> tracks;
  for (int track = 1; track <= 11; ++track)
    tracks.push_back(Cat("common/audio/mus_env/aud_track", track, "_mus_env"));
  std::vector<std::string> pet_sounds = {"common/audio/aud_raccoon_inv_env",
                                         "common/audio/aud_falcon_inv_env"};
  for (const Name sound : {"clk_pet", "declk_pet", "pet_comes_back", "pet_signals", "pet_wrong_action"}) {
    for (const Name outside_the_story : {"", "1"})
      pet_sounds.push_back(Cat("common/audio/aud_", sound, outside_the_story));
  }
  return {
      {{"audio.cpp", "common/audio/mus_env/aud_track"}, tracks},
      {{"int_pet.cpp", "common/audio/aud_"}, pet_sounds},
      {{"int_deploy_mini_ho.cpp", "common/audio/aud_hoclk"},
       {"common/audio/aud_hoclk1_sfx", "common/audio/aud_hoclk2_sfx", "common/audio/aud_hoclk3_sfx"}},
      {{"collectibles_room.cpp", "common/audio/aud_collect_"}, {"common/audio/aud_collect_1_1_env"}},
      {{"options_windows.cpp", "common/ad_temp_"},
       {"common/ad_temp_sfx", "common/ad_temp_env", "common/ad_temp_mus", "common/ad_temp_voc"}},
      // The parts of a slide show, which no chapter has yet.
      {{"int_dialog_video.cpp", "common/audio/aud_"}, {}},
      {{"inplane.cpp", "common/audio/level1/aud_button_"},
       {"common/audio/level1/aud_button_green", "common/audio/level1/aud_button_red"}},
      {{"story.cpp", "common/audio/level1/voc/aud_zozave_ho_"},
       {"common/audio/level1/voc/aud_zozave_ho_1_voc"}},
      {{"intruck.cpp", "common/audio/level2/aud_ho_"},
       {"common/audio/level2/aud_ho_intruck_env", "common/audio/level2/aud_ho_intruck_scr_env"}},
      {{"behindglass.cpp", "common/audio/level2/aud_put_"},
       {"common/audio/level2/aud_put_disk", "common/audio/level2/aud_put_linair",
        "common/audio/level2/aud_put_scissors", "common/audio/level2/aud_put_dictophone",
        "common/audio/level2/aud_put_clock", "common/audio/level2/aud_put_mug",
        "common/audio/level2/aud_put_package", "common/audio/level2/aud_put_bag"}},
      {{"level1_inv.cpp", "aud_use_"},
       {"aud_use_fruit_recipe", "aud_use_leaf_recipe", "aud_use_roots_recipe"}},
      {{"finale.cpp", "common/audio/level3/aud_wave_"},
       {"common/audio/level3/aud_wave_1_env", "common/audio/level3/aud_wave_2_env",
        "common/audio/level3/aud_wave_3_env", "common/audio/level3/aud_wave_4_env"}},
      {{"mastershouse.cpp", "aud_use_"},
       {"aud_use_dororuslocket_mastershouse", "aud_use_zozaveslocket_mastershouse"}},
  };
}

std::string ReadFile(const fs::path& file) {
  std::ostringstream text;
  text << std::ifstream(file).rdbuf();
  return text.str();
}

struct Literal {
  std::string text;
  bool begins_a_path;  // The first part of a Cat() or of a sum.
};

// The string literals of a C++ file, outside comments.
std::vector<Literal> LiteralsOf(const std::string& code) {
  std::vector<Literal> literals;
  for (std::size_t at = 0; at < code.size(); ++at) {
    if (code.compare(at, 2, "//") == 0) {
      at = code.find('\n', at);
    } else if (code.compare(at, 2, "/*") == 0) {
      at = code.find("*/", at) + 1;
    } else if (code[at] == '\'' &&
               (at == 0 || !std::isalnum(static_cast<unsigned char>(code[at - 1])))) {  // Not 1'000.
      at = code.find('\'', at + (code[at + 1] == '\\' ? 3 : 2));
    } else if (code[at] == '"') {
      std::string text;
      std::size_t end = at + 1;
      for (; code[end] != '"'; ++end) text += code[end] == '\\' ? code[++end] : code[end];
      const std::string_view before = std::string_view(code).substr(0, at);
      const char next = code[std::min(code.size() - 1, code.find_first_not_of(" \n", end + 1))];
      literals.push_back({text, (before.ends_with("Cat(") && next == ',') || next == '+'});
      at = end;
    }
    if (at == std::string::npos) break;
  }
  return literals;
}

bool NamesASound(std::string_view text) {
  const std::string_view last = text.substr(text.rfind('/') + 1);
  return (text.starts_with("aud_") || text.starts_with("common/")) &&
         (last.starts_with("aud_") || last.starts_with("ad_temp"));
}

// Each sound path, and where it was found.
using Named = std::map<std::string, std::string>;

// What the game's code names: literal paths; bare names, which lie in the folder of the chapter whose code
// names them; and what the paths that are put together at run time can become.
Named PathsInTheCode() {
  const fs::path code_dir = kSourceDir / "src/game";
  auto made = MadePaths();
  std::set<std::pair<std::string, std::string>> met;
  Named named;
  for (const auto& entry : fs::recursive_directory_iterator(code_dir)) {
    if (entry.path().extension() != ".cpp" && entry.path().extension() != ".h") continue;
    const fs::path within = fs::relative(entry.path(), code_dir);
    const std::string file = entry.path().filename();
    std::string chapter_dir;
    if (within.begin()->string() == "levels" && ParseLevelId(std::next(within.begin())->string())) {
      chapter_dir = Cat("common/audio/", std::next(within.begin())->string(), "/");
    }
    const auto resolve = [&](const std::string& path) {
      return path.starts_with("aud_") && !chapter_dir.empty() ? chapter_dir + path : path;
    };

    for (const Literal& literal : LiteralsOf(ReadFile(entry.path()))) {
      if (!NamesASound(literal.text)) continue;
      if (std::ranges::count(kTrackLengths, literal.text, &std::pair<std::string_view, double>::first))
        continue;
      if (!literal.begins_a_path) {
        named.emplace(resolve(literal.text), within);
        continue;
      }
      const auto endings = made.find({file, literal.text});
      if (endings == made.end()) {
        ADD_FAILURE() << within << " puts a sound path together from \"" << literal.text
                      << "\": list what it can become in MadePaths()";
        continue;
      }
      met.insert(endings->first);
      for (const std::string& path : endings->second) named.emplace(resolve(path), within);
    }
  }
  for (const auto& [where, endings] : made) {
    EXPECT_TRUE(met.contains(where)) << where.first << " no longer makes paths from \"" << where.second
                                     << "\"";
  }
  return named;
}

const std::string kTable = (kSourceDir / "assets/sounds/table.txt").string();

// The table's rows that name one path, as paths.
Named PathsInTheTable() {
  Named named;
  ReadAssignments(kTable, std::size_t{4} << 20, [&](const Assignment& row) {
    if (row.key.find('*') == std::string::npos) named.emplace(row.key, "table.txt");
  });
  return named;
}

std::set<std::string> SoundSources() {
  std::set<std::string> names{"silence"};
  const fs::path sounds = kSourceDir / "assets/sounds";
  for (const auto& piece : fs::directory_iterator(sounds / "music")) names.insert(piece.path().stem());
  const std::regex recipe(R"(^\[(\w+)\])");
  for (const auto& file : fs::directory_iterator(sounds / "recipes")) {
    std::ifstream in(file.path());
    std::smatch match;
    for (std::string line; std::getline(in, line);) {
      if (std::regex_search(line, match, recipe)) names.insert(match[1]);
    }
  }
  return names;
}

bool IsAVoiceLine(std::string_view path) {
  return path.starts_with("common/audio/") && path.ends_with("_voc");
}

class SoundsTest : public testing::Test {
 protected:
  TempDir dir;
  Host host{MakeHostOptions({}, dir)};
};

TEST_F(SoundsTest, EveryPathThatTheGameNamesHasASound) {
  Named paths = PathsInTheCode();
  ASSERT_GT(paths.size(), 300u) << "the code was not found";
  paths.merge(PathsInTheTable());

  for (const auto& [path, where] : paths) {
    const std::size_t faults = host.diagnostics.ContentFaults().size();
    const std::string file = host.sound.FileOf(Cat(kPathRoot, path));
    EXPECT_EQ(host.diagnostics.ContentFaults().size(), faults) << path << ", named in " << where;
    if (!kSoundsRendered) continue;
    if (IsAVoiceLine(path)) {
      EXPECT_EQ(file, "") << path << ": a voice line is on screen as text";
    } else {
      EXPECT_NE(file, "") << path << ", named in " << where << ", is silent";
    }
  }

  const std::set<std::string> sources = SoundSources();
  std::set<std::string> keys;
  ReadAssignments(kTable, std::size_t{4} << 20, [&](const Assignment& row) {
    EXPECT_TRUE(sources.contains(row.value)) << row.key << " = " << row.value << ": no recipe or piece";
    // The first row of a path wins, so a second one is never heard.
    EXPECT_TRUE(keys.insert(row.key).second) << row.key << " has a row that is never used";
  });
}

#if QUILLMARK_SOUNDS_RENDERED
// The piece is heard until it is within this much of its own loudness for the last time.
constexpr double kHeardDb = -20;
constexpr double kWindowSeconds = 0.5;
// A piece may end this much before its time, in a pause before the next...
constexpr double kEarlySeconds = 3;
// ...or this much after it, since the next starts with a fade of 2 seconds.
constexpr double kLateSeconds = 1.5;

double HeardSeconds(const Samples& piece) {
  const std::vector<double> levels = WindowRmsDb(piece, kWindowSeconds);
  const double loud = RmsDb(piece) + kHeardDb;
  const auto last =
      std::ranges::find_if(levels.rbegin(), levels.rend(), [&](double level) { return level > loud; });
  return std::min(SecondsOf(piece), double(levels.rend() - last) * kWindowSeconds);
}

TEST_F(SoundsTest, EachPieceFitsTheTimeThatTheGameGivesIt) {
  Named paths = PathsInTheCode();
  paths.merge(PathsInTheTable());

  std::set<std::string_view> timed;
  std::map<std::string, double> heard;
  for (const auto& [path, where] : paths) {
    const double length = TrackLength(path);
    if (length == 0) continue;
    timed.insert(std::ranges::find_if(kTrackLengths, [&path = path](const auto& row) {
                   return Contains(path, row.first);
                 })->first);
    const std::string file = host.sound.FileOf(Cat(kPathRoot, path));
    if (!heard.contains(file)) heard[file] = HeardSeconds(DecodeSound(file));
    EXPECT_THAT(heard[file],
                testing::AllOf(testing::Ge(length - kEarlySeconds), testing::Le(length + kLateSeconds)))
        << path << " (" << fs::path(file).stem() << ") is given " << length << " s";
  }
  EXPECT_EQ(timed.size(), std::size(kTrackLengths)) << "a length that no path has";
}
#endif

class Ducking : public SmallChapterTest {};

TEST_F(Ducking, AConversationLowersTheMusicWhileItLasts) {
  constexpr double kToneDb = -15.05;    // A loop of tests/data's tone.
  constexpr double kDuckedDb = -13.98;  // The music's gain goes from 1 to 0.2.
  for (const auto category : {SoundCategory::voice, SoundCategory::soundtrack, SoundCategory::env})
    host().sound.SetChannelGain(category, 1);
  level().audio().StopMusEnv();
  TempDir out;
  DiskListener listener(host().sound, host().diagnostics, out / "out.raw");
  const auto level_now = [&] { return RmsDb(Part(listener.Listen(0.3), 0.1, 0.3)); };

  level().audio().PlayAudio(AudioChannel::mus, "core/tone", /*loop=*/true);
  EXPECT_NEAR(level_now(), kToneDb, 0.5);
  Do("spr_hall_keeper");
  EXPECT_NEAR(level_now(), kToneDb + kDuckedDb, 0.5);
  Press("obj_int_dialog_character_input");
  Wait(1);
  Do("obj_int_dialog_character_skip");
  EXPECT_TRUE(IsDone("see_keeper"));
  EXPECT_NEAR(level_now(), kToneDb, 0.5);
}

}  // namespace
}  // namespace qm
