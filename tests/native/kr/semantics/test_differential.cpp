// Random constructors evaluated over every state of small tasks, compared with a naive
// evaluator over sets that reads the states and goals through the planning library's
// record views and compares predicates by name.

#include "dremo/planning/tasks/record_access.hpp"
#include "fixture.hpp"
#include "random_constructors.hpp"

#include <gtest/gtest.h>

#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace semantics_test {
namespace {

// ---------------------------------------------------------------------------------------
// The naive evaluator.

struct Atom
{
    // Objects are kept in argument order, and atoms are matched by predicate name, not by index.
    std::string predicate;
    std::vector<std::uint32_t> objects;
};

// polarity false means the goal requires the atom to be absent.
struct Literal
{
    Atom atom;
    bool polarity;
};

struct NaiveState
{
    // Gives the number of objects in the state; every full set and every complement ranges over 0
    // to n - 1.
    std::uint32_t n = 0;
    // Indexed by Kind: static_, fluent, derived.
    std::vector<Atom> atoms[3];
    std::vector<Literal> goal_literals[3];  // fluent: facts that must hold (true) or must not (false)
    // Maps the name of each domain constant to its position in the domain record. c_one_of,
    // c_nominal and c_fillers look their constants up here, and at() throws std::out_of_range for
    // an unlisted name.
    std::map<std::string, std::uint32_t> object_numbers;
};

template<dremo::formalism::IsPredicateKind P>
Atom atom_of(const dp::GroundAtomView<P>& atom)
{
    return { dp::get_predicate(atom).get_data().name, atom.get_data().objects };
}

// Copies one state's atoms and its task's goal into plain vectors; fluent facts without an atom
// are skipped. Fluent goal facts come in two lists: the first is read as required true and the
// second as required false. Static and derived goal literals carry their own polarity.
template<typename Tag>
NaiveState read_state(const dp::StateView<Tag>& state, const dfp::PlanningDomain& domain)
{
    NaiveState s;
    s.n = dp::get_num_objects(state);
    for (const auto atom : dp::get_state_static_atoms(state))
        s.atoms[static_].push_back(atom_of(atom));
    for (const auto fact : dp::get_state_fluent_facts(state))
        if (const auto atom = fact.get_atom())
            s.atoms[fluent].push_back(atom_of(*atom));
    for (const auto atom : dp::get_state_derived_atoms(state))
        s.atoms[derived].push_back(atom_of(atom));
    const auto goal = dp::get_goal(*state.get_state_repository()->get_task());
    for (const auto literal : dp::get_static_literals(goal))
        s.goal_literals[static_].push_back({ atom_of(dp::get_atom(literal)), dp::get_polarity(literal) });
    for (const auto literal : dp::get_derived_literals(goal))
        s.goal_literals[derived].push_back({ atom_of(dp::get_atom(literal)), dp::get_polarity(literal) });
    for (const auto fact : dp::get_fact_list_1<Tag>(goal))
        if (const auto atom = fact.get_atom())
            s.goal_literals[fluent].push_back({ atom_of(*atom), true });
    for (const auto fact : dp::get_fact_list_2<Tag>(goal))
        if (const auto atom = fact.get_atom())
            s.goal_literals[fluent].push_back({ atom_of(*atom), false });
    const auto& record = domain.get_domain();
    for (std::uint32_t i = 0; i < record.objects.size(); ++i)
        s.object_numbers[domain.get_repository().get(record.objects[i]).name] = i;
    return s;
}

using Set = std::set<std::uint32_t>;
using Relation = std::set<std::pair<std::uint32_t, std::uint32_t>>;

// Returns the full object set {0, ..., n - 1}, which is empty for n = 0.
Set all(std::uint32_t n)
{
    Set s;
    for (std::uint32_t i = 0; i < n; ++i)
        s.insert(i);
    return s;
}

// Inserts into out every y with (a, y) in r, using a linear scan over all pairs.
Relation successors_of(const Relation& r, std::uint32_t a, Set& out)
{
    for (const auto& [x, y] : r)
        if (x == a)
            out.insert(y);
    return r;
}

// Returns the successors of a under r, as a sorted set.
Set row(const Relation& r, std::uint32_t a)
{
    Set s;
    successors_of(r, a, s);
    return s;
}

Relation naive_role(const Node& node, const NaiveState& s);

// Applies direct set semantics over NaiveState, testing keywords in turn. c_atomic_state
// complements against all objects when polarity is false; c_atomic_goal never complements and
// keeps only literals of the matching sign. In the toy initial state red holds for c1 and o3, so
// polarity true gives {1, 3} and false gives {0, 2, 4}.
Set naive_concept(const Node& node, const NaiveState& s)
{
    const auto& k = node.keyword;
    Set result;
    if (k == "c_top")
        return all(s.n);
    if (k == "c_atomic_state")
    {
        for (const auto& atom : s.atoms[node.kind])
            if (atom.predicate == node.predicate)
                result.insert(atom.objects[0]);
        if (node.polarity)
            return result;
        Set complement;
        for (const auto a : all(s.n))
            if (!result.contains(a))
                complement.insert(a);
        return complement;
    }
    if (k == "c_atomic_goal")
    {
        for (const auto& literal : s.goal_literals[node.kind])
            if (literal.atom.predicate == node.predicate && literal.polarity == node.polarity)
                result.insert(literal.atom.objects[0]);
        return result;
    }
    if (k == "c_and" || k == "c_or")
    {
        const auto l = naive_concept(node.children[0], s);
        const auto r = naive_concept(node.children[1], s);
        for (const auto a : all(s.n))
            if (k == "c_and" ? (l.contains(a) && r.contains(a)) : (l.contains(a) || r.contains(a)))
                result.insert(a);
        return result;
    }
    if (k == "c_not")
    {
        const auto c = naive_concept(node.children[0], s);
        for (const auto a : all(s.n))
            if (!c.contains(a))
                result.insert(a);
        return result;
    }
    if (k == "c_one_of" || k == "c_nominal")
    {
        for (const auto& o : node.objects)
            result.insert(s.object_numbers.at(o));
        return result;
    }
    if (k == "c_bot")
        return result;
    // From here on the first child is a role: c_all, c_some, c_subset, c_same_as, c_fillers and
    // the count forms each build a successor row per object.
    const auto r = naive_role(node.children[0], s);
    for (const auto a : all(s.n))
    {
        const auto successors = row(r, a);
        bool member = false;
        if (k == "c_all" || k == "c_some")
        {
            const auto c = naive_concept(node.children[1], s);
            std::size_t inside = 0;
            for (const auto b : successors)
                inside += c.contains(b);
            // c_all holds vacuously for an object with no successors. With link = {(0,1),(1,0)}
            // and red = {1,3}, object 0 passes and object 1 fails because 0 is not red. Objects 2,
            // 3 and 4 pass with empty rows, giving {0, 2, 3, 4}.
            member = k == "c_all" ? inside == successors.size() : inside > 0;
        }
        else if (k == "c_subset" || k == "c_same_as")
        {
            const auto other = row(naive_role(node.children[1], s), a);
            // std::includes needs sorted ranges, which std::set provides; c_subset asks whether
            // the first role's row lies inside the second's.
            member = k == "c_same_as" ? successors == other : std::includes(other.begin(), other.end(), successors.begin(), successors.end());
        }
        else if (k == "c_fillers")
        {
            // With no listed objects every object qualifies.
            member = true;
            for (const auto& o : node.objects)
                member = member && successors.contains(s.object_numbers.at(o));
        }
        else
        {
            // A plain count has one child. In the qualified form it has two, and only successors
            // inside the concept count. Any keyword other than c_at_least and c_at_most that
            // reaches here is compared with ==.
            std::size_t count = successors.size();
            if (node.children.size() == 2)
            {
                const auto c = naive_concept(node.children[1], s);
                count = 0;
                for (const auto b : successors)
                    count += c.contains(b);
            }
            member = k == "c_at_least" ? count >= node.n : k == "c_at_most" ? count <= node.n : count == node.n;
        }
        if (member)
            result.insert(a);
    }
    return result;
}

// everything, all n × n pairs, is rebuilt on each call; it serves both as the universal role and
// as the base for complements. r_atomic_state "at" with polarity false in the toy initial state
// leaves 25 - 2 = 23 pairs.
Relation naive_role(const Node& node, const NaiveState& s)
{
    const auto& k = node.keyword;
    Relation result;
    Relation everything;
    for (const auto a : all(s.n))
        for (const auto b : all(s.n))
            everything.insert({ a, b });
    if (k == "r_universal")
        return everything;
    if (k == "r_atomic_state")
    {
        for (const auto& atom : s.atoms[node.kind])
            if (atom.predicate == node.predicate)
                result.insert({ atom.objects[0], atom.objects[1] });
        if (node.polarity)
            return result;
        Relation complement;
        for (const auto& p : everything)
            if (!result.contains(p))
                complement.insert(p);
        return complement;
    }
    if (k == "r_atomic_goal")
    {
        for (const auto& literal : s.goal_literals[node.kind])
            if (literal.atom.predicate == node.predicate && literal.polarity == node.polarity)
                result.insert({ literal.atom.objects[0], literal.atom.objects[1] });
        return result;
    }
    if (k == "r_identity")
    {
        for (const auto a : naive_concept(node.children[0], s))
            result.insert({ a, a });
        return result;
    }
    const auto r = naive_role(node.children[0], s);
    if (k == "r_and" || k == "r_or")
    {
        const auto other = naive_role(node.children[1], s);
        for (const auto& p : everything)
            if (k == "r_and" ? (r.contains(p) && other.contains(p)) : (r.contains(p) || other.contains(p)))
                result.insert(p);
    }
    else if (k == "r_complement")
    {
        for (const auto& p : everything)
            if (!r.contains(p))
                result.insert(p);
    }
    else if (k == "r_inverse")
    {
        for (const auto& [a, b] : r)
            result.insert({ b, a });
    }
    else if (k == "r_composition")
    {
        const auto other = naive_role(node.children[1], s);
        // Adds (a, d) for each (a, b) in the first role and (b, d) in the second. next =
        // {(0,1),(1,2)} composed with itself gives {(0,2)}.
        for (const auto& [a, b] : r)
            for (const auto& [c, d] : other)
                if (b == c)
                    result.insert({ a, d });
    }
    else if (k == "r_restriction")
    {
        const auto c = naive_concept(node.children[1], s);
        for (const auto& [a, b] : r)
            if (c.contains(b))
                result.insert({ a, b });
    }
    else
    {
        // Both closures compose the relation with itself until a round adds nothing; iterating a
        // snapshot keeps each round fixed while result grows. For next, the first round adds (0,2)
        // and the second adds nothing. The reflexive form then adds (a, a) for every object,
        // including objects on no pair, such as (3,3) and (4,4) in the toy task.
        result = r;
        for (bool grew = true; grew;)
        {
            grew = false;
            const auto current = result;
            for (const auto& [a, b] : current)
                for (const auto& [c, d] : current)
                    if (b == c)
                        grew = result.insert({ a, d }).second || grew;
        }
        if (k == "r_reflexive_transitive_closure")
            for (const auto a : all(s.n))
                result.insert({ a, a });
    }
    return result;
}

// Renders a value in the text form that evaluate_text is compared against: concept{...}, role{(a,
// b), ...}, true or false, or a number. Elements come out in std::set order: ascending, and pairs
// by first then second component.
std::string naive_text(const Node& node, const NaiveState& s)
{
    const auto& k = node.keyword;
    if (k.starts_with("c_"))
    {
        std::string t = "concept{";
        for (const auto a : naive_concept(node, s))
            t += (t.size() > 8 ? ", " : "") + std::to_string(a);
        return t + "}";
    }
    if (k.starts_with("r_"))
    {
        std::string t = "role{";
        for (const auto& [a, b] : naive_role(node, s))
            t += (t.size() > 5 ? ", (" : "(") + std::to_string(a) + ", " + std::to_string(b) + ")";
        return t + "}";
    }
    if (k == "b_atomic_state")
    {
        bool found = false;
        for (const auto& atom : s.atoms[node.kind])
            found = found || atom.predicate == node.predicate;
        // Asks whether any atom of the predicate exists; polarity false asks that none exist, so
        // holding with false is true while nothing is held.
        return found == node.polarity ? "true" : "false";
    }
    if (k == "b_atomic_goal")
    {
        bool found = false;
        for (const auto& literal : s.goal_literals[node.kind])
            found = found || (literal.atom.predicate == node.predicate && literal.polarity == node.polarity);
        // True when some goal literal has the predicate and the requested sign.
        return found ? "true" : "false";
    }
    const auto& arg = node.children[0];
    // The size of the single argument, read by b_nonempty and n_count.
    const std::size_t size = arg.keyword.starts_with("c_") ? naive_concept(arg, s).size() : naive_role(arg, s).size();
    if (k == "b_nonempty")
        return size > 0 ? "true" : "false";
    if (k == "n_count")
        return std::to_string(size);
    // n_distance: breadth-first layers from C until a layer meets D.
    const auto from = naive_concept(node.children[0], s);
    const auto r = naive_role(node.children[1], s);
    const auto to = naive_concept(node.children[2], s);
    // reached keeps an object from entering a later layer, so the loop ends once a step finds
    // nothing new.
    Set reached = from;
    Set layer = from;
    // Layer d holds the objects first reached after d steps. From c0 over next = {(0,1),(1,2)} to
    // c2, the layers are {0} at d = 0, {1} at d = 1 and {2} at d = 2, which meets the target, so
    // the result is 2. An empty start or target skips the loop.
    for (std::uint32_t d = 0; !layer.empty() && !to.empty(); ++d)
    {
        for (const auto a : layer)
            if (to.contains(a))
                return std::to_string(d);
        Set next;
        for (const auto& [a, b] : r)
            if (layer.contains(a) && reached.insert(b).second)
                next.insert(b);
        layer = next;
    }
    // This is the largest 32-bit unsigned value, the text expected when the target is never
    // reached.
    return "4294967295";
}

// ---------------------------------------------------------------------------------------

struct DifferentialCase
{
    // name labels the case in output and test names; an empty domain path selects the toy task;
    // constructors is the number of trees drawn.
    const char* name;
    std::string domain;
    std::string problem;
    int constructors;
};

// Makes gtest print a parameter by its name.
void PrintTo(const DifferentialCase& c, std::ostream* os) { *os << c.name; }

class Differential : public ::testing::TestWithParam<DifferentialCase>
{
};

// Each state is read into naive form once, and every tree is compared in it. ASSERT_EQ leaves this
// function on the first mismatch, with the tree and the state number in the message.
template<typename Tag>
void compare_over_all_states(StateSpace<Tag>& space, const dfp::PlanningDomain& domain, Evaluator& evaluator, const std::vector<Node>& nodes)
{
    for (std::uint32_t s = 0; s < space.states->size(); ++s)
    {
        const auto state = space.state(s);
        const auto naive_state = read_state(state, domain);
        for (const auto& node : nodes)
            ASSERT_EQ(evaluator.evaluate_text(text(node), state), naive_text(node, naive_state)) << text(node) << " in state " << s;
    }
}

TEST_P(Differential, RandomConstructorsAgreeWithTheNaiveSetSemantics)
{
    const auto& param = GetParam();
    // An empty domain path selects the shared toy task; otherwise the task is built from files and
    // owned here.
    auto owned = param.domain.empty() ? nullptr : Task::from_files(param.domain, param.problem);
    auto& task = owned ? *owned : toy_task();
    task.lifted.expand_all();
    task.ground.expand_all();
    // Both spaces must have found the same number of states, so that the two passes cover the same
    // task.
    ASSERT_EQ(task.lifted.states->size(), task.ground.states->size());

    // The fixed seed gives the same trees on every run.
    Generator generator(task.domain, 12345);
    std::vector<Node> nodes;
    for (int i = 0; i < param.constructors; ++i)
    {
        // i % 4 picks both the category and the depth, so concepts get depth 1, roles 2, booleans
        // 3 and numericals 4. With 100 constructors that is 25 of each.
        const int depth = 1 + i % 4;
        switch (i % 4)
        {
            case 0: nodes.push_back(generator.concept_(depth)); break;
            case 1: nodes.push_back(generator.role(depth)); break;
            case 2: nodes.push_back(generator.boolean(depth)); break;
            default: nodes.push_back(generator.numerical(depth)); break;
        }
    }
    // One evaluator serves every state of both spaces, so anything it keeps between calls is
    // exercised as well.
    Evaluator evaluator(task.domain);
    compare_over_all_states(task.ground, task.domain, evaluator, nodes);
    compare_over_all_states(task.lifted, task.domain, evaluator, nodes);
}

// The lifted task registers atoms as its space grows, and the fixture ground its problem
// first, so atoms keep arriving with numbers below ones seen before: an evaluator that
// looks at each state as soon as it is reached must still see all of its atoms.
TEST_P(Differential, LiftedEvaluationKeepsUpWithAtomsRegisteredLater)
{
    const auto& param = GetParam();
    auto owned = param.domain.empty() ? nullptr : Task::from_files(param.domain, param.problem);
    auto& task = owned ? *owned : toy_task();
    Generator generator(task.domain, 777);
    std::vector<Node> nodes;
    // Draws 25 trees for 100 constructors: roles for even i and concepts for odd i, with depths 1
    // to 3.
    for (int i = 0; i < param.constructors / 4; ++i)
        nodes.push_back(i % 2 ? generator.concept_(1 + i % 3) : generator.role(1 + i % 3));
    Evaluator evaluator(task.domain);
    // Holds the lifted task's use mutex for the rest of the test while the successor generator
    // works on it.
    const dp::UseLocks locks({ &task.lifted.task->get_use_mutex() });
    auto context = std::make_shared<quon::ExecutionContext>();
    dp::SuccessorGenerator<dp::LiftedTag> successors(0, task.lifted.task, context, task.lifted.states);
    std::vector<dp::Transition> transitions;
    // size() is re-read each round, so states added by expand are visited in the same loop; each
    // state is evaluated before it is expanded.
    for (std::uint32_t s = 0; s < task.lifted.states->size(); ++s)
    {
        const auto state = task.lifted.state(s);
        const auto naive_state = read_state(state, task.domain);
        for (const auto& node : nodes)
            ASSERT_EQ(evaluator.evaluate_text(text(node), state), naive_text(node, naive_state)) << text(node) << " in state " << s;
        successors.expand(s, transitions);
    }
}

// Prefix of every task file path below.
const std::string data = RORAVOZ_DATA_DIR;

// Each instance is named after the case's name field.
INSTANTIATE_TEST_SUITE_P(SmallTasks,
                         Differential,
                         ::testing::Values(DifferentialCase { "blocks3", data + "/blocks3/domain.pddl", data + "/blocks3/p01.pddl", 100 },
                                           DifferentialCase { "gripper", data + "/gripper/domain.pddl", data + "/gripper/p01.pddl", 100 },
                                           DifferentialCase { "blocks_derived", data + "/blocks-derived/domain.pddl", data + "/blocks-derived/p01.pddl", 100 },
                                           DifferentialCase { "toy", "", "", 100 }),
                         [](const auto& info) { return std::string(info.param.name); });

}
}
