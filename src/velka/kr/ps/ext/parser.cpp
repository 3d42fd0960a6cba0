/*
 * Reads module descriptions in the extended sketch language and stores them as modules or a module
 * program. Reading and storing are two passes: ModuleParser turns each text into a ParsedModule,
 * checking names, identifiers, action arities, register and argument references and callees as it
 * goes. Only after every text has parsed does ModuleStore write the records, so a rejected text
 * stores no module of its batch. CalleeScope links the passes: a callee is either a module read
 * earlier in the batch, kept as its position, or one already in the repository, kept as its index.
 * ModuleStore stores modules in reading order, so a batch position is also a position among the
 * modules it has stored.
 */
#include "velka/kr/ps/ext/parser.hpp"

#include "velka/kr/dl/domain_name_resolver.hpp"
#include "velka/kr/dl/parser/builder.hpp"
#include "velka/kr/dl/parser/syntax.hpp"
#include "velka/kr/ps/common/reading.hpp"
#include "velka/kr/ps/common/storing.hpp"

#include <fmt/format.h>

#include <array>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <variant>

namespace velka::kr::ps::ext::dl {

namespace {

namespace syntax = kr::dl::grammar::parser;
using syntax::Category;
using syntax::Lexer;
using syntax::Token;
using syntax::TokenKind;

// Keyword tables computed at compile time from the kind lists; the feature reader and parse_items
// match words against them.
constexpr auto feature_kinds = feature_kind_words(FeatureKinds {});
constexpr auto condition_kinds = item_kind_words<FeatureKinds>(ConditionKinds {});
constexpr auto effect_kinds = item_kind_words<FeatureKinds>(EffectKinds {});
/// Argument categories in the order of ArgumentKinds.
constexpr auto category_words = []<typename... Cs>(quon::TypeList<Argument<Cs>...>)
{ return std::array<std::string_view, sizeof...(Cs)> { CategoryTraits<Cs>::keyword... }; }(ArgumentKinds {});

// The kind a rule was read as; ModuleStore switches on it to pick the record to build. do_ has an
// underscore because do is a C++ keyword.
enum class RuleKind : std::uint8_t
{
    load,
    sketch,
    do_,
    call,
};

/// A resolved callee: a module of this batch (by position) or one already stored.
struct Callee
{
    std::string name;
    // Set for a batch callee, as its position in the order CalleeScope::add saw names; stored is
    // then left at 0 and not read.
    std::optional<std::size_t> batch_position;
    // Repository index of an already stored module, read only when batch_position is empty.
    std::uint32_t stored = 0;
};

struct ParsedRule
{
    RuleKind kind;
    std::vector<ParsedItem> conditions;
    std::vector<ParsedItem> effects;
    std::vector<syntax::ParsedConstructor> constructors;  // load concept, do or call arguments
    // Position of the load rule's register in ParsedModule::registers, not its identifier;
    // ModuleStore uses it to index the stored registers, which keep the same order.
    std::size_t reg = 0;
    // Set only for do rules, after the domain confirmed an action of this name.
    std::string action_name;
    Callee callee;
};

struct ParsedTransition
{
    // Both are indices into the module's memory_states.
    std::size_t source;
    std::size_t target;
    std::vector<ParsedRule> rules;
};

struct ParsedModule
{
    std::string name;
    // Argument names per category, indexed like category_words; a name's position in its list is
    // its identifier, and ModuleStore reads positions 0 to 3 as concept, role, boolean and
    // numerical.
    std::array<std::vector<std::string>, 4> arguments;
    // Name and identifier of each register in declaration order; identifiers are unique but need
    // not be consecutive.
    std::vector<std::pair<std::string, std::uint32_t>> registers;
    // Index of the entry state in memory_states.
    std::size_t entry = 0;
    std::vector<std::string> memory_states;
    std::vector<ParsedFeature> features;
    std::vector<ParsedTransition> transitions;
};

/// Names of modules that callees may refer to: those given earlier in the same program or
/// batch, then those already stored.
class CalleeScope
{
public:
    explicit CalleeScope(const Repository& repository) : m_repository(repository) {}

