// What a hidden-object scene, or a small search in a close-up, asks the player to find.
#pragma once

#include <string>
#include <vector>

namespace qm {

// One way in which a task can go on: the hint sparkles on these objects together.
struct TaskAlternative {
  std::vector<std::string> objects;
  std::string subroom;  // The close-up that they lie in, if any.
};

struct TaskRecord {
  std::string name;
  int count = 1;
  bool marked = false;  // Listed, but not to be found until something else is done.
  std::vector<TaskAlternative> hint;
};

using TaskList = std::vector<TaskRecord>;

}  // namespace qm
