#pragma once

#include "demo_pace.h"

#include <chrono>

// The running animation's clock: when it started or last continued, how many
// steps it has made since, and when the view last showed them.
class AnimationClock
{
public:
    using Clock = std::chrono::steady_clock;

    // The demo starts, continues, or changes speed while it runs: steps are
    // counted afresh from now.
    void Start()
    {
        m_start = Clock::now();
        m_stepsMade = 0;
    }

    // Steps due by now at `interval` milliseconds a step, beyond those made.
    long long StepsOwed(int interval) const
    {
        return StepsDue(Microseconds(Clock::now() - m_start), interval) - m_stepsMade;
    }
    void StepMade() { ++m_stepsMade; }

    bool PaintDue() const { return Microseconds(Clock::now() - m_lastPaint) >= DemoPaintInterval; }
    void Painted() { m_lastPaint = Clock::now(); }

private:
    static long long Microseconds(Clock::duration d)
    {
        return std::chrono::duration_cast<std::chrono::microseconds>(d).count();
    }

    Clock::time_point m_start;
    Clock::time_point m_lastPaint;
    long long m_stepsMade = 0;
};
