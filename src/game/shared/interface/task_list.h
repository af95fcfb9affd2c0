// What a hidden-object scene, or a small search in a close-up, asks the player to find.
#pragma once

#include <string>
#include <vector>

namespace qm {

// One way in which a task can go on: the hint sparkles on these objects together.
struct TaskAlternative {
  std::vector<std::string> objects;
  std::string subroom;  // The close-up that they lie in, if any.
  // Objects that must take input for the hint to go this way, but take no press: the hint leaves them
  // alone, lest the player press what does nothing.
  std::vector<std::string> conditions;
};

struct TaskRecord {
  std::string name;
  int count = 1;
  bool marked = false;  // Listed, but not to be found until something else is done.
  std::vector<TaskAlternative> hint;
};

using TaskList = std::vector<TaskRecord>;

}  // namespace qm
