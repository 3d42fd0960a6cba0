"""Every PDDL file shipped in data/ reads: each folder holds domain.pddl and its problems, and a problem NAME with
a domain file of its own (domain-NAME.pddl) is read with that one."""

import pathlib

import pytest

import pydremo

DATA = pathlib.Path(__file__).resolve().parents[3] / "data"
FOLDERS = sorted(p.parent for p in DATA.glob("*/domain.pddl"))


@pytest.mark.skipif(not FOLDERS, reason="no PDDL data in this checkout")
@pytest.mark.parametrize("folder", FOLDERS, ids=[f.name for f in FOLDERS])
def test_data_folder_reads(folder):
    problems = sorted(p for p in folder.glob("*.pddl") if not p.name.startswith("domain"))
    assert problems
    for path in problems:
        own = folder / f"domain-{path.name}"
        domain = pydremo.PlanningDomain.from_file(str(own if own.is_file() else folder / "domain.pddl"))
        problem = pydremo.Problem.from_file(domain, str(path))
        constants = len(domain.get_domain().get_constants())
        assert problem.get_num_objects() >= constants
        assert [int(o.get_index()) for o in problem.get_objects()] == list(range(problem.get_num_objects()))
    domains = sorted(p.name for p in folder.glob("domain-*.pddl"))
    assert domains == [f"domain-{p.name}" for p in problems if (folder / f"domain-{p.name}").is_file()]
