#pragma once
// Cancellation for asynchronous tasks: a source cancels, its tokens observe. A linked source is
// cancelled when either of its two parents is.
#include <functional>
#include <memory>
#include <vector>

namespace engine {

namespace detail {
struct CancelState;
}

class CancellationToken {
  public:
    CancellationToken() = default;  // never cancelled
    static CancellationToken None() { return {}; }

    bool IsCancellationRequested() const;
    bool CanBeCanceled() const { return state_ != nullptr; }
    // Runs `action` when the source is cancelled (at once when it already is). Returns an id for
    // Unregister; 0 when nothing was registered.
    int Register(std::function<void()> action) const;
    void Unregister(int id) const;

  private:
    friend class CancellationTokenSource;
    explicit CancellationToken(std::shared_ptr<detail::CancelState> state) : state_(std::move(state)) {}
    std::shared_ptr<detail::CancelState> state_;
};

class CancellationTokenSource {
  public:
    CancellationTokenSource();
    ~CancellationTokenSource();
    CancellationTokenSource(const CancellationTokenSource&) = delete;
    CancellationTokenSource& operator=(const CancellationTokenSource&) = delete;
    CancellationTokenSource(CancellationTokenSource&&) noexcept;
    CancellationTokenSource& operator=(CancellationTokenSource&&) noexcept;

    static std::unique_ptr<CancellationTokenSource> CreateLinkedTokenSource(const CancellationToken& a,
                                                                            const CancellationToken& b);

    CancellationToken Token() const { return CancellationToken(state_); }
    bool IsCancellationRequested() const;
    // Cancelling a disposed source logs a warning and does nothing.
    void Cancel();
    // Drops registered actions and the links to parents; tokens keep their last state.
    void Dispose();
    bool IsDisposed() const;

  private:
    std::shared_ptr<detail::CancelState> state_;
};

}  // namespace engine
