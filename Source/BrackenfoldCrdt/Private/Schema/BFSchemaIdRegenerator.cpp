#include "Source/BrackenfoldCrdt/Public/Schema/BFSchemaIdRegenerator.h"

#include "Platform/Core/String/StringUtils.h"

void FBFSchemaIdRegenerator::VisitGuid(std::string_view Name, FGuid& Value)
{
	if (!FStringUtils::Equals(Name, "_id", ESearchCase::IgnoreCase))
	{
		return;
	}
	const FGuid Fresh = FGuid::NewGuid();
	Remap.Add(Value, Fresh);
	Value = Fresh;
}

void FBFSchemaIdRegenerator::VisitObject(
	std::string_view, std::shared_ptr<FBFSchemaObject>& Value, bool, bool, std::string_view)
{
	if (Value)
	{
		Value->VisitFields(*this);
	}
}

void FBFSchemaIdRegenerator::VisitObjectArray(std::string_view, FBFSchemaObjectArray& Value, bool, std::string_view)
{
	for (const std::shared_ptr<FBFSchemaObject>& Element : Value)
	{
		if (Element)
		{
			Element->VisitFields(*this);
		}
	}
}

void FBFSchemaIdRegenerator::VisitObjectMap(std::string_view, FBFSchemaObjectMap& Value)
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

void FBFSchemaIdRegenerator::VisitTypedObjectMap(std::string_view Name, FBFSchemaObjectMap& Value, std::string_view)
{
	VisitObjectMap(Name, Value);
}

void FBFSchemaIdRegenerator::VisitParameterMap(std::string_view, FBFSchemaParameterMap& Value)
{
	for (const auto& Pair : Value)
	{
		if (Pair.Value)
		{
			Pair.Value->VisitFields(*this);
		}
	}
}
