#pragma once
// Every header of this family, in include order.
#include "ast/table_options.h"