    // emplace keeps an existing entry, so with two batch modules of one name the first keeps the
    // name; the count still grows, so each later module's position stays equal to its index in the
    // parsed list.
    void add(const std::string& name)
    {
        m_batch.emplace(name, m_count);
        ++m_count;
    }
    std::size_t count() const noexcept { return m_count; }

    // A batch name wins over a stored module of the same name; among stored modules the lowest
    // index with the name is returned. A module's own name is added only after it has been read,
    // so it cannot find itself unless a module of that name is already stored.
    std::optional<Callee> find(const std::string& name) const
    {
        if (const auto it = m_batch.find(name); it != m_batch.end())
            return Callee { name, it->second, 0 };
        const auto& slot = m_repository.get_slot<Module>();
        // Linear scan over every stored module, comparing names.
        for (std::uint32_t i = 0; i < slot.size(); ++i)
            if (m_repository.get(quon::Index<Module> { i }).name == name)
                return Callee { name, std::nullopt, i };
        return std::nullopt;
    }

private:
    const Repository& m_repository;
    std::unordered_map<std::string, std::size_t> m_batch;
    std::size_t m_count = 0;
};

class ModuleParser
{
public:
    // m_lexer is declared before m_features, so it is constructed first and is ready when
    // m_features is given it.
    ModuleParser(std::string_view text, const Domain& domain, const CalleeScope& callees) :
        m_lexer(text),
        m_features(m_lexer, feature_kinds),
        m_domain(domain),
        m_resolver(domain),
        m_callees(callees)
    {
    }

    Lexer& lexer() { return m_lexer; }

    void expect_end() { m_lexer.expect_end(); }

    Token expect(TokenKind kind, std::string_view what) { return m_lexer.expect(kind, what); }
    void expect_open(std::string_view what) { m_lexer.expect(TokenKind::open, what); }
    void expect_close(std::string_view what) { m_lexer.expect(TokenKind::close, what); }
    void expect_word(std::string_view word) { m_lexer.expect_word(word); }
    void expect_section(std::string_view word)
    {
        expect_open(fmt::format("'(' opening '{}'", word));
        expect_word(word);
    }

    /// Reads a module whose opening parenthesis is next.
    ParsedModule parse_module()
    {
        ParsedModule module;
        // Called at the start of every module, since parse_module_program reads all of its modules
        // with one parser.
        m_features.clear_names();
        expect_open("'(' opening the module");
        expect_word("module");
        module.name = std::string(expect(TokenKind::string, "the module's name in double quotes").text);

        // Sections must come in this fixed order: arguments, registers, entry, memory, features,
        // transitions.
        expect_section(":arguments");
        while (m_lexer.peek().kind == TokenKind::open)
            parse_argument(module);
        expect_close("')' closing the arguments");

        expect_section(":registers");
        while (m_lexer.peek().kind == TokenKind::open)
            parse_register(module);
        expect_close("')' closing the registers");

        expect_section(":entry");
        // The entry token is kept and resolved only after the memory states are read, so it may
        // name a state declared below it.
        const auto entry = expect(TokenKind::string, "the entry memory state in double quotes");
        expect_close("')' closing the entry");

        expect_section(":memory");
        while (m_lexer.peek().kind == TokenKind::string)
        {
            const auto state = m_lexer.next();
            if (find_name(module.memory_states, state.text))
                syntax::throw_error_at(state.position, fmt::format("memory state \"{}\" is declared twice", syntax::printable(state.text)));
            module.memory_states.emplace_back(state.text);
        }
        expect_close("')' closing the memory states");
        // An entry naming no declared state fails here, pointing at the entry token.
        module.entry = state_of(module, entry);

        expect_section(":features");
        while (m_lexer.peek().kind == TokenKind::open)
            m_features.read_feature(module.features, [&](Category category) { return parse_constructor(module, category); });
        expect_close("')' closing the features");

        expect_section(":transitions");
        while (m_lexer.peek().kind == TokenKind::open)
            parse_transition(module);
        expect_close("')' closing the transitions");
        expect_close("')' closing the module");
        return module;
    }

private:
    static std::optional<std::size_t> find_name(const std::vector<std::string>& names, std::string_view name)
    {
        for (std::size_t i = 0; i < names.size(); ++i)
            if (names[i] == name)
                return i;
        return std::nullopt;
    }

