/*
 * Runs a whole Host on a temporary folder and checks how its services behave at their edges:
 * configuration, sound lookup, exports, the browser, the display and platform events. A test lays
 * out its assets under `dir` and then calls `Start`, which builds the Host with its asset root and
 * its sounds, data and documents folders there. Messages from the Host's bus are gathered as words
 * in `heard`, which is compared with an expected text. The configuration tests need no Host and
 * call `AddConfigFile` directly.
 */
#include <gmock/gmock.h>

#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <map>

#include "platform/assets/assets.h"
#include "platform/host.h"
#include "platform/messages.h"
#include "platform/scene/scene.h"
#include "platform/system_events.h"
#include "support/temp_dir.h"

namespace qm {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;
using testing::ThrowsMessage;

class ServicesTest : public testing::Test {
 protected:
  // Replaces the Host of an earlier call, so a reference which that call returned is dead from
  // then on. The old Host must go before the new one comes, because two cannot hold the same data
  // folder.
  Host& Start(ConfigValues config = {}, bool developer = false) {
    host_.reset();
    return host_.emplace(HostOptions{.asset_roots = {dir.path()},
                                     .sounds_dir = dir / "sounds",
                                     .data_dir = dir / "data",
                                     .documents_dir = dir / "documents",
                                     .config = std::move(config),
                                     .developer = developer});
  }

  // Subscribes on the bus of the current Host, so `Start` must come first. Each message adds its
  // word and a space, so that both order and repeats show in `heard`.
  template <class Message>
  void Hear(const std::string& word) {
    subscriptions_.push_back(host_->bus.BusSubscribe<Message>([this, word] { heard += word + " "; }));
  }

  // Declared before the Host, and so destroyed after it: the folder is there as long as the Host
  // is.
  TempDir dir;
  std::string heard;

