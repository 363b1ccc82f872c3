/*
 * Lays out one slot per letter in rows, then puts letter tiles in the slots' place as letters are
 * revealed or words are found. Setup fills currentWords, ordered by word index, and allGridTiles,
 * keyed by word text; the reveal methods go from index to text to slots. Saved reveals and new
 * hints pass through DisplayLetter, while FoundWord marks the slots itself and sends the traced
 * tiles through TransitionAnimateOver. Initialize must come before Setup, because it gives
 * tilePool its template.
 */
#include "playfield/word_grid.h"

#include <algorithm>

#include "base/log.h"
#include "base/text.h"
#include "platform/engine/engine.h"
#include "platform/widgets/layout_groups.h"
#include "platform/scene/scene.h"
#include "services/audio_controller.h"

namespace tilvora {

void WordGrid::Initialize() {
    if (!tileTemplate) log::Error("WordGrid", "tileTemplate is not set; no answer slots can be made.");
    // 25 is only a starting stock, as the pool grows on demand. Without a template it starts empty
    // and GetObject returns null, on which Setup stops adding slots to a word.
    tilePool = ObjectPool(tileTemplate.get(), tileTemplate ? 25 : 0, gameObject());
    allGridTiles.clear();
    currentWords.clear();
    rowObjects.clear();
    SetupTileContainer();
}

void WordGrid::SetupTileContainer() {
    if (!tileContainer) {
        log::Error("WordGrid", "tileContainer is not set; the rows have nowhere to go.");
        return;
    }
    GameObject* container = tileContainer->gameObject();
    auto* rows = container->GetComponent<VerticalLayoutGroup>();
    // Components already on the container are reused, so a repeated call does not stack a second
    // layout or fitter on it.
    if (!rows) rows = container->AddComponent<VerticalLayoutGroup>();
    rows->spacing = spaceBetweenRows;
    rows->childAlignment = TextAnchor::UpperCenter;
    // Rows span the full width and keep the height of their slots.
    rows->childControlWidth = true;
    rows->childForceExpandWidth = true;
    rows->childControlHeight = true;
    rows->childForceExpandHeight = false;
    auto* fitter = container->GetComponent<ContentSizeFitter>();
    if (!fitter) fitter = container->AddComponent<ContentSizeFitter>();
    fitter->horizontalFit = ContentSizeFitter::FitMode::Unconstrained;
    fitter->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
}

GameObject* WordGrid::CreateNewTileRow() {
    GameObject* row = scene().CreateUIObject("tile_row", tileContainer ? tileContainer->gameObject() : gameObject());
    auto* layout = row->AddComponent<HorizontalLayoutGroup>();
    layout->childAlignment = TextAnchor::MiddleCenter;
    layout->spacing = spaceBetweenLetters;
    // Every child keeps its preferred size: slots and holders tileSize, spacers their width.
    layout->childControlWidth = true;
    layout->childControlHeight = true;
    layout->childForceExpandWidth = false;
    layout->childForceExpandHeight = false;
    rowObjects.emplace_back(row);
    return row;
}

void WordGrid::AddTileLayoutElement(GameObject* obj) {
    auto* element = obj->AddComponent<LayoutElement>();
    element->preferredWidth = tileSize;
    element->preferredHeight = tileSize;
}

float WordGrid::WordWidth(std::size_t letters, bool firstWordOfGrid) const {
    const float l = static_cast<float>(letters);
    // With the default sizes, 3 letters take 80 * 3 + 10 * 2 = 260, or 300 with the 40 for the
    // spacer.
    float width = tileSize * l + spaceBetweenLetters * (l - 1);
    if (!firstWordOfGrid) width += spaceBetweenWords;
    return width;
}

void WordGrid::Setup(const BoardState& boardState) {
    // The old level is cleared before the container is checked, so a failed set-up leaves an empty
    // grid and not the previous words.
    Reset();
    if (!tileContainer) {
        log::Error("WordGrid", "tileContainer is not set; the word grid stays empty.");
        return;
    }
    GameObject* row = CreateNewTileRow();
    float rowWidth = 0;
    const float containerWidth = tileContainer->rect().width;

    for (std::size_t i = 0; i < boardState.words.size(); ++i) {
        const std::u16string& word = boardState.words[i];
        // The word is stored before the duplicate check, so that positions in currentWords match
        // those in boardState.words. Hint records and wordIndex count on that.
        currentWords.push_back(word);
        if (allGridTiles.count(word)) {
            // Slots are keyed by the word's text: a repeated word shares the first one's slots.
            log::Warning("WordGrid", "The word \"{}\" is listed twice; it gets one set of slots.", ToUtf8(word));
            continue;
        }
        const bool first = i == 0;
        const float width = WordWidth(word.size(), first);
        // In a container 600 wide, three words of 3 letters are charged 260, 300 and 300. The
        // second brings the row to 560 and fits; the third would make 860, so it opens a new row,
        // which then starts at 300. That charge includes a spacer although none is made at the
        // start of a row.
        if (rowWidth + width <= containerWidth) {
            if (!first) {
                GameObject* space = scene().CreateUIObject("word_space", row);
                space->AddComponent<LayoutElement>()->preferredWidth = spaceBetweenWords;
            }
        } else if (!first) {
            row = CreateNewTileRow();
            rowWidth = 0;
        } else {
            log::Warning(log::kNoTag, "The word \"{}\" is to large to fit in the tileContainer using a size of {}",
                         ToUtf8(word), tileSize);
        }

        std::vector<GridTile> slots;
        for (std::size_t j = 0; j < word.size(); ++j) {
            GameObject* slot = tilePool.GetObject();
            if (!slot) break;
            slot->SetParent(row, /*worldPositionStays=*/false);
            slot->transform()->SetLocalScale({1, 1, 1});
            // This must happen before the next GetObject call, which would otherwise return the
            // same slot for the next letter.
            slot->SetActive(true);
            // A slot keeps the layout element it already has (from an earlier level, or
            // one its template brought).
            if (!slot->GetComponent<LayoutElement>()) AddTileLayoutElement(slot);
            GridTile tile;
            tile.gridTileObject = slot;
            tile.letter = word[j];
            tile.wordIndex = static_cast<std::int32_t>(i);
            slots.push_back(tile);
        }
        allGridTiles.emplace(word, std::move(slots));
        rowWidth += width;
    }

    // Reveals wait until every word has its slots. DisplayLetter deactivates the slot it replaces,
    // which makes that slot free in tilePool, so a later GetObject in the loop above would hand it
    // out a second time. If foundWords is shorter than words, the remaining words count as not
    // found.
    for (std::size_t i = 0; i < boardState.words.size() && i < boardState.foundWords.size(); ++i) {
        if (!boardState.foundWords[i]) continue;
        auto it = allGridTiles.find(boardState.words[i]);
        if (it == allGridTiles.end()) continue;
        for (GridTile& tile : it->second) DisplayLetter(tile);
    }

    for (const auto& [w, l] : boardState.hintLettersShown) {
        // A record that no longer fits the level (an edited save) is skipped, not trusted.
        if (w < 0 || static_cast<std::size_t>(w) >= currentWords.size()) {
            log::Warning("WordGrid", "A revealed letter names word {}, which the level does not have.", w);
            continue;
        }
        // The lookup goes by text, so a hint recorded for a repeated word reaches the shared
        // slots.
        auto it = allGridTiles.find(currentWords[static_cast<std::size_t>(w)]);
        if (it == allGridTiles.end() || l < 0 || static_cast<std::size_t>(l) >= it->second.size()) {
            log::Warning("WordGrid", "A revealed letter names letter {} of word {}, which has no such letter.", l, w);
            continue;
        }
        DisplayLetter(it->second[static_cast<std::size_t>(l)]);
    }

    // Slot positions are needed at once (a word found in this frame flies to them).
    engine().layout().ForceRebuildLayoutImmediate(*tileContainer);
}

void WordGrid::Reset() {
    // Slots and letter tiles belong to pools and must outlive the rows, so they are moved under
    // the grid before the rows are destroyed. The holders made by DisplayLetter are not pooled and
    // stay in their rows. Tiles flown in by FoundWord are not recorded in letterTileObject, so
    // this loop does not touch them.
    for (auto& [word, tiles] : allGridTiles) {
        for (GridTile& tile : tiles) {
            if (GameObject* slot = tile.gridTileObject.get()) {
                slot->SetActive(false);
                slot->SetParent(gameObject(), /*worldPositionStays=*/false);
            }
            if (GameObject* letter = tile.letterTileObject.get()) {
                letter->SetActive(false);
                letter->SetParent(gameObject(), /*worldPositionStays=*/false);
            }
        }
    }
    for (const Ref<GameObject>& row : rowObjects)
        if (GameObject* r = row.get()) r->Destroy();
    rowObjects.clear();
    allGridTiles.clear();
    currentWords.clear();
}

void WordGrid::DisplayLetter(GridTile& gridTile) {
    // This makes repeated reveals harmless, for example a hint inside a word that is already
    // found. Slots that FoundWord has filled are passed over too.
    if (gridTile.displayed) return;
    GameObject* slot = gridTile.gridTileObject.get();
    if (!letterTilePool || !slot) {
        log::Error("WordGrid", "No letter-tile pool or slot; the letter cannot be shown.");
        return;
    }
    GameObject* tileObject = letterTilePool->GetObject();
    LetterTile* tile = tileObject ? tileObject->GetComponent<LetterTile>() : nullptr;
    if (!tile) {
        log::Error("WordGrid", "The letter-tile pool hands out objects without a LetterTile.");
        return;
    }
    // A pooled tile may come back from the board traced, or from a row in another look.
    tile->SetSelected(false);
    tile->Found = false;
    tile->SetLabel(gridTile.letter);
    // Activating the tile takes it out of the pool; until then the next GetObject would return it
    // again.
    tileObject->SetActive(true);
    gridTile.letterTileObject = tileObject;
    gridTile.displayed = true;

    // The row's layout sizes the holder to tileSize, while the tile inside keeps its own rectangle
    // and is only scaled.
    GameObject* holder = scene().CreateUIObject("letter_tile_container");
    AddTileLayoutElement(holder);
    GameObject* row = slot->parent();
    holder->SetParent(row, /*worldPositionStays=*/false);
    // The holder takes the slot's index and pushes the slot one place on: for a slot at 2, the
    // holder gets 2 and the slot 3. The slot is then deactivated and drops out of the layout, so
    // the row keeps its width and letter order.
    holder->SetSiblingIndex(slot->GetSiblingIndex());
    slot->SetActive(false);

    const RectTransform* rect = tileObject->rectTransform();
    const float width = rect ? rect->rect().width : 0.0f;
    // A tile 160 wide gets 80 / 160 = 0.5 at the default tileSize. A tile without a usable width
    // keeps scale 1, which also avoids a division by zero.
    const float s = width > 0 ? tileSize / width : 1.0f;
    tileObject->transform()->SetLocalScale({s, s, 1});
    tileObject->SetParent(holder, /*worldPositionStays=*/false);
    if (RectTransform* r = tileObject->rectTransform()) r->SetAnchoredPosition({0, 0});
}

bool WordGrid::DisplayNextHint(std::int32_t& nextHintIndex, std::int32_t& wordIndex, std::int32_t& letterIndex) {
    const std::int32_t n = static_cast<std::int32_t>(currentWords.size());
    // Each word is tried at most once, starting at nextHintIndex and going round. With 4 words, a
    // stored -1 gives w = (-1 + 4) % 4 = 3, followed by 0, 1 and 2.
    for (std::int32_t k = 0; n > 0 && k < n; ++k) {
        // A stored index from an older board may be out of range; wrap it like any other.
        const std::int32_t w = ((nextHintIndex + k) % n + n) % n;
        auto it = allGridTiles.find(currentWords[static_cast<std::size_t>(w)]);
        if (it == allGridTiles.end()) continue;
        std::vector<GridTile>& slots = it->second;
        for (std::size_t j = 0; j < slots.size(); ++j) {
            if (slots[j].displayed) continue;
            DisplayLetter(slots[j]);
            // The next hint starts at the following word, so hints are spread over the words
            // instead of completing one first. After the last of 3 words, (2 + 1) % 3 leads back
            // to 0.
            nextHintIndex = (w + 1) % n;
            wordIndex = w;
            letterIndex = static_cast<std::int32_t>(j);
            if (AudioController::Exists()) AudioController::Instance()->PlayHint();
            return true;
        }
    }
    wordIndex = -1;
    letterIndex = -1;
    return false;
}

void WordGrid::FoundWord(const std::u16string& word, const std::vector<LetterTile*>& letterTiles,
                         Tween::OnTweenFinished onTweenFinished) {
    auto it = allGridTiles.find(word);
    if (it == allGridTiles.end()) {
        log::Error(log::kNoTag, "There is no word \"{}\" on the WordGrid. Hidding the GameTiles.", ToUtf8(word));
        for (LetterTile* tile : letterTiles) tile->gameObject()->SetActive(false);
        return;
    }
    std::vector<GridTile>& slots = it->second;
    for (std::size_t i = 0; i < letterTiles.size(); ++i) {
        if (i >= slots.size()) {
            // More tiles than letters cannot come from the board; hide the extra ones.
            letterTiles[i]->gameObject()->SetActive(false);
            continue;
        }
        GridTile& slot = slots[i];
        // The slot is marked at take-off, not on landing, so a hint asked for during the flight
        // does not pick this letter.
        slot.displayed = true;
        // A slot revealed earlier is inactive and no longer placed by the layout, so the flight
        // aims at the letter tile that stands in for it.
        GameObject* target = slot.letterTileObject ? slot.letterTileObject.get() : slot.gridTileObject.get();
        // All flights of a word start together and last equally long, so the first tile's landing
        // can stand for the whole word.
        TransitionAnimateOver(letterTiles[i]->rectTransform(), target ? target->rectTransform() : nullptr,
                              i == 0 ? onTweenFinished : Tween::OnTweenFinished{});
    }
}

void WordGrid::TransitionAnimateOver(RectTransform* letterTileRectT, RectTransform* wordTileRectT,
                                     Tween::OnTweenFinished onTweenFinished) {
    if (!letterTileRectT || !wordTileRectT) {
        log::Error("WordGrid", "A flight needs a letter tile and a target with rectangles.");
        // The callback runs even though nothing flies, so a caller that waits for the landing can
        // go on.
        if (onTweenFinished) onTweenFinished(letterTileRectT ? letterTileRectT->gameObject() : nullptr, {});
        return;
    }
    // Keeping the world position avoids a visible jump. The move must come before the scale is
    // read below, because the local scale depends on the parent.
    if (animationContainer)
        letterTileRectT->gameObject()->SetParent(animationContainer->gameObject(), /*worldPositionStays=*/true);
    const Rect r = letterTileRectT->rect();
    const float endX = r.width > 0 ? tileSize / r.width : 1.0f;
    const float endY = r.height > 0 ? tileSize / r.height : 1.0f;
    const glm::vec3 scale = letterTileRectT->localScale();
    const glm::vec3 from = letterTileRectT->position();
    // The target's position is read once at take-off; a target that moves later is not followed.
    // This is why Setup forces the layout at its end.
    const glm::vec3 to = wordTileRectT->position();
    Tween::ScaleX(letterTileRectT, TweenStyle::EaseOut, scale.x, endX, kFlightDuration, LoopType::None);
    Tween::ScaleY(letterTileRectT, TweenStyle::EaseOut, scale.y, endY, kFlightDuration, LoopType::None);
    Tween::PositionX(letterTileRectT, TweenStyle::EaseOut, from.x, to.x, kFlightDuration, false, LoopType::None);
    Tween* y = Tween::PositionY(letterTileRectT, TweenStyle::EaseOut, from.y, to.y, kFlightDuration, false,
                                LoopType::None);
    // Four tweens run per tile, but only the vertical one carries the callback, so it is called
    // once per flight. If that tween could not be made, the flight counts as landed at once.
    if (y) y->SetFinishCallback(std::move(onTweenFinished), {});
    else if (onTweenFinished) onTweenFinished(letterTileRectT->gameObject(), {});
    // Landed tiles leave the list, so it holds one word's tiles or a few.
    flyingTiles_.erase(std::remove_if(flyingTiles_.begin(), flyingTiles_.end(),
                                      [](const Ref<GameObject>& t) {
                                          // The vertical tween marks a flight as running, since it
                                          // is the one that reports the landing. The new tile is
                                          // added after this sweep.
                                          return !t || !Tween::GetTween(t.get(), TweenType::PositionY);
                                      }),
                       flyingTiles_.end());
    flyingTiles_.emplace_back(letterTileRectT->gameObject());
}

bool WordGrid::HasFlights() const {
    // Landed tiles stay in the list until the next flight starts, so a filled list proves nothing
    // and the tweens themselves are checked.
    for (const Ref<GameObject>& tile : flyingTiles_)
        if (GameObject* t = tile.get())
            for (TweenType type : {TweenType::ScaleX, TweenType::ScaleY, TweenType::PositionX, TweenType::PositionY})
                if (Tween::GetTween(t, type)) return true;
    return false;
}

void WordGrid::LandFlights() {
    // A landing callback may start another flight or lay the board out again: work on
    // the flights of now.
    std::vector<Ref<GameObject>> flying = std::move(flyingTiles_);
    // A moved-from vector has no guaranteed content, so it is emptied explicitly before callbacks
    // can add to it.
    flyingTiles_.clear();
    for (const Ref<GameObject>& tile : flying) {
        GameObject* t = tile.get();
        if (!t) continue;
        // The vertical tween comes last because it carries the callback, which should find the
        // other three already finished. Each tween is looked up just before use, as a callback may
        // have changed what runs on a tile.
        for (TweenType type : {TweenType::ScaleX, TweenType::ScaleY, TweenType::PositionX, TweenType::PositionY})
            if (Tween* tween = Tween::GetTween(t, type)) tween->FinishNow();
    }
}

}  // namespace tilvora
