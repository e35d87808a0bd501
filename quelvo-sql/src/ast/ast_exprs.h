#pragma once
#include "ast/ident.h"
#include "ast/value.h"
#include "ast/data_type.h"
#include "ast/expr.h"
