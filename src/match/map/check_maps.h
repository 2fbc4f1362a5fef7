// The rules that a map must keep for a night on it to be playable.
#pragma once

struct Content_Problems;
struct Map_Layout;

// The rules of one map, whatever is played on it.
void Check_Map(const Map_Layout& map, Content_Problems& problems);
// Every map of the game, by itself and against the levels that use it.
void Check_Maps(Content_Problems& problems);
