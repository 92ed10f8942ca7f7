#pragma once

namespace torqlet {

/// Loads every static table, unless this run has them already. A malformed table throws.
void LoadStaticTables();

}  // namespace torqlet
