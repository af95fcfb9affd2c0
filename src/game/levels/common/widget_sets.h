// Which widgets each kind of level has, and on which layers.
#pragma once

namespace qm {

class Interface;

void AddStoryWidgets(Interface& interface);
void AddReplayWidgets(Interface& interface);
// Only the replay of a hidden-object scene has one.
void AddReplayHintButton(Interface& interface);
void AddMenuWidgets(Interface& interface);

}  // namespace qm
