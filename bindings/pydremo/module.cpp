#include <nanobind/nanobind.h>

NB_MODULE(_pydremo, m) { (void) m; }
