// Damages a good input in the ways that an editor, a disk or a cheat might.
#pragma once

#include <string>
#include <vector>

#include "engine/core/random.h"

enum class Input_Shape {
    Json,  // most damage keeps the syntax, so that it reaches the rules behind the parser
    Grid,  // most damage keeps the rows and columns
    Free,
};

struct Mutator {
    Input_Shape shape = Input_Shape::Free;
    std::vector<std::string> words;  // pieces that mean something to the reader

    std::string Mutate(std::string input, engine::Random& random) const;
};
