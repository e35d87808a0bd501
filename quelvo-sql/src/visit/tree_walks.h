#pragma once
// The walks of every type of the tree, family by family.

#include "visit/visit_exprs.h"
#include "visit/visit_clauses.h"
#include "visit/visit_statement_parts.h"
#include "visit/visit_queries.h"
#include "visit/visit_ddl.h"
#include "visit/visit_statements.h"
