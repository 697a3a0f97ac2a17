/*
 * Walks an object tree depth first: each container visit calls VisitFields on its non-null
 * children with this same archive, so a subclass can leave the descent to it. No visited objects
 * are remembered, so one that is reachable twice is visited twice.
 */
#include "Source/BrackenfoldCrdt/Public/Schema/BFSchemaWalkingArchive.h"

void FBFSchemaWalkingArchive::VisitObject(
	std::string_view, std::shared_ptr<FBFSchemaObject>& Value, bool, bool, std::string_view)
{
	if (Value)
	{
		Value->VisitFields(*this);
	}
}

void FBFSchemaWalkingArchive::VisitObjectArray(std::string_view, FBFSchemaObjectArray& Value, bool, std::string_view)
{
	for (const std::shared_ptr<FBFSchemaObject>& Element : Value)
	{
		if (Element)
		{
			Element->VisitFields(*this);
		}
	}
}

void FBFSchemaWalkingArchive::VisitObjectMap(std::string_view, FBFSchemaObjectMap& Value)
{
	Value.ForEach(
		[this](const FGuid&, const std::shared_ptr<FBFSchemaObject>& Object)
		{
			if (Object)
			{
				Object->VisitFields(*this);
			}
		});
}

void FBFSchemaWalkingArchive::VisitTypedObjectMap(std::string_view Name, FBFSchemaObjectMap& Value, std::string_view)
{
	// The last argument is ignored: entries are walked whatever their type.
	VisitObjectMap(Name, Value);
}

void FBFSchemaWalkingArchive::VisitParameterMap(std::string_view, FBFSchemaParameterMap& Value)
{
	for (const auto& Pair : Value)
	{
		if (Pair.Value)
		{
			Pair.Value->VisitFields(*this);
		}
	}
}
