#include "Platform/Json/JsonRelease.h"

#include "Platform/Tasks/ParallelFor.h"

#include <utility>

void ReleaseJsonTree(std::shared_ptr<FJsonObject>&& Root)
{
	std::shared_ptr<FJsonObject> Held = std::move(Root);
	if (Held == nullptr || Held.use_count() != 1)
	{
		return;
	}
	constexpr std::size_t ReleasedSideBySideFrom = 64;
	for (const FJsonObjectField& Field : Held->Values())
	{
		if (Field.Value == nullptr || Field.Value->GetType() != EJson::Array || Field.Value.use_count() != 1
			|| Field.Value->AsArray().size() < ReleasedSideBySideFrom)
		{
			continue;
		}
		// The array is this tree's alone, and no value is made const: its elements may be let go of
		// before the array is.
		FJsonValueArrayType& Elements = const_cast<FJsonValueArrayType&>(Field.Value->AsArray());
		ParallelFor("ParallelFor Task", static_cast<int32>(Elements.size()), 8,
			[&Elements](int32 Index) { Elements[static_cast<std::size_t>(Index)].reset(); });
	}
}