    std::size_t state_of(const ParsedModule& module, const Token& token)
    {
        const auto found = find_name(module.memory_states, token.text);
        if (!found)
            syntax::throw_error_at(token.position, fmt::format("unknown memory state \"{}\"", syntax::printable(token.text)));
        return *found;
    }

    // Accepts 1 to 10 decimal digits; at most ten digits keep the value below 10^10, so the uint64
    // accumulation cannot overflow before the range check. For example 4294967294 is accepted,
    // while 4294967295 and 12345678901 are rejected, so the top uint32 value never comes out.
    std::uint32_t parse_identifier(std::string_view what)
    {
        const auto token = expect(TokenKind::word, what);
        std::uint64_t value = 0;
        if (token.text.empty() || token.text.size() > 10)
            syntax::throw_syntax_error(token, fmt::format("expected {}", what));
        for (const char c : token.text)
        {
            if (c < '0' || c > '9')
                syntax::throw_syntax_error(token, fmt::format("expected {}", what));
            value = value * 10 + std::uint64_t(c - '0');
        }
        if (value > 0xFFFFFFFEu)
            syntax::throw_syntax_error(token, fmt::format("expected {}", what));
        // Remembered so callers can point errors about the identifier's value at its token.
        m_last_identifier = token;
        return static_cast<std::uint32_t>(value);
    }

    void parse_argument(ParsedModule& module)
    {
        expect_open("'(' opening an argument");
        const auto keyword = m_lexer.next();
        std::optional<std::size_t> category;
        // The keyword must be one of category_words; its position picks the argument list.
        for (std::size_t i = 0; i < category_words.size(); ++i)
            if (keyword.kind == TokenKind::word && keyword.text == category_words[i])
                category = i;
        if (!category)
            syntax::throw_syntax_error(keyword, "expected 'concept', 'role', 'boolean' or 'numerical'");
        const auto name = expect(TokenKind::string, "the argument's name in double quotes");
        // Names must be unique across all four categories, not only within one.
        for (const auto& list : module.arguments)
            if (find_name(list, name.text))
                syntax::throw_error_at(name.position, fmt::format("argument \"{}\" is declared twice", syntax::printable(name.text)));
        const auto identifier = parse_identifier("the argument's identifier");
        auto& list = module.arguments[*category];
        // Identifiers number each category from 0 in declaration order: concept x 0 then concept y
        // 1 passes, while concept y 1 given first fails because the concept list is still empty.
        if (identifier != list.size())
            syntax::throw_error_at(m_last_identifier.position,
                                   fmt::format("{} argument \"{}\" has identifier {}, but its position among the {} arguments is {}",
                                               category_words[*category],
                                               syntax::printable(name.text),
                                               m_last_identifier.text,
                                               category_words[*category],
                                               list.size()));
        list.emplace_back(name.text);
        expect_close("')' closing the argument");
    }

    void parse_register(ParsedModule& module)
    {
        expect_open("'(' opening a register");
        expect_word("concept");
        const auto name = expect(TokenKind::string, "the register's name in double quotes");
        const auto identifier = parse_identifier("the register's identifier");
        if (identifier >= kr::dl::max_registers)
            syntax::throw_error_at(m_last_identifier.position,
                                   fmt::format("register identifier {} is out of range; registers are 0 to {}", m_last_identifier.text, kr::dl::max_registers - 1));
        // Names and identifiers must both be unique among the module's registers.
        for (const auto& [other, other_identifier] : module.registers)
        {
            if (other == name.text)
                syntax::throw_error_at(name.position, fmt::format("register \"{}\" is declared twice", syntax::printable(name.text)));
            if (other_identifier == identifier)
                syntax::throw_error_at(m_last_identifier.position, fmt::format("register identifier {} is used twice", identifier));
        }
        module.registers.emplace_back(std::string(name.text), identifier);
        expect_close("')' closing the register");
    }

