/*
 * Turns the command line into a PlaytestArguments. The subcommands are declared with CLI11, and
 * most of their options are bound by reference to fields of the result, so parse fills them
 * directly and two commands can share a field such as walk_level. What a binding cannot express is
 * worked out after the parse: the walk's seed and chapter, the kinds flag and the configuration
 * values. A parse error is not passed on as an exception but becomes exit_status.
 */
#include "playtest/program/arguments.h"

#include <CLI/CLI.hpp>

namespace qm {

PlaytestArguments ParsePlaytestArguments(int argc, char** argv) {
  PlaytestArguments arguments;
  // Collects each --set as plain text, to be handed to AddConfigValue after the parse. The option
  // keeps a reference to it, so it has to live until parse is done.
  std::vector<std::string> config;

  CLI::App program("Plays Quillmark without a window, on a stepped clock.", "playtest");
  program.require_subcommand(1);

  CLI::App* script = program.add_subcommand("script", "Play the game by a script of commands");
  script->add_option("FILE", arguments.script_file, "The script; - for standard input")->required();
  // Each --set takes one value, which leaves the words after it to the positional arguments; a
  // second value needs a second --set.
  script->add_option("--set", config, "A configuration value")
      ->type_name("KEY=VALUE")
      ->allow_extra_args(false);
  script->add_flag("--dev", arguments.player.developer, "Play the developer build");
  script->add_flag("--verbose", arguments.verbose, "Show the game's log");

  CLI::App* scene = program.add_subcommand("scene", "Look at one scene file, without the game");
  scene->add_option("FOLDER", arguments.view.folder, "Such as assets/levels/level1/rm_crater")->required();
  scene->add_option("NODE", arguments.view.node, "The node to show, or several joined by +")->required();
  scene->add_option("OUT.png", arguments.picture_file, "The picture to write; without it a window opens");
  scene->add_option("--set", arguments.view.settings, "Write a property")
      ->type_name("NODE.KEY=VALUE")
      ->allow_extra_args(false);
  scene->add_option("--play", arguments.view.plays, "Show an animation or video, and play it")
      ->type_name("NODE[:CLIP]")
      ->allow_extra_args(false);
  scene->add_option("--at", arguments.at_seconds, "Let so much time pass first")->type_name("SECONDS");
  scene->add_flag("--narrow", arguments.narrow, "The 4:3 layout");
  scene->add_flag("--areas", arguments.areas,
                  "Outline what takes presses: green if it can be reached, else red");

  CLI::App* walk = program.add_subcommand("walk", "Play a whole level by pointer");
  walk->add_option("LEVEL", arguments.walk_level,
                   "A chapter of the story (after those before it), the story so far, the bonus chapter "
                   "(after the story), all the replays, or all of it")
      ->required()
      ->check(CLI::IsMember({"level1", "level2", "level3", "levelext", "story", "levelscr", "all"}));
  const std::map<std::string, LevelId> chapters{{"level1", LevelId::level1},
                                                {"level2", LevelId::level2},
                                                {"level3", LevelId::level3},
                                                {"levelext", LevelId::levelext}};
  const std::map<std::string, GameMode> modes{{"casual", GameMode::casual},
                                              {"advanced", GameMode::advanced},
                                              {"hardcore", GameMode::hardcore},
                                              {"custom", GameMode::custom}};
  // The name is turned into its GameMode before it is stored, and a name that is not in the map is
  // a parse error.
  walk->add_option("--mode", arguments.walk.mode, "The game mode; custom has every switch off")
      ->transform(CLI::CheckedTransformer(modes));
  walk->add_flag("--skip-puzzles", arguments.walk.skip_puzzles, "Win puzzles by the skip button");
  walk->add_flag("--restart-every-step", arguments.walk.restart_every_step,
                 "Close and continue after each step, and compare");
  walk->add_flag("--leave-puzzles", arguments.walk.leave_puzzles,
                 "Leave each puzzle half done, by its way out or by closing the game, and come back");
  walk->add_option("--shots", arguments.walk.shots_dir, "Write a picture after each step")->type_name("DIR");

  CLI::App* monkey =
      program.add_subcommand("monkey", "Walk a chapter, with bursts of random moves in between");
  // The check goes by the map's keys, so only single chapters pass; story, levelscr and all belong
  // to walk.
  monkey->add_option("LEVEL", arguments.walk_level, "The chapter")
      ->required()
      ->check(CLI::IsMember(chapters));
  // Required here and offered by no other command, so a monkey_steps that is set tells monkey from
  // walk, although both fill walk_level.
  monkey->add_option("--steps", arguments.monkey_steps, "The most random moves")
      ->required()
      ->check(CLI::NonNegativeNumber);
  monkey->add_option("--shots", arguments.walk.shots_dir, "Write a picture after each step")
      ->type_name("DIR");
  monkey->add_flag("--verbose", arguments.verbose, "Show each random move, and the game's log");

  CLI::App* gallery = program.add_subcommand("gallery", "Write a picture of every place, view and window");
  gallery->add_option("DIR", arguments.gallery_dir, "The folder for the pictures")->required();
  gallery->add_flag("--narrow", arguments.narrow, "The 4:3 layout");

  CLI::App* kinds = program.add_subcommand(
      "kinds", "Walk the whole game, looking at each view for faults that a player meets by eye and hand");
  kinds->add_flag("--narrow", arguments.narrow, "The 4:3 layout");

  for (CLI::App* command : {script, scene, walk, monkey, gallery, kinds}) {
    command->add_option("--seed", arguments.player.seed, "The seed of all chance");
    command->add_option("--data-dir", arguments.player.data_dir,
                        "Profiles and settings; by default temporary");
    command
        ->add_option("--root", arguments.player.asset_roots, "A folder whose assets/ comes before the game's")
        ->allow_extra_args(false);
  }

  try {
    program.parse(argc, argv);
  } catch (const CLI::ParseError& error) {
    // CLI11 throws for a request for help too. exit prints the text and gives the status, 0 for
    // help and another number for a mistake. The lines below still run on whatever was parsed, so
    // exit_status has to be looked at before the other fields.
    arguments.exit_status = program.exit(error);
  }
  arguments.kinds = kinds->parsed();
  // Without --seed a plain walk keeps the default of WalkOptions, while a monkey takes the
  // player's seed, which is 1 unless given.
  if (walk->count("--seed") > 0 || monkey->parsed()) arguments.walk.seed = arguments.player.seed;
  // walk_level can also be story, levelscr or all, or empty for the other commands. None of these
  // is a key, so the chapter then keeps its default.
  if (const auto chapter = chapters.find(arguments.walk_level); chapter != chapters.end())
    arguments.walk.chapter = chapter->second;
  for (const std::string& value : config) AddConfigValue(arguments.player.config, value);
  return arguments;
}

}  // namespace qm
