#include "grid_fit.h"

#include "demo_state.h"

#include <new>

namespace
{
// Every probe's block is stored here. A store to a volatile object is
// behaviour the compiler must keep, so the block it stores has to exist.
void* volatile lastProbe = nullptr;

void* Probe(std::size_t bytes)
{
    // Called by name, operator new is an ordinary call, not the allocation of
    // a new-expression, which the language lets a compiler leave out.
    void* block = ::operator new(bytes, std::nothrow);
    lastProbe = block;
    return block;
}
} // namespace

bool RoomFor(std::size_t first, std::size_t second)
{
    void* firstBlock = Probe(first);
    void* secondBlock = firstBlock ? Probe(second) : nullptr;
    const bool room = secondBlock != nullptr;
    ::operator delete(secondBlock);
    ::operator delete(firstBlock);
    lastProbe = nullptr;
    return room;
}

int* AllocateGreyGridThatFits(int width, int height)
{
    if (width < 3 || height < 3)
        return nullptr;
    const long long cells = static_cast<long long>(width) * height;
    // The offsets, two ints a cell, are the largest array.
    if (2 * cells > MaxGridArrayCount)
        return nullptr;
    int* grey = TryAllocateGridArray(cells);
    const std::size_t distanceBytes = static_cast<std::size_t>(cells) * sizeof(int);
    if (grey && RoomFor(distanceBytes, 2 * distanceBytes))
        return grey;
    delete[] grey;
    return nullptr;
}

int* GreyGridForNewInput(int width, int height)
{
    if (width >= 3 && height >= 3 && static_cast<long long>(width) * height == GreyArrayCells())
        return theDemo.greyImage;
    return AllocateGreyGridThatFits(width, height);
}
