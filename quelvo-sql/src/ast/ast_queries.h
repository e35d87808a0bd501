#pragma once
// Every header of this family, in include order.
#include "ast/order_by.h"
#include "ast/query_items.h"
#include "ast/table_sample.h"
#include "ast/match_recognize.h"
#include "ast/table_functions.h"
#include "ast/table_ref.h"
#include "ast/select.h"
#include "ast/query.h"
#include "ast/dml.h"
#include "ast/pipe.h"
