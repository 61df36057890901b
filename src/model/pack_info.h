// Packs: the levels grouped nine by nine, each with the total of stars that opens it. The
// pack list is built once from the number of boards; the last pack may be shorter.
#pragma once

#include <string>
#include <vector>

struct PackInfo {
    int num = 0;
    std::string name;
    int startLevel = 0;
    int endLevel = 0;
    int numOfLevels = 0;
    int openLimit = 0;
};

// The packs covering levels 1 to `numOfLevels`, pack 1 first. Levels beyond the pack table
// get no pack; the database loader refuses such a database.
std::vector<PackInfo> buildPacks(int numOfLevels);

// A pack opens with enough stars once the levels before it are solved that far, or always
// while everything is configured open.
bool packIsOpen(const PackInfo& pack, int totalStars, int maxSolvedLevel, bool allOpen);
