#include "velka/kr/dl/grammar/text.hpp"

namespace velka::kr::dl::grammar {

std::string format_grammar(const ConstructorRepository& repository, quon::Index<GrammarTag<Family>> index)
{
    const auto& grammar = repository.get<GrammarTag<Family>>(index);
    std::string out = "(\n";
    quon::for_each_type(quon::TypeList<ConceptTag, RoleTag, BooleanTag, NumericalTag> {},
                        [&]<typename C>()
                        {
                            for (const auto rule : grammar.rules<C>())
                            {
                                out += "    ";
                                out += format_derivation_rule<C>(repository, rule);
                                out += '\n';
                            }
                        });
    out += ")\n";
    return out;
}

}
