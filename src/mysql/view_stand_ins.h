#pragma once

// mysqldump writes a stand-in for every view before any view's body: MySQL
// 8 a view of the same columns that answers 1 in each (MariaDB NULL), 5.7 a
// table of TINYINT NOT NULL columns; HeidiSQL a keyless table of the view's
// own types with ENGINE=MyISAM alone. Later in the same section, after DROP
// VIEW IF EXISTS (5.7: and DROP TABLE IF EXISTS), comes the view's real
// body. Written to PostgreSQL as they stand, a view whose body reads a view
// later in name order is refused its DROP and CREATE, and answers from the
// stand-in. So the stand-ins, their DROPs and the bodies wait for the second
// pass, which knows which stand-ins came true: those are never written, and
// each body goes after the views it reads (view_order.h). A stand-in whose
// body never comes is translated as any statement.

#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "mysql/name_model.h"

namespace qsql {
struct Statement;
}  // namespace qsql

namespace qlint {

// What a waiting chunk is of mysqldump's stand-ins.
enum class StandIn : std::uint8_t {
  None,
  // A stand-in whose view's body has not come: written as any statement,
  // and a view that reads it says so.
  Unreplaced,
  // A stand-in, or a DROP of one after it, whose view's body came later in
  // its section: never written.
  Replaced,
};

// How a chunk takes part in a section's stand-ins.
struct StandInPart {
  // The chunk waits for the second pass.
  bool waits = false;
  StandIn stand_in = StandIn::None;
  // The places among the waiting chunks of the stand-in and DROPs the
  // chunk's view body replaces.
  std::vector<std::size_t> replaced;
};

// One section's stand-ins still waiting for their bodies.
class ViewStandIns {
 public:
  // Reads a chunk, parsed, that would wait at `place` among the waiting
  // chunks. Only a chunk of one statement is a stand-in, its DROP or a body.
  StandInPart read(const std::vector<qsql::Statement>& statements, std::size_t place);
  // Whether the name has a stand-in whose body has not come yet.
  bool awaits_body(const TableKey& name) const { return open_.contains(name); }

 private:
  // Each name with a stand-in and no body yet: the places of the stand-in
  // and of the DROPs of it since.
  std::unordered_map<TableKey, std::vector<std::size_t>> open_;
};

}  // namespace qlint
