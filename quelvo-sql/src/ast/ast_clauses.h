#pragma once
// Every header of this family, in include order.
#include "ast/keyword_enums.h"
#include "ast/short_clauses.h"
#include "ast/simple_statements.h"
