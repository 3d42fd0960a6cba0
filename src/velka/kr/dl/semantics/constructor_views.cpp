/*
 * Renders stored records of the semantics constructor repository as text and measures their
 * syntactic complexity. For text, FormalismNames supplies predicate and object names from the
 * planning repository, and a ConstructorText policy writes the pieces. Complexity comes from
 * Complexities, which walks the constructor graph in postorder and memoises one total per category
 * record, so a shared record is computed once. Each stored total still adds into every holder, so
 * a shared record is counted once per occurrence.
 */
#include "velka/kr/dl/semantics/constructor_views.hpp"

#include "velka/kr/dl/language/constructor_text.hpp"
#include "velka/kr/dl/language/walk.hpp"

#include <array>
#include <limits>
#include <stdexcept>
#include <string_view>
#include <type_traits>
#include <vector>

namespace velka::kr::dl::semantics {
namespace {

using Pending = language::AnyConstructor<SemanticsFlavour>;

/// Predicate and object names of the planning domain the repository was made for.
struct FormalismNames
{
    const quon::formalism::Repository& repository;

    std::string_view predicate_name(PredicateKind kind, std::uint32_t index) const
    {
        // Any kind other than static or fluent is read as a derived predicate.
        switch (kind)
        {
            case PredicateKind::static_: return repository.get(PredicateIndex<StaticTag> { index }).name;
            case PredicateKind::fluent: return repository.get(PredicateIndex<FluentTag> { index }).name;
            default: return repository.get(PredicateIndex<DerivedTag> { index }).name;
        }
    }

    std::string_view object_name(std::uint32_t index) const { return repository.get(ObjectIndex { index }).name; }
};

const quon::formalism::Repository& formalism_of(const ConstructorRepository& repository)
{
    const auto& formalism = repository.get_formalism_repository();
    // Only constructor_text calls this, so it throws before writing any text; syntactic_complexity
    // needs no names and never reaches it.
    if (!formalism)
        throw std::runtime_error("The constructor repository belongs to no planning domain, so its constructors have no names.");
    return *formalism;
}

/// Kinds whose arguments add nothing to the complexity: number restrictions and role fillers.
template<typename X>
constexpr bool counts_arguments()
{
    using Shape = typename KindTraits<typename language::KindOf<X>::category, typename language::KindOf<X>::tag>::shape;
    // These shapes have constructor arguments, but the arguments add nothing: such a record counts
    // 1 whatever it holds.
    return !std::is_same_v<Shape, shape::NumberRestriction> && !std::is_same_v<Shape, shape::QualifiedNumberRestriction>
           && !std::is_same_v<Shape, shape::RoleFillers>;
}

std::uint64_t saturating_add(std::uint64_t a, std::uint64_t b) noexcept
{
    // Clamps instead of wrapping, e.g. a = max - 1, b = 2 gives max.
    return b > std::numeric_limits<std::uint64_t>::max() - a ? std::numeric_limits<std::uint64_t>::max() : a + b;
}

/// Complexities of category records, computed once per distinct record over the shared
/// graph, arguments before the constructors that hold them, with no recursion.
class Complexities
{
public:
    explicit Complexities(const ConstructorRepository& repository) : m_repository(repository) {}

    template<typename X>
    std::uint64_t of_kind(const quon::Data<X>& record)
    {
        // The record itself counts 1 and each counted argument adds its category record's total,
        // e.g. two arguments of total 1 give 3.
        std::uint64_t total = 1;
        if constexpr (counts_arguments<X>())
            language::for_each_argument<X>(record, [&](auto argument) { total = saturating_add(total, of(Pending(argument))); });
        return total;
    }

    std::uint64_t of(Pending constructor)
    {
        if (const auto* known = find(constructor))
            return *known;
        // Postorder visits arguments before their holders, so each of_kind call below finds its
        // arguments already stored and returns without walking again.
        language::walk_constructors_postorder<SemanticsFlavour>(
            m_repository,
            constructor,
            [&](auto index)
            {
                using Category = language::index_target_t<decltype(index)>;
                // A shared sub-constructor met a second time in the walk is already stored and is
                // skipped.
                if (find(Pending(index)))
                    return;
                const auto value = m_repository.template get<Category>(index).value.visit(
                    [&](auto kind_index)
                    {
                        using X = language::index_target_t<decltype(kind_index)>;
                        return of_kind<X>(m_repository.template get<X>(kind_index));
                    });
                store(Pending(index), value);
            });
        // The walk always ends at the root, so the root is stored by now and find cannot return
        // null here.
        return *find(constructor);
    }

private:
    // Zero can mark an empty slot because every real total is at least 1.
    static constexpr std::uint64_t unknown = 0;

    const std::uint64_t* find(const Pending& constructor) const
    {
        // One vector per category, chosen by the variant's tag and indexed by the record's index
        // value.
        const auto& values = m_values[constructor.tag()];
        if (constructor.value() < values.size() && values[constructor.value()] != unknown)
            return &values[constructor.value()];
        return nullptr;
    }

    void store(const Pending& constructor, std::uint64_t value)
    {
        auto& values = m_values[constructor.tag()];
        // Grows on demand, and any new slots in between start as unknown.
        if (values.size() <= constructor.value())
            values.resize(std::size_t(constructor.value()) + 1, unknown);
        values[constructor.value()] = value;
    }

    const ConstructorRepository& m_repository;
    std::array<std::vector<std::uint64_t>, 4> m_values;
};

}

std::string constructor_text(const ConstructorRepository& repository, AnyRecord record, language::TextFrame frame)
{
    const FormalismNames names { formalism_of(repository) };
    const language::ConstructorText<SemanticsFlavour, ConstructorRepository, FormalismNames> policy(repository, names, frame);
    std::string out;
    record.visit(
        [&](auto index)
        {
            using X = language::index_target_t<decltype(index)>;
            // A kind record has no Pending form, so its body is written here and the parentheses
            // are added by hand when framed.
            if constexpr (language::KindRecordType<X>)
            {
                std::vector<language::TextPiece<Pending>> pieces;
                language::append_kind_body<X>(pieces, repository.template get<X>(index), names, frame.keyword_prefix, frame.framed);
                if (frame.framed)
                    out += '(';
                for (auto& piece : pieces)
                    language::write_text(out, std::move(piece), policy);
                if (frame.framed)
                    out += ')';
            }
            else
                language::write_text(out, language::TextPiece<Pending>::record(Pending(index), frame.framed), policy);
        });
    return out;
}

std::uint64_t syntactic_complexity(const ConstructorRepository& repository, AnyRecord record)
{
    // A fresh memo on each call, so no totals carry over from one call to the next.
    Complexities complexities(repository);
    return record.visit(
        [&](auto index) -> std::uint64_t
        {
            using X = language::index_target_t<decltype(index)>;
            // A kind record is summed directly and not memoised, as the memo only holds category
            // records.
            if constexpr (language::KindRecordType<X>)
                return complexities.of_kind<X>(repository.template get<X>(index));
            else
                return complexities.of(Pending(index));
        });
}

}
