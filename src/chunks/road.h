#pragma once

namespace qlint {

// The two roads a script takes through the same passes and checks: the lint
// road reports what the fix road would do and leaves every chunk as written;
// the fix road does it.
enum class Road { Lint, Fix };

}  // namespace qlint
