/*
 * Supplies predefined module texts for a blocks domain with a gripper and turns them into stored
 * modules or a module program. Each creator hands one or more descriptions to parse_modules or
 * parse_module_program. The descriptions are ordered so that every callee comes before its caller.
 * A std::invalid_argument from parsing is rethrown with a message naming the predicates and
 * actions the texts need. The empty module is the exception: it is built directly in the
 * repository, with no domain and no parsing.
 */
#include "velka/kr/ps/ext/parser.hpp"

#include "velka/kr/ps/common/factory.hpp"

#include <fmt/format.h>

#include <array>
#include <stdexcept>

namespace velka::kr::ps::ext::dl {

namespace {

// Block stacking in the blocks domain with a gripper: `on_table` clears a block and puts it
// on the table, `on` clears two blocks and stacks the first on the second, `tower` builds
// the goal towers bottom-up by calling `on` for a block whose goal support is in place, and
// `blocks` first puts every misplaced block on the table and then calls `tower`.

constexpr const char* on_table_description = R"((module "on_table"
    (:arguments
        (concept "x" 0)
    )
    (:registers
    )
    (:entry "m0")
    (:memory "m0" "m1")
    (:features
        (concept c_0 "above" "blocks above x" (c_some (r_transitive_closure (r_atomic_state "on")) (c_argument 0)))
        (boolean b_0 "placed" "x is on the table" (b_nonempty (c_and (c_argument 0) (c_atomic_state "ontable"))))
        (boolean b_1 "held" "x is held" (b_nonempty (c_and (c_argument 0) (c_atomic_state "holding"))))
    )
    (:transitions
        ("m0" "m0"
            (sketch
                (:conditions (negative b_0) (greater_zero c_0))
                (:effects (decreases c_0))
            )
        )
        ("m0" "m1"
            (do
                (:conditions (negative b_0) (positive b_1))
                (:action "put-down")
                (:arguments (c_argument 0))
            )
            (sketch
                (:conditions (negative b_0) (equal_zero c_0))
                (:effects (positive b_0) (unchanged c_0))
            )
        )
    )
)
)";

constexpr const char* on_description = R"((module "on"
    (:arguments
        (concept "x" 0)
        (concept "y" 1)
    )
    (:registers
    )
    (:entry "m0")
    (:memory "m0" "m1")
    (:features
        (concept c_0 "above_x" "blocks above x" (c_some (r_transitive_closure (r_atomic_state "on")) (c_argument 0)))
        (concept c_1 "above_y" "blocks above y" (c_some (r_transitive_closure (r_atomic_state "on")) (c_argument 1)))
        (boolean b_0 "placed" "x is on y" (b_nonempty (c_and (c_argument 0) (c_some (r_atomic_state "on") (c_argument 1)))))
    )
    (:transitions
        ("m0" "m0"
            (sketch
                (:conditions (negative b_0) (greater_zero c_0))
                (:effects (decreases c_0))
            )
            (sketch
                (:conditions (negative b_0) (equal_zero c_0) (greater_zero c_1))
                (:effects (unchanged c_0) (decreases c_1))
            )
        )
        ("m0" "m1"
            (sketch
                (:conditions (negative b_0) (equal_zero c_0) (equal_zero c_1))
                (:effects (positive b_0))
            )
        )
    )
)
)";

constexpr const char* tower_description = R"((module "tower"
    (:arguments
    )
    (:registers
        (concept "r" 0)
    )
    (:entry "m0")
    (:memory "m0" "m1")
    (:features
        (concept c_0 "ready" "misplaced blocks whose goal support is on its goal block, or on the table with none" (c_and (c_not (c_some (r_and (r_atomic_state "on") (r_atomic_goal "on" true)) (c_top))) (c_some (r_atomic_goal "on" true) (c_not (c_and (c_not (c_some (r_and (r_atomic_state "on") (r_atomic_goal "on" true)) (c_top))) (c_not (c_and (c_atomic_state "ontable") (c_not (c_some (r_atomic_goal "on" true) (c_top))))))))))
    )
    (:transitions
        ("m0" "m1"
            (load
                (:conditions (greater_zero c_0))
                (:concept (c_and (c_not (c_some (r_and (r_atomic_state "on") (r_atomic_goal "on" true)) (c_top))) (c_some (r_atomic_goal "on" true) (c_not (c_and (c_not (c_some (r_and (r_atomic_state "on") (r_atomic_goal "on" true)) (c_top))) (c_not (c_and (c_atomic_state "ontable") (c_not (c_some (r_atomic_goal "on" true) (c_top))))))))))
                (:register "r")
            )
        )
        ("m1" "m0"
            (call
                (:conditions )
                (:callee "on")
                (:arguments (c_register 0) (c_some (r_inverse (r_atomic_goal "on" true)) (c_register 0)))
            )
        )
    )
)
)";

