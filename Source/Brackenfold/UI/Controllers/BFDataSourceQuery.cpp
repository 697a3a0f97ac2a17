/*
 * Intersects the choices of several providers. The first provider's set seeds a running result,
 * and each later provider can only remove entries from it; what remains is then written out as
 * JSON objects.
 */
#include "Source/Brackenfold/UI/Controllers/BFDataSourceQuery.h"

#include "Platform/Json/JsonValue.h"
#include "Platform/Object/Casts.h"
#include "Platform/Object/Object.h"
#include "Source/Brackenfold/Data/Attributes/BFPropertyMetadata.h"
#include "Source/Brackenfold/Data/Interfaces/BFHasProperties.h"
#include "Source/Brackenfold/Data/Structures/BFDataSourceValue.h"

namespace
{
	TSet<FBFDataSourceValue> GetDataSources(UObject* Source, const FBFPropertyRecord& Property)
	{
		IBFHasProperties* Shown = Cast<IBFHasProperties>(Source);
		// An object without the interface counts as offering nothing, so a single one of them
		// empties the whole result.
		return Shown != nullptr ? Shown->GetDataSourceValues(Property.DisplayName, Property.Type) : TSet<FBFDataSourceValue>();
	}
}

bool FBFDataSourceQuery::CollectCommonDataSources()
{
	TSet<FBFDataSourceValue> Common;
	for (std::size_t Index = 0; Index < Sources.size(); ++Index)
	{
		TSet<FBFDataSourceValue> Offered = GetDataSources(Sources[Index], Property);
		if (Index == 0)
		{
			// The first set is taken as it is; intersecting it with the still empty Common would
			// leave nothing for good.
			Common = std::move(Offered);
			continue;
		}
		// Choices of another type that happen to share an id are different choices.
		TSet<FBFDataSourceValue> Kept;
		for (const FBFDataSourceValue& Choice : Common)
		{
			const FBFDataSourceValue* Match = Offered.Find(Choice);
			// If the first provider offers ids 1 and 2 of type A, and the next offers id 1 of type
			// A and id 2 of type B, only id 1 stays.
			if (Match != nullptr && Match->Type == Choice.Type)
			{
				Kept.Add(Choice);
			}
		}
		Common = std::move(Kept);
	}
	Results.clear();
	Results.reserve(static_cast<std::size_t>(Common.Num()));
	for (const FBFDataSourceValue& Choice : Common)
	{
		Results.push_back(std::make_shared<FJsonValueObject>(Choice.ToJson()));
	}
	return true;
}
