/*
 * Lays words on a square board by random search with backtracking, each word a chain of tiles that
 * touch at a side or corner. ProcessBoard sizes the board, CompleteBoard picks the extra tiles,
 * and PlaceLetters lays one word, then hands the rest to FillRestOfWords, which splits the free
 * tiles into regions and calls PlaceLetters for each. All of them work on the same board, with its
 * tiles, random source and step count, so a failed branch must restore the tiles before it
 * returns.
 */
#include "generator/placement.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "generator/regions.h"

namespace tilvora::generation {
namespace {

WordBoard::WordTile& Tile(WordBoard& board, int i) { return board.wordTiles[static_cast<std::size_t>(i)]; }
const WordBoard::WordTile& Tile(const WordBoard& board, int i) {
    return board.wordTiles[static_cast<std::size_t>(i)];
}

// Unused tiles are holes in the square and never take a letter.
bool IsFree(const WordBoard& board, int i) { return Tile(board, i).used && !Tile(board, i).hasLetter; }

// The result is used as an index, so n must be above zero. Adding or reordering draws changes the
// board a seed gives.
int Draw(WordBoard& board, std::size_t n) { return board.rand->Next(static_cast<std::int32_t>(n)); }

}  // namespace

// The step count is one budget for the whole search; the step that equals the limit still runs.
bool Halted(const WordBoard& board) { return board.StopRequested() || board.steps > board.stepLimit; }

// Makes as many tiles usable as there are letters. For 12 letters the root is 3.46, so the side is
// 4, a 3 x 3 block is used and 3 extra tiles remain to be picked; 16 letters fill a 4 x 4 board
// with none. A random source or stopwatch already on the board is kept.
void ProcessBoard(WordBoard& board, const std::vector<std::u16string>& words) {
    if (!board.rand) board.rand.emplace(board.randSeed);
    if (!board.stopwatch) board.stopwatch.emplace();

    int total = 0;
    for (const std::u16string& w : words) total += static_cast<int>(w.size());
    const float s = std::sqrt(static_cast<float>(total));
    const int n = static_cast<int>(std::floor(s));
    const int side = static_cast<int>(std::ceil(s));

    board.size = side;
    board.wordTiles.assign(static_cast<std::size_t>(side * side), WordBoard::WordTile{});
    for (int r = 0; r < n; ++r)
        for (int c = 0; c < n; ++c) Tile(board, r * side + c).used = true;

    board.stopwatch->Start();
    const bool success = words.empty() || CompleteBoard(board, total - n * n, words);
    board.stopwatch->Stop();
    // An aborted worker must not publish anything.
    if (board.StopRequested()) return;
    board.SetState(success ? WordBoard::BoardState::DoneSuccess : WordBoard::BoardState::DoneFailed);
}

// Each call adds one extra tile from the last row or column and recurses; at zero the words are
// laid. The corner where the two meet is left out and is not needed: a total that filled it would
// be a perfect square, with no extras.
bool CompleteBoard(WordBoard& board, int extraTilesToPick, const std::vector<std::u16string>& words) {
    const int side = board.size;
    if (extraTilesToPick == 0) {
        std::vector<int> valid(static_cast<std::size_t>(side * side));
        for (int i = 0; i < side * side; ++i) valid[static_cast<std::size_t>(i)] = i;
        return PlaceLetters(board, valid, words, 0, -1);
    }
    std::vector<int> bottom, right;
    for (int i = 0; i <= side - 2; ++i) {
        const int b = (side - 1) * side + i;
        const int r = side * i + (side - 1);
        if (!Tile(board, b).used) bottom.push_back(b);
        if (!Tile(board, r).used) right.push_back(r);
    }
    if (bottom.empty() && right.empty()) return false;
    const std::size_t tries = bottom.size() + right.size();
    for (std::size_t t = 0; t < tries; ++t) {
        // The right column is drawn from only when no bottom tile is left to try.
        std::vector<int>& list = !bottom.empty() ? bottom : right;
        const int r = Draw(board, list.size());
        const int position = list[static_cast<std::size_t>(r)];
        list.erase(list.begin() + r);
        Tile(board, position).used = true;
        if (CompleteBoard(board, extraTilesToPick - 1, words)) return true;
        Tile(board, position).used = false;
        if (Halted(board)) return false;
    }
    return false;
}

// With fromTile -1 a word may start on any free valid tile; otherwise only the neighbours count,
// clipped at the edges. On a side of 4, tile 7 has 2, 3, 6, 10 and 11.
std::vector<int> GetPossibleLetterPositions(const WordBoard& board, const std::vector<int>& validIndexes,
                                            int fromTile) {
    std::vector<int> positions;
    if (fromTile == -1) {
        for (int p : validIndexes)
            if (IsFree(board, p)) positions.push_back(p);
        return positions;
    }
    const int size = board.size;
    const int row = fromTile / size, column = fromTile % size;
    for (int r = std::max(row - 1, 0); r <= std::min(row + 1, size - 1); ++r) {
        for (int c = std::max(column - 1, 0); c <= std::min(column + 1, size - 1); ++c) {
            const int p = r * size + c;
            if (p != fromTile && IsFree(board, p) &&
                std::find(validIndexes.begin(), validIndexes.end(), p) != validIndexes.end())
                positions.push_back(p);
        }
    }
    return positions;
}

// Lays words[0] from letterIndex on, so words must not be empty. A false from the remaining words
// also comes back here, and the last letter is then moved to another tile.
bool PlaceLetters(WordBoard& board, const std::vector<int>& validIndexes, const std::vector<std::u16string>& words,
                  int letterIndex, int lastPlacedIndex) {
    const std::u16string& word = words[0];
    if (letterIndex >= static_cast<int>(word.size()))
        return words.size() == 1 ? true : FillRestOfWords(board, validIndexes, words);

    ++board.steps;
    if (Halted(board)) return false;
    // Only the state is set here; nothing in this function returns because of it.
    if (board.restartTime != WordBoard::kNever && board.stopwatch &&
        board.stopwatch->ElapsedMilliseconds() >= board.restartTime)
        board.SetState(WordBoard::BoardState::Restart);

    std::vector<int> candidates = GetPossibleLetterPositions(board, validIndexes, lastPlacedIndex);
    const std::size_t count = candidates.size();
    for (std::size_t t = 0; t < count; ++t) {
        const int r = Draw(board, candidates.size());
        const int q = candidates[static_cast<std::size_t>(r)];
        candidates.erase(candidates.begin() + r);
        Tile(board, q).hasLetter = true;
        Tile(board, q).letter = word[static_cast<std::size_t>(letterIndex)];
        if (PlaceLetters(board, validIndexes, words, letterIndex + 1, q)) return true;
        // Taken back before the halt check, so a stopped search also unwinds its letters.
        Tile(board, q).hasLetter = false;
        if (Halted(board)) return false;
    }
    return false;
}

bool FillRestOfWords(WordBoard& board, const std::vector<int>& validIndexes,
                     const std::vector<std::u16string>& words) {
    ResetRegions(board);
    FillRegions(board, validIndexes);
    std::vector<WordBoard> combinations = GetAllBoardRegionCombinations(board);
    const auto wordCount = static_cast<std::ptrdiff_t>(board.words.size());

    for (WordBoard& combination : combinations) {
        if (Halted(board)) return false;
        const RegionMap regions = GetRegionIndexes(combination);
        // Each region needs a word of its own, and one word is already laid: with 4 words on the
        // board, 4 regions cannot work. The count is of board.words, not of the list passed in.
        if (static_cast<std::ptrdiff_t>(regions.size()) > wordCount - 1) continue;

        std::vector<int> regionNumbers, regionSizes, wordIndexes, wordSizes;
        for (const auto& [number, positions] : regions) {
            regionNumbers.push_back(number);
            regionSizes.push_back(static_cast<int>(positions.size()));
        }
        for (std::size_t j = 1; j < words.size(); ++j) {
            wordIndexes.push_back(static_cast<int>(j));
            wordSizes.push_back(static_cast<int>(words[j].size()));
        }
        std::map<int, std::vector<int>> assignments;
        if (!TryFitWordsIntoRegions(regionSizes, wordSizes, regionNumbers, wordIndexes, assignments)) continue;

        // The board takes the combination's tiles. A failed region gives the
        // noted tiles back whole, so letters that earlier regions of this
        // combination laid are gone too.
        std::vector<WordBoard::WordTile> noted = board.wordTiles;
        board.wordTiles = std::move(combination.wordTiles);
        bool filled = true;
        for (const auto& [number, positions] : regions) {
            std::vector<std::u16string> regionWords;
            for (int j : assignments[number]) regionWords.push_back(words[static_cast<std::size_t>(j)]);
            // The empty test must come first, as PlaceLetters reads words[0]. Several words in one
            // region lead back into this function, limited to that region's tiles.
            if (regionWords.empty() || !PlaceLetters(board, positions, regionWords, 0, -1)) {
                board.wordTiles = std::move(noted);
                filled = false;
                break;
            }
        }
        if (filled) return true;
    }
    return false;
}

}  // namespace tilvora::generation