    /// Reads a framed constructor and checks its registers and argument references and
    /// its names in the domain.
    syntax::ParsedConstructor parse_constructor(const ParsedModule& module, std::optional<Category> expected)
    {
        syntax::ParsedConstructor constructor;
        syntax::ConstructorParser reader(m_lexer, { syntax::Dialect::ext, false }, constructor.forest);
        constructor.root = reader.parse_framed(expected);
        // Every node of the forest is checked, not only the root, so references nested inside
        // other constructors are caught.
        for (std::uint32_t i = 0; i < constructor.forest.size(); ++i)
        {
            const auto& node = constructor.forest[syntax::NodeId { i }];
            const auto keyword = node.keyword_text();
            // Only nodes carrying a number can be register or argument references.
            if (!node.number)
                continue;
            // A c_register must name a register the module declares; an r_register is only
            // range-checked, and the module can declare only concept registers.
            if (keyword == "c_register" || keyword == "r_register")
            {
                bool declared = false;
                for (const auto& reg : module.registers)
                    declared = declared || reg.second == *node.number;
                if (*node.number >= kr::dl::max_registers || (keyword == "c_register" && !declared))
                    syntax::throw_error_at(node.position, fmt::format("({} {}) names no register of the module", keyword, *node.number));
            }
            // An argument reference is a keyword ending in argument whose first letter matches
            // that of a category word, so c_argument checks the concept list. In on_table, with
            // one concept argument, (c_argument 0) passes and (c_argument 1) fails.
            for (std::size_t c = 0; c < category_words.size(); ++c)
                if (keyword.size() > 2 && keyword.substr(2) == "argument" && keyword[0] == category_words[c][0]
                    && *node.number >= module.arguments[c].size())
                    syntax::throw_error_at(node.position, fmt::format("({} {}) names no {} argument of the module", keyword, *node.number, category_words[c]));
        }
        // Domain names in the constructor are then checked through the resolver.
        check_parsed_constructor<ExtFamilyTag>(constructor, m_resolver);
        return constructor;
    }

    std::vector<ParsedItem> parse_items(const ParsedModule& module, std::span<const ItemKindWord> kinds, std::string_view section, std::string_view what)
    {
        expect_section(section);
        std::vector<ParsedItem> items;
        // Items are read while an opening parenthesis follows, so an empty section such as
        // (:conditions ) gives no items.
        while (m_lexer.peek().kind == TokenKind::open)
            items.push_back(m_features.read_item(kinds, module.features, what));
        expect_close(fmt::format("')' closing '{}'", section));
        return items;
    }

    void parse_transition(ParsedModule& module)
    {
        expect_open("'(' opening a transition");
        ParsedTransition transition;
        transition.source = state_of(module, expect(TokenKind::string, "the source memory state in double quotes"));
        transition.target = state_of(module, expect(TokenKind::string, "the target memory state in double quotes"));
        // A transition may hold any number of rules, including none; on's m0 to m0 transition
        // holds two sketch rules.
        while (m_lexer.peek().kind == TokenKind::open)
            transition.rules.push_back(parse_rule(module));
        expect_close("')' closing the transition");
        module.transitions.push_back(std::move(transition));
    }

