// The rules that a map must keep for a night on it to be playable.
#pragma once

struct Content_Problems;
struct Map_Layout;

// The rules of one map, whatever is played on it.
void Check_Map(const Map_Layout& map, Content_Problems& problems);

// These two need the tables and the maps to have been read without a broken rule.
void Check_Maps_Fit_Levels(Content_Problems& problems);
// Every map keeps its own rules, which takes a navigation mesh for each.
void Check_Maps(Content_Problems& problems);
