// Plays a text of commands, one a line; docs/testing.md lists them. Words are parted by blanks, unless they
// stand in double quotes, and "#" starts a comment line.
#pragma once

#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

namespace qm {

class Player;

class Script {
 public:
  using Words = std::vector<std::string>;
  // Takes the words after its name. It fails by throwing.
  using Command = std::function<void(const Words& arguments)>;

  static constexpr const char* kAbsent = "absent";

  Script(Player& player, std::ostream& out);

  // The usage gives the name and the arguments, which are in capitals: "print record POINTER". A name may
  // have several forms, which differ in their number of arguments.
  void Add(const std::string& usage, Command command);
  void Print(const std::string& line);

  // Stops at the first command that fails, and throws std::runtime_error with its line.
  void Run(std::istream& text);

 private:
  struct Form {
    std::string usage;
    Words name;
    std::size_t arguments;
    Command command;
  };

  void AddInputCommands();
  void AddPrintCommands();
  void RunLine(const Words& words) const;

  Player& player_;
  std::ostream& out_;
  std::vector<Form> forms_;
};

}  // namespace qm
