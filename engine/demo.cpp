/*
 * Gives a DemoState value semantics: the constructors fill or duplicate the record, the destructor
 * frees its three arrays, and the members at the end pass it to the free engine functions. A Demo
 * must be the sole owner of its arrays, so copies allocate new ones and moves empty the source.
 */
#include "demo.h"

#include "input_patterns.h"
#include "transform_steps.h"

#include <algorithm>
#include <utility>

namespace
{
// A new array holding the first `count` ints of `from`; null for none.
int* CopyOf(const int* from, long long count)
{
    if (!from || count <= 0)
        return nullptr;
    int* copy = AllocateGridArray(count);
    std::copy(from, from + count, copy);
    return copy;
}

// A map's length: what the reset gave it, or the grid's cells times `perCell`
// for an array that came from elsewhere.
long long MapLength(const int* map, const DemoState::KeptArray& kept, long long cells, int perCell)
{
    // The kept length comes first because the grid's sizes can change before the maps follow.
    return map == kept.array ? kept.count : cells * perCell;
}
} // namespace

Demo::Demo() { ApplyStartupValues(m_state); }

Demo::Demo(const DemoState& from) : m_state(from)
{
    m_state.statusSink = nullptr;
    const long long cells = static_cast<long long>(from.gridWidth) * from.gridHeight;
    const long long distances = MapLength(from.distanceMap, from.keptDistances, cells, 1);
    const long long offsets = MapLength(from.offsetMap, from.keptOffsets, cells, 2);
    m_state.greyImage = CopyOf(from.greyImage, cells);
    m_state.distanceMap = CopyOf(from.distanceMap, distances);
    m_state.offsetMap = CopyOf(from.offsetMap, offsets);
    // These must name the new arrays, or copying this copy would fall back to a length worked out
    // from the grid.
    m_state.keptDistances = {m_state.distanceMap, distances};
    m_state.keptOffsets = {m_state.offsetMap, offsets};
}

Demo::Demo(const Demo& other) : Demo(other.m_state) {}

Demo::Demo(Demo&& other) noexcept : m_state(std::move(other.m_state))
{
    // Moving raw pointers only copies them; left set, both destructors would free the same arrays.
    other.m_state.greyImage = nullptr;
    other.m_state.distanceMap = nullptr;
    other.m_state.offsetMap = nullptr;
    other.m_state.keptDistances = {};
    other.m_state.keptOffsets = {};
}

// The argument is already a copy or a moved value, so self-assignment works, and its destructor
// frees the old arrays.
Demo& Demo::operator=(Demo other) noexcept
{
    std::swap(m_state, other.m_state);
    return *this;
}

Demo::~Demo()
{
    delete[] m_state.greyImage;
    delete[] m_state.distanceMap;
    delete[] m_state.offsetMap;
}

void Demo::MakeInput() { MakeInputImage(m_state); }
void Demo::Reset() { ResetTransform(m_state); }
void Demo::Step() { StepTransform(m_state); }
void Demo::Finish() { RunTransformToCompletion(m_state); }
EngineSnapshot Demo::Snapshot(bool withOffsets) const { return TakeSnapshot(m_state, withOffsets); }
void Demo::Restore(const EngineSnapshot& snapshot) { RestoreSnapshot(m_state, snapshot); }
