#pragma once

// What every evaluator of DL constructors over a state shares: the children of a kind
// record in field order, and the value of each base kind computed from its finished
// children with bitset operations. The semantics flavour and the module engine walk
// their constructor trees in their own ways and call these for every kind they share.

#include "velka/kr/dl/constructor_repository.hpp"
#include "velka/kr/dl/semantics/evaluation_context.hpp"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

namespace velka::kr::dl::semantics::kind_evaluation {

using dremo::formalism::DerivedTag;
using dremo::formalism::FluentTag;
using dremo::formalism::StaticTag;

template<typename C>
constexpr std::uint8_t category_number = quon::index_of_v<C, Categories>;

template<typename F, typename M>
struct ChildCategory
{
    static constexpr bool is_child = false;
};
template<typename F, typename C>
struct ChildCategory<F, quon::Index<Constructor<F, C>>>
{
    static constexpr bool is_child = true;
    using category = C;
};

/// Calls fn(category number, constructor index) for every child of a kind record, in field
/// order: members that are constructor indices, and the held alternative of a
/// concept-or-role variant (an empty one throws "variant::apply: no value").
template<typename F, typename Record, typename Fn>
void for_each_child(const Record& record, Fn&& fn)
{
    const auto visit_member = [&](const auto& member) {
        using M = std::remove_cvref_t<decltype(member)>;
        if constexpr (ChildCategory<F, M>::is_child)
            fn(category_number<typename ChildCategory<F, M>::category>, member.value);
        else if constexpr (requires { typename M::Alternatives; })
            member.visit([&](auto index) { fn(category_number<typename ChildCategory<F, decltype(index)>::category>, index.value); });
    };
    std::apply([&](const auto&... members) { (visit_member(members), ...); }, record.identifying_members());
}

/// The finished children of a kind, per category in field order.
struct Operands
{
    std::array<ConstBitsetSpan, 3> concepts {};
    std::array<ConstRoleSpan, 3> roles {};
    /// The pairs of a role that depends on the task alone, when the walk keeps them (row by
    /// row, ascending), else null: kinds may then visit its pairs instead of its rows.
    std::array<const std::vector<RolePair>*, 3> role_pairs {};

