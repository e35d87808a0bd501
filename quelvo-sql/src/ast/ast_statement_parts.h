#pragma once
// Every header of this family, in include order.
#include "ast/function_desc.h"
#include "ast/privileges.h"
#include "ast/roles.h"
#include "ast/view_params.h"
#include "ast/table_options.h"
#include "ast/dml_parts.h"
#include "ast/sequence_options.h"
#include "ast/wait_for_type.h"
