import pytest

from roravoz import kr


@pytest.fixture(scope="module")
def grammar_module():
    return kr.dl.base.grammar


@pytest.fixture
def repository(grammar_module, toy_domain):
    return grammar_module.ConstructorRepositoryFactory().create(toy_domain)
