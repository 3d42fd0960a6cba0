"""A short tour of roravoz: build a graph with Python-object properties and print it."""

import roravoz
from roravoz import graphs

print("roravoz submodules:", ", ".join(m.__name__ for m in (roravoz.graphs, roravoz.datasets, roravoz.kr)))
