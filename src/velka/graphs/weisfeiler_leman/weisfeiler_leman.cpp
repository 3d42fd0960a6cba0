/*
 * Computes K-dimensional Weisfeiler-Leman colourings of a graph given as vertex neighbourhoods.
 * Each K-tuple of vertex positions is numbered by its index j = t_0 + t_1·n + … + t_{K-1}·n^{K-1}.
 * compute_initial_colors colours every tuple from its vertices' property numbers, equality pattern
 * and adjacency pattern. compute_certificate passes these colours to the shared refinement loop,
 * which recolours each tuple by its signature, then pairs the final colours with tuple indices and
 * sorts them.
 */
#include "velka/graphs/weisfeiler_leman/compute_certificate.hpp"

#include "common/hash.hpp"
#include "dremo/planning/interrupt.hpp"
#include "velka/graphs/color_refinement/color_table.hpp"
#include "velka/graphs/color_refinement/refinement.hpp"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <new>

namespace velka::graphs::weisfeiler_leman {

namespace {

/// What distinguishes K-tuples before the first round: the property numbers of their
/// vertices, which of their positions coincide, and which of them are joined by an edge.
template<std::size_t K>
struct InitialKey
{
    std::array<std::uint32_t, K> vertex_colors {};
    std::array<std::uint8_t, K * K> equality_pattern {};
    std::array<std::uint8_t, K * K> adjacency_pattern {};

    friend bool operator==(const InitialKey&, const InitialKey&) = default;
};

template<std::size_t K>
struct InitialKeyHash
{
    template<typename Array>
    static std::uint64_t hash_list(const Array& values)
    {
        // Seeding with the length makes the seed the same for every key of one K, since these
        // arrays have fixed sizes K or K·K.
        std::uint64_t seed = values.size();
        for (const auto value : values)
            quon::hash_combine(seed, value);
        return seed;
    }

