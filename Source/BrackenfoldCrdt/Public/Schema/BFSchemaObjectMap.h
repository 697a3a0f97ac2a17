// Object map fields: schema objects keyed by their id, stored as a map from id text to object map.
#pragma once

#include "Platform/Core/Containers/Map.h"
#include "Platform/Core/Guid.h"
#include "Source/BrackenfoldCrdt/Public/Schema/BFSchemaObject.h"

#include <functional>
#include <memory>

class FBFSchemaObjectMap
{
public:
	using FVisitor = std::function<void(const FGuid& Id, const std::shared_ptr<FBFSchemaObject>& Object)>;

	virtual ~FBFSchemaObjectMap() = default;
	// Every entry in the map's own element order.
	virtual void ForEach(const FVisitor& Visitor) const = 0;
	// Inserts Object under its GetId(), replacing an entry with the same id. False, with nothing
	// added, for a null object or one of another type than the container holds.
	virtual bool Add(std::shared_ptr<FBFSchemaObject> Object) = 0;
	virtual bool IsEmpty() const = 0;
};

// The container of one schema type. ObjectType need only be complete where the container is used.
template <typename ObjectType>
class TBFSchemaObjectMap final : public FBFSchemaObjectMap
{
public:
	void ForEach(const FVisitor& Visitor) const override
	{
		for (const auto& Pair : Objects)
		{
			Visitor(Pair.Key, Pair.Value);
		}
	}

	bool Add(std::shared_ptr<FBFSchemaObject> Object) override
	{
		if (!Object || Object->GetTypeId() != ObjectType::StaticTypeId)
		{
			return false;
		}
		Add(std::static_pointer_cast<ObjectType>(std::move(Object)));
		return true;
	}

	void Add(std::shared_ptr<ObjectType> Object)
	{
		const FGuid Key = Object->GetId();
		Objects.Add(Key, std::move(Object));
	}

	bool IsEmpty() const override { return Objects.Num() == 0; }
	int32 Num() const { return Objects.Num(); }
	std::shared_ptr<ObjectType> Find(const FGuid& Id) const { return Objects.FindRef(Id); }

	TMap<FGuid, std::shared_ptr<ObjectType>> Objects;
};
