#pragma once
// Scene tests of the play field: a headless engine with the minimal play field of
// playfield_scene.h, started for one frame.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "playfield_scene.h"
#include "ui/scene_fixture.h"

namespace tilvora::test {

class PlayfieldTest : public SceneTest {
protected:
    void SetUp() override { Build({}); }

    void Build(PlayfieldLook look) {
        pf_ = std::make_unique<PlayfieldScene>(scene(), look);
        Frames();  // canvas fitted, sound player started
    }

    PlayfieldScene& pf() { return *pf_; }
    LetterBoard& board() { return *pf_->board; }
    WordGrid& grid() { return *pf_->grid; }

    void SetupBoth(const BoardState& state) {
        board().Setup(state);
        grid().Setup(state);
    }

    // Screen position of the tile at a board position (its centre).
    glm::vec2 TileCentre(int position) {
        LetterTile* tile = board().letterTiles.at(static_cast<std::size_t>(position)).get();
        EXPECT_NE(tile, nullptr) << "no tile at position " << position;
        return tile ? glm::vec2(tile->transform()->position()) : glm::vec2(-1000, -1000);
    }

    // Hit-test notifications at the centres of these positions, in order.
    void Touch(const std::vector<int>& positions) {
        for (int p : positions) board().UpdateSelectedTiles(TileCentre(p));
    }

    std::vector<int> ChainPositions() {
        std::vector<int> out;
        for (LetterTile* t : board().selectedLetterTiles) out.push_back(t->TileIndex);
        return out;
    }

    int CountActiveIn(const ObjectPool& pool) {
        int n = 0;
        for (const auto& o : pool.InstantiatedObjects())
            if (o && o->activeSelf()) ++n;
        return n;
    }

private:
    std::unique_ptr<PlayfieldScene> pf_;
};

}  // namespace tilvora::test
