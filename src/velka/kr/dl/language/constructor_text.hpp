#pragma once

// The text of flavours whose arguments are category-record indices (semantics,
// extension): every constructor framed in parentheses (extension), or the prefix form
// with "@" before each keyword and no parentheses (semantics).

#include "velka/kr/dl/language/text.hpp"
#include "velka/kr/dl/language/walk.hpp"

#include <string>
#include <string_view>
#include <vector>

namespace velka::kr::dl::language {

struct TextFrame
{
    std::string_view keyword_prefix;
    /// Every constructor stands in parentheses, the outermost one too.
    bool framed;
};

inline constexpr TextFrame framed_text { "", true };
inline constexpr TextFrame prefix_text { "@", false };

/// Names gives `predicate_name(PredicateKind, index)` and `object_name(index)`.
template<typename Flavour, typename Repository, typename Names>
class ConstructorText
{
public:
    using Pending = AnyConstructor<Flavour>;

    ConstructorText(const Repository& repository, const Names& names, TextFrame frame) : m_repository(repository), m_names(names), m_frame(frame) {}

    void expand(const Pending& pending, std::vector<TextPiece<Pending>>& pieces) const
    {
        pending.visit(
            [&](auto index)
            {
                using Category = index_target_t<decltype(index)>;
                m_repository.template get<Category>(index).value.visit(
                    [&](auto kind_index)
                    {
                        using X = index_target_t<decltype(kind_index)>;
                        append_kind_body<X>(pieces, m_repository.template get<X>(kind_index), m_names, m_frame.keyword_prefix, m_frame.framed);
                    });
            });
    }

private:
    const Repository& m_repository;
    const Names& m_names;
    TextFrame m_frame;
};

template<typename Flavour, typename Repository, typename Names>
std::string constructor_text(const Repository& repository, const Names& names, AnyConstructor<Flavour> constructor, TextFrame frame)
{
    std::string out;
    write_text(out,
               TextPiece<AnyConstructor<Flavour>>::record(constructor, frame.framed),
               ConstructorText<Flavour, Repository, Names>(repository, names, frame));
    return out;
}

}
