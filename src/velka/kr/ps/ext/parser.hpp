#pragma once

// The module description language: the module and program listings.
//
//   module     := "(" "module" "\"name\"" arguments registers entry memory features transitions ")"
//   arguments  := "(" ":arguments" ("(" CATEGORY "\"name\"" IDENTIFIER ")")* ")"
//   registers  := "(" ":registers" ("(" "concept" "\"name\"" IDENTIFIER ")")* ")"
//   entry      := "(" ":entry" "\"state\"" ")"         memory := "(" ":memory" "\"state\""* ")"
//   features   := "(" ":features" ("(" KIND NAME "\"symbol\"" "\"description\"" constructor ")")* ")"
//   transitions:= "(" ":transitions" ("(" "\"source\"" "\"target\"" rule* ")")* ")"
//   rule       := "(" "load" conditions "(" ":concept" concept ")" "(" ":register" "\"name\"" ")" ")"
//               | "(" "sketch" conditions "(" ":effects" item* ")" ")"
//               | "(" "do" conditions "(" ":action" "\"name\"" ")" "(" ":arguments" concept* ")" ")"
//               | "(" "call" conditions "(" ":callee" "\"name\"" ")" "(" ":arguments" constructor* ")" ")"
//   conditions := "(" ":conditions" item* ")"           item := "(" KEYWORD NAME ")"
//   program    := "(" "program" "(" ":entry" "\"module\"" ")" module* ")"
//
// CATEGORY is concept, role, boolean or numerical; an argument's identifier is its position
// among the arguments of its category, a register's identifier is its slot, 0 to 3.
// Feature kinds are concept, boolean and numerical; the condition and effect keywords must
// fit the kind of the feature they name. Constructors are DL constructors of the extension
// flavour whose predicates and constants the domain declares, whose registers exist and
// whose arguments the module declares. A callee is a module given earlier in the same
// program or batch, or already stored in the repository (the first stored of that name).
// Errors are std::invalid_argument naming line, column and token; every text is checked
// before anything is stored, so a failing description changes no repository.

#include "dremo/formalism/planning_domain.hpp"
#include "velka/kr/ps/ext/repository.hpp"

#include <cstdint>
#include <string>
#include <vector>

namespace velka::kr::ps::ext::dl {

using Domain = dremo::formalism::planning::PlanningDomain;

ModuleView parse_module(const std::string& description, const Domain& domain, Repository& repository);
ModuleProgramView parse_module_program(const std::string& description, const Domain& domain, Repository& repository);
/// Modules in the order given; each may call those before it.
std::vector<ModuleView> parse_modules(const std::vector<std::string>& descriptions, const Domain& domain, Repository& repository);

enum class ModuleSpecification : std::int32_t
{
    ON_QUISTA_ET_AL_ICAPS2024 = 0,
    ON_TABLE_QUISTA_ET_AL_ICAPS2024 = 1,
    TOWER_QUISTA_ET_AL_ICAPS2024 = 2,
    BLOCKS_QUISTA_ET_AL_ICAPS2024 = 3,
};

/// The empty module and the modules that stack blocks in the blocks domain with the
/// predicates on, ontable, clear, handempty, holding and the actions pick-up, put-down,
/// stack and unstack.
class ModuleFactory
{
public:
    static ModuleView create_empty(Repository& repository);
    static std::string create_empty_description();
    static ModuleView create(ModuleSpecification specification, const Domain& domain, Repository& repository);
    static std::string create_description(ModuleSpecification specification);

    static std::vector<ModuleView> create_quista_et_al_icaps2024_modules(const Domain& domain, Repository& repository);
    static std::vector<std::string> create_quista_et_al_icaps2024_descriptions();
    static std::string create_quista_et_al_icaps2024_program_description();
    static ModuleProgramView create_quista_et_al_icaps2024_program(const Domain& domain, Repository& repository);

    static ModuleView create_on_quista_et_al_icaps2024(const Domain& domain, Repository& repository);
    static ModuleView create_on_table_quista_et_al_icaps2024(const Domain& domain, Repository& repository);
    static ModuleView create_tower_quista_et_al_icaps2024(const Domain& domain, Repository& repository);
    static ModuleView create_blocks_quista_et_al_icaps2024(const Domain& domain, Repository& repository);
    static std::string create_on_quista_et_al_icaps2024_description();
    static std::string create_on_table_quista_et_al_icaps2024_description();
    static std::string create_tower_quista_et_al_icaps2024_description();
    static std::string create_blocks_quista_et_al_icaps2024_description();
};

}
