#include "velka/kr/dl/semantics/evaluate.hpp"

#include <algorithm>
#include <array>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>

namespace velka::kr::dl::semantics {
namespace {

using dremo::formalism::DerivedTag;
using dremo::formalism::FluentTag;
using dremo::formalism::StaticTag;

template<typename C>
constexpr std::uint8_t category_number = quon::index_of_v<C, Categories>;

/// Calls f.template operator()<C>() for the category with the given number.
template<typename Fn>
decltype(auto) with_category(std::uint8_t category, Fn&& f)
{
    switch (category)
    {
        case 0: return f.template operator()<ConceptTag>();
        case 1: return f.template operator()<RoleTag>();
        case 2: return f.template operator()<BooleanTag>();
        default: return f.template operator()<NumericalTag>();
    }
}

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
    std::array<const Denotation<ConceptTag>*, 3> concepts {};
    std::array<const Denotation<RoleTag>*, 3> roles {};

    ConstBitsetSpan concept_(std::size_t i) const noexcept { return concepts[i]->span(); }
    const Denotation<RoleTag>& role(std::size_t i) const noexcept { return *roles[i]; }
};

[[noreturn]] void throw_object_out_of_range(std::uint32_t object, std::uint32_t n)
{
    throw std::out_of_range("Object index " + std::to_string(object) + " is beyond the " + std::to_string(n) + " objects of the state's task.");
}

void check_object(ObjectIndex object, std::uint32_t n)
{
    if (object.value >= n)
        throw_object_out_of_range(object.value, n);
}

void check_objects(const std::vector<ObjectIndex>& objects, std::uint32_t n)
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

template<typename R>
void evaluate_kind(ConceptTag, ValueRestrictionTag, const R&, const StateFacts&, const Operands& ops, BitsetSpan result)
{
    const auto& role = ops.role(0);
    const auto concept_words = ops.concept_(0).words;
    for (std::uint32_t a = 0; a < result.n; ++a)
        if (role.row(a).is_subset_of(concept_words))
            result.set(a);
}

template<typename R>
void evaluate_kind(ConceptTag, ExistentialQuantificationTag, const R&, const StateFacts&, const Operands& ops, BitsetSpan result)
{
    const auto& role = ops.role(0);
    const auto concept_words = ops.concept_(0).words;
    for (std::uint32_t a = 0; a < result.n; ++a)
        if (role.row(a).intersects(concept_words))
            result.set(a);
}

/// Sets a when compare(|R(a)|) holds, or compare(|R(a) ∩ C|) for a qualified restriction.
template<typename Compare>
void restrict_number(const Operands& ops, bool qualified, BitsetSpan result, Compare&& compare)
{
    const auto& role = ops.role(0);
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
    for (std::uint32_t a = 0; a < result.n; ++a)
        if (ops.role(0).row(a).is_subset_of(ops.role(1).row(a).words))
            result.set(a);
}

template<typename R>
void evaluate_kind(ConceptTag, AgreementTag, const R&, const StateFacts&, const Operands& ops, BitsetSpan result)
{
    for (std::uint32_t a = 0; a < result.n; ++a)
        if (ops.role(0).row(a) == ops.role(1).row(a))
            result.set(a);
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
void evaluate_kind(RoleTag, UniversalTag, const R&, const StateFacts&, const Operands&, Denotation<RoleTag>& result)
{
    for (std::uint32_t a = 0; a < result.num_objects; ++a)
        result.row(a).set_all();
}

template<typename P, typename R>
void evaluate_kind(RoleTag, AtomicStateTag<P>, const R& record, const StateFacts& facts, const Operands&, Denotation<RoleTag>& result)
{
    facts.for_each_state_atom<P>(record.predicate.value, [&](std::span<const std::uint32_t> objects) {
        if (objects.size() >= 2)
            result.row(objects[0]).set(objects[1]);
        return true;
    });
    if (!record.polarity)
        for (std::uint32_t a = 0; a < result.num_objects; ++a)
            result.row(a).flip_all();
}

template<typename P, typename R>
void evaluate_kind(RoleTag, AtomicGoalTag<P>, const R& record, const StateFacts& facts, const Operands&, Denotation<RoleTag>& result)
{
    facts.for_each_goal_atom<P>(record.predicate.value, record.polarity, [&](std::span<const std::uint32_t> objects) {
        if (objects.size() >= 2)
            result.row(objects[0]).set(objects[1]);
        return true;
    });
}

template<typename R>
void evaluate_kind(RoleTag, IntersectionTag, const R&, const StateFacts&, const Operands& ops, Denotation<RoleTag>& result)
{
    for (std::size_t w = 0; w < result.bits.size(); ++w)
        result.bits[w] = ops.role(0).bits[w] & ops.role(1).bits[w];
}

template<typename R>
void evaluate_kind(RoleTag, UnionTag, const R&, const StateFacts&, const Operands& ops, Denotation<RoleTag>& result)
{
    for (std::size_t w = 0; w < result.bits.size(); ++w)
        result.bits[w] = ops.role(0).bits[w] | ops.role(1).bits[w];
}

template<typename R>
void evaluate_kind(RoleTag, ComplementTag, const R&, const StateFacts&, const Operands& ops, Denotation<RoleTag>& result)
{
    for (std::uint32_t a = 0; a < result.num_objects; ++a)
    {
        const auto row = result.row(a);
        row.assign(ops.role(0).row(a).words);
        row.flip_all();
    }
}

template<typename R>
void evaluate_kind(RoleTag, InverseTag, const R&, const StateFacts&, const Operands& ops, Denotation<RoleTag>& result)
{
    for (std::uint32_t a = 0; a < result.num_objects; ++a)
        ops.role(0).row(a).for_each([&](std::uint32_t b) { result.row(b).set(a); });
}

template<typename R>
void evaluate_kind(RoleTag, CompositionTag, const R&, const StateFacts&, const Operands& ops, Denotation<RoleTag>& result)
{
    for (std::uint32_t a = 0; a < result.num_objects; ++a)
    {
        const auto row = result.row(a);
        ops.role(0).row(a).for_each([&](std::uint32_t b) { row |= ops.role(1).row(b).words; });
    }
}

/// Warshall's algorithm in place: for k, for j, if (j, k) then row j |= row k.
void close_transitively(Denotation<RoleTag>& result)
{
    const auto n = result.num_objects;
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
void evaluate_kind(RoleTag, TransitiveClosureTag, const R&, const StateFacts&, const Operands& ops, Denotation<RoleTag>& result)
{
    result.bits.assign(ops.role(0).bits.begin(), ops.role(0).bits.end());
    close_transitively(result);
}

template<typename R>
void evaluate_kind(RoleTag, ReflexiveTransitiveClosureTag, const R&, const StateFacts&, const Operands& ops, Denotation<RoleTag>& result)
{
    result.bits.assign(ops.role(0).bits.begin(), ops.role(0).bits.end());
    close_transitively(result);
    for (std::uint32_t a = 0; a < result.num_objects; ++a)
        result.row(a).set(a);
}

template<typename R>
void evaluate_kind(RoleTag, RestrictionTag, const R&, const StateFacts&, const Operands& ops, Denotation<RoleTag>& result)
{
    for (std::uint32_t a = 0; a < result.num_objects; ++a)
    {
        const auto row = result.row(a);
        row.assign(ops.role(0).row(a).words);
        row &= ops.concept_(0).words;
    }
}

template<typename R>
void evaluate_kind(RoleTag, IdentityTag, const R&, const StateFacts&, const Operands& ops, Denotation<RoleTag>& result)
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
    return record.arg.tag() == 0 ? ops.concept_(0).any() : any_pair(ops.role(0));
}

template<typename R>
std::uint32_t evaluate_kind(NumericalTag, CountTag, const R& record, const StateFacts&, const Operands& ops, EvaluationScratch&)
{
    return static_cast<std::uint32_t>(record.arg.tag() == 0 ? ops.concept_(0).count() : count_pairs(ops.role(0)));
}

/// Least number of role steps from a member of lhs to a member of rhs; 0 when they meet,
/// the unreachable distance when either is empty or rhs cannot be reached.
template<typename R>
std::uint32_t evaluate_kind(NumericalTag, DistanceTag, const R&, const StateFacts&, const Operands& ops, EvaluationScratch& scratch)
{
    const auto from = ops.concept_(0);
    const auto& role = ops.role(0);
    const auto to = ops.concept_(1);
    if (!from.any() || !to.any())
        return unreachable_distance;
    if (from.intersects(to.words))
        return 0;
    scratch.reset_distances(from.n);
    auto& queue = scratch.queue;
    auto& distances = scratch.distances;
    from.for_each([&](std::uint32_t c) {
        queue.push_back(c);
        distances[c] = 0;
    });
    for (std::size_t position = 0; position < queue.size(); ++position)
    {
        const auto a = queue[position];
        const auto d = distances[a] + 1;
        const auto row = role.row(a);
        for (auto b = row.find_first(); b != ConstBitsetSpan::npos; b = row.find_next(b))
        {
            if (d < distances[b])
            {
                distances[b] = d;
                queue.push_back(b);
            }
            if (to.test(b))
                return distances[b];
        }
    }
    return unreachable_distance;
}

// ---------------------------------------------------------------------------------------
// The walk.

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

template<typename F>
class TreeEvaluation
{
public:
    using WalkNode = EvaluationScratch::WalkNode;

    TreeEvaluation(const BasicConstructorRepository<F>& repository,
                   const StateFacts& facts,
                   Builder& builder,
                   EvaluationScratch& scratch,
                   const KnownDenotations* known) :
        m_repository(repository), m_facts(facts), m_builder(builder), m_scratch(scratch), m_known(known)
    {
    }

    template<typename C>
    PooledDenotation<C> run(quon::Index<Constructor<F, C>> root)
    {
        auto& walk = m_scratch.walk;
        walk.push_back(resolve(category_number<C>, root.value));
        while (!walk.empty())
        {
            const auto node = walk.back();
            walk.pop_back();
            if (node.kind == known_kind)
            {
                push_known(node);
                continue;
            }
            switch (node.category)
            {
                case 0: (this->*handlers<ConceptTag>[node.kind])(node); break;
                case 1: (this->*handlers<RoleTag>[node.kind])(node); break;
                case 2: (this->*handlers<BooleanTag>[node.kind])(node); break;
                default: (this->*handlers<NumericalTag>[node.kind])(node); break;
            }
        }
        auto& results = m_scratch.stack<C>();
        auto result = std::move(results.back());
        results.pop_back();
        return result;
    }

private:
    using Handler = void (TreeEvaluation::*)(WalkNode);

    /// One handler per kind of category C, indexed by kind number.
    template<typename C, typename Kinds = category_kinds_t<F, C>>
    static constexpr auto make_handlers()
    {
        return []<typename... Xs>(quon::TypeList<Xs...>) { return std::array<Handler, sizeof...(Xs)> { &TreeEvaluation::process<Xs>... }; }(Kinds {});
    }
    template<typename C>
    static constexpr auto handlers = make_handlers<C>();

    /// The walk node of the constructor `index` of a category: its variant read, an empty
    /// one refused.
    WalkNode resolve(std::uint8_t category, std::uint32_t index) const
    {
        if (m_known)
            if (const auto known = m_known->find(category, index); known != no_denotation_index)
                return WalkNode { category, known_kind, true, known };
        return with_category(category, [&]<typename C>() {
            const auto& value = m_repository.template get<Constructor<F, C>>(quon::Index<Constructor<F, C>> { index }).value;
            if (!value.has_value())
                throw std::runtime_error("variant::apply: no value");
            return WalkNode { category, value.tag(), false, value.value() };
        });
    }

    /// A kind without children is computed at once; others first put themselves back,
    /// expanded, with their children above them (the first child on top).
    template<typename X>
    void process(WalkNode node)
    {
        const auto& record = m_repository.template get<X>(quon::Index<X> { node.kind_index });
        if constexpr (has_children<F, quon::Data<X>>())
        {
            if (!node.expanded)
            {
                std::array<WalkNode, 3> children {};
                std::size_t count = 0;
                for_each_child<F>(record, [&](std::uint8_t category, std::uint32_t index) { children[count++] = resolve(category, index); });
                node.expanded = true;
                auto& walk = m_scratch.walk;
                walk.push_back(node);
                while (count > 0)
                    walk.push_back(children[--count]);
                return;
            }
        }
        combine<X>(record);
    }

    /// A walk node standing for a known denotation; its kind_index is the denotation's index.
    static constexpr std::uint8_t known_kind = 0xFF;

    /// Puts a copy of a known denotation where its constructor's result goes.
    void push_known(WalkNode node)
    {
        const auto& denotations = m_known->get_repository();
        with_category(node.category,
                      [&]<typename C>()
                      {
                          const DenotationIndex<C> index { node.kind_index };
                          if constexpr (std::is_same_v<C, ConceptTag> || std::is_same_v<C, RoleTag>)
                          {
                              const auto n = denotations.get(index).num_objects;
                              auto result = m_builder.get_pool<C>().acquire(n);
                              const ConstBitsetSpan first = [&]
                              {
                                  if constexpr (std::is_same_v<C, ConceptTag>)
                                      return denotations.get_concept_denotation_bits(index);
                                  else
                                      return denotations.get_role_denotation_row(index, 0);
                              }();
                              std::copy_n(first.words, result->bits.size(), result->bits.data());
                              m_scratch.stack<C>().push_back(std::move(result));
                          }
                          else
                              m_scratch.stack<C>().push_back(m_builder.get_pool<C>().acquire(denotations.get(index).value));
                      });
    }

    template<typename X>
    void combine(const quon::Data<X>& record)
    {
        using C = typename KindOf<X>::category;
        using T = typename KindOf<X>::tag;

        std::size_t num_concepts = 0;
        std::size_t num_roles = 0;
        Operands ops;
        auto& concepts = m_scratch.concepts;
        auto& roles = m_scratch.roles;
        if constexpr (has_children<F, quon::Data<X>>())
        {
            for_each_child<F>(record, [&](std::uint8_t category, std::uint32_t) { ++(category == category_number<ConceptTag> ? num_concepts : num_roles); });
            for (std::size_t i = 0; i < num_concepts; ++i)
                ops.concepts[i] = concepts[concepts.size() - num_concepts + i].get();
            for (std::size_t i = 0; i < num_roles; ++i)
                ops.roles[i] = roles[roles.size() - num_roles + i].get();
        }
        const auto release_children = [&] {
            for (std::size_t i = 0; i < num_concepts; ++i)
                concepts.pop_back();
            for (std::size_t i = 0; i < num_roles; ++i)
                roles.pop_back();
        };
        if constexpr (std::is_same_v<C, ConceptTag> || std::is_same_v<C, RoleTag>)
        {
            auto result = m_builder.get_pool<C>().acquire(m_facts.num_objects);
            if constexpr (std::is_same_v<C, ConceptTag>)
                evaluate_kind(C {}, T {}, record, m_facts, ops, result->span());
            else
                evaluate_kind(C {}, T {}, record, m_facts, ops, *result);
            release_children();
            m_scratch.stack<C>().push_back(std::move(result));
        }
        else
        {
            const auto value = evaluate_kind(C {}, T {}, record, m_facts, ops, m_scratch);
            release_children();
            auto result = m_builder.get_pool<C>().acquire(value);
            m_scratch.stack<C>().push_back(std::move(result));
        }
    }

    const BasicConstructorRepository<F>& m_repository;
    const StateFacts& m_facts;
    Builder& m_builder;
    EvaluationScratch& m_scratch;
    const KnownDenotations* m_known;
};

}

template<typename F, typename C>
PooledDenotation<C> evaluate_tree(const BasicConstructorRepository<F>& repository,
                                  quon::Index<Constructor<F, C>> index,
                                  const StateFacts& facts,
                                  Builder& builder,
                                  EvaluationScratch& scratch,
                                  const KnownDenotations* known)
{
    // Whatever happens, the scratch gives its temporaries back and is empty afterwards.
    struct Release
    {
        EvaluationScratch& scratch;
        ~Release() { scratch.release_all(); }
    } release { scratch };
    scratch.release_all();
    return TreeEvaluation<F>(repository, facts, builder, scratch, known).template run<C>(index);
}

template PooledDenotation<ConceptTag> evaluate_tree(const BasicConstructorRepository<BaseFamilyTag>&,
                                                    quon::Index<Constructor<BaseFamilyTag, ConceptTag>>,
                                                    const StateFacts&,
                                                    Builder&,
                                                    EvaluationScratch&,
                                                    const KnownDenotations*);
template PooledDenotation<RoleTag> evaluate_tree(const BasicConstructorRepository<BaseFamilyTag>&,
                                                 quon::Index<Constructor<BaseFamilyTag, RoleTag>>,
                                                 const StateFacts&,
                                                 Builder&,
                                                 EvaluationScratch&,
                                                 const KnownDenotations*);
template PooledDenotation<BooleanTag> evaluate_tree(const BasicConstructorRepository<BaseFamilyTag>&,
                                                    quon::Index<Constructor<BaseFamilyTag, BooleanTag>>,
                                                    const StateFacts&,
                                                    Builder&,
                                                    EvaluationScratch&,
                                                    const KnownDenotations*);
template PooledDenotation<NumericalTag> evaluate_tree(const BasicConstructorRepository<BaseFamilyTag>&,
                                                      quon::Index<Constructor<BaseFamilyTag, NumericalTag>>,
                                                      const StateFacts&,
                                                      Builder&,
                                                      EvaluationScratch&,
                                                      const KnownDenotations*);

Builder::Builder() : m_scratch(std::make_unique<EvaluationScratch>()) {}
Builder::~Builder() = default;

}
