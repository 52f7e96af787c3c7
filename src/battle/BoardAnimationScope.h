#pragma once
// Holds the board's animation counter raised while a routine runs, lowered on every exit (a
// routine stopped with its scene does not reach a view that has gone first), unless the lowering
// is handed on (a tutorial popup lowers it when it closes).
#include "battle/BoardView.h"
#include "engine/Handle.h"

class BoardAnimationScope {
  public:
    explicit BoardAnimationScope(BoardView& view) : view_(&view) { view.onAnimationStarted(); }
    ~BoardAnimationScope() {
        if (view_) view_->onAnimationComplete();
    }
    BoardAnimationScope(const BoardAnimationScope&) = delete;
    BoardAnimationScope& operator=(const BoardAnimationScope&) = delete;
    void HandOn() { view_.Reset(); }

  private:
    engine::Handle<BoardView> view_;
};
