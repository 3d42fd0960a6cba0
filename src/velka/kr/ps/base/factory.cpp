#include "velka/kr/ps/base/parser.hpp"

#include "velka/kr/ps/common/factory.hpp"

#include <array>

namespace velka::kr::ps::base::dl {

namespace {

const char* const empty_description = "(sketch\n    (:features\n    )\n    (:rules\n    )\n)\n";

// Gripper (at-robby, at, carry, free). n_0 counts the balls whose goal room is not a room
// they are at (carried balls included). The one rule asks for one more ball delivered.
// From any state that takes at most pick, move and drop; each step's atom together with
// the robot's room (carry b g with at-robby r, then at b r) is reached optimally by a
// chain of atom pairs, so the subproblem has width at most 2.
const char* const gripper_description = R"((sketch
    (:features
        (numerical n_0 "g" "balls not at their goal room" (n_count (c_not (c_subset (r_atomic_goal "at" true) (r_atomic_state "at")))))
    )
    (:rules
        (
            (:conditions (greater_zero n_0))
            (:effects (decreases n_0))
        )
    )
)
)";

// Blocks with three operators (on, on-table, clear). A block stands right when it satisfies
// its goal atoms (on or on-table) and, standing on a block y, every block the goal puts on y
// is on y; it is well placed when it and every block below it stand right, which is when no
// goal forces it or a block below it to move. A block without a goal atom on a block that
// must move is thus misplaced too. n_0 counts the misplaced blocks, n_1 the misplaced blocks
// standing on another block. Rule 1 places one more block well; rule 2 puts a misplaced block
// on the table. While n_1 > 0 the top block of a tower above a misplaced block is misplaced
// and clear, so rule 2 needs one move. When n_1 = 0 every misplaced block lies on the table
// and has a goal block; following the goal tower down from one reaches a misplaced block x
// whose goal block y is well placed. Nothing stands on x (it would be misplaced and on a
// block), nor on y (that block would not stand right, as the goal puts x on y), so rule 1
// needs the one move of x onto y: the sketch has width 1. n_0 falls under rule 1 and stays
// under rule 2 while n_1 falls, so the sketch terminates; n_0 = 0 is the goal.
const char* const blocks3ops_description = R"((sketch
    (:features
        (numerical n_0 "m" "misplaced blocks" (n_count (c_not (c_all (r_reflexive_transitive_closure (r_atomic_state "on")) (c_and (c_and (c_subset (r_atomic_goal "on" true) (r_atomic_state "on")) (c_or (c_not (c_atomic_goal "on-table" true)) (c_atomic_state "on-table"))) (c_all (r_atomic_state "on") (c_subset (r_inverse (r_atomic_goal "on" true)) (r_inverse (r_atomic_state "on")))))))))
        (numerical n_1 "t" "misplaced blocks on a block" (n_count (c_and (c_not (c_all (r_reflexive_transitive_closure (r_atomic_state "on")) (c_and (c_and (c_subset (r_atomic_goal "on" true) (r_atomic_state "on")) (c_or (c_not (c_atomic_goal "on-table" true)) (c_atomic_state "on-table"))) (c_all (r_atomic_state "on") (c_subset (r_inverse (r_atomic_goal "on" true)) (r_inverse (r_atomic_state "on"))))))) (c_some (r_atomic_state "on") (c_top)))))
    )
    (:rules
        (
            (:conditions (greater_zero n_0))
            (:effects (decreases n_0))
        )
        (
            (:conditions (greater_zero n_1))
            (:effects (decreases n_1) (unchanged n_0))
        )
    )
)
)";