constexpr const char* blocks_description = R"((module "blocks"
    (:arguments
    )
    (:registers
        (concept "r" 0)
    )
    (:entry "m0")
    (:memory "m0" "m1" "m2")
    (:features
        (concept c_0 "misplaced" "blocks off the table that are not on their goal block" (c_and (c_not (c_atomic_state "ontable")) (c_not (c_some (r_and (r_atomic_state "on") (r_atomic_goal "on" true)) (c_top)))))
    )
    (:transitions
        ("m0" "m1"
            (load
                (:conditions (greater_zero c_0))
                (:concept (c_and (c_not (c_atomic_state "ontable")) (c_not (c_some (r_and (r_atomic_state "on") (r_atomic_goal "on" true)) (c_top)))))
                (:register "r")
            )
        )
        ("m1" "m0"
            (call
                (:conditions )
                (:callee "on_table")
                (:arguments (c_register 0))
            )
        )
        ("m0" "m2"
            (call
                (:conditions (equal_zero c_0))
                (:callee "tower")
                (:arguments )
            )
        )
    )
)
)";

constexpr const char* empty_description = R"((module "empty"
    (:arguments
    )
    (:registers
    )
    (:entry "m0")
    (:memory "m0")
    (:features
    )
    (:transitions
    )
)
)";

// Table read by create_description; it holds the four parsed specifications, so the empty module's
// text is reached only through create_empty_description.
const std::array<PredefinedDescription<ModuleSpecification>, 4> named_descriptions { {
    { ModuleSpecification::ON_QUISTA_ET_AL_ICAPS2024, on_description },
    { ModuleSpecification::ON_TABLE_QUISTA_ET_AL_ICAPS2024, on_table_description },
    { ModuleSpecification::TOWER_QUISTA_ET_AL_ICAPS2024, tower_description },
    { ModuleSpecification::BLOCKS_QUISTA_ET_AL_ICAPS2024, blocks_description },
} };

// Only the first line gains four spaces; the later lines keep the indentation they already have in
// the raw string, so a module's closing parenthesis stays at the start of its line. Each
// description ends with a newline, so in the program text each module starts on a line of its own.
std::string indent_first_line(const char* module) { return std::string("    ") + module; }

/// Builds with a message that names the domain's shortcoming.
template<typename Build>
auto create_in_blocks_domain(std::string_view what, Build&& build)
{
    // Only std::invalid_argument is rewrapped, with the original message kept after the colon; any
    // other exception passes through unchanged, and a successful build's value is returned as is.
    try
    {
        return build();
    }
    catch (const std::invalid_argument& error)
    {
        throw std::invalid_argument(fmt::format("The {} needs a blocks domain with the predicates on, ontable, clear, handempty and holding "
                                                "and the actions pick-up, put-down, stack and unstack: {}",
                                                what,
                                                error.what()));
    }
}

