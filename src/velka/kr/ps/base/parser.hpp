#pragma once

// The sketch description language: the sketch listing.
//
//   sketch    := "(" "sketch" "(" ":features" feature* ")" "(" ":rules" rule* ")" ")"
//   feature   := "(" ("boolean" | "numerical") NAME "\"symbol\"" "\"description\"" "(" constructor ")" ")"
//   rule      := "(" "(" ":conditions" item* ")" "(" ":effects" item* ")" ")"
//   item      := "(" KEYWORD NAME ")"
//
// Conditions: positive, negative (boolean features), equal_zero, greater_zero
// (numerical). Effects: positive, negative (boolean), increases, decreases (numerical),
// unchanged (either; the named feature decides). Feature names are words; constructors are
// DL constructors of the semantics flavour, predicates and objects named in the domain.
// Errors are std::invalid_argument naming the line, column and token; the whole text is
// checked before anything is stored, so a failing description changes no repository.

#include "dremo/formalism/planning_domain.hpp"
#include "velka/kr/ps/base/repository.hpp"

#include <string>

namespace velka::kr::ps::base::dl {

SketchView parse_sketch(const std::string& description, const dremo::formalism::planning::PlanningDomain& domain, Repository& repository);

enum class SketchSpecification : int
{
    GRIPPER_MELVANE_ET_AL_AAAI2021 = 0,
    BLOCKS3OPS_MELVANE_ET_AL_AAAI2021 = 1,
    SPANNER_MELVANE_ET_AL_AAAI2021 = 2,
    DELIVERY_MELVANE_ET_AL_AAAI2021 = 3,
};

/// The empty sketch and the named sketches of the standard encodings of their domains.
class SketchFactory
{
public:
    using Domain = dremo::formalism::planning::PlanningDomain;

    static SketchView create_empty(Repository& repository);
    static std::string create_empty_description();
    static SketchView create(SketchSpecification specification, const Domain& domain, Repository& repository);
    static std::string create_description(SketchSpecification specification);

    static SketchView create_gripper_melvane_et_al_aaai2021(const Domain& domain, Repository& repository);
    static SketchView create_blocks3ops_melvane_et_al_aaai2021(const Domain& domain, Repository& repository);
    static SketchView create_spanner_melvane_et_al_aaai2021(const Domain& domain, Repository& repository);
    static SketchView create_delivery_melvane_et_al_aaai2021(const Domain& domain, Repository& repository);
    static std::string create_gripper_melvane_et_al_aaai2021_description();
    static std::string create_blocks3ops_melvane_et_al_aaai2021_description();
    static std::string create_spanner_melvane_et_al_aaai2021_description();
    static std::string create_delivery_melvane_et_al_aaai2021_description();
};

}