 private:
  std::optional<Host> host_;
  // Being declared after `host_`, these are destroyed before it at the end of a test, while the
  // last Host's bus still exists.
  std::vector<Subscription> subscriptions_;
};

TEST_F(ServicesTest, ConfigurationIsReadAndItsMistakesAreLocated) {
  // A comment, a blank line, a leading space and a CRLF ending: none of them may find its way into
  // a key or a value.
  dir.Write("good.conf",
            "# A comment\n\n hint_recharge.casual = 7.5\r\nurl.terms = https://a.example/?b=c\n");
  ConfigValues values;
  AddConfigFile(values, dir / "good.conf");
  const Config config(values);
  // The second argument is the answer for a name that the file does not set. The file's 7.5
  // therefore beats 60, while the next call gets its own 33 back.
  EXPECT_EQ(config.ReadHintRecharge("casual", 60), 7.5);
  EXPECT_EQ(config.ReadHintRecharge("", 33), 33);
  // Only the first `=` parts key from value, so the one in `?b=c` stays in the address.
  EXPECT_EQ(config.ReadConfigValue("url.terms"), "https://a.example/?b=c");

  for (const std::string line : {"no sign", "= 1", "platform = toaster", "skip_recharge.adv = soon"}) {
    dir.Write("bad.conf", "a = 1\n" + line);
    EXPECT_THAT([&] { AddConfigFile(values, dir / "bad.conf"); },
                ThrowsMessage<std::runtime_error>(HasSubstr("bad.conf:2: ")));
  }
  EXPECT_THROW(AddConfigFile(values, dir / "missing.conf"), std::runtime_error);
  EXPECT_THROW(AddConfigFile(values, dir.path()), std::runtime_error);
}

// Each is refused at once, before anything is read: a pipe would wait for ever, a device never ends.
TEST_F(ServicesTest, AConfigurationIsARegularFileOfAFewKilobytes) {
  dir.Write("big.conf", "a = 1\n" + std::string(std::size_t{1} << 20, '#'));
  // Writing a file inside it is what makes the folder.
  dir.Write("folder/x", "");
  ASSERT_EQ(mkfifo((dir / "pipe.conf").c_str(), 0600), 0);
  const std::pair<std::string, const char*> kRefused[] = {
      {dir / "pipe.conf", "is not a regular file"},
      {"/dev/zero", "is not a regular file"},
      {dir / "folder", "is not a regular file"},
      {dir / "big.conf", "is larger than 65536 bytes"},
  };
  for (const auto& [path, why] : kRefused) {
    SCOPED_TRACE(path);
    ConfigValues values;
    const auto start = std::chrono::steady_clock::now();
    EXPECT_THAT([&] { AddConfigFile(values, path); },
                ThrowsMessage<std::runtime_error>(HasSubstr(path + ": " + why)));
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
    // `big.conf` begins with a good `a = 1`, so a reader that took in lines before it checked the
    // size would leave a value here.
    EXPECT_TRUE(values.empty());
  }
}

TEST_F(ServicesTest, ASoundIsItsRecordingElseItsFirstRow) {
  dir.Write("assets/sounds/table.txt", "a/quiet = silence\na/later = unrendered\na/* = knock\n");
  for (const char* file : {"assets/levels/a/real.ogg", "sounds/knock.ogg", "outside.ogg"})
    dir.Write(file, "x");
  Host& host = Start();

  EXPECT_THAT(host.sound.FileOf("assets/levels/a/real"), testing::EndsWith("assets/levels/a/real.ogg"));
  // The doubled slash counts as one, and `*` runs across the slash in `b/c`.
  EXPECT_EQ(host.sound.FileOf("assets/levels//a/b/c"), dir / "sounds/knock.ogg");
  EXPECT_EQ(host.sound.FileOf("assets/levels/a/quiet"), "");
  EXPECT_EQ(host.sound.FileOf("assets/levels/a/later"), "");
  // Silence and an unrendered sound are both answers from the table, so neither is reported as a
  // fault.
  EXPECT_THAT(host.diagnostics.ContentFaults(), ElementsAre());

  // `b/unknown` has no recording and no row, which is what makes it a missing sound.
  host.sound.StartEffectSound("assets/levels/b/unknown");
  EXPECT_THAT(host.diagnostics.ContentFaults(), ElementsAre("missing sound: assets/levels/b/unknown"));
  // `outside.ogg` does exist beside the assets folder, so the empty answer means that the way out
  // was refused and not that the file was absent.
  EXPECT_EQ(host.sound.FileOf("assets/../outside"), "");
}

TEST_F(ServicesTest, ExportsNeverOverwriteAndReportFailure) {
  dir.Write("assets/art.svg", R"(<svg xmlns="http://www.w3.org/2000/svg">
    <symbol id="moon" viewBox="0 0 8 8"><circle r="4"/></symbol></svg>)");
  dir.Write("assets/tune.ogg", "the tune");
  // The player's file already has the name the export wants, which pushes the export on to
  // `moon-2.png`.
  dir.Write("documents/Quillmark/moon.png", "the player's own");
  Host& host = Start();

  EXPECT_TRUE(host.desktop.ExportToUserFolder("assets/moon"));
  EXPECT_EQ(dir.Read("documents/Quillmark/moon.png"), "the player's own");
  EXPECT_THAT(dir.Read("documents/Quillmark/moon-2.png"), StartsWith("\x89PNG"));
  EXPECT_TRUE(host.desktop.ExportTrackToUserFolder("assets/tune"));
  EXPECT_EQ(dir.Read("documents/Quillmark/tune.ogg"), "the tune");

  EXPECT_FALSE(host.desktop.ExportToUserFolder("assets/sun"));
  EXPECT_FALSE(host.desktop.ExportTrackToUserFolder("assets/no_tune"));
  // With a plain file at the documents path, no folder can be made below it, and the export has to
  // return false.
  std::filesystem::remove_all(dir / "documents");
  dir.Write("documents", "not a folder");
  EXPECT_FALSE(host.desktop.ExportToUserFolder("assets/moon"));
}

// What stands at an export's name, and at the numbered name after it, is neither followed nor replaced.
TEST_F(ServicesTest, AnExportGoesThroughNoLinkAndOverNothing) {
  namespace fs = std::filesystem;
  // Each entry puts one kind of obstacle at a given path. The first link leads to a file whose
  // text must survive; following the dangling one would create `elsewhere/new`.
  const std::map<std::string, std::function<void(const std::string&)>> kInTheWay{
      {"link", [&](const std::string& at) { fs::create_symlink(dir / "elsewhere/mine", at); }},
      {"dangling link", [&](const std::string& at) { fs::create_symlink(dir / "elsewhere/new", at); }},
      {"folder", [](const std::string& at) { fs::create_directory(at); }},
  };
  dir.Write("assets/art.svg", R"(<svg xmlns="http://www.w3.org/2000/svg">
    <symbol id="moon" viewBox="0 0 8 8"><circle r="4"/></symbol></svg>)");
  dir.Write("assets/tune.ogg", "the tune");
  Host& host = Start();
  for (const auto& [what, place] : kInTheWay) {
    SCOPED_TRACE(what);
    // Left in place, the last round's `moon-3.png` would push this round's export to yet another
    // number.
    fs::remove_all(dir / "documents");
    fs::remove_all(dir / "elsewhere");
    dir.Write("elsewhere/mine", "mine");
    fs::create_directories(dir / "documents/Quillmark");
    // `moon.png.tmp` is blocked as well, in case an export is first written under a temporary
    // name. The last loop does not ask what becomes of it.
    for (const char* name : {"moon.png", "moon-2.png", "moon.png.tmp", "tune.ogg", "tune-2.ogg"})
      place(dir / "documents/Quillmark/" + name);

    EXPECT_TRUE(host.desktop.ExportToUserFolder("assets/moon"));
    EXPECT_TRUE(host.desktop.ExportTrackToUserFolder("assets/tune"));
    EXPECT_THAT(dir.Read("documents/Quillmark/moon-3.png"), StartsWith("\x89PNG"));
    EXPECT_EQ(dir.Read("documents/Quillmark/tune-3.ogg"), "the tune");
    EXPECT_EQ(dir.Read("elsewhere/mine"), "mine");
    EXPECT_FALSE(fs::exists(dir / "elsewhere/new"));
    for (const char* name : {"moon.png", "moon-2.png", "tune.ogg", "tune-2.ogg"}) {
      // `symlink_status` describes the entry itself, where `status` would follow a link and
      // describe its target.
      EXPECT_EQ(fs::symlink_status(dir / "documents/Quillmark/" + name).type(),
                what == "folder" ? fs::file_type::directory : fs::file_type::symlink)
          << name;
    }
  }
}

TEST_F(ServicesTest, OnlyWebAddressesReachTheBrowser) {
  Host& host = Start({{"url.terms", "https://a.example"}, {"url.forum", "file:///bin/sh"}});
  // Appending leaves `heard` non-empty, so the browser reports success for each address it gets.
  host.desktop.SetBrowser([this](const std::string& url) { return !(heard += url).empty(); });
  host.phone.OpenForumPage();
  host.phone.OpenSupportPage();
  host.phone.OpenTermsPage();
  // The terms page is opened last, so any other address that got through would stand in front of
  // this one.
  EXPECT_EQ(heard, "https://a.example");
}

TEST_F(ServicesTest, AScreenModeChangeIsAnsweredAtOnce) {
  for (const bool fixed : {false, true}) {
    Host& host = Start({{"display.fixed", fixed ? "1" : "0"}});
    std::vector<std::pair<bool, bool>> answers;
    const Subscription subscription =
        host.bus.BusSubscribe<ScreenModeEvent>([&](const ScreenModeEvent& event) {
          answers.emplace_back(event.togglefullscreen, event.togglewidescreen);
        });
    host.display.ApplyFullscreen(true);
    host.display.ApplyWideLayout(false);
    // Each request is answered with what changed. With `display.fixed` off that is (true, false)
    // and then (false, true); with it on, both answers still come, as (false, false).
    EXPECT_THAT(answers, ElementsAre(std::pair(!fixed, false), std::pair(false, !fixed)));
    EXPECT_EQ(host.display.QueryFullscreen(), !fixed);
  }
}

TEST_F(ServicesTest, CursorIdsStartAgainWithEachLevel) {
  Display& display = Start().display;
  for (const char* picture : {"assets/first", "assets/second"}) {
    display.ForgetPointerImages();
    display.RegisterPointerImage("", SystemCursor::kNone);
    display.RegisterPointerImage(picture, SystemCursor::kHand);
    // Ids count from 0 in order of registration. Had the second round gone on counting, id 1 would
    // still be `assets/first`.
    display.SelectPointerImage(1);
    EXPECT_EQ(display.SelectedPointerImage().res, picture);
  }
  display.ApplySystemPointer(true);
  // The system pointer drops the picture but keeps the cursor registered with it, and the
  // selection stays at id 1.
  EXPECT_EQ(display.SelectedPointerImage(), (PointerImage{"", SystemCursor::kHand}));
  display.SelectPointerImage(0);
  EXPECT_EQ(display.SelectedPointerImage(), (PointerImage{"", SystemCursor::kNone}));
}

TEST_F(ServicesTest, EachPlatformAndBuildHasItsOwnMessages) {
  const std::tuple<const char*, bool, const char*> cases[] = {
      {"pc", false, "show hide "},
      {"pc", true, "show hide key panel_key alt_f1 "},
      {"android", false, "paused resumed back "},
      {"ios", false, "paused resumed unpaused "},
  };
  for (const auto& [platform, developer, expected] : cases) {
    Host& host = Start({{"platform", platform}}, developer);
    Scene scene(host.assets, host.bus, host.diagnostics);
    // Every round has a new Host with a new bus, so the subscriptions have to be made again.
    Hear<PauseShowCommand>("show");
    Hear<PauseHideCommand>("hide");
    Hear<AppPausedEvent>("paused");
    Hear<AppResumedEvent>("resumed");
    Hear<AppUnpausedEvent>("unpaused");
    Hear<BackKeyEvent>("back");
    Hear<DevKeyEvent>("key");
    Hear<DevPanelKeyEvent>("panel_key");
    Hear<DevAltF1Event>("alt_f1");

    // `heard` lives as long as the test, so the words of the platform before must go before the
    // sends below are judged.
    heard.clear();
    SendPaused(host, true);
    SendPaused(host, false);
    SendKey(host, scene, kKeyEscape);
    SendKey(host, scene, kKeyF1, /*alt=*/true);
    EXPECT_EQ(heard, expected) << platform;
  }
}

}  // namespace
}  // namespace qm