// Spanner (at, carrying, useable, tightened, loose, link). The man is what stands at a
// location and is neither a useable spanner nor a nut. n_0 counts the useable spanners
// lying where the man can still walk (his location or ahead), n_1 those lying behind him
// (links run one way, so these are lost), n_2 the goal nuts not yet tightened. Rule 1 picks up the next spanner without
// leaving one behind: walk to it and pick it up, a chain of single atoms (at man l, then
// carrying man s), width 1. Once every spanner is carried, rule 2 tightens one more nut:
// walk to the gate and tighten, width 1. Rule 1 lowers n_0, rule 2 keeps n_0 at 0 and
// lowers n_2, so the sketch terminates, and no subgoal strands a spanner.
const char* const spanner_description = R"((sketch
    (:features
        (numerical n_0 "s" "useable spanners lying on the way ahead" (n_count (c_and (c_atomic_state "useable") (c_some (r_atomic_state "at") (c_some (r_inverse (r_reflexive_transitive_closure (r_atomic_state "link"))) (c_some (r_inverse (r_atomic_state "at")) (c_and (c_some (r_atomic_state "at") (c_top)) (c_not (c_or (c_atomic_state "useable") (c_or (c_atomic_state "loose") (c_atomic_state "tightened")))))))))))
        (numerical n_1 "l" "useable spanners lying behind the man" (n_count (c_and (c_atomic_state "useable") (c_some (r_atomic_state "at") (c_some (r_transitive_closure (r_atomic_state "link")) (c_some (r_inverse (r_atomic_state "at")) (c_and (c_some (r_atomic_state "at") (c_top)) (c_not (c_or (c_atomic_state "useable") (c_or (c_atomic_state "loose") (c_atomic_state "tightened")))))))))))
        (numerical n_2 "n" "goal nuts not tightened" (n_count (c_and (c_atomic_goal "tightened" true) (c_not (c_atomic_state "tightened")))))
    )
    (:rules
        (
            (:conditions (greater_zero n_0))
            (:effects (decreases n_0) (unchanged n_1))
        )
        (
            (:conditions (equal_zero n_0) (greater_zero n_2))
            (:effects (decreases n_2))
        )
    )
)
)";

// Delivery (at, carrying, empty, adjacent). n_0 counts the carried packages, n_1 the
// packages not at their goal cell (carried ones included). Rule 1 picks up a misplaced
// package when none is carried (drive a truck along adjacent cells, a chain of single
// at-atoms, then pick: width 1; picking a delivered package would raise n_1 and is
// refused). Rule 2 delivers a carried package (drive, then drop: width 1, at most 2
// counting the package with the truck's cell). Counting carried packages, not empty
// trucks, keeps rule 1 right with several trucks, where another truck stays empty.
// Rule 2 lowers n_1 and rule 1 keeps it, raising n_0 only from 0, so the sketch
// terminates.
const char* const delivery_description = R"((sketch
    (:features
        (numerical n_0 "c" "carried packages" (n_count (c_some (r_inverse (r_atomic_state "carrying")) (c_top))))
        (numerical n_1 "p" "packages not at their goal cell" (n_count (c_not (c_subset (r_atomic_goal "at" true) (r_atomic_state "at")))))
    )
    (:rules
        (
            (:conditions (equal_zero n_0) (greater_zero n_1))
            (:effects (increases n_0) (unchanged n_1))
        )
        (
            (:conditions (greater_zero n_0))
            (:effects (decreases n_0) (decreases n_1))
        )
    )
)
)";

const std::array<PredefinedDescription<SketchSpecification>, 4> named_descriptions { {
    { SketchSpecification::GRIPPER_MELVANE_ET_AL_AAAI2021, gripper_description },
    { SketchSpecification::BLOCKS3OPS_MELVANE_ET_AL_AAAI2021, blocks3ops_description },
    { SketchSpecification::SPANNER_MELVANE_ET_AL_AAAI2021, spanner_description },
    { SketchSpecification::DELIVERY_MELVANE_ET_AL_AAAI2021, delivery_description },
} };

}

SketchView SketchFactory::create_empty(Repository& repository)
{
    quon::Data<Sketch> sketch {};
    return SketchView(repository.get_or_create(sketch).first, repository.shared_from_this());
}

std::string SketchFactory::create_empty_description() { return empty_description; }

SketchView SketchFactory::create(SketchSpecification specification, const Domain& domain, Repository& repository)
{
    return parse_sketch(create_description(specification), domain, repository);
}

std::string SketchFactory::create_description(SketchSpecification specification) { return find_description(named_descriptions, specification, "sketch"); }

VELKA_PS_DEFINE_PREDEFINED_ENTRY(SketchFactory, SketchView, gripper_melvane_et_al_aaai2021, SketchSpecification::GRIPPER_MELVANE_ET_AL_AAAI2021)
VELKA_PS_DEFINE_PREDEFINED_ENTRY(SketchFactory, SketchView, blocks3ops_melvane_et_al_aaai2021, SketchSpecification::BLOCKS3OPS_MELVANE_ET_AL_AAAI2021)
VELKA_PS_DEFINE_PREDEFINED_ENTRY(SketchFactory, SketchView, spanner_melvane_et_al_aaai2021, SketchSpecification::SPANNER_MELVANE_ET_AL_AAAI2021)
VELKA_PS_DEFINE_PREDEFINED_ENTRY(SketchFactory, SketchView, delivery_melvane_et_al_aaai2021, SketchSpecification::DELIVERY_MELVANE_ET_AL_AAAI2021)

}
