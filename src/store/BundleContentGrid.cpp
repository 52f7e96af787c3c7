/*
 * Deals the rewards out over the tiles already placed under the rows, in row order, and remembers
 * the tiles it drew. Awake ties the overflow button to whichever action the latest Init supplied.
 */
#include "store/BundleContentGrid.h"

#include "store/StoreBundleContentView.h"

using engine::GameObject;

void BundleContentGrid::Awake() {
    if (overflowButton) overflowButton->onClick.AddListener(*this, [this](engine::Vector2) { OnOverflow(); });
}

void BundleContentGrid::Init(const std::vector<StoreItemReward>& rewards, std::function<void()> onOverflow) {
    overflowAction_ = std::move(onOverflow);
    tiles_.clear();
    const GameObject* first = !rows.empty() ? rows.front().get() : nullptr;
    const std::size_t perRow = first ? first->childCount() : 0;
    const std::size_t n = rewards.size();
    // Rounds up: 7 rewards at 3 per row need (7 + 2) / 3 = 3 rows. The first row's tile count
    // stands for every row, so rows must be equally long.
    const std::size_t needed = perRow > 0 ? (n + perRow - 1) / perRow : 0;
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (rows[i]) rows[i]->SetActive(i < needed);
    std::vector<GameObject*> tiles;
    for (const auto& row : rows) {
        if (!row || !row->activeSelf()) continue;
        for (GameObject* tile : row->Children()) tiles.push_back(tile);
    }
    GameObject* lastShown = nullptr;
    for (std::size_t k = 0; k < tiles.size(); ++k) {
        GameObject* tile = tiles[k];
        tile->SetActive(k < n);
        if (k >= n) continue;
        lastShown = tile;
        if (auto* view = tile->GetComponent<StoreBundleContentView>()) {
            view->Init(rewards[k]);
            tiles_.emplace_back(view);
        }
    }
    const bool overflow = perRow * rows.size() < n;
    if (!overflowButton) return;
    overflowButton->gameObject().SetActive(overflow);
    // With 2 rows of 3 and 8 rewards, the sixth tile is drawn, then hidden under the button and
    // dropped from tiles_, leaving five.
    if (overflow && lastShown) {
        overflowButton->transform().SetPosition(lastShown->transform().position());
        lastShown->SetActive(false);
        if (!tiles_.empty()) tiles_.pop_back();
    }
}

void BundleContentGrid::OnOverflow() {
    if (overflowAction_) overflowAction_();
}