    std::uint64_t operator()(const InitialKey<K>& key) const
    {
        // The three list hashes are combined in field order, so swapping two patterns changes the
        // hash.
        std::uint64_t seed = 3;
        quon::hash_combine(seed, hash_list(key.vertex_colors));
        quon::hash_combine(seed, hash_list(key.equality_pattern));
        quon::hash_combine(seed, hash_list(key.adjacency_pattern));
        return seed;
    }
};

/// powers[i] = n^i, the step of position i in a tuple index.
template<std::size_t K>
std::array<std::uint64_t, K> get_position_steps(std::uint64_t num_vertices)
{
    std::array<std::uint64_t, K> steps {};
    std::uint64_t step = 1;
    for (std::size_t i = 0; i < K; ++i)
    {
        // Example: n = 5 and K = 3 give steps {1, 5, 25}.
        steps[i] = step;
        step *= num_vertices;
    }
    return steps;
}

}

template<std::size_t K>
std::uint64_t get_num_tuples(std::uint64_t num_vertices)
{
    std::uint64_t num_tuples = 1;
    for (std::size_t i = 0; i < K; ++i)
    {
        // The check comes before each multiplication, so the product never wraps. Example: n =
        // 2^32 with K = 2 throws at the second step, because 2^32 > (2^64 − 1) / 2^32. With n = 0
        // the result is 0 tuples.
        if (num_vertices != 0 && num_tuples > UINT64_MAX / num_vertices)
            throw std::bad_alloc();
        num_tuples *= num_vertices;
    }
    return num_tuples;
}

template<std::size_t K>
std::array<std::uint32_t, K> decode_tuple_index(std::uint64_t tuple_index, std::uint64_t num_vertices)
{
    std::array<std::uint32_t, K> tuple {};
    for (std::size_t i = 0; i < K; ++i)
    {
        // Lowest position first. Example: n = 5, j = 13, K = 3 gives t = (3, 2, 0). With n = 0
        // there are no tuples, so this is never reached.
        tuple[i] = static_cast<std::uint32_t>(tuple_index % num_vertices);
        tuple_index /= num_vertices;
    }
    return tuple;
}

template<std::size_t K>
std::vector<std::uint32_t> compute_initial_colors(const VertexNeighborhoods& neighborhoods)
{
    const std::uint64_t n = neighborhoods.get_num_vertices();
    const auto num_tuples = get_num_tuples<K>(n);

    // Parallel edges set the same byte.
    std::vector<std::uint8_t> adjacency(n * n, 0);
    // A row-major n×n byte matrix: entry p·n + q is 1 when p lists q as a neighbour, so edge
    // direction is kept.
    for (std::uint64_t p = 0; p < n; ++p)
        for (auto i = neighborhoods.offsets[p]; i < neighborhoods.offsets[p + 1]; ++i)
            adjacency[p * n + neighborhoods.neighbors[i]] = 1;

    std::vector<std::uint32_t> colors(num_tuples);
    color_refinement::ColorTable<InitialKey<K>, InitialKeyHash<K>> table;
    // Reused across tuples; every field is overwritten for each tuple, so it needs no reset.
    InitialKey<K> key;
    for (std::uint64_t j = 0; j < num_tuples; ++j)
    {
        // Polled once per tuple, since n^K tuples can take long.
        dremo::planning::poll_interrupt();
        const auto t = decode_tuple_index<K>(j, n);
        for (std::size_t a = 0; a < K; ++a)
        {
            key.vertex_colors[a] = neighborhoods.property_indices[t[a]];
            for (std::size_t b = 0; b < K; ++b)
            {
                key.equality_pattern[a * K + b] = t[a] == t[b] ? 1 : 0;
                key.adjacency_pattern[a * K + b] = adjacency[t[a] * n + t[b]];
            }
        }
        colors[j] = table.get_or_create(key);
    }
    return colors;
}

template<std::size_t K>
Certificate<K> compute_certificate(const VertexNeighborhoods& neighborhoods)
{
    const std::uint64_t n = neighborhoods.get_num_vertices();
    const auto steps = get_position_steps<K>(n);

    Certificate<K> certificate;
    // refine_colors receives this vector, and it is read afterwards as the final colouring.
    std::vector<std::uint32_t> current = compute_initial_colors<K>(neighborhoods);
    std::vector<std::array<std::uint32_t, K>> buffer;
    // One array per replacement vertex w; the buffer is cleared and reused for every tuple.
    buffer.reserve(n);

    // A signature lists the n arrays of one pass over the positions K times over. Sorted, each
    // array then appears K times in a row, and every list has the same length, so tuples are
    // sorted and compared by one pass alone; the summary shows the full list.
    color_refinement::refine_colors<Signature<K>, Signature<K>>(
        current,
        [&](std::uint64_t j, const std::vector<std::uint32_t>& round_colors, Signature<K>& signature)
        {
            const auto t = decode_tuple_index<K>(j, n);
            buffer.clear();
            for (std::uint64_t w = 0; w < n; ++w)
            {
                auto& array = buffer.emplace_back();
                for (std::size_t i = 0; i < K; ++i)
                    array[i] = round_colors[j - t[i] * steps[i] + w * steps[i]];
            }
            // Sorting turns the list into a multiset, so the order in which vertices are numbered
            // does not matter.
            std::sort(buffer.begin(), buffer.end());
            signature.color = round_colors[j];
            signature.neighbor_colors = buffer;
        },
        [](const Signature<K>& one_pass)
        {
            Signature<K> signature { one_pass.color, {} };
            signature.neighbor_colors.reserve(K * one_pass.neighbor_colors.size());
            for (const auto& array : one_pass.neighbor_colors)
                signature.neighbor_colors.insert(signature.neighbor_colors.end(), K, array);
            return signature;
        },
        certificate.round_summaries);

    certificate.colors.reserve(current.size());
    for (std::uint64_t j = 0; j < current.size(); ++j)
        certificate.colors.emplace_back(current[j], j);
    // Pairs sort by colour, then by tuple index, so equal colourings give equal lists.
    std::sort(certificate.colors.begin(), certificate.colors.end());
    return certificate;
}

template<std::size_t K>
std::string to_string(const Signature<K>& signature)
{
    return fmt::format("({}, {})", signature.color, signature.neighbor_colors);
}

template<std::size_t K>
std::string to_string(const Certificate<K>& certificate)
{
    // round_summaries and colors are printed through fmt's range formatting.
    return fmt::format("WeisfeilerLeman{}Certificate(round_summaries={}, colors={})", K, certificate.round_summaries, certificate.colors);
}

#define VELKA_WEISFEILER_LEMAN_INSTANTIATE(K)                                                                       \
    template std::uint64_t get_num_tuples<K>(std::uint64_t);                                                       \
    template std::array<std::uint32_t, K> decode_tuple_index<K>(std::uint64_t, std::uint64_t);                     \
    template std::vector<std::uint32_t> compute_initial_colors<K>(const VertexNeighborhoods&);                     \
    template Certificate<K> compute_certificate<K>(const VertexNeighborhoods&);                                    \
    template std::string to_string(const Signature<K>&);                                                           \
    template std::string to_string(const Certificate<K>&);
// Explicit instantiations for K = 2 and 3, which match the extern declarations in
// compute_certificate.hpp and signature.hpp.
VELKA_WEISFEILER_LEMAN_INSTANTIATE(2)
VELKA_WEISFEILER_LEMAN_INSTANTIATE(3)
#undef VELKA_WEISFEILER_LEMAN_INSTANTIATE

}