    ParsedRule parse_rule(const ParsedModule& module)
    {
        expect_open("'(' opening a rule");
        const auto keyword = m_lexer.next();
        ParsedRule rule;
        if (keyword.kind != TokenKind::word || (keyword.text != "load" && keyword.text != "sketch" && keyword.text != "do" && keyword.text != "call"))
            syntax::throw_syntax_error(keyword, "expected 'load', 'sketch', 'do' or 'call'");
        // Every rule kind begins with its conditions; the kind-specific sections follow.
        rule.conditions = parse_items(module, condition_kinds, ":conditions", "a condition");
        if (keyword.text == "load")
        {
            rule.kind = RuleKind::load;
            expect_section(":concept");
            rule.constructors.push_back(parse_constructor(module, Category::concept_));
            expect_close("')' closing ':concept'");
            expect_section(":register");
            const auto name = expect(TokenKind::string, "the register's name in double quotes");
            std::optional<std::size_t> reg;
            // Registers are referenced by name here and kept as their position; with distinct
            // names at most one matches.
            for (std::size_t i = 0; i < module.registers.size(); ++i)
                if (module.registers[i].first == name.text)
                    reg = i;
            if (!reg)
                syntax::throw_error_at(name.position, fmt::format("unknown register \"{}\"", syntax::printable(name.text)));
            rule.reg = *reg;
            expect_close("')' closing ':register'");
        }
        else if (keyword.text == "sketch")
        {
            rule.kind = RuleKind::sketch;
            rule.effects = parse_items(module, effect_kinds, ":effects", "an effect");
        }
        else if (keyword.text == "do")
        {
            rule.kind = RuleKind::do_;
            expect_section(":action");
            const auto action = expect(TokenKind::string, "the action's name in double quotes");
            const auto found = m_domain.find_action(action.text);
            if (!found)
                syntax::throw_error_at(action.position, fmt::format("unknown action \"{}\"", syntax::printable(action.text)));
            rule.action_name = std::string(action.text);
            expect_close("')' closing ':action'");
            expect_section(":arguments");
            while (m_lexer.peek().kind == TokenKind::open)
                rule.constructors.push_back(parse_constructor(module, Category::concept_));
            const auto close = expect(TokenKind::close, "a concept or ')' closing ':arguments'");
            // The argument count must equal the action's parameter count; on_table's do rule gives
            // put-down one concept, (c_argument 0).
            const auto arity = m_domain.get_repository().get(*found).parameters.size();
            if (rule.constructors.size() != arity)
                syntax::throw_error_at(close.position,
                                       fmt::format("action \"{}\" takes {} arguments, but the rule gives {}", syntax::printable(action.text), arity, rule.constructors.size()));
        }
        else
        {
            rule.kind = RuleKind::call;
            expect_section(":callee");
            const auto callee = expect(TokenKind::string, "the callee's name in double quotes");
            // Resolution happens while reading, so the callee must already be in the scope:
            // earlier in the batch or stored.
            const auto found = m_callees.find(std::string(callee.text));
            if (!found)
                syntax::throw_error_at(callee.position,
                                       fmt::format("unknown callee \"{}\": a module can call only modules given before it or already stored",
                                                   syntax::printable(callee.text)));
            rule.callee = *found;
            expect_close("')' closing ':callee'");
            expect_section(":arguments");
            // Call arguments may be of any category; nullopt lets each constructor carry its own,
            // and ModuleStore later dispatches on it.
            while (m_lexer.peek().kind == TokenKind::open)
                rule.constructors.push_back(parse_constructor(module, std::nullopt));
            expect_close("')' closing ':arguments'");
        }
        expect_close("')' closing the rule");
        return rule;
    }

    Lexer m_lexer;
    FeatureListReader m_features;
    const Domain& m_domain;
    kr::dl::DomainNameResolver m_resolver;
    const CalleeScope& m_callees;
    Token m_last_identifier {};
};

/// Stores parsed modules; the checks are done, so nothing here fails on the text.
class ModuleStore
{
public:
    ModuleStore(const Domain& domain, Repository& repository) : m_resolver(domain), m_repository(repository) {}

