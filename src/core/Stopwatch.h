#pragma once
// A stopwatch on real time (the engine's time since the application started, unaffected by the
// game's time scale and by pauses of the frame loop). It runs from its construction.
namespace MeridaneUtils {

class Stopwatch {
  public:
    Stopwatch();

    // Seconds since the start.
    float Elapsed() const;
    // Seconds since the last mark (the start, before any).
    float ElapsedSinceMark() const;
    // Seconds since the previous mark; the mark becomes now.
    float Mark();

  private:
    float _startTime;
    float _mark;
};

}  // namespace MeridaneUtils
