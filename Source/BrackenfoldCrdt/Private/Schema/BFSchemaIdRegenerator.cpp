/*
 * Gives each visited "_id" a new GUID and records old to new in Remap; other GUID fields keep
 * their value.
 */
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