    // Writes the referenced records first: arguments, registers, memory states, features, then
    // transitions with their rules, and finally the module, which refers to them by index.
    quon::Index<Module> store(ParsedModule& parsed)
    {
        quon::Data<Module> module {};
        module.name = parsed.name;
        store_arguments<ConceptTag>(parsed.arguments[0], module.concept_arguments);
        store_arguments<RoleTag>(parsed.arguments[1], module.role_arguments);
        store_arguments<BooleanTag>(parsed.arguments[2], module.boolean_arguments);
        store_arguments<NumericalTag>(parsed.arguments[3], module.numerical_arguments);
        // Registers are stored in declaration order, so record.registers lines up with
        // ParsedRule::reg positions.
        for (const auto& [name, identifier] : parsed.registers)
        {
            quon::Data<Register> reg {};
            reg.name = name;
            reg.identifier.value = identifier;
            module.registers.push_back(m_repository.get_or_create(reg).first);
        }
        for (const auto& name : parsed.memory_states)
        {
            quon::Data<MemoryState> state {};
            state.name = name;
            module.memory_states.push_back(m_repository.get_or_create(state).first);
        }
        module.entry_memory_state = module.memory_states.at(parsed.entry);
        store_features<Feature, ConcreteFeatureOf>(FeatureKinds {}, parsed.features, m_resolver, m_repository);
        for (auto& parsed_transition : parsed.transitions)
        {
            quon::Data<MemoryTransition> transition {};
            transition.source = module.memory_states[parsed_transition.source];
            transition.target = module.memory_states[parsed_transition.target];
            for (auto& rule : parsed_transition.rules)
                transition.rules.push_back(store_rule(rule, parsed, module, transition.source, transition.target));
            module.memory_transitions.push_back(m_repository.get_or_create(transition).first);
        }
        const auto index = m_repository.get_or_create(module).first;
        // Recorded so a later module's call rule can turn a batch position into this index; this
        // works because modules are stored in the same order their names were added to the scope.
        m_stored.push_back(index);
        return index;
    }

private:
    template<typename C, typename List>
    void store_arguments(const std::vector<std::string>& names, List& list)
    {
        for (std::size_t i = 0; i < names.size(); ++i)
        {
            quon::Data<Argument<C>> argument {};
            argument.name = names[i];
            argument.identifier.value = static_cast<std::uint32_t>(i);
            list.push_back(m_repository.get_or_create(argument).first);
        }
    }

    template<typename C>
    quon::Index<DlConstructor<C>> store_constructor(const syntax::ParsedConstructor& constructor)
    {
        return store_parsed_constructor<C>(constructor, m_resolver, *m_repository.get_dl_repository());
    }

    quon::Index<RuleVariant> store_rule(ParsedRule& parsed, const ParsedModule& module, const quon::Data<Module>& record, quon::Index<MemoryState> source, quon::Index<MemoryState> target)
    {
        // Fills the fields every rule kind shares; conditions are resolved against the module's
        // parsed feature list.
        const auto head = [&](auto& rule)
        {
            rule.source = source;
            rule.target = target;
            rule.conditions = store_items<ConditionVariant, ConcreteConditionVariantRecord>(ConditionKinds {}, parsed.conditions, module.features, m_repository);
        };
        quon::Data<RuleVariant> variant {};
        switch (parsed.kind)
        {
            case RuleKind::load:
            {
                quon::Data<LoadRule> rule {};
                head(rule);
                // front() is the load concept; the parser pushes exactly one constructor for a
                // load rule.
                rule.load_concept = store_constructor<ConceptTag>(parsed.constructors.front());
                rule.reg = record.registers.at(parsed.reg);
                variant.value = RuleVariantValue(m_repository.get_or_create(rule).first);
                break;
            }
            case RuleKind::sketch:
            {
                quon::Data<SketchRule> rule {};
                head(rule);
                rule.effects = store_items<EffectVariant, ConcreteEffectVariantRecord>(EffectKinds {}, parsed.effects, module.features, m_repository);
                variant.value = RuleVariantValue(m_repository.get_or_create(rule).first);
                break;
            }
            case RuleKind::do_:
            {
                quon::Data<DoRule> rule {};
                head(rule);
                rule.action_name = parsed.action_name;
                for (const auto& argument : parsed.constructors)
                    rule.arguments.push_back(store_constructor<ConceptTag>(argument));
                variant.value = RuleVariantValue(m_repository.get_or_create(rule).first);
                break;
            }
            case RuleKind::call:
            {
                quon::Data<CallRule> rule {};
                head(rule);
                rule.callee_name = parsed.callee.name;
                // A batch callee was parsed, and so stored, before this module, so m_stored
                // already holds its index.
                rule.callee = parsed.callee.batch_position ? m_stored.at(*parsed.callee.batch_position) : quon::Index<Module> { parsed.callee.stored };
                for (const auto& argument : parsed.constructors)
                {
                    // The stored category follows each argument's root node; any category other
                    // than concept, role or boolean is stored as numerical.
                    switch (argument.node().category())
                    {
                        case Category::concept_: rule.arguments.emplace_back(store_constructor<ConceptTag>(argument)); break;
                        case Category::role: rule.arguments.emplace_back(store_constructor<RoleTag>(argument)); break;
                        case Category::boolean: rule.arguments.emplace_back(store_constructor<BooleanTag>(argument)); break;
                        default: rule.arguments.emplace_back(store_constructor<NumericalTag>(argument)); break;
                    }
                }
                variant.value = RuleVariantValue(m_repository.get_or_create(rule).first);
                break;
            }
        }
        // The rule is wrapped in a variant record, and the variant's index is what the transition
        // keeps.
        return m_repository.get_or_create(variant).first;
    }

