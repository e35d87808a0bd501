#pragma once
// The whole syntax tree. Each family may hold by value only the types of the
// families included before it; a reference to a later family's type goes
// through Box or std::vector with a forward declaration.
#include "ast/ast_exprs.h"
#include "ast/ast_clauses.h"
#include "ast/ast_statement_parts.h"
#include "ast/ast_queries.h"
#include "ast/ast_ddl.h"
#include "ast/ast_statements.h"
