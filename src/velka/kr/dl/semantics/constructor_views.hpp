#pragma once

// The semantics flavour's constructor repository seen through views: the prefix text of a
// stored constructor ("@c_and @c_atomic_state \"p\" @c_top") and its syntactic complexity
// (the size of its constructor tree, where number restrictions and role fillers count 1).

#include "velka/kr/dl/constructor_repository.hpp"
#include "velka/kr/dl/language/constructor_text.hpp"
#include "velka/kr/dl/language/records.hpp"
#include "velka/kr/dl/language/repository.hpp"

#include <cstdint>
#include <string>
#include <type_traits>

#include <fmt/format.h>

namespace velka::kr::dl::semantics {

using ConstructorRepository = BasicConstructorRepository<BaseFamilyTag>;
using ConstructorRepositoryFactory = BasicConstructorRepositoryFactory<BaseFamilyTag>;
using SemanticsFlavour = ConstructorFlavour<BaseFamilyTag>;

/// The 49 kind records in kind order.
using KindRecords = language::kind_records_t<SemanticsFlavour>;
/// The kind records of category C in kind order.
template<typename C>
using category_kinds_t = dl::category_kinds_t<BaseFamilyTag, C>;
/// The four category records: Constructor<BaseFamilyTag, C>.
using CategoryRecords = language::constructor_records_t<SemanticsFlavour>;
/// Every record kind of the repository, kinds first.
using RecordKinds = quon::concat_t<KindRecords, CategoryRecords>;
/// The index of any record of the repository.
using AnyRecord = language::index_variant_of_t<RecordKinds>;

/// A stored record and a share of its repository.
template<typename X>
using RecordView = language::View<ConstructorRepository, X>;

/// The text of a stored kind or category record, by default in prefix form. Throws
/// std::out_of_range for an index the repository does not hold and std::runtime_error
/// "variant::apply: no value" for an empty variant met anywhere below.
std::string constructor_text(const ConstructorRepository& repository, AnyRecord record, language::TextFrame frame = language::prefix_text);

/// The text without at-signs or parentheses ("b_atomic_state \"p\" true"), as sketch
/// features print their atomic booleans inside frames of their own.
inline constexpr language::TextFrame plain_text { "", false };

/// The size of the constructor tree below a stored record, each shared sub-constructor
/// counted as often as it occurs (saturating at 2^64 - 1); the same errors as the text.
std::uint64_t syntactic_complexity(const ConstructorRepository& repository, AnyRecord record);

template<typename X>
std::string to_text(const RecordView<X>& view)
{
    return constructor_text(view.get_repository(), AnyRecord(view.get_index()));
}

template<typename X>
std::uint64_t syntactic_complexity(const RecordView<X>& view)
{
    return syntactic_complexity(view.get_repository(), AnyRecord(view.get_index()));
}

/// The plain text of a Boolean atomic kind view.
template<typename X>
    requires(language::KindRecordType<X> && std::is_same_v<typename X::category, BooleanTag>)
std::string format_sexpr(const RecordView<X>& view)
{
    return constructor_text(view.get_repository(), AnyRecord(view.get_index()), plain_text);
}

}

/// "{}" of any constructor view: its prefix text, to which fill, alignment, width and
/// precision apply as a whole.
template<typename X>
struct fmt::formatter<velka::kr::dl::semantics::RecordView<X>> : fmt::formatter<fmt::string_view>
{
    template<typename Context>
    auto format(const velka::kr::dl::semantics::RecordView<X>& view, Context& context) const
    {
        const auto text = velka::kr::dl::semantics::to_text(view);
        return fmt::formatter<fmt::string_view>::format(fmt::string_view(text), context);
    }
};