// Parses the requested module together with the modules it calls, in callee-first order, and
// returns the last one parsed. For BLOCKS the batch is on_table, on, tower, blocks: tower calls
// on, and blocks calls on_table and tower. The callees in the batch are stored in the repository
// as well.
ModuleView create_one(ModuleSpecification specification, const Domain& domain, Repository& repository)
{
    // A module that calls others needs them in the repository first.
    std::vector<std::string> descriptions;
    switch (specification)
    {
        case ModuleSpecification::ON_QUISTA_ET_AL_ICAPS2024: descriptions = { on_description }; break;
        case ModuleSpecification::ON_TABLE_QUISTA_ET_AL_ICAPS2024: descriptions = { on_table_description }; break;
        case ModuleSpecification::TOWER_QUISTA_ET_AL_ICAPS2024: descriptions = { on_description, tower_description }; break;
        case ModuleSpecification::BLOCKS_QUISTA_ET_AL_ICAPS2024:
            descriptions = { on_table_description, on_description, tower_description, blocks_description };
            break;
        // This throw happens outside create_in_blocks_domain, so an unknown specification gets
        // this message without the domain text.
        default: throw std::invalid_argument("Unknown module specification.");
    }
    // back() relies on the requested description being the last entry of the vector built above.
    return create_in_blocks_domain("module", [&] { return parse_modules(descriptions, domain, repository).back(); });
}

}

// Builds the one-state module by hand: its single memory state m0 is both the entry and the only
// listed state, and every other field of the module keeps its default.
ModuleView ModuleFactory::create_empty(Repository& repository)
{
    quon::Data<MemoryState> state {};
    state.name = "m0";
    quon::Data<Module> module {};
    module.name = "empty";
    // The memory state is stored first because the module record refers to it by index.
    module.entry_memory_state = repository.get_or_create(state).first;
    module.memory_states.push_back(module.entry_memory_state);
    return ModuleView(repository.get_or_create(module).first, repository.shared_from_this());
}

std::string ModuleFactory::create_empty_description() { return empty_description; }

ModuleView ModuleFactory::create(ModuleSpecification specification, const Domain& domain, Repository& repository)
{
    return create_one(specification, domain, repository);
}

std::string ModuleFactory::create_description(ModuleSpecification specification) { return find_description(named_descriptions, specification, "module"); }

// Parses the four texts as one batch, so on and on_table are visible as callees to tower and
// blocks; one view comes back per text, in the order of the descriptions function below.
std::vector<ModuleView> ModuleFactory::create_quista_et_al_icaps2024_modules(const Domain& domain, Repository& repository)
{
    return create_in_blocks_domain("module", [&] { return parse_modules(create_quista_et_al_icaps2024_descriptions(), domain, repository); });
}

std::vector<std::string> ModuleFactory::create_quista_et_al_icaps2024_descriptions()
{
    // This order keeps each callee before its callers: on before tower, and on_table, on and tower
    // before blocks.
    return { on_description, on_table_description, tower_description, blocks_description };
}

std::string ModuleFactory::create_quista_et_al_icaps2024_program_description()
{
    // The program text names blocks as entry; parse_module_program resolves the entry only after
    // reading every module, so naming the last module works.
    return "(program\n    (:entry \"blocks\")\n" + indent_first_line(on_description) + indent_first_line(on_table_description)
           + indent_first_line(tower_description) + indent_first_line(blocks_description) + ")\n";
}

ModuleProgramView ModuleFactory::create_quista_et_al_icaps2024_program(const Domain& domain, Repository& repository)
{
    // This goes through parse_module_program, so the four modules come back inside one program
    // record whose entry is blocks.
    return create_in_blocks_domain("module program", [&] { return parse_module_program(create_quista_et_al_icaps2024_program_description(), domain, repository); });
}

VELKA_PS_DEFINE_PREDEFINED_ENTRY(ModuleFactory, ModuleView, on_quista_et_al_icaps2024, ModuleSpecification::ON_QUISTA_ET_AL_ICAPS2024)
VELKA_PS_DEFINE_PREDEFINED_ENTRY(ModuleFactory, ModuleView, on_table_quista_et_al_icaps2024, ModuleSpecification::ON_TABLE_QUISTA_ET_AL_ICAPS2024)
VELKA_PS_DEFINE_PREDEFINED_ENTRY(ModuleFactory, ModuleView, tower_quista_et_al_icaps2024, ModuleSpecification::TOWER_QUISTA_ET_AL_ICAPS2024)
VELKA_PS_DEFINE_PREDEFINED_ENTRY(ModuleFactory, ModuleView, blocks_quista_et_al_icaps2024, ModuleSpecification::BLOCKS_QUISTA_ET_AL_ICAPS2024)

}
