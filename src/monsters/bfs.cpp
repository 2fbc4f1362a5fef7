/*
 * Searches breadth first, so a vertex is first reached over the fewest edges, and `previous` is
 * both the visited mark and the trail back from `end`.
 */
#include "monsters/bfs.h"

#include <algorithm>

std::optional<std::vector<int>> BFS::findPathbyBfs(int start, int end) const {
    constexpr int kUnvisited = -1;
    if (std::min(start, end) < 0 || std::max(start, end) >= std::ssize(_adjacent)) return std::nullopt;

    std::vector<int> previous(_adjacent.size(), kUnvisited);
    std::vector<int> queue{start};
    // The start precedes itself, which marks it visited; if it is also the end, the loop is
    // skipped and the path is that one vertex.
    previous[start] = start;
    for (std::size_t next = 0; next < queue.size() && previous[end] == kUnvisited; ++next) {
        for (const int neighbour : _adjacent[queue[next]]) {
            if (previous.at(neighbour) != kUnvisited) continue;
            previous[neighbour] = queue[next];
            queue.push_back(neighbour);
        }
    }
    if (previous[end] == kUnvisited) return std::nullopt;

    std::vector<int> path{end};
    while (path.back() != start) path.push_back(previous[path.back()]);
    std::ranges::reverse(path);
    return path;
}
