// The state of a task, where its button would otherwise be.
#pragma once

#include "screens/widgets/pieces.h"

namespace kit {

/// An icon over a word, 190 by 124, for paper.
Box_Node Stamp(Object& parent, std::string name, Art icon, Words words, Color ink);
/// The green seal, which pops in when it is shown.
Box_Node Complete_Stamp(Object& parent, std::string name = "Label_Complete", Words words = {"Complete", "Hoàn thành"});

}  // namespace kit
