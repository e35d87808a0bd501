// ALTER OPERATOR, ALTER OPERATOR FAMILY and ALTER OPERATOR CLASS.

#include "ast/operator_def.h"
#include "parser/common/common.h"
#include "parser/ddl/ddl.h"
#include "parser/ddl/drop_forms.h"
#include "parser/expressions/expressions.h"
#include "parser/parser.h"

namespace qsql {

namespace {

// The owner of ALTER OPERATOR ... OWNER TO, read without the OWNER TO wording
// that parse_owner gives its failures.
Result<Owner> parse_operator_owner(Parser& p) {
  // The three keywords come before the identifier, which would accept any of them as an ordinary
  // role name.
  if (p.parse_keyword(Keyword::CURRENT_ROLE)) return Owner{Owner::CurrentRole{}};
  if (p.parse_keyword(Keyword::CURRENT_USER)) return Owner{Owner::CurrentUser{}};
  if (p.parse_keyword(Keyword::SESSION_USER)) return Owner{Owner::SessionUser{}};
  return Owner{TRY(parse_identifier(p))};
}

// NONE or a name after "=" of RESTRICT and JOIN.
Result<std::optional<ObjectName>> parse_optional_estimator(Parser& p) {
  // An empty optional stands for a written NONE, not for an option left out. NONE must be tested
  // first, as it would also pass as a name.
  if (p.parse_keyword(Keyword::NONE)) return std::optional<ObjectName>();
  return std::optional<ObjectName>(TRY(parse_object_name(p, false, false)));
}

Result<OperatorOption> parse_operator_option(Parser& p) {
  TRY_ASSIGN(Keyword word, p.expect_one_of_keywords({Keyword::RESTRICT, Keyword::JOIN,
                                                     Keyword::COMMUTATOR, Keyword::NEGATOR,
                                                     Keyword::HASHES, Keyword::MERGES}));
  // HASHES and MERGES are complete as they stand, so they return before the "=" that the other
  // four words require.
  if (word == Keyword::HASHES) return OperatorOption{OperatorOption::Hashes{}};
  if (word == Keyword::MERGES) return OperatorOption{OperatorOption::Merges{}};
  TRY(p.expect_token(TokenKind::Eq));
  switch (word) {
    case Keyword::RESTRICT: return OperatorOption{OperatorOption::Restrict{TRY(parse_optional_estimator(p))}};
    case Keyword::JOIN: return OperatorOption{OperatorOption::Join{TRY(parse_optional_estimator(p))}};
    // parse_operator_name has no failure to pass on: it takes the next token whatever it is, which
    // is why there is no TRY here or below.
    case Keyword::COMMUTATOR: return OperatorOption{OperatorOption::Commutator{parse_operator_name(p)}};
    // NEGATOR is the only word left at this point.
    default: return OperatorOption{OperatorOption::Negator{parse_operator_name(p)}};
  }
}

// At least one option is required, and after a comma another must follow whatever the trailing
// comma setting says: "(HASHES, MERGES)" is read, while "(HASHES,)" fails on the parenthesis.
Result<std::vector<OperatorOption>> parse_operator_options(Parser& p) {
  TRY(p.expect_token(TokenKind::LParen));
  std::vector<OperatorOption> options;
  do {
    options.push_back(TRY(parse_operator_option(p)));
  } while (p.consume_token(TokenKind::Comma));
  TRY(p.expect_token(TokenKind::RParen));
  return options;
}

Result<AlterOperatorOperation> parse_alter_operator_operation(Parser& p) {
  using Op = AlterOperatorOperation;
  if (p.parse_keywords({Keyword::OWNER, Keyword::TO})) return Op{Op::OwnerTo{TRY(parse_operator_owner(p))}};
  // SET SCHEMA goes before plain SET, which would consume the word and then demand "(".
  if (p.parse_keywords({Keyword::SET, Keyword::SCHEMA})) {
    return Op{Op::SetSchema{TRY(parse_object_name(p, false, false))}};
  }
  if (p.parse_keyword(Keyword::SET)) return Op{Op::Set{TRY(parse_operator_options(p))}};
  return p.expected("OWNER TO, SET SCHEMA, or SET after ALTER OPERATOR", p.peek_token_ref());
}

Result<std::vector<DataType>> parse_type_list(Parser& p) {
  return p.parse_comma_separated(parse_data_type, p.options().trailing_commas);
}

// ( type, ... ), required.
Result<std::vector<DataType>> parse_parenthesized_types(Parser& p) {
  TRY(p.expect_token(TokenKind::LParen));
  TRY_ASSIGN(std::vector<DataType> types, parse_type_list(p));
  TRY(p.expect_token(TokenKind::RParen));
  return types;
}

// [ ( [ type, ... ] ) ]: none without the parentheses.
Result<std::optional<std::vector<DataType>>> parse_optional_types(Parser& p) {
  using Found = std::optional<std::vector<DataType>>;
  // The three outcomes differ: no parenthesis gives an empty optional, "()" gives a list without
  // types, and "(integer, text)" a list of two.
  if (!p.consume_token(TokenKind::LParen)) return Found();
  if (p.consume_token(TokenKind::RParen)) return Found(std::vector<DataType>{});
  TRY_ASSIGN(std::vector<DataType> types, parse_type_list(p));
  TRY(p.expect_token(TokenKind::RParen));
  return Found(std::move(types));
}

// The whole clause may be absent, but once FOR is consumed SEARCH or ORDER BY has to follow.
Result<std::optional<OperatorPurpose>> parse_operator_purpose(Parser& p) {
  using Found = std::optional<OperatorPurpose>;
  if (!p.parse_keyword(Keyword::FOR)) return Found();
  if (p.parse_keyword(Keyword::SEARCH)) return Found(OperatorPurpose{OperatorPurpose::ForSearch{}});
  if (p.parse_keywords({Keyword::ORDER, Keyword::BY})) {
    return Found(OperatorPurpose{OperatorPurpose::ForOrderBy{TRY(parse_object_name(p, false, false))}});
  }
  return p.expected("SEARCH or ORDER BY after FOR", p.peek_token_ref());
}

// Each item names its own kind, so one ADD may mix operators and functions. "OPERATOR 1 <
// (integer, integer) FOR SEARCH" gives strategy number 1, the name "<", two types and the search
// purpose; the fields must be read in just this order.
Result<OperatorFamilyItem> parse_family_item(Parser& p) {
  if (p.parse_keyword(Keyword::OPERATOR)) {
    OperatorFamilyItem::Operator item;
    item.strategy_number = TRY(parse_literal_uint(p));
    item.operator_name = parse_operator_name(p);
    item.op_types = TRY(parse_parenthesized_types(p));
    item.purpose = TRY(parse_operator_purpose(p));
    return OperatorFamilyItem{std::move(item)};
  }
  if (p.parse_keyword(Keyword::FUNCTION)) {
    OperatorFamilyItem::Function item;
    item.support_number = TRY(parse_literal_uint(p));
    // A function item can have two type lists. In "FUNCTION 1 (integer, text) f(integer, text)"
    // this reads the one before the name and the call after the name reads the arguments; either
    // may be missing.
    item.op_types = TRY(parse_optional_types(p));
    item.function_name = TRY(parse_object_name(p, false, false));
    TRY_ASSIGN(std::optional<std::vector<DataType>> arguments, parse_optional_types(p));
    // Without parentheses after the name the item's argument types are left untouched.
    if (arguments) item.argument_types = std::move(*arguments);
    return OperatorFamilyItem{std::move(item)};
  }
  return p.expected("OPERATOR or FUNCTION", p.peek_token_ref());
}

// Dropping needs no operator or function name: kind, number and types identify the entry. The
// types are required for both kinds here, while ADD lets a function go without them.
Result<OperatorFamilyDropItem> parse_family_drop_item(Parser& p) {
  if (p.parse_keyword(Keyword::OPERATOR)) {
    TRY_ASSIGN(std::uint64_t number, parse_literal_uint(p));
    return OperatorFamilyDropItem{
        OperatorFamilyDropItem::Operator{number, TRY(parse_parenthesized_types(p))}};
  }
  if (p.parse_keyword(Keyword::FUNCTION)) {
    TRY_ASSIGN(std::uint64_t number, parse_literal_uint(p));
    return OperatorFamilyDropItem{
        OperatorFamilyDropItem::Function{number, TRY(parse_parenthesized_types(p))}};
  }
  return p.expected("OPERATOR or FUNCTION", p.peek_token_ref());
}

// Shared by ADD and DROP, the item type following from the function passed in. One item is read
// before the end test, so an empty list fails in the item parser; after each item
// is_comma_separated_end decides whether another follows, under the dialect's trailing comma
// setting.
template <class Item>
Result<std::vector<Item>> parse_items(Parser& p, Result<Item> (*item)(Parser&)) {
  std::vector<Item> items;
  do {
    items.push_back(TRY(item(p)));
  } while (!p.is_comma_separated_end(p.options().trailing_commas));
  return items;
}

// RENAME TO, OWNER TO or SET SCHEMA, shared by classes and families; none when
// none of them follows.
template <class Operation>
Result<std::optional<Operation>> parse_group_rename_owner_schema(Parser& p) {
  using Found = std::optional<Operation>;
  // Both operation types must offer RenameTo, OwnerTo and SetSchema under these names, as the
  // template builds them by name. When nothing matches, nothing is consumed and the caller words
  // the error.
  if (p.parse_keywords({Keyword::RENAME, Keyword::TO})) {
    return Found(Operation{typename Operation::RenameTo{TRY(parse_object_name(p, false, false))}});
  }
  if (p.parse_keywords({Keyword::OWNER, Keyword::TO})) {
    return Found(Operation{typename Operation::OwnerTo{TRY(parse_owner(p))}});
  }
  if (p.parse_keywords({Keyword::SET, Keyword::SCHEMA})) {
    return Found(Operation{typename Operation::SetSchema{TRY(parse_object_name(p, false, false))}});
  }
  return Found();
}

// name USING method, the beginning of both group statements.
template <class Alter>
Result<Alter> parse_group_target(Parser& p) {
  // Fills only the name and the method; the caller still has to set the operation before it
  // returns the value.
  Alter alter;
  alter.name = TRY(parse_object_name(p, false, false));
  TRY(p.expect_keyword(Keyword::USING));
  alter.using_ = TRY(parse_identifier(p));
  return alter;
}

}  // namespace

// The signature comes back in the type used for dropping operators, so its name and two operand
// types are moved over one by one into the result.
Result<AlterOperator> parse_alter_operator(Parser& p) {
  TRY_ASSIGN(DropOperatorSignature signature, parse_operator_signature(p));
  TRY_ASSIGN(AlterOperatorOperation operation, parse_alter_operator_operation(p));
  return AlterOperator{std::move(signature.name), std::move(signature.left_type),
                       std::move(signature.right_type), std::move(operation)};
}

Result<AlterOperatorFamily> parse_alter_operator_family(Parser& p) {
  using Op = AlterOperatorFamilyOperation;
  TRY_ASSIGN(AlterOperatorFamily alter, parse_group_target<AlterOperatorFamily>(p));
  // ADD and DROP exist for families alone, so they are handled here and not in the helper shared
  // with classes.
  if (p.parse_keyword(Keyword::ADD)) {
    alter.operation = Op{Op::Add{TRY(parse_items(p, parse_family_item))}};
    return alter;
  }
  if (p.parse_keyword(Keyword::DROP)) {
    alter.operation = Op{Op::Drop{TRY(parse_items(p, parse_family_drop_item))}};
    return alter;
  }
  TRY_ASSIGN(std::optional<Op> operation, parse_group_rename_owner_schema<Op>(p));
  // None of the operations began here, so the message points at the token right after the method
  // name.
  if (!operation) {
    return p.expected("ADD, DROP, RENAME TO, OWNER TO, or SET SCHEMA after ALTER OPERATOR FAMILY",
                    p.peek_token_ref());
  }
  alter.operation = std::move(*operation);
  return alter;
}

// A class accepts only the three shared operations; unlike a family, it has no ADD or DROP of
// items.
Result<AlterOperatorClass> parse_alter_operator_class(Parser& p) {
  using Op = AlterOperatorClassOperation;
  TRY_ASSIGN(AlterOperatorClass alter, parse_group_target<AlterOperatorClass>(p));
  TRY_ASSIGN(std::optional<Op> operation, parse_group_rename_owner_schema<Op>(p));
  if (!operation) {
    return p.expected("RENAME TO, OWNER TO, or SET SCHEMA after ALTER OPERATOR CLASS",
                    p.peek_token_ref());
  }
  alter.operation = std::move(*operation);
  return alter;
}

}  // namespace qsql
