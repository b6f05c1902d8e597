#pragma once

#include "demo_state.h"

#include <string>

// A demo of its own, beside the window's theDemo: a DemoState that owns its
// three arrays and keeps its status line to itself, copied whole and freed
// with it, so that any number can live side by side (transforms compared on
// one grid, a lesson's figure and its exercise) and a copy can run on without
// touching the demo it came from.
class Demo
{
public:
    // The start-up values, with no grid yet: MakeInput or InstallGreyGrid
    // gives it one.
    Demo();
    // A copy of a record's fields, arrays and status text; the copy has no sink.
    explicit Demo(const DemoState& from);
    Demo(const Demo& other);
    Demo(Demo&& other) noexcept;
    Demo& operator=(Demo other) noexcept;
    ~Demo();

    DemoState& State() { return m_state; }
    const DemoState& State() const { return m_state; }
    // The text its status line shows: the last one the engine wrote.
    const std::string& Status() const { return m_state.statusText; }

    void MakeInput();
    void Reset();
    void Step();
    void Finish();
    EngineSnapshot Snapshot(bool withOffsets) const;
    void Restore(const EngineSnapshot& snapshot);

private:
    DemoState m_state{};
};
