#pragma once

#include <cstddef>
#include <cstdint>

// Reads small numbers from the fuzzer's bytes, front to back, so that a seed
// is easy to write by hand. Past the end every read gives the lowest value.
class ByteReader
{
public:
    ByteReader(const uint8_t* data, size_t size) : m_data(data), m_size(size) {}

    // A value from low to high (a range of at most 65536 values).
    int Next(int low, int high)
    {
        const unsigned span = static_cast<unsigned>(high - low) + 1;
        unsigned raw = Byte();
        if (span > 256)
            raw = raw << 8 | Byte();
        return low + static_cast<int>(raw % span);
    }

    bool AtEnd() const { return m_pos >= m_size; }

private:
    unsigned Byte() { return m_pos < m_size ? m_data[m_pos++] : 0; }

    const uint8_t* m_data;
    size_t m_size;
    size_t m_pos = 0;
};