    ConstBitsetSpan concept_(std::size_t i) const noexcept { return concepts[i]; }
    ConstRoleSpan role(std::size_t i) const noexcept { return roles[i]; }
};

[[noreturn]] inline void throw_object_out_of_range(std::uint32_t object, std::uint32_t n)
{
    throw std::out_of_range("Object index " + std::to_string(object) + " is beyond the " + std::to_string(n) + " objects of the state's task.");
}

inline void check_object(ObjectIndex object, std::uint32_t n)
{
    if (object.value >= n)
        throw_object_out_of_range(object.value, n);
}

inline void check_objects(const std::vector<ObjectIndex>& objects, std::uint32_t n)
{
    for (const auto object : objects)
        check_object(object, n);
}

// ---------------------------------------------------------------------------------------
// Concepts: fill `result`, the empty set over n objects.

template<typename R>
void evaluate_kind(ConceptTag, BotTag, const R&, const StateFacts&, const Operands&, BitsetSpan)
{
}

template<typename R>
void evaluate_kind(ConceptTag, TopTag, const R&, const StateFacts&, const Operands&, BitsetSpan result)
{
    result.set_all();
}

template<typename P, typename R>
void evaluate_kind(ConceptTag, AtomicStateTag<P>, const R& record, const StateFacts& facts, const Operands&, BitsetSpan result)
{
    facts.for_each_state_atom<P>(record.predicate.value, [&](std::span<const std::uint32_t> objects) {
        if (!objects.empty())
            result.set(objects[0]);
        return true;
    });
    if (!record.polarity)
        result.flip_all();
}

template<typename P, typename R>
void evaluate_kind(ConceptTag, AtomicGoalTag<P>, const R& record, const StateFacts& facts, const Operands&, BitsetSpan result)
{
    facts.for_each_goal_atom<P>(record.predicate.value, record.polarity, [&](std::span<const std::uint32_t> objects) {
        if (!objects.empty())
            result.set(objects[0]);
        return true;
    });
}

template<typename R>
void evaluate_kind(ConceptTag, IntersectionTag, const R&, const StateFacts&, const Operands& ops, BitsetSpan result)
{
    result.assign(ops.concept_(0).words);
    result &= ops.concept_(1).words;
}

template<typename R>
void evaluate_kind(ConceptTag, UnionTag, const R&, const StateFacts&, const Operands& ops, BitsetSpan result)
{
    result.assign(ops.concept_(0).words);
    result |= ops.concept_(1).words;
}

template<typename R>
void evaluate_kind(ConceptTag, NegationTag, const R&, const StateFacts&, const Operands& ops, BitsetSpan result)
{
    result.assign(ops.concept_(0).words);
    result.flip_all();
}

/// Sets a when test(row a of `left`, `right_words(a)`) holds, where the test folds the rows'
/// words with `combine` and holds when the fold is zero (expect_zero) or nonzero. The rows
/// of a state's relations are short, so a fold over the whole row without early exit runs
/// faster than a test that stops at the first deciding word.
template<typename RightWords, typename Combine>
void set_rows_where(ConstRoleSpan left, RightWords&& right_words, bool expect_zero, BitsetSpan result, Combine&& combine)
{
    const auto words = left.row_words();
    for (std::uint32_t a = 0; a < result.n; ++a)
    {
        const auto* row = left.words + std::size_t(a) * words;
        const auto* right = right_words(a);
        std::uint32_t folded = 0;
        for (std::uint32_t w = 0; w < words; ++w)
            folded |= combine(row[w], right[w]);
        // Without a branch: which rows hold follows the state, so a branch mispredicts.
        result.words[a / 32] |= std::uint32_t((folded == 0) == expect_zero) << (a % 32);
    }
}

template<typename R>
void evaluate_kind(ConceptTag, ValueRestrictionTag, const R&, const StateFacts&, const Operands& ops, BitsetSpan result)
{
    const auto concept_words = ops.concept_(0).words;
    set_rows_where(ops.role(0), [&](std::uint32_t) { return concept_words; }, true, result, [](std::uint32_t l, std::uint32_t r) { return l & ~r; });
}

template<typename R>
void evaluate_kind(ConceptTag, ExistentialQuantificationTag, const R&, const StateFacts&, const Operands& ops, BitsetSpan result)
{
    const auto concept_words = ops.concept_(0).words;
    set_rows_where(ops.role(0), [&](std::uint32_t) { return concept_words; }, false, result, [](std::uint32_t l, std::uint32_t r) { return l & r; });
}

/// Sets a when compare(|R(a)|) holds, or compare(|R(a) ∩ C|) for a qualified restriction.
template<typename Compare>
void restrict_number(const Operands& ops, bool qualified, BitsetSpan result, Compare&& compare)
{
    const auto role = ops.role(0);
    for (std::uint32_t a = 0; a < result.n; ++a)
    {
        const auto row = role.row(a);
        std::uint64_t count = 0;
        if (qualified)
        {
            const auto concept_words = ops.concept_(0).words;
            for (std::uint32_t w = 0, end = row.num_words(); w < end; ++w)
                count += count_bits(row.words[w] & concept_words[w]);
        }
        else
            count = row.count();
        if (compare(count))
            result.set(a);
    }
}

template<typename R>
void evaluate_kind(ConceptTag, AtLeastNumberRestrictionTag, const R& record, const StateFacts&, const Operands& ops, BitsetSpan result)
{
    restrict_number(ops, false, result, [&](std::uint64_t c) { return c >= record.n; });
}
template<typename R>
void evaluate_kind(ConceptTag, AtMostNumberRestrictionTag, const R& record, const StateFacts&, const Operands& ops, BitsetSpan result)
{
    restrict_number(ops, false, result, [&](std::uint64_t c) { return c <= record.n; });
}
template<typename R>
void evaluate_kind(ConceptTag, ExactNumberRestrictionTag, const R& record, const StateFacts&, const Operands& ops, BitsetSpan result)
{
    restrict_number(ops, false, result, [&](std::uint64_t c) { return c == record.n; });
}
template<typename R>
void evaluate_kind(ConceptTag, QualifiedAtLeastNumberRestrictionTag, const R& record, const StateFacts&, const Operands& ops, BitsetSpan result)
{
    restrict_number(ops, true, result, [&](std::uint64_t c) { return c >= record.n; });
}
template<typename R>
void evaluate_kind(ConceptTag, QualifiedAtMostNumberRestrictionTag, const R& record, const StateFacts&, const Operands& ops, BitsetSpan result)
{
    restrict_number(ops, true, result, [&](std::uint64_t c) { return c <= record.n; });
}
template<typename R>
void evaluate_kind(ConceptTag, QualifiedExactNumberRestrictionTag, const R& record, const StateFacts&, const Operands& ops, BitsetSpan result)
{
    restrict_number(ops, true, result, [&](std::uint64_t c) { return c == record.n; });
}

template<typename R>
void evaluate_kind(ConceptTag, RoleValueMapTag, const R&, const StateFacts&, const Operands& ops, BitsetSpan result)
{
    const auto right = ops.role(1);
    if (const auto* pairs = ops.role_pairs[0])
    {
        // A goal's relation is sparse: test its pairs rather than every row of both.
        result.set_all();
        for (const auto& [a, b] : *pairs)
            if (!right.row(a).test(b))
                result.reset(a);
        return;
    }
    set_rows_where(ops.role(0), [&](std::uint32_t a) { return right.row(a).words; }, true, result, [](std::uint32_t l, std::uint32_t r) { return l & ~r; });
}

template<typename R>
void evaluate_kind(ConceptTag, AgreementTag, const R&, const StateFacts&, const Operands& ops, BitsetSpan result)
{
    const auto right = ops.role(1);
    set_rows_where(ops.role(0), [&](std::uint32_t a) { return right.row(a).words; }, true, result, [](std::uint32_t l, std::uint32_t r) { return l ^ r; });
}

template<typename R>
void evaluate_kind(ConceptTag, RoleFillersTag, const R& record, const StateFacts&, const Operands& ops, BitsetSpan result)
{
    check_objects(record.objects, result.n);
    for (std::uint32_t a = 0; a < result.n; ++a)
    {
        const auto row = ops.role(0).row(a);
        bool all = true;
        for (const auto object : record.objects)
            if (!row.test(object.value))
            {
                all = false;
                break;
            }
        if (all)
            result.set(a);
    }
}

template<typename R>
void evaluate_kind(ConceptTag, OneOfTag, const R& record, const StateFacts&, const Operands&, BitsetSpan result)
{
    check_objects(record.objects, result.n);
    for (const auto object : record.objects)
        result.set(object.value);
}

template<typename R>
void evaluate_kind(ConceptTag, NominalTag, const R& record, const StateFacts&, const Operands&, BitsetSpan result)
{
    check_object(record.object, result.n);
    result.set(record.object.value);
}

// ---------------------------------------------------------------------------------------
// Roles: fill `result`, the empty relation over n objects.

template<typename R>
void evaluate_kind(RoleTag, UniversalTag, const R&, const StateFacts&, const Operands&, RoleSpan result)
{
    for (std::uint32_t a = 0; a < result.n; ++a)
        result.row(a).set_all();
}

template<typename P, typename R>
void evaluate_kind(RoleTag, AtomicStateTag<P>, const R& record, const StateFacts& facts, const Operands&, RoleSpan result)
{
    facts.for_each_state_atom<P>(record.predicate.value, [&](std::span<const std::uint32_t> objects) {
        if (objects.size() >= 2)
            result.row(objects[0]).set(objects[1]);
        return true;
    });
    if (!record.polarity)
        for (std::uint32_t a = 0; a < result.n; ++a)
            result.row(a).flip_all();
}

template<typename P, typename R>
void evaluate_kind(RoleTag, AtomicGoalTag<P>, const R& record, const StateFacts& facts, const Operands&, RoleSpan result)
{
    facts.for_each_goal_atom<P>(record.predicate.value, record.polarity, [&](std::span<const std::uint32_t> objects) {
        if (objects.size() >= 2)
            result.row(objects[0]).set(objects[1]);
        return true;
    });
}

template<typename R>
void evaluate_kind(RoleTag, IntersectionTag, const R&, const StateFacts&, const Operands& ops, RoleSpan result)
{
    const auto left = ops.role(0).words;
    const auto right = ops.role(1).words;
    for (std::size_t w = 0, end = result.size(); w < end; ++w)
        result.words[w] = left[w] & right[w];
}

template<typename R>
void evaluate_kind(RoleTag, UnionTag, const R&, const StateFacts&, const Operands& ops, RoleSpan result)
{
    const auto left = ops.role(0).words;
    const auto right = ops.role(1).words;
    for (std::size_t w = 0, end = result.size(); w < end; ++w)
        result.words[w] = left[w] | right[w];
}

template<typename R>
void evaluate_kind(RoleTag, ComplementTag, const R&, const StateFacts&, const Operands& ops, RoleSpan result)
{
    for (std::uint32_t a = 0; a < result.n; ++a)
    {
        const auto row = result.row(a);
        row.assign(ops.role(0).row(a).words);
        row.flip_all();
    }
}

template<typename R>
void evaluate_kind(RoleTag, InverseTag, const R&, const StateFacts&, const Operands& ops, RoleSpan result)
{
    for (std::uint32_t a = 0; a < result.n; ++a)
        ops.role(0).row(a).for_each([&](std::uint32_t b) { result.row(b).set(a); });
}

template<typename R>
void evaluate_kind(RoleTag, CompositionTag, const R&, const StateFacts&, const Operands& ops, RoleSpan result)
{
    for (std::uint32_t a = 0; a < result.n; ++a)
    {
        const auto row = result.row(a);
        ops.role(0).row(a).for_each([&](std::uint32_t b) { row |= ops.role(1).row(b).words; });
    }
}

/// Warshall's algorithm in place: for k, for j, if (j, k) then row j |= row k.
inline void close_transitively(RoleSpan result)
{
    const auto n = result.n;
    for (std::uint32_t k = 0; k < n; ++k)
    {
        const auto row_k = result.row(k);
        for (std::uint32_t j = 0; j < n; ++j)
        {
            const auto row_j = result.row(j);
            if (row_j.test(k))
                row_j |= row_k.words;
        }
    }
}

template<typename R>
void evaluate_kind(RoleTag, TransitiveClosureTag, const R&, const StateFacts&, const Operands& ops, RoleSpan result)
{
    std::copy_n(ops.role(0).words, result.size(), result.words);
    close_transitively(result);
}

template<typename R>
void evaluate_kind(RoleTag, ReflexiveTransitiveClosureTag, const R&, const StateFacts&, const Operands& ops, RoleSpan result)
{
    std::copy_n(ops.role(0).words, result.size(), result.words);
    close_transitively(result);
    for (std::uint32_t a = 0; a < result.n; ++a)
        result.row(a).set(a);
}

template<typename R>
void evaluate_kind(RoleTag, RestrictionTag, const R&, const StateFacts&, const Operands& ops, RoleSpan result)
{
    for (std::uint32_t a = 0; a < result.n; ++a)
    {
        const auto row = result.row(a);
        row.assign(ops.role(0).row(a).words);
        row &= ops.concept_(0).words;
    }
}

template<typename R>
void evaluate_kind(RoleTag, IdentityTag, const R&, const StateFacts&, const Operands& ops, RoleSpan result)
{
    ops.concept_(0).for_each([&](std::uint32_t a) { result.row(a).set(a); });
}

// ---------------------------------------------------------------------------------------
// Booleans and numericals: return the value.

template<typename P, typename R>
bool evaluate_kind(BooleanTag, AtomicStateTag<P>, const R& record, const StateFacts& facts, const Operands&, EvaluationScratch&)
{
    bool found = false;
    facts.for_each_state_atom<P>(record.predicate.value, [&](std::span<const std::uint32_t>) { return !(found = true); });
    return found == record.polarity;
}

template<typename P, typename R>
bool evaluate_kind(BooleanTag, AtomicGoalTag<P>, const R& record, const StateFacts& facts, const Operands&, EvaluationScratch&)
{
    bool found = false;
    facts.for_each_goal_atom<P>(record.predicate.value, record.polarity, [&](std::span<const std::uint32_t>) { return !(found = true); });
    return found;
}

template<typename R>
bool evaluate_kind(BooleanTag, NonemptyTag, const R& record, const StateFacts&, const Operands& ops, EvaluationScratch&)
{
    return record.arg.tag() == 0 ? ops.concept_(0).any() : ops.role(0).any_pair();
}

template<typename R>
std::uint32_t evaluate_kind(NumericalTag, CountTag, const R& record, const StateFacts&, const Operands& ops, EvaluationScratch&)
{
    return static_cast<std::uint32_t>(record.arg.tag() == 0 ? ops.concept_(0).count() : ops.role(0).count_pairs());
}

/// The distance search of sets of more than one word: the next level is the union of the
/// rows of the current one, less what was reached before.
inline std::uint32_t distance_over_words(ConstBitsetSpan from, ConstRoleSpan role, ConstBitsetSpan to, EvaluationScratch& scratch)
{
    const auto words = from.num_words();
    auto& levels = scratch.levels;
    levels.resize(3 * std::size_t(words));
    std::uint32_t* reached = levels.data();
    std::uint32_t* level = reached + words;
    std::uint32_t* next = level + words;
    std::copy_n(from.words, words, reached);
    std::copy_n(from.words, words, level);
    for (std::uint32_t distance = 1;; ++distance)
    {
        std::fill_n(next, words, 0u);
        ConstBitsetSpan { level, from.n }.for_each([&](std::uint32_t a) { BitsetSpan { next, from.n } |= role.row(a).words; });
        std::uint32_t found = 0;
        std::uint32_t grown = 0;
        for (std::uint32_t w = 0; w < words; ++w)
        {
            next[w] &= ~reached[w];
            reached[w] |= next[w];
            grown |= next[w];
            found |= next[w] & to.words[w];
        }
        if (found)
            return distance;
        if (!grown)
            return unreachable_distance;
        std::swap(level, next);
    }
}

/// Least number of role steps from a member of lhs to a member of rhs; 0 when they meet,
/// the unreachable distance when either is empty or rhs cannot be reached. A breadth-first
/// search a level at a time over bit sets.
template<typename R>
std::uint32_t evaluate_kind(NumericalTag, DistanceTag, const R&, const StateFacts&, const Operands& ops, EvaluationScratch& scratch)
{
    const auto from = ops.concept_(0);
    const auto role = ops.role(0);
    const auto to = ops.concept_(1);
    if (from.num_words() != 1)
    {
        if (!from.any() || !to.any())
            return unreachable_distance;
        if (from.intersects(to.words))
            return 0;
        return distance_over_words(from, role, to, scratch);
    }
    // At most 32 objects, the common case: every set is one word and row a is word a.
    const auto target = to.words[0];
    std::uint32_t reached = from.words[0];
    if (!reached || !target)
        return unreachable_distance;
    if (reached & target)
        return 0;
    std::uint32_t level = reached;
    for (std::uint32_t distance = 1;; ++distance)
    {
        std::uint32_t next = 0;
        for (auto bits = level; bits; bits &= bits - 1)
            next |= role.words[std::countr_zero(bits)];
        next &= ~reached;
        if (next & target)
            return distance;
        if (!next)
            return unreachable_distance;
        reached |= next;
        level = next;
    }
}

template<typename F, typename Record>
constexpr bool has_children()
{
    using Members = decltype(std::declval<const Record&>().identifying_members());
    return []<std::size_t... Is>(std::index_sequence<Is...>) {
        return ((ChildCategory<F, std::remove_cvref_t<std::tuple_element_t<Is, Members>>>::is_child
                 || requires { typename std::remove_cvref_t<std::tuple_element_t<Is, Members>>::Alternatives; })
                || ...);
    }(std::make_index_sequence<std::tuple_size_v<Members>>());
}

}
