// The shortest way between two vertices of a graph whose edges all count the same.
#pragma once

#include <optional>
#include <vector>

class BFS {
public:
    // Entry n lists the neighbours of vertex n.
    explicit BFS(std::vector<std::vector<int>> adjacent) : _adjacent(std::move(adjacent)) {}

    // From `start` to `end`, both included. Nothing when either is unknown, or there is no way.
    std::optional<std::vector<int>> findPathbyBfs(int start, int end) const;

private:
    std::vector<std::vector<int>> _adjacent;
};
