/*
 * Groups a board's free tiles into numbered regions and works out how the remaining words can
 * share them. The grouping lives in the tiles: region holds the number, 0 meaning none, and
 * regionLocked marks a region settled at a crossroad. Old numbers must be cleared by ResetRegions
 * before FillRegions, which takes only tiles at 0. GetAllBoardRegionCombinations then merges
 * diagonal contacts and branches into copies, and GetRegionIndexes reads the result from a board.
 * TryFitWordsIntoRegions works on plain size lists and touches no board.
 */
#include "generator/regions.h"

#include <algorithm>

namespace tilvora::generation {
namespace {

WordBoard::WordTile& Tile(WordBoard& board, int i) { return board.wordTiles[static_cast<std::size_t>(i)]; }
const WordBoard::WordTile& Tile(const WordBoard& board, int i) {
    return board.wordTiles[static_cast<std::size_t>(i)];
}

int Positions(const WordBoard& board) { return board.size * board.size; }

bool IsInterior(const WordBoard& board, int index) {
    const int row = index / board.size, column = index % board.size;
    return row > 0 && row < board.size - 1 && column > 0 && column < board.size - 1;
}

// Orthogonal neighbours in the order left, right, below, above; -1 off the board.
std::vector<int> OrthogonalNeighbours(const WordBoard& board, int index) {
    const int row = index / board.size, column = index % board.size;
    // The edge tests stop an index from wrapping into the next row: at size 4, index 7 gives 6,
    // -1, 11, 3.
    return {column > 0 ? index - 1 : -1, column < board.size - 1 ? index + 1 : -1,
            row < board.size - 1 ? index + board.size : -1, row > 0 ? index - board.size : -1};
}

bool HasOrthogonalNeighbourInRegion(const WordBoard& board, int index, int region) {
    for (int n : OrthogonalNeighbours(board, index))
        if (n >= 0 && Tile(board, n).region == region) return true;
    return false;
}

}  // namespace

void ResetRegions(WordBoard& board) {
    for (WordBoard::WordTile& tile : board.wordTiles) {
        tile.region = 0;
        tile.regionLocked = false;
    }
}

bool IsUnassignedRegion(const WordBoard& board, int i) {
    const WordBoard::WordTile& tile = Tile(board, i);
    return tile.used && !tile.hasLetter && tile.region == 0;
}

void FillRegions(WordBoard& board, const std::vector<int>& validIndexes) {
    int counter = 1;
    for (int p = 0; p < Positions(board); ++p) {
        if (std::find(validIndexes.begin(), validIndexes.end(), p) != validIndexes.end() &&
            IsUnassignedRegion(board, p)) {
            FillRegion(board, p, counter);
            ++counter;
        }
    }
}

void FillRegion(WordBoard& board, int index, int region) {
    // Numbered before the neighbours are visited; otherwise two adjacent tiles would call each
    // other without end.
    Tile(board, index).region = region;
    const int row = index / board.size, column = index % board.size;
    // Above, below, left, right; the group may reach beyond the valid positions.
    const int neighbours[4] = {row > 0 ? index - board.size : -1, row < board.size - 1 ? index + board.size : -1,
                               column > 0 ? index - 1 : -1, column < board.size - 1 ? index + 1 : -1};
    for (int n : neighbours)
        if (n >= 0 && IsUnassignedRegion(board, n)) FillRegion(board, n, region);
}

RegionMap GetRegionIndexes(const WordBoard& board) {
    RegionMap map;
    for (int p = 0; p < Positions(board); ++p) {
        const int region = Tile(board, p).region;
        if (region == 0) continue;
        auto it = std::find_if(map.begin(), map.end(), [&](const auto& entry) { return entry.first == region; });
        if (it == map.end()) {
            map.push_back({region, {}});
            // push_back may have moved the storage, so the iterator is taken anew.
            it = map.end() - 1;
        }
        it->second.push_back(p);
    }
    return map;
}

// Returns one position per distinct foreign region at the corners, so the list's size is the
// number of such regions. At size 4, index 5 looks at 0, 2, 8 and 10; if it has region 1 and they
// have 2, 3, 2 and 0, the result is {0, 2}.
std::vector<int> GetCornerRegionIndexes(const WordBoard& board, int index) {
    const int own = Tile(board, index).region;
    const int row = index / board.size, column = index % board.size;
    const int offsets[4][2] = {{-1, -1}, {-1, 1}, {1, -1}, {1, 1}};
    std::vector<int> taken;
    for (const auto& o : offsets) {
        const int r = row + o[0], c = column + o[1];
        if (r < 0 || r >= board.size || c < 0 || c >= board.size) continue;
        const int n = r * board.size + c;
        const WordBoard::WordTile& tile = Tile(board, n);
        // A locked region is settled, so it no longer counts towards a crossroad and is not
        // offered for merging.
        if (tile.region == 0 || tile.region == own || tile.regionLocked) continue;
        const bool seen = std::any_of(taken.begin(), taken.end(),
                                      [&](int t) { return Tile(board, t).region == tile.region; });
        if (!seen) taken.push_back(n);
    }
    return taken;
}

// Two foreign corner regions make a crossroad only when the tile also has an orthogonal neighbour
// of its own region; without one, the tile can join both, which MergeRegion attempts. Three or
// more are enough by themselves.
bool IsCrossroad(const WordBoard& board, int index) {
    if (!IsInterior(board, index) || Tile(board, index).region == 0) return false;
    const std::size_t k = GetCornerRegionIndexes(board, index).size();
    if (k > 2) return true;
    if (k < 2) return false;
    return HasOrthogonalNeighbourInRegion(board, index, Tile(board, index).region);
}

int GetAnyCrossroad(const WordBoard& board) {
    for (int p = 0; p < Positions(board); ++p)
        if (IsInterior(board, p) && IsCrossroad(board, p)) return p;
    return -1;
}

// Pulls the regions at i's corners into i's own number, but only where no choice is involved. A
// corner tile that is itself a crossroad blocks its region, and two corner regions are left alone
// when i has an orthogonal neighbour of its own region. Three or more match neither branch.
void MergeRegion(WordBoard& board, int i) {
    const int r = Tile(board, i).region;
    if (r == 0 || Tile(board, i).regionLocked) return;
    const std::vector<int> corners = GetCornerRegionIndexes(board, i);
    if (corners.size() == 1) {
        const int d = corners[0];
        if (IsCrossroad(board, d) || Tile(board, d).regionLocked) return;
        ConvertRegion(board, Tile(board, d).region, r);
    } else if (corners.size() == 2) {
        if (HasOrthogonalNeighbourInRegion(board, i, r)) return;
        const int d0 = corners[0], d1 = corners[1];
        if (!IsCrossroad(board, d0) && !Tile(board, d0).regionLocked) ConvertRegion(board, Tile(board, d0).region, r);
        // Read only now, because converting d0's region may have renumbered the tiles around d1.
        if (IsCrossroad(board, d1) || Tile(board, d1).regionLocked) return;
        ConvertRegion(board, Tile(board, d1).region, r);
    }
}

void MergeRegions(WordBoard& board) {
    for (int p = 0; p < Positions(board); ++p)
        if (IsInterior(board, p)) MergeRegion(board, p);
}

void ConvertRegion(WordBoard& board, int fromRegion, int toRegion) {
    std::vector<int> crossroads;
    for (int p = 0; p < Positions(board); ++p) {
        if (Tile(board, p).region != fromRegion) continue;
        if (IsCrossroad(board, p)) crossroads.push_back(p);
        Tile(board, p).region = toRegion;
    }
    // A crossroad may be gone after the renumbering: a tile of region 1 with corner regions 2 and
    // 3 that becomes region 2 has only region 3 left there, so it can now be merged.
    for (int p : crossroads) MergeRegion(board, p);
}

// Unlike ConvertRegion, this merges nothing further and locks what it renumbers. With equal
// arguments it only locks.
void ConvertRegionForCrossroad(WordBoard& board, int fromRegion, int toRegion) {
    for (WordBoard::WordTile& tile : board.wordTiles) {
        if (tile.region != fromRegion) continue;
        tile.region = toRegion;
        tile.regionLocked = true;
    }
}

// Each branch locks at least one region that was open before, and locked regions no longer count
// at corners, so the recursion runs out of crossroads.
std::vector<WordBoard> GetAllBoardRegionCombinations(WordBoard& board) {
    MergeRegions(board);
    std::vector<WordBoard> result;
    const int c = GetAnyCrossroad(board);
    if (c == -1) {
        result.push_back(board.Copy());
        return result;
    }
    const int rc = Tile(board, c).region;
    const std::vector<int> corners = GetCornerRegionIndexes(board, c);
    auto append = [&result](std::vector<WordBoard> more) {
        for (WordBoard& b : more) result.push_back(std::move(b));
    };
    if (corners.size() == 2) {
        const int r0 = Tile(board, corners[0]).region, r1 = Tile(board, corners[1]).region;
        // The crossroad joins the two diagonal regions.
        WordBoard a = board.Copy();
        Tile(a, c).region = r0;
        Tile(a, c).regionLocked = true;
        ConvertRegionForCrossroad(a, r0, r0);
        ConvertRegionForCrossroad(a, r1, r0);
        // The crossroad's own region takes the first, or the second, diagonal region.
        WordBoard b = board.Copy();
        ConvertRegionForCrossroad(b, rc, rc);
        ConvertRegionForCrossroad(b, r0, rc);
        WordBoard d = board.Copy();
        ConvertRegionForCrossroad(d, rc, rc);
        ConvertRegionForCrossroad(d, r1, rc);
        append(GetAllBoardRegionCombinations(a));
        append(GetAllBoardRegionCombinations(b));
        append(GetAllBoardRegionCombinations(d));
    } else if (corners.size() > 2) {
        // Every pair of corner regions gets a branch in which c connects them: three regions give
        // 3 branches, four give 6.
        for (std::size_t i = 0; i < corners.size(); ++i) {
            for (std::size_t j = i + 1; j < corners.size(); ++j) {
                const int ri = Tile(board, corners[i]).region, rj = Tile(board, corners[j]).region;
                WordBoard copy = board.Copy();
                Tile(copy, c).region = ri;
                Tile(copy, c).regionLocked = true;
                ConvertRegionForCrossroad(copy, ri, ri);
                ConvertRegionForCrossroad(copy, rj, ri);
                append(GetAllBoardRegionCombinations(copy));
            }
        }
    }
    return result;
}

// regionSizes pairs with regions and wordSizes with wordIndexes, entry by entry, so both lists of
// a pair change together. Take sizes {4, 5} and word lengths {3, 4, 2} with indexes 0 to 2: the 5
// takes 3, skips 4 and takes 2, then the 4 takes 4. Indexes are recorded while returning, so the 5
// lists {2, 0}, last placed first.
bool TryFitWordsIntoRegions(std::vector<int>& regionSizes, std::vector<int>& wordSizes, std::vector<int>& regions,
                            std::vector<int>& wordIndexes, std::map<int, std::vector<int>>& wordRegionAssignments) {
    // Words left over once the regions are full make this a failure.
    if (regionSizes.empty()) return wordSizes.empty();
    const int rem = regionSizes.back();
    const int region = regions.back();
    for (std::size_t i = 0; i < wordSizes.size(); ++i) {
        const int w = wordSizes[i];
        if (w > rem) continue;
        const int x = wordIndexes[i];
        regionSizes.back() -= w;
        const bool full = regionSizes.back() == 0;
        if (full) {
            regionSizes.pop_back();
            regions.pop_back();
        }
        wordSizes.erase(wordSizes.begin() + static_cast<std::ptrdiff_t>(i));
        wordIndexes.erase(wordIndexes.begin() + static_cast<std::ptrdiff_t>(i));
        if (TryFitWordsIntoRegions(regionSizes, wordSizes, regions, wordIndexes, wordRegionAssignments)) {
            wordRegionAssignments[region].push_back(x);
            return true;
        }
        // The word returns to the same i, so the loop goes on with the next one as if this had not
        // been tried. A region that was filled comes back as 0 and regains w below.
        wordSizes.insert(wordSizes.begin() + static_cast<std::ptrdiff_t>(i), w);
        wordIndexes.insert(wordIndexes.begin() + static_cast<std::ptrdiff_t>(i), x);
        if (full) {
            regionSizes.push_back(0);
            regions.push_back(region);
        }
        regionSizes.back() += w;
    }
    return false;
}

}  // namespace tilvora::generation
