// The rules that a map must keep for a night on it to be playable.
#pragma once

struct Content_Problems;
struct Map_Layout;

// The rules of one map, whatever is played on it.
void Check_Map(const Map_Layout& map, Content_Problems& problems);
// Every map of the game can be read, and fits the levels that use it. This is quick enough for every launch.
void Check_Map_Files(Content_Problems& problems);
// Every map that could be read keeps its own rules, which takes a navigation mesh for each.
void Check_Maps(Content_Problems& problems);