    kr::dl::DomainNameResolver m_resolver;
    Repository& m_repository;
    std::vector<quon::Index<Module>> m_stored;
};

}

std::vector<ModuleView> parse_modules(const std::vector<std::string>& descriptions, const Domain& domain, Repository& repository)
{
    check_planning_domain(domain, repository, "module");
    CalleeScope callees(repository);
    std::vector<ParsedModule> parsed;
    for (const auto& description : descriptions)
    {
        // Each description gets its own parser and must hold exactly one module with nothing after
        // it; the shared scope carries names from one description to the next.
        ModuleParser parser(description, domain, callees);
        parsed.push_back(parser.parse_module());
        parser.expect_end();
        // The name is added after the module is read, so later descriptions can call it but it
        // cannot call itself through the batch.
        callees.add(parsed.back().name);
    }
    // Storing starts only after every description has parsed; a failure above leaves the
    // repository without any module of the batch.
    ModuleStore store(domain, repository);
    std::vector<ModuleView> result;
    for (auto& module : parsed)
        result.emplace_back(store.store(module), repository.shared_from_this());
    return result;
}

ModuleView parse_module(const std::string& description, const Domain& domain, Repository& repository)
{
    return parse_modules({ description }, domain, repository).front();
}

ModuleProgramView parse_module_program(const std::string& description, const Domain& domain, Repository& repository)
{
    check_planning_domain(domain, repository, "module");
    CalleeScope callees(repository);
    // One parser reads the whole program, so all its modules share one lexer and feature reader.
    ModuleParser parser(description, domain, callees);
    parser.expect_open("'(' opening the program");
    parser.expect_word("program");
    parser.expect_section(":entry");
    // The entry module is read first but resolved only after every module, so it may name any
    // module of the program or one already stored.
    const auto entry = parser.expect(TokenKind::string, "the entry module's name in double quotes");
    parser.expect_close("')' closing the entry");
    std::vector<ParsedModule> parsed;
    while (parser.lexer().peek().kind == TokenKind::open)
    {
        parsed.push_back(parser.parse_module());
        callees.add(parsed.back().name);
    }
    parser.expect_close("')' closing the program");
    parser.expect_end();
    const auto entry_module = callees.find(std::string(entry.text));
    if (!entry_module)
        syntax::throw_error_at(entry.position, fmt::format("unknown entry module \"{}\"", syntax::printable(entry.text)));

    ModuleStore store(domain, repository);
    quon::Data<ModuleProgram> program {};
    for (auto& module : parsed)
        program.modules.push_back(store.store(module));
    // A batch entry's position indexes program.modules, which holds the modules in reading order.
    program.entry_module = entry_module->batch_position ? program.modules.at(*entry_module->batch_position) : quon::Index<Module> { entry_module->stored };
    return ModuleProgramView(repository.get_or_create(program).first, repository.shared_from_this());
}

}
