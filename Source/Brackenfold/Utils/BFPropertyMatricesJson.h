// The property panel's answer: the property tables of the selected objects as the page reads them.
#pragma once

#include "Platform/Json/JsonObject.h"

#include <memory>
#include <vector>

struct FBFPropertySource;

namespace BFJsonUtils
{
// {"PropertyMatrices": [table, ...]}: the sources folded into tables in their order
// (FBFPropertyCollectionBuilder), sorted by type, each table as its JSON object. Null when no
// table results (no sources, or none that is a live object).
[[nodiscard]] std::shared_ptr<FJsonObject> PropertyMatricesToJson(const std::vector<FBFPropertySource>& Sources);
}
