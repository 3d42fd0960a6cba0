#pragma once

#include <algorithm>
#include <cstddef>
#include <span>
#include <utility>
#include <vector>

namespace dremo::planning {

/// A growing array of plain values whose appends stay inline: joins emit their
/// bindings into one a few values at a time, where a vector's insert or growth
/// check would cost a call per binding. Values past the size are unspecified.
template<typename T>
class ValueBuffer
{
public:
    T* data() noexcept { return m_storage.data(); }
    const T* data() const noexcept { return m_storage.data(); }
    std::size_t size() const noexcept { return m_size; }
    void clear() noexcept { m_size = 0; }
    void reserve(std::size_t capacity)
    {
        if (capacity > m_storage.size())
            grow(capacity);
    }
    void resize(std::size_t size)
    {
        reserve(size);
        m_size = size;
    }
    [[gnu::always_inline]] void append(std::span<const T> values)
    {
        if (m_size + values.size() > m_storage.size()) [[unlikely]]
            grow(m_size + values.size());
        auto* out = m_storage.data() + m_size;
        for (std::size_t i = 0; i < values.size(); ++i)
            out[i] = values[i];
        m_size += values.size();
    }
    void swap(ValueBuffer& other) noexcept
    {
        m_storage.swap(other.m_storage);
        std::swap(m_size, other.m_size);
    }

private:
    [[gnu::noinline]] void grow(std::size_t capacity) { m_storage.resize(std::max(capacity, 2 * m_storage.size())); }

    std::vector<T> m_storage;
    std::size_t m_size = 0;
};

}
