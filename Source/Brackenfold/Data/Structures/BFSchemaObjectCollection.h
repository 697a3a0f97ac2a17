// TBFSchemaObjectCollection: shared-state schema objects of one type, keyed by the id each carries.
// Adding an object whose id is present replaces the entry (and releases the old object).
#pragma once

#include "Platform/Core/Containers/Map.h"
#include "Platform/Core/Guid.h"
#include "Source/BrackenfoldCrdt/Public/Schema/BFSchemaObject.h"

#include <functional>
#include <memory>
#include <type_traits>

template <typename SchemaType>
class TBFSchemaObjectCollection
{
	static_assert(std::is_base_of_v<FBFSchemaObject, SchemaType>);

public:
	virtual ~TBFSchemaObjectCollection() = default;

	// Once per entry, in the map's order, with a copy of the entry's pointer.
	virtual void ForEach(const std::function<void(std::shared_ptr<SchemaType>)>& Visit) const
	{
		for (const auto& Pair : Objects)
		{
			Visit(Pair.Value);
		}
	}
	virtual void Add(std::shared_ptr<SchemaType> Object)
	{
		if (Object)
		{
			const FGuid Id = Object->GetId();
			Objects.Add(Id, std::move(Object));
		}
	}
	virtual bool IsEmpty() const { return Objects.Num() == 0; }

	int32 Num() const { return Objects.Num(); }
	void Empty() { Objects.Empty(); }

private:
	TMap<FGuid, std::shared_ptr<SchemaType>> Objects;
};
