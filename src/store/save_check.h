#pragma once

#include "store/integrity.h"
#include "store/save_file.h"

namespace inkaroo {

// What the game never writes, which a start finds before it writes anything: a key that it does not know, or an
// integrity row without its row. A value that does not match its integrity row is not damage but tampering, which
// the game meets when it reads the value.
std::optional<std::string> damageIn(const SaveFile::Tables& tables);

// Every integrity row matches its value.
bool integrityHolds(const SaveFile::Tables& tables, const Integrity& integrity);

// Its integrity rows are as the other kind of platform writes them, and not one is as this kind does.
bool writtenByOtherKind(const SaveFile::Tables& tables, const Integrity& integrity);

bool holdsRows(const SaveFile::Tables& tables);

} // namespace inkaroo
