#pragma once

// Denotations: the value of a DL constructor in one state. Denotation<C> is the building
// form that evaluation fills (a truth value, a number, or the bit words of an object set
// or of an n x n relation, row a holding the b with (a, b)); quon::Data<Denotation<C>> is
// the stored form that a DenotationRepository interns, where concept and role words are
// replaced by the id of their vector in the repository's pool.

#include "quon/data.hpp"
#include "quon/index.hpp"
#include "velka/kr/dl/semantics/bitset_span.hpp"
#include "velka/kr/dl/tags.hpp"

#include <cstdint>
#include <tuple>
#include <vector>

namespace velka::kr::dl::semantics {

template<typename C>
struct Denotation;

template<typename C>
using DenotationIndex = quon::Index<Denotation<C>>;

inline constexpr std::uint32_t no_denotation_index = 0xFFFFFFFF;
/// The value of a distance that does not exist.
inline constexpr std::uint32_t unreachable_distance = 0xFFFFFFFF;

template<>
struct Denotation<BooleanTag>
{
    DenotationIndex<BooleanTag> index;
    bool value = false;
};

template<>
struct Denotation<NumericalTag>
{
    DenotationIndex<NumericalTag> index;
    std::uint32_t value = 0;
};

template<>
struct Denotation<ConceptTag>
{
    DenotationIndex<ConceptTag> index;
    std::uint32_t num_objects = 0;
    std::vector<std::uint32_t> bits;

    BitsetSpan span() noexcept { return { bits.data(), num_objects }; }
    ConstBitsetSpan span() const noexcept { return { bits.data(), num_objects }; }
};

template<>
struct Denotation<RoleTag>
{
    DenotationIndex<RoleTag> index;
    std::uint32_t num_objects = 0;
    std::vector<std::uint32_t> bits;

    std::uint32_t row_words() const noexcept { return num_words(num_objects); }
    RoleSpan span() noexcept { return { bits.data(), num_objects }; }
    ConstRoleSpan span() const noexcept { return { bits.data(), num_objects }; }
    BitsetSpan row(std::uint32_t a) noexcept { return { bits.data() + std::size_t(a) * row_words(), num_objects }; }
    ConstBitsetSpan row(std::uint32_t a) const noexcept { return { bits.data() + std::size_t(a) * row_words(), num_objects }; }
};

}

namespace quon {

template<>
struct Data<velka::kr::dl::semantics::Denotation<velka::kr::dl::BooleanTag>>
{
    velka::kr::dl::semantics::DenotationIndex<velka::kr::dl::BooleanTag> index;
    bool value = false;

    auto identifying_members() const { return std::tie(value); }
};

template<>
struct Data<velka::kr::dl::semantics::Denotation<velka::kr::dl::NumericalTag>>
{
    velka::kr::dl::semantics::DenotationIndex<velka::kr::dl::NumericalTag> index;
    std::uint32_t value = 0;

    auto identifying_members() const { return std::tie(value); }
};

template<>
struct Data<velka::kr::dl::semantics::Denotation<velka::kr::dl::ConceptTag>>
{
    velka::kr::dl::semantics::DenotationIndex<velka::kr::dl::ConceptTag> index;
    std::uint32_t num_objects = 0;
    std::uint32_t bits_id = 0;

    auto identifying_members() const { return std::tie(num_objects, bits_id); }
};

template<>
struct Data<velka::kr::dl::semantics::Denotation<velka::kr::dl::RoleTag>>
{
    velka::kr::dl::semantics::DenotationIndex<velka::kr::dl::RoleTag> index;
    std::uint32_t num_objects = 0;
    std::uint32_t bits_id = 0;

    auto identifying_members() const { return std::tie(num_objects, bits_id); }
};

}
