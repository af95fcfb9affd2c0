// What the bot must be told about particular steps of the chapters.
#pragma once

namespace qm {

class Bot;

void AddChapterHandlers(Bot& bot);

}  // namespace qm
