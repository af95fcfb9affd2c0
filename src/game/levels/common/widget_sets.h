// Which widgets each kind of level has, and on which layers.
#pragma once

namespace qm {

class Interface;

// The reward buttons' layer. The coin notifier's is the one thing that differs between the chapters.
constexpr int kRewardButtonsLayer = 25;

void AddStoryWidgets(Interface& interface, int coins_layer = kRewardButtonsLayer);
void AddReplayWidgets(Interface& interface);
// Only the replay of a hidden-object scene has one.
void AddReplayHintButton(Interface& interface);
void AddMenuWidgets(Interface& interface);

}  // namespace qm
