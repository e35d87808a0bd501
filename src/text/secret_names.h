#pragma once

// Which names say that what is given to them is a secret. Scripts name a
// secret in every spelling (db_password, PGPASSWORD, jwtSecret, X-Api-Key,
// app.settings.jwt_secret, --oauth2-bearer), so a name is judged by the
// words it ends with, never by a list of names.

#include <string_view>

namespace qlint {

// A byte of a name as scripts write one: ASCII letters and digits, and the
// separators "_", "-" and "." of snake_case, kebab-case and dotted settings.
bool is_name_byte(char c);

// Whether a value given to `name` (a setting, key, header, option, variable
// or parameter) is a secret. Only the name's last run of name bytes counts
// (the "jwt_secret" of "@jwt_secret" or "'app.jwt_secret'"), and only how it
// ends: its letters and digits, separators dropped, end in a word for a
// secret (password, passwd, pwd, pw, passphrase, secret, token, credentials,
// signature, authorization, a cookie, sshpass's SSHPASS; api key, access key, private key, account key,
// secret key), or its last word (camelCase counts) is one of the short ones
// (pass, auth, sig, creds, bearer). A setting that names the command printing
// a secret (ssl_passphrase_command) counts too. A name that only begins with
// such a word (password_hash, api_tokens, token_type) says nothing of its
// value.
bool names_secret(std::string_view name);

// Whether a value given to `name` in a piece of text (JSON, a connection
// string, a header) is a secret, or a list or object of them: as
// names_secret, and the plural of such a name too (secrets, passwords).
bool names_secrets(std::string_view name);

// Whether `word`, written before a lone "key" ("api key: ..."), makes that
// key a secret's name.
bool qualifies_key(std::string_view word);

}  // namespace qlint
