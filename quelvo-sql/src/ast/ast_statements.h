#pragma once
// Every header of this family, in include order.
#include "ast/stmt_session.h"
#include "ast/stmt_show.h"
#include "ast/stmt_copy.h"
#include "ast/stmt_create_inline.h"
#include "ast/stmt_user.h"
#include "ast/stmt_block.h"
#include "ast/stmt_alter_inline.h"
#include "ast/statement.h"
