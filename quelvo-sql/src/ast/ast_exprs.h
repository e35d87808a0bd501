#pragma once
// Every header of this family, in include order.
#include "ast/ident.h"
#include "ast/value.h"
#include "ast/date_time_field.h"
#include "ast/key_value_options.h"
#include "ast/stage.h"
#include "ast/operator.h"
#include "ast/data_type.h"
#include "ast/expr.h"
