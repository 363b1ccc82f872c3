#pragma once
// Regions of the free positions left after a word is laid: orthogonally
// connected groups, merged where they touch only diagonally, with one
// alternative grouping per way a crossroad can be resolved; and the exact fit
// of the remaining words into those regions. No randomness here.
#include <map>
#include <utility>
#include <vector>

#include "board/word_board.h"

namespace tilvora::generation {

// Region number -> ascending positions, in order of each region's lowest position.
using RegionMap = std::vector<std::pair<int, std::vector<int>>>;

void ResetRegions(WordBoard& board);
void FillRegions(WordBoard& board, const std::vector<int>& validIndexes);
void FillRegion(WordBoard& board, int index, int region);
bool IsUnassignedRegion(const WordBoard& board, int i);
RegionMap GetRegionIndexes(const WordBoard& board);
std::vector<int> GetCornerRegionIndexes(const WordBoard& board, int index);
bool IsCrossroad(const WordBoard& board, int index);
int GetAnyCrossroad(const WordBoard& board);
void MergeRegion(WordBoard& board, int i);
void MergeRegions(WordBoard& board);
void ConvertRegion(WordBoard& board, int fromRegion, int toRegion);
void ConvertRegionForCrossroad(WordBoard& board, int fromRegion, int toRegion);

// Merges the board's regions (changing it), then lists one board per grouping
// left once every crossroad is resolved. Without a crossroad the list holds a
// copy of the merged board itself.
std::vector<WordBoard> GetAllBoardRegionCombinations(WordBoard& board);

// Divides the words among the regions so that each region is filled exactly;
// regions are filled from the last to the first. The lists are changed during
// the search and restored when it fails.
bool TryFitWordsIntoRegions(std::vector<int>& regionSizes, std::vector<int>& wordSizes,
                            std::vector<int>& regions, std::vector<int>& wordIndexes,
                            std::map<int, std::vector<int>>& wordRegionAssignments);

}  // namespace tilvora::generation
