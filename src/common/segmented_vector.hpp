/*
 * Stores values in a growing list of separately allocated segments, each twice the size of the one
 * before, so appending never moves a stored value and a reference to it stays valid until it is
 * popped, cleared or the vector is freed. SegmentArithmetic maps a flat index to a segment and a
 * position in it; SegmentedVector constructs values in place in raw segment memory and tracks how
 * many each segment holds, so destruction touches only constructed values.
 */
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>
#include <utility>
#include <vector>

namespace quon {

/// Segment k holds `first_segment_capacity << k` values. Values never move once
/// constructed; growth only appends segments.
template<std::uint64_t FirstSegmentCapacity>
struct SegmentArithmetic
{
    static_assert(std::has_single_bit(FirstSegmentCapacity));

    static constexpr std::uint64_t segment_capacity(std::uint64_t k) noexcept { return FirstSegmentCapacity << k; }

    // Value i lies in segment k when C*(2^k - 1) <= i < C*(2^(k+1) - 1), so k is the bit width of
    // i/C + 1, less one; with C = 32, i = 31 gives 0, i = 95 gives bit_width(3) - 1 = 1 and i = 96
    // gives bit_width(4) - 1 = 2.
    static constexpr std::uint64_t segment_of(std::uint64_t i) noexcept { return std::bit_width(i / FirstSegmentCapacity + 1) - 1; }

    /// Position of value i inside its segment: i - C * (2^k - 1).
    static constexpr std::uint64_t position_of(std::uint64_t i, std::uint64_t k) noexcept
    {
        // C*(2^k - 1) is the number of values held by segments 0..k-1; with C = 32, i = 100 in
        // segment 2 sits at 100 - 96 = 4.
        return i - FirstSegmentCapacity * ((std::uint64_t(1) << k) - 1);
    }

    static constexpr std::uint64_t total_capacity(std::uint64_t num_segments) noexcept
    {
        return FirstSegmentCapacity * ((std::uint64_t(1) << num_segments) - 1);
    }
};

template<typename T, std::uint64_t FirstSegmentCapacity = 32>
class SegmentedVector
{
public:
    using Arithmetic = SegmentArithmetic<FirstSegmentCapacity>;

    SegmentedVector() = default;
    SegmentedVector(const SegmentedVector&) = delete;
    SegmentedVector& operator=(const SegmentedVector&) = delete;
    SegmentedVector(SegmentedVector&& other) noexcept :
        m_segments(std::move(other.m_segments)),
        m_capacity(std::exchange(other.m_capacity, 0)),
        m_size(std::exchange(other.m_size, 0))
    {
    }
    SegmentedVector& operator=(SegmentedVector&& other) noexcept
    {
        if (this != &other)
        {
            // The self-check keeps a self-move from freeing the segments it would then keep.
            release();
            m_segments = std::move(other.m_segments);
            m_capacity = std::exchange(other.m_capacity, 0);
            m_size = std::exchange(other.m_size, 0);
        }
        return *this;
    }
    ~SegmentedVector() { release(); }

    template<typename... Args>
    T& emplace_back(Args&&... args)
    {
        if (m_segments.empty())
            append_segment();
        // Capacity is the sum of all segments, so growth happens only when size equals capacity,
        // and the new segment starts exactly at index m_size.
        while (m_capacity < m_size + 1)
            append_segment();
        const auto k = Arithmetic::segment_of(m_size);
        auto& segment = m_segments[k];
        T* slot = segment.data + Arithmetic::position_of(m_size, k);
        ::new (static_cast<void*>(slot)) T(std::forward<Args>(args)...);
        // Counts rise only after the constructor returns, so a throwing constructor leaves the
        // size unchanged and nothing half-built is later destroyed.
        ++segment.size;
        ++m_size;
        return *slot;
    }

    T& push_back(const T& value) { return emplace_back(value); }
    T& push_back(T&& value) { return emplace_back(std::move(value)); }

    /// Destroys the last value.
    void pop_back() noexcept
    {
        // Requires a non-empty vector; lowering m_size first makes it the index of the last value,
        // whose segment stays allocated for later appends.
        --m_size;
        const auto k = Arithmetic::segment_of(m_size);
        std::destroy_at(m_segments[k].data + Arithmetic::position_of(m_size, k));
        --m_segments[k].size;
    }

    const T& operator[](std::uint64_t i) const noexcept
    {
        const auto k = Arithmetic::segment_of(i);
        return m_segments[k].data[Arithmetic::position_of(i, k)];
    }
    T& operator[](std::uint64_t i) noexcept
    {
        const auto k = Arithmetic::segment_of(i);
        return m_segments[k].data[Arithmetic::position_of(i, k)];
    }

    std::uint64_t size() const noexcept { return m_size; }
    bool empty() const noexcept { return m_size == 0; }
    std::uint64_t capacity() const noexcept { return m_capacity; }
    std::uint64_t num_segments() const noexcept { return m_segments.size(); }

    /// Destroys every value and keeps the segments for reuse.
    void clear() noexcept
    {
        destroy_values();
        m_size = 0;
    }

private:
    struct Segment
    {
        T* data;
        std::uint64_t capacity;
        std::uint64_t size;
    };

    void append_segment()
    {
        const auto capacity = Arithmetic::segment_capacity(m_segments.size());
        // Reserving first means a failure to grow the segment list throws before any memory is
        // taken, and the push_back below then cannot throw and leak the new segment.
        m_segments.reserve(m_segments.size() + 1);
        // Raw aligned memory with no values built in it; release frees it with the same alignment
        // argument.
        T* data = static_cast<T*>(::operator new(capacity * sizeof(T), std::align_val_t { alignof(T) }));
        m_segments.push_back(Segment { data, capacity, 0 });
        m_capacity += capacity;
    }

    void destroy_values() noexcept
    {
        for (auto& segment : m_segments)
        {
            if constexpr (!std::is_trivially_destructible_v<T>)
                std::destroy_n(segment.data, segment.size);
            segment.size = 0;
        }
    }

    void release() noexcept
    {
        destroy_values();
        for (auto& segment : m_segments)
            ::operator delete(segment.data, std::align_val_t { alignof(T) });
        m_segments.clear();
        m_capacity = 0;
        m_size = 0;
    }

    std::vector<Segment> m_segments;
    std::uint64_t m_capacity = 0;
    std::uint64_t m_size = 0;
};

}
