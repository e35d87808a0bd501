#pragma once

// Credentials that services issue, and password verifiers, are known by their
// shape alone: no name need stand before them for a report to hide them.

#include <cstddef>
#include <string_view>

namespace qlint {

// The length of a cloud secret access key, told apart only standing alone.
inline constexpr std::size_t CLOUD_SECRET_KEY_LENGTH = 40;

// Whether `text`, a string literal's whole text, has the shape of a
// credential: any shape `token_shape_length` knows, or a cloud secret access
// key (40 characters of base64 holding upper- and lower-case letters and
// digits), which is told apart only standing alone.
bool is_token_shaped_literal(std::string_view text);

// The length of the credential that begins at `at` in `text`, a word's first
// byte, or 0: a cloud access key id (AKIA..., ASIA...), a GitHub token
// (ghp_..., github_pat_...), a Slack token (xoxb-...), a Stripe secret key
// (sk_live_..., rk_test_...), a Google API key (AIza...), a JSON web token
// (eyJ....eyJ....), a bcrypt or argon2 verifier ($2b$..., $argon2id$...).
std::size_t token_shape_length(std::string_view text, std::size_t at);

// Whether a byte may stand in a credential's text.
bool is_token_byte(char c);

}  // namespace qlint
