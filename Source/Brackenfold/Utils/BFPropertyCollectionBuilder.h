// FBFPropertyCollectionBuilder: folds the selected objects into the property panel's tables. Each
// object, in the order given, joins the first earlier table whose properties it all has (by their
// two names) and is shown there with that table's properties only; an object lacking one of them
// goes on to the next table or starts one of its own. A table whose property list is empty is
// taken over by the next object that reaches it. A table's property list never grows, so the
// order of the objects decides the grouping. Game thread.
#pragma once

#include "Platform/Core/CoreTypes.h"
#include "Source/Brackenfold/Utils/BFPropertyCollection.h"

#include <unordered_set>
#include <utility>
#include <vector>

class IBFHasProperties;
class UObject;

class FBFPropertyCollectionBuilder
{
public:
	// An interface behind no object, an object marked as garbage and an object added before add
	// nothing.
	void AddSource(IBFHasProperties* Object, uint8 Source, int32 SourceKey);
	// The tables by type name, ignoring ASCII case; the order of equal names is not fixed.
	void SortByType() { SortByType(Collections); }
	static void SortByType(std::vector<FBFPropertyCollection>& Collections);

	[[nodiscard]] const std::vector<FBFPropertyCollection>& GetCollections() const { return Collections; }
	[[nodiscard]] std::vector<FBFPropertyCollection> TakeCollections() { return std::move(Collections); }

private:
	std::vector<FBFPropertyCollection> Collections;
	std::unordered_set<const UObject*> HandledObjects;
};
