// A typed object map field: one object map per listed type, all stored in one document map under one
// key (the canvas items of a design canvas hold building and site placements side by side). Each
// container takes only the entries whose "_type" is its own.
#pragma once

#include "Source/BrackenfoldCrdt/Public/Schema/BFSchemaObjectMap.h"

#include <tuple>

template <typename... ObjectTypes>
class TBFSchemaTypedObjectMaps
{
public:
	template <typename ObjectType>
	TBFSchemaObjectMap<ObjectType>& Get()
	{
		return std::get<TBFSchemaObjectMap<ObjectType>>(Maps);
	}

	template <typename ObjectType>
	const TBFSchemaObjectMap<ObjectType>& Get() const
	{
		return std::get<TBFSchemaObjectMap<ObjectType>>(Maps);
	}

	bool IsEmpty() const { return (Get<ObjectTypes>().IsEmpty() && ...); }

private:
	std::tuple<TBFSchemaObjectMap<ObjectTypes>...> Maps;
};
